(defun f (n) (if (< n 2) 1 (* n (f (1- n)))))
(f 10)
