; loop: a million-iteration do loop adding 2, and the same million
; iterations as a named-let loop (Scheme's form of PROG/GO), adding 3.
; Prints 5000000.
(define (loop-do n)
  (do ((i 0 (+ i 1))
       (s 0 (+ s 2)))
      ((= i n) s)))

(define (loop-go n)
  (let again ((i 0) (s 0))
    (if (= i n)
        s
        (again (+ i 1) (+ s 3)))))

(display (+ (loop-do 1000000) (loop-go 1000000)))
(newline)
(quit)
