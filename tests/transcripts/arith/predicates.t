MINUSP, ZEROP, PLUSP, EVENP and ODDP.

=== sign tests on integers and floats
(minusp -1) (minusp 0) (minusp 1) (zerop 0) (zerop 1) (plusp 1) (plusp 0) (plusp -2147483648)
(minusp -0.5) (minusp 0.0) (zerop 0.0) (zerop -0.0) (zerop 1e-30) (plusp 0.5) (plusp -0.0)
--- output
> T
NIL
NIL
T
NIL
T
NIL
NIL
> T
NIL
T
T
NIL
T
NIL
> 
=== parity reads the lowest bit, right for negative integers
(evenp 2) (oddp 2) (evenp -3) (oddp -3) (evenp 0) (oddp -2147483648) (oddp 2147483647)
--- output
> T
NIL
NIL
T
T
NIL
T
> 
=== floats have no parity; arguments are counted before their type is looked at
(evenp 2.0)
(oddp 1.0)
(zerop 'a)
(plusp nil)
(minusp)
(evenp 1 'a)
--- output
> error: bad floating point operation - (EVENP 2)
1:> error: bad floating point operation - (ODDP 1)
2:> error: bad argument type - A
3:> error: bad argument type - NIL
4:> error: too few arguments - (MINUSP)
5:> error: too many arguments - (EVENP 1 (QUOTE A))
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
