The type predicates and EQ, EQL, EQUAL: each gives T or NIL.

=== the type predicates over one value of every kind
(length (setq kinds (list nil 'a :k 5 2.5 "s" '(1) #(1) car quote *standard-output*)))
(mapcar 'atom kinds)
(mapcar 'symbolp kinds)
(mapcar 'numberp kinds)
(mapcar 'null kinds)
(mapcar 'not kinds)
(mapcar 'listp kinds)
(mapcar 'consp kinds)
--- output
> 11
> (T T T T T T NIL T T T T)
> (T T T NIL NIL NIL NIL NIL NIL NIL NIL)
> (NIL NIL NIL T T NIL NIL NIL NIL NIL NIL)
> (T NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL)
> (T NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL)
> (T NIL NIL NIL NIL NIL T NIL NIL NIL NIL)
> (NIL NIL NIL NIL NIL NIL T NIL NIL NIL NIL)
> 
=== BOUNDP looks only at the global value
(setq gv 1) (boundp 'gv) (boundp 'never-set-anywhere) (boundp :foo) (boundp t)
(defun lexical-only (never-set-anywhere) (boundp 'never-set-anywhere)) (lexical-only 5)
(boundp nil)
(boundp 5)
(boundp "gv")
--- output
> 1
T
NIL
T
T
> LEXICAL-ONLY
NIL
> error: bad argument type - NIL
1:> error: bad argument type - 5
2:> error: bad argument type - "gv"
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== the type predicates take exactly one value
(atom)
(symbolp 1 2)
(numberp)
(null 1 2)
(not)
(listp)
(consp 1 2)
(boundp)
(boundp 'a 'b)
--- output
> error: too few arguments - (ATOM)
1:> error: too many arguments - (SYMBOLP 1 2)
2:> error: too few arguments - (NUMBERP)
3:> error: too many arguments - (NULL 1 2)
4:> error: too few arguments - (NOT)
5:> error: too few arguments - (LISTP)
6:> error: too many arguments - (CONSP 1 2)
7:> error: too few arguments - (BOUNDP)
8:> error: too many arguments - (BOUNDP (QUOTE A) (QUOTE B))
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
=== EQ is identity, EQL adds numbers and strings by value, EQUAL adds conses
(eq 'a 'a) (eq 1 1) (eq nil nil) (eq '(1) '(1)) (eq "a" "a")
(eql 1 1) (eql 1 1.0) (eql 2.5 2.5) (eql "ab" "ab") (eql "ab" "abc") (eql '(1) '(1)) (eql nil nil) (eql nil 'nil)
(equal '(1 "a" (2.5 b)) '(1 "a" (2.5 b))) (equal '(1 2) '(1 2 3)) (equal '(1 . 2) '(1 . 2)) (equal '(1) '(1.0))
(equal #(1) #(1)) (setq v #(1)) (equal v v) (equal nil nil) (equal 'a 'b)
--- output
> T
NIL
T
NIL
NIL
> T
NIL
T
T
NIL
NIL
T
T
> T
NIL
T
NIL
> NIL
#(1)
T
T
NIL
> 
=== EQ, EQL and EQUAL take exactly two values
(eq 1)
(eql 1 2 3)
(equal)
--- output
> error: too few arguments - (EQ 1)
1:> error: too many arguments - (EQL 1 2 3)
2:> error: too few arguments - (EQUAL)
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== EQUAL on a list of 100,000 elements and a tree nested 100,000 deep
%args --grow
%nostress
(setq l nil) (setq m nil)
(dotimes (i 1000) (dotimes (j 100) (setq l (cons j l)) (setq m (cons j m))))
(equal l m) (equal l (cdr m)) (equal (cons 'x l) (cons 'x m))
(setq d nil) (setq e nil)
(dotimes (i 1000) (dotimes (j 100) (setq d (list d 'a)) (setq e (list e 'a))))
(equal d e) (equal (list d) (list e)) (equal d (car e))
(setq d2 'bottom)
(dotimes (i 1000) (dotimes (j 100) (setq d2 (list d2 'a))))
(equal d d2)
--- output
> NIL
NIL
> NIL
> T
NIL
T
> NIL
NIL
> NIL
> T
T
NIL
> BOTTOM
> NIL
> NIL
> 