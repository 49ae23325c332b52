QUOTE, FUNCTION, LAMBDA and BACKQUOTE.
=== quote returns its form unevaluated; argument errors
(setq *breakenable* nil)
(quote (car x))
'nil
(quote)
(quote a b)
--- output
> NIL
> (CAR X)
> NIL
> error: too few arguments - (QUOTE)
> error: too many arguments - (QUOTE A B)
> 
=== function of a lambda expression closes over the current environment
(function (lambda (x) x))
(setq src '(lambda (x) x))
(eq (car (eval (list 'function src))) src)
(cdr (let ((a 1)) (function (lambda () a))))
(let ((a 1)) (funcall (function (lambda () a))))
--- output
> ((LAMBDA (X) X))
> (LAMBDA (X) X)
> T
> (((A . 1)))
> 1
> 
=== function of a symbol is its value, unchecked
(setq v 5)
(function v)
(eq (function car) car)
--- output
> 5
> 5
> T
> 
=== function errors
(setq *breakenable* nil)
(function 5)
(function (foo))
(function "s")
(function)
(function a b)
--- output
> NIL
> error: not a function - 5
> error: not a function - (FOO)
> error: not a function - "s"
> error: too few arguments - (FUNCTION)
> error: too many arguments - (FUNCTION A B)
> 
=== function of an unbound symbol is continuable
(function later)
(setq later 'now)
(continue)
--- output
> error: unbound variable - LATER
if continued: try evaluating symbol again
1:> NOW
1:> [ continue from break loop ]
NOW
> 
=== lambda makes a closure; an empty body gives NIL
(lambda (x) x)
((lambda (x y) (cons y x)) 1 2)
((lambda ()))
(lambda nil)
(let ((n 'outer)) (cdr (lambda () n)))
--- output
> ((LAMBDA (X) X))
> (2 . 1)
> NIL
> ((LAMBDA NIL))
> (((N . OUTER)))
> 
=== lambda errors
(setq *breakenable* nil)
(lambda)
(lambda x x)
(lambda 5)
--- output
> NIL
> error: too few arguments - (LAMBDA)
> error: bad argument type - X
> error: bad argument type - 5
> 
=== closures keep their environment, bare lambda expressions use the caller's
(setq f (let ((a 'closed)) (lambda () a)))
(setq g '(lambda () a))
(let ((a 'caller)) (list (funcall f) (funcall g)))
--- output
> ((LAMBDA NIL A) ((A . CLOSED)))
> (LAMBDA NIL A)
> (CLOSED CALLER)
> 
=== backquote copies the template and evaluates commas
(setq x 'ex l '(1 2))
`(a ,x b)
`(a (b ,x) ((,x)))
`(a ,@l b)
`(,@l)
`(,@l . tail)
`x
`5
`nil
(eq (cadr `(a ,l)) l)
--- output
> (1 2)
> (A EX B)
> (A (B EX) ((EX)))
> (A 1 2 B)
> (1 2)
> (1 2 . TAIL)
> X
> 5
> NIL
> T
> 
=== comma-at of NIL or an atom contributes nothing; a dotted value loses its tail
`(a ,@nil b)
`(a ,@5 b)
`(a ,@'(1 2 . 3) b)
--- output
> (A B)
> (A B)
> (A 1 2 B)
> 
=== a comma after a dot conses onto the value
(setq x '(p q))
`(a . ,x)
(backquote (a comma x))
(backquote (comma x))
(backquote (a comma x ignored))
--- output
> (P Q)
> (A P Q)
> (A P Q)
> (P Q)
> (A P Q)
> 
=== comma-at outside a list element is copied unevaluated
(setq x 'ex)
(backquote (comma-at x))
(backquote (a comma-at x))
--- output
> EX
> (COMMA-AT X)
> (A COMMA-AT X)
> 
=== the template is copied, never shared
(setq tmpl '(backquote (a (b) c)))
(setq r (eval tmpl))
(list (eq r (cadr tmpl)) (eq (cadr r) (cadr (cadr tmpl))) (equal r (cadr tmpl)))
--- output
> (BACKQUOTE (A (B) C))
> (A (B) C)
> (NIL NIL T)
> 
=== backquote errors
(setq *breakenable* nil)
(backquote (a comma))
(backquote ((comma-at)))
(backquote (a (comma-at . 5)))
(backquote (comma . x))
(backquote)
(backquote a b)
--- output
> NIL
> error: bad comma expression - (BACKQUOTE (A COMMA))
> error: bad comma-at expression - (BACKQUOTE ((COMMA-AT)))
> error: bad comma-at expression - (BACKQUOTE (A (COMMA-AT . 5)))
> error: bad comma expression - (BACKQUOTE (COMMA . X))
> error: too few arguments - (BACKQUOTE)
> error: too many arguments - (BACKQUOTE A B)
> 
=== a long template is expanded without deep recursion
%nostress
(setq n 0)
(setq long nil)
(dotimes (i 5000) (setq long (cons i long)))
(length (setq r (eval (list (quote backquote) (cons (quote (comma n)) long)))))
(list (length r) (car r) (cadr r) (equal (cdr r) long) (eq (cdr r) long))
--- output
> 0
> NIL
> NIL
> 5001
> (5001 0 4999 T NIL)
> 
