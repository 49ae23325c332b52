; fib: naive Fibonacci, (fib 25) computed 25 times; prints 1875625.
(define (fib n)
  (if (< n 2)
      n
      (+ (fib (- n 1)) (fib (- n 2)))))

(define (repeat-fib k)
  (do ((i 0 (+ i 1))
       (s 0 (+ s (fib 25))))
      ((= i k) s)))

(display (repeat-fib 25))
(newline)
(quit)
