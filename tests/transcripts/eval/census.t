The binding census and the changes that end it: a global can be looked up
without walking the frames only while every binding in a frame was made by
the evaluator. Closures built by hand, environments given to EVALHOOK and
every change to existing conses (RPLACA, RPLACD, NCONC, SETF, DELETE,
output to an unnamed stream) must reach the frames they make or change.
Each case binds a symbol that no frame has bound before.

=== a hand-built closure where a dead closure of ours was sees its binding
(setq zq 'global)
(defun mk () (let ((x 1)) (lambda () zq)))
(defun try ()
  (gc) (car nil) (car nil) (car nil) (car nil) (car nil)
  (setq f (mk))
  (setq f nil)
  (gc)
  (setq env (list (list (cons 'zq 42)))) (car nil) (car nil)
  (setq g (cons '(lambda () zq) env))
  (funcall g))
(try)
(try)
--- output
> GLOBAL
> MK
> 1> 1> 1> 1> 1> 1> 1> TRY
> 42
> 42
> 
=== a closure's environment replaced by RPLACA
(setq g1 'global)
(setq f (let ((x 'bound)) (function (lambda () g1))))
(funcall f)
(rplaca (cdr f) (list (cons 'g1 'replaced)))
(funcall f)
--- output
> GLOBAL
> ((LAMBDA NIL G1) ((X . BOUND)))
> GLOBAL
> (((G1 . REPLACED)))
> REPLACED
> 
=== hand-built closures and macros, and an environment given to EVALHOOK
(setq g2 'global)
(setq f (let ((x 'bound)) (function (lambda () g2))))
(setq h (cons (car f) (list (list (cons 'g2 'built)))))
(funcall h)
(setq m (cons '(macro () g2) (list (list (cons 'g2 ''built-macro)))))
(m)
(evalhook 'g2 nil nil (list (list (cons 'g2 'given))))
g2
--- output
> GLOBAL
> ((LAMBDA NIL G2) ((X . BOUND)))
> ((LAMBDA NIL G2) ((G2 . BUILT)))
> BUILT
> ((MACRO NIL G2) ((G2 QUOTE BUILT-MACRO)))
> BUILT-MACRO
> GIVEN
> GLOBAL
> 
=== a binding joined on by NCONC
(setq g3 'global)
(setq f (let ((x 1)) (function (lambda () g3))))
(setq e (car (cdr f)))
(nconc e (list (cons 'g3 'joined)))
(funcall f)
--- output
> GLOBAL
> ((LAMBDA NIL G3) ((X . 1)))
> ((X . 1))
> ((X . 1) (G3 . JOINED))
> JOINED
> 
=== a binding placed by SETF of CAR
(setq g4 'global)
(setq f (let ((x 1)) (function (lambda () g4))))
(setf (car (cdr f)) (list (cons 'g4 'placed)))
(funcall f)
--- output
> GLOBAL
> ((LAMBDA NIL G4) ((X . 1)))
> ((G4 . PLACED))
> PLACED
> 
=== DELETE and stream output on an environment's conses
(setq yy 'global)
(setq s (let ((yy 'bound)) (function (lambda () yy))))
(write-char 65 (cdr s))
(funcall s)
(setq d (let ((yy 'bound) (q 1)) (function (lambda () yy))))
(delete (assoc 'yy (car (cdr d))) (car (cdr d)))
(funcall d)
--- output
> GLOBAL
> ((LAMBDA NIL YY) ((YY . BOUND)))
> 65
> GLOBAL
> ((LAMBDA NIL YY) ((Q . 1) (YY . BOUND)))
> ((Q . 1))
> GLOBAL
> 
=== a lambda list that names NIL binds it, and NIL still evaluates to itself
((lambda (nil x) (list x nil)) 1 2)
--- output
> (2 NIL)
> 
