The memory built-ins: results and argument errors.

=== GC, EXPAND and ALLOC results
(gc) (expand 2) (expand 0) (expand -3) (expand 65536) (alloc 500) (alloc 1000)
--- output
> NIL
2
0
0
0
1000
500
> 
=== argument errors
(gc 1)
(expand 'a)
(alloc)
--- output
> error: too many arguments - (GC 1)
1:> error: bad argument type - A
2:> error: too few arguments - (ALLOC)
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
