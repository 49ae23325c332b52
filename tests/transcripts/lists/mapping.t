MAPC, MAPCAR, MAPL and MAPLIST: elements or tails of one or more lists, as
many steps as the shortest list has elements.

=== MAPCAR and MAPLIST collect the results in a fresh list
(mapcar 'car '((1) (2))) (mapcar #'list '(1 2 3)) (mapcar 'cons '(1 2 3) '(a b))
(mapcar 'list '(1 2) '(a b) '(x y z)) (mapcar (lambda (x) (cons x x)) '(1 2))
(maplist #'length '(a b c)) (maplist 'list '(a b) '(1 2 3)) (maplist 'car '(a b . c))
(mapcar 'list '(1 2 . 3)) (mapcar 'car nil) (mapcar 'list '(1 2) nil) (maplist 'car nil)
--- output
> (1 2)
((1) (2) (3))
((1 . A) (2 . B))
> ((1 A X) (2 B Y))
((1 . 1) (2 . 2))
> (3 2 1)
(((A B) (1 2 3)) ((B) (2 3)))
(A B)
> ((1) (2))
NIL
NIL
NIL
> 
=== MAPC and MAPL return their first list itself
(setq l '((1) (2)))
(eq (mapc #'car l) l) (eq (mapl 'car l) l) (mapc 'list '(1 2) nil) (mapc 'car nil) (mapl 'list nil '(1))
--- output
> ((1) (2))
> T
T
(1 2)
NIL
NIL
> 
=== the function receives one element or one tail per list, in the order of the lists
(setq calls nil)
(defun note (&rest args) (setq calls (cons args calls)) 'r)
(mapc 'note '(a b) '(1 2 3)) (reverse calls)
(setq calls nil) (mapl #'note '(a b) '(1 2 3)) (reverse calls)
(setq calls nil) (mapcar note '(a b c)) (maplist 'note '(a b) '(1)) (reverse calls)
--- output
> NIL
> NOTE
> (A B)
((A 1) (B 2))
> NIL
(A B)
(((A B) (1 2 3)) ((B) (2 3)))
> NIL
(R R R)
(R)
((A) (B) (C) ((A B) (1)))
> 
=== the walk keeps its own positions when the function cuts the list
(setq l '(1 2 3)) (setq seen nil)
(mapc (lambda (x) (rplacd l nil) (setq seen (cons x seen))) l) seen
(setq m '(a b c))
(maplist (lambda (tl) (rplacd tl nil) tl) m) m
--- output
> (1 2 3)
NIL
> (1)
(3 2 1)
> (A B C)
> ((A) (B) (C))
(A)
> 
=== the function is looked up once, before the first step
(defun g (x) (defun g (x) 'new) (list 'old x))
(mapcar 'g '(1 2 3)) (mapcar 'g '(1))
--- output
> G
> ((OLD 1) (OLD 2) (OLD 3))
(NEW)
> 
=== errors of the function, its application and the list arguments
(mapcar 'car '((1) 2))
(mapcar 5 '(1))
(mapc '(foo) '(1))
(mapcar 'nosuch '(1))
(mapcar 5 nil)
(mapcar 'nosuch 5)
(maplist 'car '(1) 'x)
(mapl 'car "s")
(mapcar 'car)
(mapc)
--- output
> error: bad argument type - 2
1:> error: bad function - (MAPCAR 5 (QUOTE (1)))
2:> error: bad function type - (MAPC (QUOTE (FOO)) (QUOTE (1)))
3:> error: unbound variable - NOSUCH
if continued: try evaluating symbol again
4:> NIL
4:> error: bad argument type - 5
5:> error: bad argument type - X
6:> error: bad argument type - "s"
7:> error: too few arguments - (MAPCAR (QUOTE CAR))
8:> error: too few arguments - (MAPC)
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