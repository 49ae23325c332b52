; lists: build 1..10000 iteratively, reverse, map (+ x 1), sum; 40 times.
; Prints the sum of (sum - 50000000) over the passes: 600000.
; newLISP lists are copied by cons, so the list is built with push, its
; constant-time way of adding at the front.
(define (build n)
  (let ((i n) (l '()))
    (while (!= i 0)
      (push i l)
      (setq i (- i 1)))
    l))

(define (sum-list l)
  (let ((s 0))
    (dolist (x l)
      (setq s (+ s x)))
    s))

(define (lists-once n)
  (sum-list (map (fn (x) (+ x 1))
                 (reverse (build n)))))

(define (repeat-lists k)
  (let ((i 0) (s 0))
    (while (!= i k)
      (setq s (+ s (- (lists-once 10000) 50000000)))
      (setq i (+ i 1)))
    s))

(println (repeat-lists 40))
(exit)
