LET and LET*: parallel and sequential binding, the frame's lifetime, and
the binding-list errors shared with PROG and DO.
=== let binds in parallel, let* one after another
(setq x 5)
(let ((x 1) (y x)) (list x y))
(let* ((x 1) (y x)) (list x y))
x
--- output
> 5
> (1 5)
> (1 1)
> 5
> 
=== specifications: a symbol is bound to NIL, extra elements are ignored
(let (a (b 2) (c 3 ignored)) (list a b c))
(let () 'empty-list)
(let nil)
(let ((a 1)) 'first 'last)
(let ((a 'x) (a 'y)) a)
(let ((a 1) . dotted-tail-ignored) a)
--- output
> (NIL 2 3)
> EMPTY-LIST
> NIL
> LAST
> Y
> 1
> 
=== the frame is dropped on exit; closures keep it
(setq f (let ((v 'kept)) (lambda () v)))
(funcall f)
(let ((v 'inner)) (let ((v 'innermost)) v))
(boundp 'v)
--- output
> ((LAMBDA NIL V) ((V . KEPT)))
> KEPT
> INNERMOST
> NIL
> 
=== let*: each initial form sees the earlier variables, not the later
(setq b 'outer)
(let* ((a b) (b 'inner)) (list a b))
--- output
> OUTER
> (OUTER INNER)
> 
=== binding errors
(setq *breakenable* nil)
(let)
(let 5)
(let ((x)) x)
(let (nil) 1)
(let (5) 1)
(let (("x" 1)) 1)
(let ((nil 1)) 1)
(let* ((x 1 . 2) (y)) y)
(let ((x 1)) . 5)
(prog (7))
(do ((i)) (t))
--- output
> NIL
> error: too few arguments - (LET)
> error: bad argument type - 5
> error: too few arguments - (LET ((X)) X)
> error: bad binding - (LET (NIL) 1)
> error: bad binding - (LET (5) 1)
> error: bad argument type - "x"
> error: bad argument type - NIL
> error: too few arguments - (LET* ((X 1 . 2) (Y)) Y)
> error: too few arguments - (LET ((X 1)) . 5)
> error: bad binding - (PROG (7))
> error: too few arguments - (DO ((I)) (T))
> 
=== an error inside a binding form unwinds its frame
(setq *breakenable* nil)
(setq z 'global)
(let ((z 'bound)) (car z))
z
--- output
> NIL
> GLOBAL
> error: bad argument type - BOUND
> GLOBAL
> 
