Symbol lookup asks the object system first whenever SELF and MSGCLASS,
looked up in the environment (then globally) without that step, both hold
objects: a method's frame binds them, but so can any binding form, a
lambda's formals or the global values. Whatever current environment holds
the two, the answer is the same.

=== LET, LET* and lambda formals binding SELF and MSGCLASS reach the object's variables
(progn (setq k (class :new '(x))) t)
(and (k :answer :setx '(v) '((setq x v))) t)
(progn (setq o (k :new)) t)
(and (o :setx 'slot) t)
(setq x 'global)
(let ((self o) (msgclass k)) x)
(let* ((self o) (msgclass k)) x)
((lambda (self msgclass) (setq x 'assigned)) o k)
x
(let ((self o) (msgclass k)) x)
(let ((self o)) x)
(let ((self o) (msgclass 'k)) x)
(let ((self k) (msgclass class)) (car messages))
--- output
> T
> T
> T
> T
> GLOBAL
> SLOT
> SLOT
> ASSIGNED
> GLOBAL
> ASSIGNED
> GLOBAL
> GLOBAL
> (:SETX (V) (SETQ X V))
> 
=== after a method made a closure, LET*, PROG* and DO* bind into their frame as LET does
(progn (setq k (class :new '(x))) t)
(and (k :answer :setx '(v) '((setq x v))) t)
(and (k :answer :getter '() '((function (lambda () x)))) t)
(progn (setq o (k :new)) t)
(and (o :setx 'slot) t)
(setq x 'global)
(and (setq getter (o :getter)) t)
(funcall getter)
(let* ((self o) (msgclass k)) x)
(let ((self o) (msgclass k)) x)
(prog* ((self o) (msgclass k)) (return x))
(do* ((self o) (msgclass k)) (t x))
(let ((self o)) (let* ((msgclass k)) x))
x
--- output
> T
> T
> T
> T
> T
> GLOBAL
> T
> SLOT
> SLOT
> SLOT
> SLOT
> SLOT
> SLOT
> GLOBAL
> 
=== global values of SELF and MSGCLASS
(progn (setq k (class :new '(x))) t)
(and (k :answer :setx '(v) '((setq x v))) t)
(progn (setq o (k :new)) t)
(and (o :setx 'slot) t)
(setq x 'global)
(and (setq self o msgclass k) t)
x
(let ((self nil)) x)
(setq x 'assigned-slot)
(setq self '*unbound*)
x
(o :setx 'again)
(and (setq self o) t)
x
(setq self nil)
x
--- output
> T
> T
> T
> T
> GLOBAL
> T
> SLOT
> GLOBAL
> ASSIGNED-SLOT
> *UNBOUND*
> GLOBAL
> AGAIN
> T
> AGAIN
> NIL
> GLOBAL
> 
=== the environment changed under a binding of SELF
(progn (setq k (class :new '(x))) t)
(and (k :answer :setx '(v) '((setq x v))) t)
(progn (setq o (k :new)) t)
(and (o :setx 'slot) t)
(setq x 'global)
(let ((self o) (msgclass k)) (list x (progn (rplaca (cdr (function (lambda ()))) nil) x)))
(let ((self o) (msgclass k) (y 1)) (list x (progn (setq fr (cdr (function (lambda ())))) (delete (assoc 'self (car fr)) (car fr)) x)))
(let ((self o) (msgclass k)) (list x (progn (setq self nil) x) (progn (setq self o) x)))
(let ((self o) (msgclass k)) (list x (let ((msgclass object)) x) x))
--- output
> T
> T
> T
> T
> GLOBAL
> (SLOT GLOBAL)
> (SLOT GLOBAL)
> (SLOT GLOBAL SLOT)
> (SLOT GLOBAL SLOT)
> 
