MEMBER, ASSOC, REMOVE and DELETE: the default EQL test, :TEST and :TEST-NOT,
the order in which the test receives its two values, and keyword errors.

=== MEMBER returns the first matching tail; EQL compares numbers and strings by value
(member 'b '(a b c)) (member 'd '(a b c)) (member 'a nil) (member nil '(a nil b))
(member 2.0 '(1 2.0 3)) (member 2 '(1 2.0 3)) (member 2 '(1 2 3)) (member "b" '("a" "b"))
(member '(1) '((1) 2)) (member '(1) '((1) 2) :test 'equal) (member 'c '(a b . c))
(member 3 '(1 2 3 4) :test-not 'eql) (member 1 '(1 1 2) :test-not #'eql)
--- output
> (B C)
NIL
NIL
(NIL B)
> (2 3)
NIL
(2 3)
("b")
> NIL
((1) 2)
NIL
> (1 2 3 4)
(2)
> 
=== ASSOC skips elements that are not conses and matches on the car
(assoc 'b '(nil (a . 1) (b . 2))) (assoc 'c '((a . 1) (b . 2))) (assoc 'a nil)
(assoc 'b '(b (b . 2))) (assoc "k" '(("k" . 1))) (assoc '(k) '(((k) . 1)) :test #'equal)
(assoc 'a '((a . 1) (b . 2)) :test-not 'eq) (assoc nil '(nil (nil . 1)))
--- output
> (B . 2)
NIL
NIL
> (B . 2)
("k" . 1)
((K) . 1)
> (B . 2)
(NIL . 1)
> 
=== REMOVE always builds a fresh list
(setq l '(a b a c))
(remove 'a l) l (remove 'z l) (eq (remove 'z l) l) (remove 'a '(a a)) (remove 'a nil)
(remove 'a '(a b . c)) (remove 2 '(1 2 3) :test-not 'eql) (remove "x" '("x" "y"))
--- output
> (A B A C)
> (B C)
(A B A C)
(A B A C)
NIL
NIL
NIL
> (B)
(2)
("y")
> 
=== DELETE drops leading matches and splices out the others in place
(setq l '(a a b a c)) (setq cc (nthcdr 4 l))
(setq r (delete 'a l)) l (eq r (cddr l)) (eq (cdr r) cc)
(setq m '(1 2 3)) (delete 2 m) m (delete 1 m) m
(delete 'a '(a a)) (delete 'a nil) (delete 'a '(b a . c)) (delete 3 '(1 3 2 3) :test-not 'eql)
--- output
> (A A B A C)
(C)
> (B C)
(A A B C)
T
T
> (1 2 3)
(1 3)
(1 3)
(3)
(1 3)
> NIL
NIL
(B . C)
(3 3)
> 
=== the test receives the item first and the element second
(setq calls nil)
(defun note (a b) (setq calls (cons (list a b) calls)) nil)
(member 'x '(1 2) :test 'note) (reverse calls)
(setq calls nil) (assoc 'x '((1) 5 (2)) :test #'note) (reverse calls)
(setq calls nil) (remove 'x '(1 2) :test note) (reverse calls)
(setq calls nil) (delete 'x '(1 2) :test-not 'note) (reverse calls)
--- output
> NIL
> NOTE
> NIL
((X 1) (X 2))
> NIL
NIL
((X 1) (X 2))
> NIL
(1 2)
((X 1) (X 2))
> NIL
NIL
((X 1) (X 2))
> 
=== a test given as a lambda expression or a closure
(member 2 '(1 2 3) :test '(lambda (a b) (eq b 'a)))
(member 'q '(1 a 3) :test '(lambda (a b) (eq b 'a)))
(remove 'q '(1 a 3) :test (lambda (a b) (eql b 3)))
--- output
> NIL
> (A 3)
> (1 A)
> 
=== keyword errors
(member 1 '(1) :test)
(member 1 '(1) :key 'eq)
(member 1 '(1) :test 'eq :test 'eq)
(assoc 1 '((1)) 'eq)
(remove 1 '(1) :test-not)
(delete 1 '(1) :test eq 5)
--- output
> error: no value for keyword argument - (MEMBER 1 (QUOTE (1)) :TEST)
1:> error: expecting :test or :test-not - (MEMBER 1 (QUOTE (1)) :KEY (QUOTE EQ))
2:> error: too many arguments - (MEMBER 1 (QUOTE (1)) :TEST (QUOTE EQ) :TEST (QUOTE EQ))
3:> error: expecting :test or :test-not - (ASSOC 1 (QUOTE ((1))) (QUOTE EQ))
4:> error: no value for keyword argument - (REMOVE 1 (QUOTE (1)) :TEST-NOT)
5:> error: too many arguments - (DELETE 1 (QUOTE (1)) :TEST EQ 5)
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a test that cannot be applied
(member 1 '(1) :test 5)
(member 1 nil :test 5)
(assoc 1 '((1)) :test '(foo))
(remove 1 '(1) :test 'nosuch)
--- output
> error: bad function - (MEMBER 1 (QUOTE (1)) :TEST 5)
1:> NIL
1:> error: bad function type - (ASSOC 1 (QUOTE ((1))) :TEST (QUOTE (FOO)))
2:> error: unbound variable - NOSUCH
if continued: try evaluating symbol again
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== argument errors, in argument order
(member 1 'x)
(member 1 'x :key)
(assoc 1 5)
(remove 1 "ab")
(delete 1 'x :test 'eq)
(member 1)
(assoc)
(remove 1)
(delete)
--- output
> error: bad argument type - X
1:> error: bad argument type - X
2:> error: bad argument type - 5
3:> error: bad argument type - "ab"
4:> error: bad argument type - X
5:> error: too few arguments - (MEMBER 1)
6:> error: too few arguments - (ASSOC)
7:> error: too few arguments - (REMOVE 1)
8:> error: too few arguments - (DELETE)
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