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
