;; tak: (tak 18 12 6) computed 60 times; prints 420.
(defun tak (x y z)
  (if (not (< y x))
      z
      (tak (tak (1- x) y z)
           (tak (1- y) z x)
           (tak (1- z) x y))))

(defun repeat-tak (k)
  (do ((i 0 (1+ i))
       (s 0 (+ s (tak 18 12 6))))
      ((= i k) s)))

(format t "~D~%" (repeat-tak 60))
