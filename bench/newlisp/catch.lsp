; catch: the Takeuchi function returning through catch and throw,
; (ctak 18 12 6) computed 30 times; prints 210.  newLISP's catch has no
; tag: a throw reaches the innermost catch, which is the one ctak means.
(define (ctak x y z)
  (catch (ctak-aux x y z)))

(define (ctak-aux x y z)
  (if (not (< y x))
      (throw z)
      (ctak-aux (catch (ctak-aux (- x 1) y z))
                (catch (ctak-aux (- y 1) z x))
                (catch (ctak-aux (- z 1) x y)))))

(define (repeat-ctak k)
  (let ((i 0) (s 0))
    (while (!= i k)
      (setq s (+ s (ctak 18 12 6)))
      (setq i (+ i 1)))
    s))

(println (repeat-ctak 30))
(exit)
