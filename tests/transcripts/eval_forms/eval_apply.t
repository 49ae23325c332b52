EVAL, APPLY and FUNCALL: results, how the function is found, argument errors.
Error tables run with *BREAKENABLE* NIL: each error prints one line and the
top level reads on.
=== eval evaluates its argument's value in the current environment
(eval '(car '(1 2)))
(eval 5)
(eval (list 'cons 1 2))
(let ((y 3)) (eval 'y))
(setq z '(a b))
(let ((z 'inner)) (eval '(list z)))
--- output
> 1
> 5
> (1 . 2)
> 3
> (A B)
> (INNER)
> 
=== eval argument errors
(setq *breakenable* nil)
(eval)
(eval 1 2)
(eval 'unbound-thing)
--- output
> NIL
> error: too few arguments - (EVAL)
> error: too many arguments - (EVAL 1 2)
> error: unbound variable - UNBOUND-THING
> 
=== apply: a symbol, its value, a closure, a bare lambda expression
(apply 'car '((1 2)))
(apply #'car '((1 2)))
(apply car '((1 2)))
(apply (lambda (a b) (cons b a)) '(1 2))
(apply '(lambda (a b) (cons b a)) '(1 2))
(apply 'list nil)
--- output
> 1
> 1
> 1
> (2 . 1)
> (2 . 1)
> NIL
> 
=== apply passes its list on without copying it
(setq args '(1 2))
(defun same (&rest r) (eq r args))
(apply 'same args)
--- output
> (1 2)
> SAME
> T
> 
=== apply errors
(setq *breakenable* nil)
(defmacro m (x) x)
(apply 'list 5)
(apply 'list '(1) 2)
(apply 'car)
(apply 'if '(t 1 2))
(apply nil '(1))
(apply 5 '(1))
(apply m '(1))
(apply '(foo x) '(1))
(apply 'nosuch '(1))
--- output
> NIL
> M
> error: bad argument type - 5
> error: too many arguments - (APPLY (QUOTE LIST) (QUOTE (1)) 2)
> error: too few arguments - (APPLY (QUOTE CAR))
> error: bad function - (APPLY (QUOTE IF) (QUOTE (T 1 2)))
> error: bad function - (APPLY NIL (QUOTE (1)))
> error: bad function - (APPLY 5 (QUOTE (1)))
> error: bad function type - (APPLY M (QUOTE (1)))
> error: bad function type - (APPLY (QUOTE (FOO X)) (QUOTE (1)))
> error: unbound variable - NOSUCH
> 
=== apply of an unbound symbol is continuable
(apply 'later '(5))
(progn (setq later (function list)) t)
(continue)
--- output
> error: unbound variable - LATER
if continued: try evaluating symbol again
1:> T
1:> [ continue from break loop ]
(5)
> 
=== funcall
(funcall 'list 1 2 3)
(funcall #'cons 1 2)
(funcall (lambda () 7))
(funcall 'list)
(defun f (&rest r) r)
(funcall 'f 'a 'b)
--- output
> (1 2 3)
> (1 . 2)
> 7
> NIL
> F
> (A B)
> 
=== funcall errors
(setq *breakenable* nil)
(defmacro m (x) x)
(funcall)
(funcall 'progn 1)
(funcall m 1)
(funcall 'car 1 2)
--- output
> NIL
> M
> error: too few arguments - (FUNCALL)
> error: bad function - (FUNCALL (QUOTE PROGN) 1)
> error: bad function type - (FUNCALL M 1)
> error: bad argument type - 1
> 
