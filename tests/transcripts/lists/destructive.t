RPLACA, RPLACD and NCONC change the conses they are given.

=== RPLACA and RPLACD return the cons they changed
(setq c '(1 2)) (eq (rplaca c 'a) c) c (eq (rplacd c 'b) c) c
(rplacd '(1) 2) (rplaca '(1) '(x)) (rplacd '(1 2) nil)
--- output
> (1 2)
T
(A 2)
T
(A . B)
> (1 . 2)
((X))
(1)
> 
=== RPLACA and RPLACD argument errors
(rplaca nil 1)
(rplacd nil 1)
(rplaca 5 1 2)
(rplacd 'a 1)
(rplaca '(1) 1 2)
(rplaca nil 1 2)
(rplaca '(1))
(rplacd)
--- output
> error: bad argument - (RPLACA NIL 1)
1:> error: bad argument - (RPLACD NIL 1)
2:> error: bad argument type - 5
3:> error: bad argument type - A
4:> error: too many arguments - (RPLACA (QUOTE (1)) 1 2)
5:> error: too many arguments - (RPLACA NIL 1 2)
6:> error: too few arguments - (RPLACA (QUOTE (1)))
7:> error: too few arguments - (RPLACD)
8:> [ abort to previous level ]
7:> [ abort to previous level ]
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== NCONC joins the lists in place and returns the first non-empty one
(setq a '(1)) (setq b '(2 3)) (setq c (nconc nil a nil b)) (eq c a) (eq (cdr a) b) a
(nconc) (nconc nil) (nconc nil nil) (nconc '(1)) (nconc '(1 2 . 3) '(4)) (nconc '(1) '(2 . 3) '(4))
(setq x '(a)) (setq y '(b)) (nconc x y '(c)) x y
--- output
> (1)
(2 3)
(1 2 3)
T
T
(1 2 3)
> NIL
NIL
NIL
(1)
(1 2 4)
(1 2 4)
> (A)
(B)
(A B C)
(A B C)
(B C)
> 
=== NCONC checks each argument as it comes to it and keeps the joins made before
(setq a '(1)) (setq b '(2))
(nconc a b 5)
a
(nconc 'x)
--- output
> (1)
(2)
> error: bad argument type - 5
1:> (1 2)
1:> error: bad argument type - X
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 