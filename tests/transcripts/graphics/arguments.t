=== every drawing built-in returns NIL, before and after a graphics mode
(POINT 10 10)
(MODE 4)
(COLORS #\C 1 0)
(ASPECT-RATIO 6 5)
(POINT 0 0)
(LINE 0 0 319 199)
(CIRCLE 160 100 50)
(MODE 7)
(MODE 3)
--- output
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> 

=== out-of-range values are no errors
(MODE 6)
(POINT -1 -1)
(POINT 32767 100000)
(LINE -5000 -5000 5000 5000)
(CIRCLE 0 0 -32768)
(ASPECT-RATIO 0 -3)
(CIRCLE 10 10 10)
(COLORS 99999 -1 255)
(MODE 3)
--- output
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> NIL
> 

=== too few arguments
(MODE)
(CLEAN-UP)
(COLORS 1 1)
(CLEAN-UP)
(ASPECT-RATIO 6)
(CLEAN-UP)
(POINT 1)
(CLEAN-UP)
(LINE 1 2 3)
(CLEAN-UP)
(CIRCLE 1 2)
--- output
> error: too few arguments - (MODE)
1:> [ abort to previous level ]
> error: too few arguments - (COLORS 1 1)
1:> [ abort to previous level ]
> error: too few arguments - (ASPECT-RATIO 6)
1:> [ abort to previous level ]
> error: too few arguments - (POINT 1)
1:> [ abort to previous level ]
> error: too few arguments - (LINE 1 2 3)
1:> [ abort to previous level ]
> error: too few arguments - (CIRCLE 1 2)
1:> [ abort to previous level ]
> 

=== too many arguments
(MODE 4 4)
(CLEAN-UP)
(COLORS 1 1 0 0)
(CLEAN-UP)
(ASPECT-RATIO 6 5 4)
(CLEAN-UP)
(POINT 1 2 3)
(CLEAN-UP)
(LINE 1 2 3 4 5)
(CLEAN-UP)
(CIRCLE 1 2 3 4)
--- output
> error: too many arguments - (MODE 4 4)
1:> [ abort to previous level ]
> error: too many arguments - (COLORS 1 1 0 0)
1:> [ abort to previous level ]
> error: too many arguments - (ASPECT-RATIO 6 5 4)
1:> [ abort to previous level ]
> error: too many arguments - (POINT 1 2 3)
1:> [ abort to previous level ]
> error: too many arguments - (LINE 1 2 3 4 5)
1:> [ abort to previous level ]
> error: too many arguments - (CIRCLE 1 2 3 4)
1:> [ abort to previous level ]
> 

=== bad argument types, reported as each argument is fetched
(MODE 4.0)
(CLEAN-UP)
(COLORS 1 NIL)
(CLEAN-UP)
(ASPECT-RATIO "6" 5)
(CLEAN-UP)
(POINT 1 'Y)
(CLEAN-UP)
(LINE 1 2 3 '(4))
(CLEAN-UP)
(CIRCLE 1 2 1.5 9)
(CLEAN-UP)
(LINE 'A)
(CLEAN-UP)
(MODE 4 'X)
--- output
> error: bad argument type - 4
1:> [ abort to previous level ]
> error: bad argument type - NIL
1:> [ abort to previous level ]
> error: bad argument type - "6"
1:> [ abort to previous level ]
> error: bad argument type - Y
1:> [ abort to previous level ]
> error: bad argument type - (4)
1:> [ abort to previous level ]
> error: bad argument type - 1.5
1:> [ abort to previous level ]
> error: bad argument type - A
1:> [ abort to previous level ]
> error: too many arguments - (MODE 4 (QUOTE X))
1:> [ abort to previous level ]
> 
