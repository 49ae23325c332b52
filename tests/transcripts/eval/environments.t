Environments that a program builds by hand never crash a lookup or an assignment.

=== a closure whose environment is not a chain of frames
(setq f (cons '(lambda () x) 5))
(funcall f)
(setq g (cons '(lambda () (setq y 1)) '(7 (8 . 9) ((y . 2)))))
(funcall g) y
--- output
> ((LAMBDA NIL X) . 5)
> error: unbound variable - X
if continued: try evaluating symbol again
1:> ((LAMBDA NIL (SETQ Y 1)) 7 (8 . 9) ((Y . 2)))
1:> 1
error: unbound variable - Y
if continued: try evaluating symbol again
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a closure over a hand-built frame reads and assigns its binding
(setq h (cons '(lambda () (setq z (+ z 1)) z) '(((z . 41)))))
(funcall h) (funcall h) (boundp 'z)
--- output
> ((LAMBDA NIL (SETQ Z (+ Z 1)) Z) ((Z . 41)))
> 42
43
NIL
> 
