DO, DO*, DOLIST and DOTIMES: stepping, end clauses, results, RETURN and GO
inside their bodies, the 16-bit count, and their errors.
=== do steps in parallel, do* one variable after another
(do ((i 0 (1+ i)) (j 'none i) (l nil (cons (list i j) l))) ((= i 3) (reverse l)))
(do* ((i 0 (1+ i)) (j 'none i) (l nil (cons (list i j) l))) ((= i 3) (reverse l)))
--- output
> ((0 NONE) (1 0) (2 1))
> ((1 1) (2 2) (3 3))
> 
=== do: test before the first pass, result forms, variables without step
(setq ran nil)
(do ((i 0)) (t 'r1 'r2) (setq ran t))
ran
(do ((i 0 (1+ i))) ((= i 2)))
(do (a (b 'fixed)) (t (list a b)))
(do ((i 0 (1+ i))) ((= i 3) i) label (if (= i 1) (go skip)) skip)
(do ((i 0 (1+ i))) ((= i 3) 'done . ignored-dotted-tail))
(do ((i 0 (1+ i))) (nil) (if (= i 4) (return (list 'returned i))))
(do ((i 0 (1+ i))) ((= i 1000000) i))
--- output
> NIL
> R2
> NIL
> NIL
> (NIL FIXED)
> 3
> DONE
> (RETURNED 4)
> 1000000
> 
=== do variables live in one frame: a closure made in the body sees the steps
(setq fns nil)
(do ((i 0 (1+ i))) ((= i 3)) (setq fns (cons (lambda () i) fns)))
(list (funcall (car fns)) (funcall (cadr fns)) (funcall (caddr fns)))
--- output
> NIL
> NIL
> (3 3 3)
> 
=== do with the same variable twice: the first stepped one is assigned last
(do ((i 0 (+ i 1)) (i 100 (+ i 10))) ((> i 120) i))
--- output
> 121
> 
=== do errors
(setq *breakenable* nil)
(do)
(do 5 (t))
(do ((i 0 1)))
(do ((i 0 1)) 5)
(do ((i 0 1)) ())
(do ((5 0)) (t))
(do* ((i 0 (1+ i))) (t . x))
--- output
> NIL
> error: too few arguments - (DO)
> error: bad argument type - 5
> error: too few arguments - (DO ((I 0 1)))
> error: bad argument type - 5
> error: too few arguments - (DO ((I 0 1)) NIL)
> error: bad argument type - 5
> NIL
> 
=== dolist
(dolist (x '(a b c) 'end) (setq last-x x))
last-x
(setq out nil)
(dolist (x '(1 2 3) (reverse out)) (setq out (cons x out)))
(dolist (x nil x))
(dolist (x '(1 2) x))
(dolist (x '(1 2 . 3) 'dotted-tail-ends))
(dolist (x '(a b c)) (if (eq x 'b) (return x)))
(dolist (x '(a b)) x)
(setq x 'outer)
(dolist (x '(inner)) 'body)
x
(dolist (x '(a) 'r ignored))
--- output
> END
> C
> NIL
> (1 2 3)
> NIL
> NIL
> DOTTED-TAIL-ENDS
> B
> NIL
> OUTER
> NIL
> OUTER
> R
> 
=== dolist evaluates its list once, in the outer environment
(setq x '(outer-list) n 0)
(dolist (x (progn (setq n (1+ n)) x) x))
n
--- output
> 0
> NIL
> 1
> 
=== dolist errors
(setq *breakenable* nil)
(dolist)
(dolist 5)
(dolist ())
(dolist (x))
(dolist (5 '(1)))
(dolist (nil '(1)))
(dolist (x 'a))
(dolist (x 5))
(dolist (x '(1) . r))
--- output
> NIL
> error: too few arguments - (DOLIST)
> error: bad argument type - 5
> error: too few arguments - (DOLIST NIL)
> error: too few arguments - (DOLIST (X))
> error: bad argument type - 5
> error: bad argument type - NIL
> error: bad argument type - A
> error: bad argument type - 5
> error: too few arguments - (DOLIST (X (QUOTE (1)) . R))
> 
=== dotimes counts from 0; the variable holds the count in the result form
(setq out nil)
(dotimes (i 3 (list i (reverse out))) (setq out (cons i out)))
(dotimes (i 0 i))
(dotimes (i -5 i))
(dotimes (i 4) (if (= i 2) (return (list 'returned i))))
(dotimes (i 2))
--- output
> NIL
> (3 (0 1 2))
> 0
> -5
> (RETURNED 2)
> NIL
> 
=== dotimes reads 16 bits of its count
(setq n 0)
(dotimes (i 65539 i) (setq n (1+ n)))
n
(dotimes (i 32768 i) (setq n 'ran))
(dotimes (i -65536 i))
n
--- output
> 0
> 3
> 3
> -32768
> 0
> 3
> 
=== dotimes errors
(setq *breakenable* nil)
(dotimes)
(dotimes (i))
(dotimes (i 'a))
(dotimes (i 2.0))
(dotimes (i nil))
(dotimes ("i" 2))
(dotimes 3)
--- output
> NIL
> error: too few arguments - (DOTIMES)
> error: too few arguments - (DOTIMES (I))
> error: bad argument type - A
> error: bad argument type - 2
> error: bad argument type - NIL
> error: bad argument type - "i"
> error: bad argument type - 3
> 
=== nested loops: go to an outer loop's label, return from the innermost only
(prog ((out nil)) (dolist (x '(1 2 3)) (dotimes (i 5) (if (= i x) (go next)) (setq out (cons (list x i) out))) next) (return (reverse out)))
(dolist (x '(1 2 3) 'outer-finished) (dotimes (i 10) (return 'inner)))
--- output
> ((1 0) (2 0) (2 1) (3 0) (3 1) (3 2))
> OUTER-FINISHED
> 
