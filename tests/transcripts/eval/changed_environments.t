A program that changes or builds environment frames itself sees its
bindings, whatever the evaluator knew of them before.

=== RPLACA replaces a frame's bindings
(let ((x 1)) (rplaca (cdr (function (lambda ()))) (list (cons 'y 5))) y)
--- output
> 5
> 
=== NCONC adds a binding to a frame
(let ((a 1)) (nconc (car (cdr (function (lambda ())))) (list (cons 'w 7))) (list a w))
--- output
> (1 7)
> 
=== SETF of CAR and of NTH replace bindings
(let ((a 1)) (setf (car (car (cdr (function (lambda ()))))) (cons 'v 9)) v)
(let ((a 1) (b 2)) (setf (nth 1 (car (cdr (function (lambda ()))))) (cons 't2 8)) t2)
--- output
> 9
> 8
> 
=== EVALHOOK with an environment of the program's making
(evalhook 'q nil nil '(((q . 3))))
--- output
> 3
> 
=== a closure built by hand over a frame of the program's making
(funcall (cons '(lambda () (+ r 1)) '(((r . 41)))))
--- output
> 42
> 

=== frames cut out of the environment while their binding forms run stay alive until dropped
(defmacro env-here () '(cdr (function (lambda ()))))
(let ((g 'outer)) (list (let ((iv 1)) (let* ((s 2)) (write-char 65 (env-here)) (list 'cut (gc))) (list 'after (gc))) (gc) 'done))
(let ((g 'outer)) (let ((iv 1)) (dolist (x '(1 2)) (write-char 65 (env-here))) (gc) (list 'dolist)))
(let ((g 'outer)) (let ((iv 1)) (do ((x 0 (1+ x))) ((> x 1) (gc) 'do) (write-char 65 (env-here)))))
(let ((g 'outer)) (let ((iv 1)) (prog ((x 1)) (write-char 65 (env-here)) (gc) (return 'prog))))
(let ((g (quote outer))) (let ((iv 1)) (let ((x 1)) (write-char 65 (env-here))) (list (quote let) (gc))))
--- output
> ENV-HERE
> ((AFTER NIL) NIL DONE)
> (DOLIST)
> DO
> PROG
> (LET NIL)
> 