;; fib: naive Fibonacci, (fib 25) computed 25 times; prints 1875625.
(defun fib (n)
  (if (< n 2)
      n
      (+ (fib (- n 1)) (fib (- n 2)))))

(defun repeat-fib (k)
  (do ((i 0 (1+ i))
       (s 0 (+ s (fib 25))))
      ((= i k) s)))

(format t "~D~%" (repeat-fib 25))
