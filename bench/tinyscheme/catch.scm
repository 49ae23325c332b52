; catch: the Takeuchi function returning through escapes, written with
; call/cc, Scheme's form of CATCH/THROW; (ctak 18 12 6) 30 times; prints 210.
(define (ctak x y z)
  (call-with-current-continuation
   (lambda (k) (ctak-aux k x y z))))

(define (ctak-aux k x y z)
  (if (not (< y x))
      (k z)
      (ctak-aux k
                (call-with-current-continuation
                 (lambda (k) (ctak-aux k (- x 1) y z)))
                (call-with-current-continuation
                 (lambda (k) (ctak-aux k (- y 1) z x)))
                (call-with-current-continuation
                 (lambda (k) (ctak-aux k (- z 1) x y))))))

(define (repeat-ctak k)
  (do ((i 0 (+ i 1))
       (s 0 (+ s (ctak 18 12 6))))
      ((= i k) s)))

(display (repeat-ctak 30))
(newline)
(quit)
