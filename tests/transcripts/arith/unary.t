The one-argument numeric functions: integer and float results, the
operations that each mode lacks, and the argument checks.

=== integer operations
(1+ 5) (1- 5) (1+ -1) (abs -7) (abs 7) (abs 0) (bit-not 0) (bit-not 5) (truncate 5) (float 3)
(type-of (float 3))
--- output
> 6
4
0
7
7
0
-1
-6
5
3
> :FLONUM
> 
=== integer operations wrap
(1+ 2147483647) (1- -2147483648) (abs -2147483648) (bit-not -2147483648)
--- output
> -2147483648
2147483647
-2147483648
2147483647
> 
=== float operations
(1+ 1.5) (1- 1.5) (abs -2.5) (abs 2.5) (float 2.5) (sqrt 4.0) (sqrt 2.0) (sqrt 0.0)
(sin 0.0) (cos 0.0) (tan 0.0) (exp 0.0) (exp 1.0) (sin 1.5707964) (cos 3.1415927)
--- output
> 2.5
0.5
2.5
2.5
2.5
2
1.41421
0
> 0
1
0
1
2.71828
1
-1
> 
=== float results are rounded to single precision
(- (1+ 16777216.0) 16777216) (- (float 16777217) 16777216) (float 2147483647)
--- output
> 0
0
2.14748e+09
> 
=== TRUNCATE goes toward zero
(truncate -2.7) (truncate 2.7) (truncate 0.5) (truncate -0.5) (type-of (truncate 2.5))
(truncate 2147483520.0) (truncate -2147483648.0)
--- output
> -2
2
0
0
:FIXNUM
> 2147483520
-2147483648
> 
=== TRUNCATE of a float beyond the 32-bit range gives the smallest FIXNUM
(truncate 2147483648.0) (truncate -1e10) (truncate 1e30) (truncate (* 1e30 1e30)) (truncate (- (* 1e30 1e30) (* 1e30 1e30)))
--- output
> -2147483648
-2147483648
-2147483648
-2147483648
-2147483648
> 
=== operations that the integer mode lacks
(sqrt 4)
(sin 0)
(cos 1)
(tan 1)
(exp 1)
--- output
> error: bad integer operation - (SQRT 4)
1:> error: bad integer operation - (SIN 0)
2:> error: bad integer operation - (COS 1)
3:> error: bad integer operation - (TAN 1)
4:> error: bad integer operation - (EXP 1)
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== operations that the floating mode lacks, and SQRT of a negative
(bit-not 1.0)
(random 10.0)
(sqrt -1.0)
(sqrt -0.0)
--- output
> error: bad floating point operation - (BIT-NOT 1)
1:> error: bad floating point operation - (RANDOM 10)
2:> error: square root of a negative number - (SQRT -1)
3:> -0
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== the count is checked before the type
(1+)
(abs 1 2)
(sqrt 'a 'b)
(1+ 'a)
(float nil)
(truncate "1")
--- output
> error: too few arguments - (1+)
1:> error: too many arguments - (ABS 1 2)
2:> error: too many arguments - (SQRT (QUOTE A) (QUOTE B))
3:> error: bad argument type - A
4:> error: bad argument type - NIL
5:> error: bad argument type - "1"
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
