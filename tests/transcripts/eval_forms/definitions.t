DEFUN and DEFMACRO: the closure they store, where they store it, and
their argument errors.
=== defun returns the name and stores a closure of a lambda expression
(defun f (x) x)
f
(f 'arg)
(defun g ())
(g)
(defun h (a &optional b &rest c) (list a b c))
(h 1)
(h 1 2 3 4)
--- output
> F
> ((LAMBDA (X) X))
> ARG
> G
> NIL
> H
> (1 NIL NIL)
> (1 2 (3 4))
> 
=== a definition inside a binding form closes over it and assigns the binding
(setq counter 'global)
(let ((n 'captured)) (defun get-n () n))
(get-n)
(let ((counter nil)) (defun counter () 'inner) (list (car counter) (funcall counter)))
counter
--- output
> GLOBAL
> GET-N
> CAPTURED
> ((LAMBDA NIL (QUOTE INNER)) INNER)
> GLOBAL
> 
=== redefinition replaces the value
(defun f () 'one)
(defun f () 'two)
(f)
--- output
> F
> F
> TWO
> 
=== defmacro stores a macro closure; its expansion is evaluated in the caller
(defmacro my-if (c a b) (list 'cond (list c a) (list t b)))
my-if
(my-if nil 'yes 'no)
(let ((x 'local)) (my-if x x 'none))
(defmacro swap (a b) `(setq ,a (prog1 ,b (setq ,b ,a))))
(setq p 1 q 2)
(swap p q)
(list p q)
--- output
> MY-IF
> ((MACRO (C A B) (LIST (QUOTE COND) (LIST C A) (LIST T B))))
> NO
> LOCAL
> SWAP
> 2
> 2
> (2 1)
> 
=== definition errors
(setq *breakenable* nil)
(defun)
(defun f)
(defun "f" (x) x)
(defun nil (x) x)
(defun f x x)
(defun f 5)
(defmacro)
(defmacro m)
(defmacro 5 (x) x)
(defmacro m y)
--- output
> NIL
> error: too few arguments - (DEFUN)
> error: too few arguments - (DEFUN F)
> error: bad argument type - "f"
> error: bad argument type - NIL
> error: bad argument type - X
> error: bad argument type - 5
> error: too few arguments - (DEFMACRO)
> error: too few arguments - (DEFMACRO M)
> error: bad argument type - 5
> error: bad argument type - Y
> 
=== calling a definition with the wrong number of arguments
(setq *breakenable* nil)
(defun two (a b) (list a b))
(two 1)
(two 1 2 3)
(defmacro mac (a) a)
(mac)
--- output
> NIL
> TWO
> error: too few arguments - (TWO 1)
> error: too many arguments - (TWO 1 2 3)
> MAC
> error: too few arguments - (MAC)
> 
