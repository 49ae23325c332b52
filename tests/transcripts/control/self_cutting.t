Running code that cuts itself out of the program text: each special form
walks its own argument list, and a form it evaluates may cut the rest of
that list out of the function's definition. The rest must stay alive until
the walk is done with it (the collector-stress build collects at every
allocation, so a rest held by nothing would be reused at once).

=== a PROGN cut after its current form goes on with the rest it had
(defun sm () (progn (progn (rplacd (cdr (caddr (car sm))) nil) (list 1 2 3)) (list 'b 1) (list 'c 2)))
(sm)
(sm)
--- output
> SM
> (C 2)
> (1 2 3)
> 
=== every walker keeps the rest it is walking
(defun form-of (f) (caddr (car f)))
(defun cut (cell) (rplacd cell nil) (list 1 2 3))
(defun t-and () (and (cut (cdr (form-of t-and))) (list 'b 1) (list 'c 2)))
(defun t-or () (or (progn (cut (cdr (form-of t-or))) nil) (list 'c 2) (list 'd 3)))
(defun t-cond () (cond ((cut (cadr (form-of t-cond))) (list 'b 1) (list 'c 2))))
(defun t-cond2 () (cond ((progn (cut (cdr (form-of t-cond2))) nil) 1) (t (list 'c 2))))
(defun t-case () (case (progn (cut (cdr (form-of t-case))) 1) (1 (list 'b 1) (list 'c 2))))
(defun t-let () (let ((a (cut (cdr (form-of t-let))))) (list 'b a) (list 'c 2)))
(defun t-let* () (let* ((a (cut (cdr (form-of t-let*))))) (list 'b a) (list 'c 2)))
(defun t-prog1 () (prog1 (list 'a 1) (cut (cddr (form-of t-prog1))) (setq seen (list 'c 2))))
(defun t-prog2 () (prog2 (list 'a 1) (list 'b 1) (cut (cdddr (form-of t-prog2))) (setq seen (list 'c 2))))
(defun t-catch () (catch (progn (cut (cdr (form-of t-catch))) 'tag) (list 'b 1) (list 'c 2)))
(defun t-setq () (setq a (cut (cddr (form-of t-setq))) b (list 'c 2)))
(defun t-setf () (setf a (cut (cddr (form-of t-setf))) b (list 'c 2)))
(defun t-if () (if (cut (cdr (form-of t-if))) (list 'c 2) 'no))
(defun t-prog () (prog () (cut (cdr (form-of t-prog))) (return (list 'c 2))))
(defun t-do () (do ((i 0 (1+ i))) ((progn (cut (cdr (form-of t-do))) (> i 1)) (list 'c i)) (list 'b i)))
(defun t-dolist () (dolist (i (progn (cut (cadr (form-of t-dolist))) '(1 2)) (list 'c i)) (list 'b i)))
(list (t-and) (t-or) (t-cond) (t-cond2) (t-case) (t-let) (t-let*))
(list (t-prog1) seen (progn (setq seen nil) (t-prog2)) seen)
(list (t-catch) (t-setq) b (t-setf) b (t-if) (t-prog) (t-do) (t-dolist))
--- output
> FORM-OF
> CUT
> T-AND
> T-OR
> T-COND
> T-COND2
> T-CASE
> T-LET
> T-LET*
> T-PROG1
> T-PROG2
> T-CATCH
> T-SETQ
> T-SETF
> T-IF
> T-PROG
> T-DO
> T-DOLIST
> ((C 2) (C 2) (C 2) (C 2) (C 2) (C 2) (C 2))
> ((A 1) (C 2) (B 1) (C 2))
> ((C 2) (C 2) (C 2) (C 2) (C 2) (C 2) (C 2) (C 2) (C NIL))
> 
=== a form cut out of its function while a break loop waits is still the form BAKTRACE shows
(defun fn4 (p) (nconc (list 1 2) "x y"))
(setq *tracenable* nil)
(fn4 1)
(rplaca (cddr (car fn4)) '(list 'changed p))
(gc)
(baktrace 3)
(clean-up)
(fn4 1)
--- output
> FN4
> NIL
> error: bad argument type - "x y"
1:> ((LIST (QUOTE CHANGED) P))
1:> NIL
1:> (BAKTRACE 3)
(NCONC (LIST 1 2) "x y")
(FN4 1)
NIL
1:> [ abort to previous level ]
> (CHANGED 1)
> 
