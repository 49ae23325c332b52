; fib: naive Fibonacci, (fib 25) computed 25 times; prints 1875625.
(define (fib n)
  (if (< n 2)
      n
      (+ (fib (- n 1)) (fib (- n 2)))))

(define (repeat-fib k)
  (let ((i 0) (s 0))
    (while (!= i k)
      (setq s (+ s (fib 25)))
      (setq i (+ i 1)))
    s))

(println (repeat-fib 25))
(exit)
