; tak: (tak 18 12 6) computed 60 times; prints 420.
(define (tak x y z)
  (if (not (< y x))
      z
      (tak (tak (- x 1) y z)
           (tak (- y 1) z x)
           (tak (- z 1) x y))))

(define (repeat-tak k)
  (do ((i 0 (+ i 1))
       (s 0 (+ s (tak 18 12 6))))
      ((= i k) s)))

(display (repeat-tak 60))
(newline)
(quit)
