SET, SETQ and SETF: which binding each assigns, the pair-by-pair order,
the place forms, and their errors.
=== set changes the global value, setq the innermost binding
(setq x 'global)
(let ((x 'bound)) (set 'x 5) x)
x
(let ((x 'bound)) (setq x 6) x)
x
(let ((x 'bound)) (setf (symbol-value 'x) 7) x)
x
(let ((x 'bound)) (setf x 8) x)
x
--- output
> GLOBAL
> BOUND
> 5
> 6
> 5
> BOUND
> 7
> 8
> 7
> 
=== set argument errors
(setq *breakenable* nil)
(set nil 5)
(set 5 5)
(set "x" 5)
(set 'a)
(set 'a 1 2)
--- output
> NIL
> error: bad argument type - NIL
> error: bad argument type - 5
> error: bad argument type - "x"
> error: too few arguments - (SET (QUOTE A))
> error: too many arguments - (SET (QUOTE A) 1 2)
> 
=== setq pairs, its result and its errors
(setq *breakenable* nil)
(setq)
(setq a 1 b (cons a a))
b
(setq t nil)
(setq t t)
(setq nil 5)
(setq 5 5)
(setq c 1 d)
c
--- output
> NIL
> NIL
> (1 . 1)
> (1 . 1)
> NIL
> NIL
> error: bad argument type - NIL
> error: bad argument type - 5
> error: too few arguments - (SETQ C 1 D)
> 1
> 
=== setq assigns each pair before the next form is evaluated
(setq *breakenable* nil)
(setq p 1 q (list p) p 2)
(list p q)
(setq e 'set-first f (car 'not-a-list))
e
--- output
> NIL
> 2
> (2 (1))
> error: bad argument type - NOT-A-LIST
> SET-FIRST
> 
=== setf of a symbol assigns as setq does; the value is computed first
(setq v 'old)
(defun show () (list v))
(let ((v 'inner)) (setf v 'new) v)
v
(setq l (list 1 2 3))
(setf (car (progn (setq v 'place-second) l)) (progn (setq v 'value-first) v))
(list v l)
--- output
> OLD
> SHOW
> NEW
> OLD
> (1 2 3)
> VALUE-FIRST
> (PLACE-SECOND (VALUE-FIRST 2 3))
> 
=== setf of car and cdr; NIL places do nothing
(setq l (list 1 2 3))
(setf (car l) 'a)
(setf (cdr (cdr l)) '(c))
l
(setf (car nil) 5)
(setf (cdr nil) 5)
(setf)
(setf (car l) 'x (cadr l) 'ignored-place-head)
--- output
> (1 2 3)
> A
> (C)
> (A 2 C)
> 5
> 5
> NIL
> error: bad place form - (SETF (CAR L) (QUOTE X) (CADR L) (QUOTE IGNORED-PLACE-HEAD))
1:> [ abort to previous level ]
> 
=== setf of nth steps 16 bits of count down the list
(setq l (list 'a 'b 'c))
(setf (nth 1 l) 'x)
(setf (nth 0 l) 'y)
(setf (nth -1 l) 'z)
(setf (nth 5 l) 1)
(setf (nth 65538 l) 'w)
l
(setf (nth 0 nil) 1)
--- output
> (A B C)
> X
> Y
> Z
> 1
> W
> (Z X W)
> 1
> 
=== setf of aref, in range and out
(setq *breakenable* nil)
(setq a '#(1 2 3))
(setf (aref a 0) 'first (aref a 2) 'last)
a
(setf (aref a 3) 0)
(setf (aref a -1) 0)
(setf (aref a 65536) 'wrapped)
a
(setf (aref a 65539) 0)
--- output
> NIL
> #(1 2 3)
> LAST
> #(FIRST 2 LAST)
> error: index out of range - 3
> error: index out of range - -1
> WRAPPED
> #(WRAPPED 2 LAST)
> error: index out of range - 65539
> 
=== setf place errors
(setq *breakenable* nil)
(setq l (list 1 2))
(setf (foo l) 1)
(setf ((car l)) 1)
(setf (car l l) 1)
(setf 5 1)
(setf nil 1)
(setf "s" 1)
(setf (car 5) 1)
(setf (nth 'a l) 1)
(setf (nth 0 5) 1)
(setf (aref l 0) 1)
(setf (aref '#(1) 'a) 1)
(setf (symbol-value 5) 1)
(setf (symbol-value 'a 'b) 1)
(setf (symbol-plist nil) 1)
(setf (get 'a 5) 1)
(setf (get 5 'a) 1)
(setf (get 'a) 1)
(setf (car l))
(setf l)
l
--- output
> NIL
> (1 2)
> error: bad place form - (SETF (FOO L) 1)
> error: bad argument type - (CAR L)
> error: too many arguments - (SETF (CAR L L) 1)
> error: bad place form - (SETF 5 1)
> error: bad place form - (SETF NIL 1)
> error: bad place form - (SETF "s" 1)
> error: bad argument type - 5
> error: bad argument type - A
> error: bad argument type - 5
> error: bad argument type - (1 2)
> error: bad argument type - A
> error: bad argument type - 5
> error: too many arguments - (SETF (SYMBOL-VALUE (QUOTE A) (QUOTE B)) 1)
> error: bad argument type - NIL
> error: bad argument type - 5
> error: bad argument type - 5
> error: too few arguments - (SETF (GET (QUOTE A)) 1)
> error: too few arguments - (SETF (CAR L))
> error: too few arguments - (SETF L)
> (1 2)
> 
=== an error leaves the earlier assignments made
(setq *breakenable* nil)
(setq l (list 1 2))
(setf (car l) 'done (foo) 2)
l
--- output
> NIL
> (1 2)
> error: bad place form - (SETF (CAR L) (QUOTE DONE) (FOO) 2)
> (DONE 2)
> 
=== setf of get adds a property at the front or replaces it; symbol-plist replaces the list
(setq s (make-symbol "S"))
(setf (get s 'a) 1)
(setf (get s 'b) 2)
(symbol-plist s)
(setf (get s 'a) 'new)
(symbol-plist s)
(get s 'a)
(setf (symbol-plist s) '(c 3))
(get s 'c)
(get s 'a)
--- output
> S
> 1
> 2
> (B 2 A 1)
> NEW
> (B 2 A NEW)
> NEW
> (C 3)
> 3
> NIL
> 
=== setf of get with fresh symbols keeps them
(setq s (make-symbol "S"))
(setf (get s (make-symbol "FRESH")) (list 'value))
(gc)
(symbol-plist s)
(setf (get (make-symbol "GONE") 'p) 1)
--- output
> S
> (VALUE)
> NIL
> (FRESH (VALUE))
> 1
> 
=== setf of symbol-value sets the global value only
(setq g 'old)
(let ((g 'bound)) (setf (symbol-value 'g) 'new) (list g (symbol-value 'g)))
g
--- output
> OLD
> (BOUND NEW)
> NEW
> 
