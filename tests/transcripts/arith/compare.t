The comparisons < <= = /= >= >, over two numbers or two strings.

=== every relation on integers
(< 1 2) (< 2 1) (< 1 1) (<= 1 1) (<= 2 1) (= 3 3) (= 3 4) (/= 3 4) (/= 3 3) (>= 1 1) (>= 0 1) (> 2 1) (> 1 1)
--- output
> T
NIL
NIL
T
NIL
T
NIL
T
NIL
T
NIL
T
NIL
> 
=== integers are ordered as signed 32-bit values
(< -2147483648 1) (> 2147483647 -1) (< 2147483647 -2147483648) (= -1 (- 0 1))
--- output
> T
T
NIL
T
> 
=== floats, and an integer with a float at its exact value
(= 1 1.0) (< 1 1.5) (> 2.5 2) (= 0.0 -0.0) (< -0.5 0) (/= 1.5 1.5)
(< 16777216.0 16777217) (= 16777217 16777216.0) (> 16777217 16777216.0)
--- output
> T
T
T
T
T
NIL
> T
NIL
T
> 
=== strings are ordered byte by byte as unsigned codes
(< "abc" "abd") (< "ab" "abc") (> "ab" "abc") (= "ab" "ab") (/= "ab" "ab") (< "" "a") (<= "b" "b")
(< "a" "\377") (> "\200" "z") (< "B" "a")
--- output
> T
T
NIL
T
NIL
T
T
> T
T
T
> 
=== exactly two arguments, then the pair's types
(<)
(< 1)
(< 1 2 3)
(< 'a 'a 'a)
(< "a" 1)
(= 1 "a")
(= nil nil)
(> 'a 'b)
(< '(1) '(2))
--- output
> error: too few arguments - (<)
1:> error: too few arguments - (< 1)
2:> error: too many arguments - (< 1 2 3)
3:> error: too many arguments - (< (QUOTE A) (QUOTE A) (QUOTE A))
4:> error: expecting strings, integers or floats - (< "a" 1)
5:> error: expecting strings, integers or floats - (= 1 "a")
6:> error: expecting strings, integers or floats - (= NIL NIL)
7:> error: expecting strings, integers or floats - (> (QUOTE A) (QUOTE B))
8:> error: expecting strings, integers or floats - (< (QUOTE (1)) (QUOTE (2)))
9:> [ abort to previous level ]
8:> [ abort to previous level ]
7:> [ abort to previous level ]
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
