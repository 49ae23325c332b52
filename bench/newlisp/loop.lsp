; loop: a million-iteration while loop adding 2 (newLISP has no do), and
; the same million iterations in the shape of PROG/GO/RETURN: an endless
; loop left by a throw, adding 3; prints 5000000.
(define (loop-do n)
  (let ((i 0) (s 0))
    (while (!= i n)
      (setq i (+ i 1))
      (setq s (+ s 2)))
    s))

(define (loop-prog n)
  (let ((i 0) (s 0))
    (catch
      (while true
        (if (= i n) (throw s))
        (setq s (+ s 3))
        (setq i (+ i 1))))))

(println (+ (loop-do 1000000) (loop-prog 1000000)))
(exit)
