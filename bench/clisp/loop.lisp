;; loop: a million-iteration do loop adding 2, and the same million
;; iterations with prog and go, adding 3; prints 5000000.
(defun loop-do (n)
  (do ((i 0 (1+ i))
       (s 0 (+ s 2)))
      ((= i n) s)))

(defun loop-prog (n)
  (prog ((i 0) (s 0))
   again
     (if (= i n) (return s))
     (setq s (+ s 3))
     (setq i (1+ i))
     (go again)))

(format t "~D~%" (+ (loop-do 1000000) (loop-prog 1000000)))
