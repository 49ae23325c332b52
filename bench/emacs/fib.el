;;; -*- lexical-binding: t -*-
;; fib: naive Fibonacci, (fib 25) computed 25 times; prints 1875625.
(defun fib (n)
  (if (< n 2)
      n
    (+ (fib (- n 1)) (fib (- n 2)))))

(defun repeat-fib (k)
  (let ((i 0) (s 0))
    (while (/= i k)
      (setq s (+ s (fib 25))
            i (1+ i)))
    s))

(princ (format "%d\n" (repeat-fib 25)))
