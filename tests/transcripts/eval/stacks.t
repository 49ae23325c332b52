The two stacks as a program sees them. The trace stack: every form under
evaluation, innermost first, in backtraces, including the forms that IF,
COND and PROGN choose and the symbol whose lookup failed. The protect
stack: how deep a recursion goes before "evaluation stack overflow" is a
fixed figure of the program, the same on every run and after any error.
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
=== a recursion stops at the same depth every time, whichever form it recurses through
(setq *breakenable* nil)
(setq k 0)
(defun by-if (n) (setq k n) (if (= n -1) 0 (1+ (by-if (1+ n)))))
(defun by-cond (n) (setq k n) (cond ((= n -1) 0) (t (1+ (by-cond (1+ n))))))
(defun by-progn (n) (setq k n) (progn (1+ (by-progn (1+ n)))))
(defun by-arg (n) (setq k n) (car (list (by-arg (1+ n)))))
(defun depth (f) (errset (funcall f 0) nil) k)
(defun same-twice (f) (= (depth f) (depth f)))
(list (same-twice 'by-if) (same-twice 'by-cond) (same-twice 'by-progn) (same-twice 'by-arg))
(and (> (depth 'by-if) 50) (> (depth 'by-arg) 50))
(by-if 0)
(progn (setq first-k k) t)
(by-if 0)
(list (= k first-k) (> k (depth 'by-if)))
--- output
> NIL
> 0
> BY-IF
> BY-COND
> BY-PROGN
> BY-ARG
> DEPTH
> SAME-TWICE
> (T T T T)
> T
> error: evaluation stack overflow
> T
> error: evaluation stack overflow
> (T T)
> 
