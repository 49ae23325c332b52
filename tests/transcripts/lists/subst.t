SUBST and SUBLIS: every cons is offered to the test whole before its car and
its cdr, the NIL that ends a list too; a match is replaced, not copied and
not entered. Long lists and deep trees are copied without machine recursion.

=== SUBST replaces every matching subtree
(subst 'x 'a '(a b (a c) . a)) (subst 'x 'z '(a b)) (subst 'x 'a 'a) (subst 'x 'a 'b)
(subst 'x '(1) '((1) 2 (1)) :test 'equal) (subst 'x '(1) '((1) 2 (1)))
(subst 'x nil '(a b)) (subst 'x nil '(a (b) nil)) (subst 'x 2 '(1 2 . 2))
(subst 'x 'a '(a b c) :test-not 'eql) (subst "n" "o" '("o" ("o")))
--- output
> (X B (X C) . X)
(A B)
X
B
> (X 2 X)
((1) 2 (1))
> (A B . X)
(A (B . X) X . X)
(1 X . X)
> X
("n" ("n"))
> 
=== the result is a fresh copy; the replacement is the new value itself
(setq tr '(a (b c))) (setq new '(n))
(setq c (subst new 'z tr)) (equal c tr) (eq c tr) (eq (cadr c) (cadr tr))
(eq (car (subst new 'a tr)) new) (eq (subst new tr tr) new)
--- output
> (A (B C))
(N)
> (A (B C))
T
NIL
NIL
> T
T
> 
=== SUBST offers the subtree first and the old value second, the whole before its parts
(setq calls nil)
(defun note (a b) (setq calls (cons (list a b) calls)) nil)
(subst 'n 'o '(a (b) . c) :test 'note)
(reverse calls)
(setq calls nil)
(defun match-cons (a b) (setq calls (cons a calls)) (consp a))
(subst 'n 'o '(a (b) . c) :test #'match-cons) (reverse calls)
--- output
> NIL
> NOTE
> (A (B) . C)
> (((A (B) . C) O) (A O) (((B) . C) O) ((B) O) (B O) (NIL O) (C O))
> NIL
> MATCH-CONS
> N
((A (B) . C))
> 
=== SUBLIS replaces by the cdr of the first pair whose car matches
(sublis '((a . 1) (b . 2)) '(a (b c))) (sublis '((a . 1) (a . 2)) '(a a)) (sublis nil '(a b))
(sublis '(x (a . 1) nil (b . 2)) '(a b)) (sublis '((nil . end)) '(a (b)))
(sublis '(((1) . one)) '((1) 2 (1)) :test 'equal) (sublis '((a . 1)) '(a b) :test-not 'eql)
(sublis '((a . 1)) 'a) (sublis '((a . 1)) 'b)
--- output
> (1 (2 C))
(1 1)
(A B)
> (1 2)
(A (B . END) . END)
> (ONE 2 ONE)
1
> 1
B
> 
=== SUBLIS offers the subtree first and the car of each pair second
(setq calls nil)
(defun note (a b) (setq calls (cons (list a b) calls)) nil)
(sublis '((p . 1) 7 (q . 2)) '(a) :test 'note) (reverse calls)
--- output
> NIL
> NOTE
> (A)
(((A) P) ((A) Q) (A P) (A Q) (NIL P) (NIL Q))
> 
=== argument errors, in argument order
(sublis 'x '(a))
(sublis 5 '(a) :test)
(subst 'x 'y '(a) :key 'eq)
(subst 'x 'y '(a) :test)
(subst 'x 'y '(a) :test 'eq 5)
(sublis '((a . 1)) '(a) :test 5)
(subst 'x 'y)
(sublis '((a . 1)))
--- output
> error: bad argument type - X
1:> error: bad argument type - 5
2:> error: expecting :test or :test-not - (SUBST (QUOTE X) (QUOTE Y) (QUOTE (A)) :KEY (QUOTE EQ))
3:> error: no value for keyword argument - (SUBST (QUOTE X) (QUOTE Y) (QUOTE (A)) :TEST)
4:> error: too many arguments - (SUBST (QUOTE X) (QUOTE Y) (QUOTE (A)) :TEST (QUOTE EQ) 5)
5:> error: bad function - (SUBLIS (QUOTE ((A . 1))) (QUOTE (A)) :TEST 5)
6:> error: too few arguments - (SUBST (QUOTE X) (QUOTE Y))
7:> error: too few arguments - (SUBLIS (QUOTE ((A . 1))))
8:> [ abort to previous level ]
7:> [ abort to previous level ]
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a list of 100,000 elements and a tree nested 100,000 deep in its cars
%args --grow
%nostress
(setq l nil)
(dotimes (i 1000) (dotimes (j 100) (setq l (cons j l))))
(length (setq r (subst 'x 5 l))) (nth 94 r) (nth 93 r) (equal r l) (equal l (subst 'x 'y l))
(equal (sublis '((a . b)) l) l) (length (sublis '((5 . x)) l)) (equal (sublis '((5 . x)) l) r)
(setq d nil)
(dotimes (i 1000) (dotimes (j 100) (setq d (list d))))
(setq e 'x)
(dotimes (i 1000) (dotimes (j 100) (setq e (cons e 'x))))
(equal (subst 'x nil d) e) (equal (subst 'x nil d) d) (equal d (subst 'y 'z d))
(equal (sublis '((nil . x)) d) e) (equal d e)
--- output
> NIL
> NIL
> 100000
X
6
NIL
T
> T
100000
T
> NIL
> NIL
> X
> NIL
> T
NIL
T
> T
NIL
> 
=== a deeper tree than a recursion on the protect stack could follow
(setq d nil)
(dotimes (i 1200) (setq d (cons (list d) 'z)))
(setq e nil)
(dotimes (i 1200) (setq e (cons (list e) 'y)))
(equal (subst 'y 'z d) e) (equal (sublis '((z . y)) d) e) (equal d e)
--- output
> NIL
> NIL
> NIL
> NIL
> T
T
NIL
> 