; tak: (tak 18 12 6) computed 60 times; prints 420.
(define (tak x y z)
  (if (not (< y x))
      z
      (tak (tak (- x 1) y z)
           (tak (- y 1) z x)
           (tak (- z 1) x y))))

(define (repeat-tak k)
  (let ((i 0) (s 0))
    (while (!= i k)
      (setq s (+ s (tak 18 12 6)))
      (setq i (+ i 1)))
    s))

(println (repeat-tak 60))
(exit)
