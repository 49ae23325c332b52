Property lists: PUTPROP (symbol, value, property), GET and REMPROP.

=== a property is added at the front; a second PUTPROP replaces its value in place
(putprop 'a 1 'p) (get 'a 'p) (symbol-plist 'a)
(putprop 'a 2 'q) (symbol-plist 'a)
(putprop 'a 3 'p) (symbol-plist 'a) (get 'a 'p) (get 'a 'q) (get 'a 'r) (get 'b 'p)
(putprop 'a '(x y) 'q) (get 'a 'q)
--- output
> 1
1
(P 1)
> 2
(Q 2 P 1)
> 3
(Q 2 P 3)
3
2
NIL
NIL
> (X Y)
(X Y)
> 
=== properties are found by identity and may hold NIL
(putprop 'a nil 'p) (get 'a 'p) (symbol-plist 'a) (putprop 'a 1 (make-symbol "P")) (get 'a 'p)
--- output
> NIL
NIL
(P NIL)
1
NIL
> 
=== REMPROP unlinks the property and its value wherever it stands
(putprop 'a 1 'p) (putprop 'a 2 'q) (putprop 'a 3 'r)
(remprop 'a 'q) (symbol-plist 'a) (remprop 'a 'r) (symbol-plist 'a)
(remprop 'a 'absent) (symbol-plist 'a) (remprop 'a 'p) (symbol-plist 'a) (get 'a 'p) (remprop 'a 'p)
--- output
> 1
2
3
> NIL
(R 3 P 1)
NIL
(P 1)
> NIL
(P 1)
NIL
NIL
NIL
NIL
> 
=== argument types and counts
(get 'a nil)
(get "a" 'p)
(putprop 'a 1 2)
(putprop 'a 1)
(remprop 'a 'p 'q)
(remprop nil 'p)
--- output
> error: bad argument type - NIL
1:> error: bad argument type - "a"
2:> error: bad argument type - 2
3:> error: too few arguments - (PUTPROP (QUOTE A) 1)
4:> error: too many arguments - (REMPROP (QUOTE A) (QUOTE P) (QUOTE Q))
5:> error: bad argument type - NIL
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
