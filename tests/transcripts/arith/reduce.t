The n-ary arithmetic functions: results by mode, one-argument calls,
modular integers, single-precision rounding and the error that wins.

=== one argument applies no operation, except the negation of -
(- 5) (- 2.5) (- 0) (/ 4) (rem 7.5) (bit-and 2.5) (expt 3) (min 2.5) (+ -7) (* 6)
(type-of (/ 4)) (type-of (rem 7.5))
--- output
> -5
-2.5
0
4
7.5
2.5
3
2.5
-7
6
> :FIXNUM
:FLONUM
> 
=== integer results
(+ 1 2 3) (- 10 1 2) (* 2 3 4) (/ 100 5 2) (rem 17 5 2)
(min 3 1 2) (max 3 1 2) (min -5 -6) (max -5 -6)
(bit-and 12 10) (bit-ior 12 10) (bit-xor 12 10) (bit-and -1 255) (bit-ior -2147483648 1)
--- output
> 6
7
24
10
0
> 1
3
-6
-5
> 8
14
6
255
-2147483647
> 
=== integer division truncates; the remainder has the sign of the dividend
(/ 7 2) (/ -7 2) (/ 7 -2) (/ -7 -2)
(rem 7 2) (rem -7 2) (rem 7 -2) (rem -7 -2)
--- output
> 3
-3
-3
3
> 1
-1
1
-1
> 
=== integers wrap at 32 bits
(+ 2147483647 1) (- -2147483648 1) (* 65536 65536) (* 65537 65537) (* -2147483648 -1)
(- -2147483648) (+ 2147483647 2147483647)
--- output
> -2147483648
2147483647
0
131073
-2147483648
> -2147483648
-2
> 
=== the smallest FIXNUM divided by -1 wraps and its remainder is 0
(/ -2147483648 -1) (rem -2147483648 -1) (/ -2147483648 -1 -1) (rem 5 -1) (/ 5 -1)
--- output
> -2147483648
0
-2147483648
0
-5
> 
=== a float argument turns the running result into a float
(+ 1 2.0) (type-of (+ 1 2.0)) (max 3 2.0) (type-of (max 3 2.0)) (min 1 2 0.5)
(- 10 2.5 1) (* 2 1.5 2) (/ 7 2.0) (/ 7.0 2) (/ 7 2 2.0) (type-of (+ 1.5 1))
--- output
> 3
:FLONUM
3
:FLONUM
0.5
> 6.5
6
3.5
3.5
1.5
:FLONUM
> 
=== EXPT works in floating mode only
(expt 2 3.0) (expt 2.0 3) (expt 2.0 0.5) (expt 2.0 3 2)
(expt 2 3)
(expt 2 3 4.0)
--- output
> 8
8
1.41421
64
> error: bad integer operation - (EXPT 2 3)
1:> error: bad integer operation - (EXPT 2 3 4)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== operations without a floating form
(rem 7.0 2)
(bit-ior 1 2.0)
(bit-xor 1.5 1)
(bit-and 3 1 1.0)
--- output
> error: bad floating point operation - (REM 7 2)
1:> error: bad floating point operation - (BIT-IOR 1 2)
2:> error: bad floating point operation - (BIT-XOR 1.5 1)
3:> error: bad floating point operation - (BIT-AND 3 1 1)
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== division by zero, integer and float
(/ 1 0)
(rem 1 0)
(/ 1.0 0)
(/ 1 0.0)
(/ 2.0 -0.0)
--- output
> error: division by zero - (/ 1 0)
1:> error: division by zero - (REM 1 0)
2:> error: division by zero - (/ 1 0)
3:> error: division by zero - (/ 1 0)
4:> error: division by zero - (/ 2 -0)
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== every stored float is rounded to single precision
(+ 1.0e8 1.0 -1.0e8)
(- (float 16777217) 16777216)
(- (+ 0.5 16777217) 16777216)
(- (* 4097.0 4097) 16785408)
(+ 0.1 0.2)
(= (+ 0.1 0.2) 0.3)
--- output
> 0
> 0
> 0
> 0
> 0.3
> T
> 
=== argument types and counts, strictly left to right
(+ 1 'a)
(+ nil)
(- "x" 1)
(* 2 3 '(4))
(/ 1 0 'a)
(/ 'a 0)
(+)
(max)
--- output
> error: bad argument type - A
1:> error: bad argument type - NIL
2:> error: bad argument type - "x"
3:> error: bad argument type - (4)
4:> error: division by zero - (/ 1 0 (QUOTE A))
5:> error: bad argument type - A
6:> error: too few arguments - (+)
7:> error: too few arguments - (MAX)
8:> [ abort to previous level ]
7:> [ abort to previous level ]
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== every result is a new node, never an argument
(setq i 5 f 2.5)
(eq i (+ i)) (eq f (max f)) (eq i (min i 7)) (eq f (float f)) (eq i (truncate i)) (eq f (abs f))
--- output
> 2.5
> NIL
NIL
NIL
NIL
NIL
NIL
> 
=== a float result beyond single precision's range becomes an infinity
(> (* 1e30 1e30) 3e38) (< (* -1e30 1e30) -3e38) (= (* 1e30 1e30) (* 1e20 1e20 1e20)) (> (+ 3e38 3e38) 3e38)
--- output
> T
T
T
T
> 
