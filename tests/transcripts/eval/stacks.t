The two stacks as a program sees them. The trace stack: every form under
evaluation, innermost first, in backtraces, including the forms that IF,
COND and PROGN choose and the symbol whose lookup failed. The protect
stack: how deep a recursion goes before "evaluation stack overflow"; each
level registers the same variables whichever way it recurses, so the
depth reached is a fixed figure of the program. IF, COND and PROGN
register nothing of their own; an argument list registers its reading
position and its result.
=== backtraces through the forms that IF, COND and PROGN choose
(defun f (x) (if x (cond ((null nil) (progn 1 (baktrace)))) 0))
(f 'y)
(setq v 'y)
(if v (progn (baktrace 2)))
(defun g () (cond (t undefined-thing)))
(g)
(baktrace)
(clean-up)
--- output
> F
> (BAKTRACE)
(PROGN 1 (BAKTRACE))
(COND ((NULL NIL) (PROGN 1 (BAKTRACE))))
(IF X (COND ((NULL NIL) (PROGN 1 (BAKTRACE)))) 0)
(F (QUOTE Y))
NIL
> Y
> (BAKTRACE 2)
(PROGN (BAKTRACE 2))
NIL
> G
> error: unbound variable - UNDEFINED-THING
if continued: try evaluating symbol again
1:> (BAKTRACE)
UNDEFINED-THING
(COND (T UNDEFINED-THING))
(G)
NIL
1:> [ abort to previous level ]
> 
=== the depth reached through each special form and through an argument
(setq *breakenable* nil)
(setq k 0)
(defun by-if (n) (setq k n) (if (= n -1) 0 (1+ (by-if (1+ n)))))
(by-if 0)
k
(defun by-cond (n) (setq k n) (cond ((= n -1) 0) (t (1+ (by-cond (1+ n))))))
(by-cond 0)
k
(defun by-progn (n) (setq k n) (progn (1+ (by-progn (1+ n)))))
(by-progn 0)
k
(defun by-arg (n) (setq k n) (car (list (by-arg (1+ n)))))
(by-arg 0)
k
--- output
> NIL
> 0
> BY-IF
> error: evaluation stack overflow
> 90
> BY-COND
> error: evaluation stack overflow
> 90
> BY-PROGN
> error: evaluation stack overflow
> 90
> BY-ARG
> error: evaluation stack overflow
> 76
> 
=== the depth is the same after an error has unwound a deep recursion
(setq *breakenable* nil)
(setq k 0)
(defun by-if (n) (setq k n) (if (= n -1) 0 (1+ (by-if (1+ n)))))
(by-if 0)
(by-if 0)
k
--- output
> NIL
> 0
> BY-IF
> error: evaluation stack overflow
> error: evaluation stack overflow
> 90
> 
