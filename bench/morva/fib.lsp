; fib: naive doubly recursive Fibonacci, (FIB 25) computed 25 times.
; Prints the sum of the results: 25 * 75025 = 1875625.

(DEFUN FIB (N)
  (IF (< N 2)
      N
      (+ (FIB (- N 1)) (FIB (- N 2)))))

(DEFUN REPEAT-FIB (K)
  (DO ((I 0 (1+ I))
       (S 0 (+ S (FIB 25))))
      ((= I K) S)))

(PRINT (REPEAT-FIB 25))
(EXIT)
