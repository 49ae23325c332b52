; lists: build 1..10000 iteratively, reverse, map (+ x 1), sum; 40 times.
; Prints the sum of (sum - 50000000) over the passes: 600000.
(define (build n)
  (do ((i n (- i 1))
       (l '() (cons i l)))
      ((= i 0) l)))

(define (sum-list l)
  (do ((l l (cdr l))
       (s 0 (+ s (car l))))
      ((null? l) s)))

(define (lists-once n)
  (sum-list (map (lambda (x) (+ x 1)) (reverse (build n)))))

(define (repeat-lists k)
  (do ((i 0 (+ i 1))
       (s 0 (+ s (- (lists-once 10000) 50000000))))
      ((= i k) s)))

(display (repeat-lists 40))
(newline)
(exit)
