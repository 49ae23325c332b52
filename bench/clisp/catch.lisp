;; catch: the Takeuchi function returning through catch and throw,
;; (ctak 18 12 6) computed 30 times; prints 210.
(defun ctak (x y z)
  (catch 'ctak (ctak-aux x y z)))

(defun ctak-aux (x y z)
  (if (not (< y x))
      (throw 'ctak z)
      (ctak-aux (catch 'ctak (ctak-aux (1- x) y z))
                (catch 'ctak (ctak-aux (1- y) z x))
                (catch 'ctak (ctak-aux (1- z) x y)))))

(defun repeat-ctak (k)
  (do ((i 0 (1+ i))
       (s 0 (+ s (ctak 18 12 6))))
      ((= i k) s)))

(format t "~D~%" (repeat-ctak 30))
