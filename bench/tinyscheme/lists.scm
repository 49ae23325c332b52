; lists: build 1..10000 iteratively, reverse, map (+ x 1), sum; 40 times.
; Prints the sum of (sum - 50000000) over the passes: 600000.
; TinyScheme's own map (in init.scm) recurses once per element and runs out
; of its fixed cell heap on a 10000-element list, so the map is written here
; as a loop that appends to the result through its last cell, as MAPCAR does.
(define (build n)
  (do ((i n (- i 1))
       (l '() (cons i l)))
      ((= i 0) l)))

(define (map1 f l)
  (if (null? l)
      '()
      (let ((head (cons (f (car l)) '())))
        (do ((tail head (cdr tail))
             (l (cdr l) (cdr l)))
            ((null? l) head)
          (set-cdr! tail (cons (f (car l)) '()))))))

(define (sum-list l)
  (do ((l l (cdr l))
       (s 0 (+ s (car l))))
      ((null? l) s)))

(define (lists-once n)
  (sum-list (map1 (lambda (x) (+ x 1)) (reverse (build n)))))

(define (repeat-lists k)
  (do ((i 0 (+ i 1))
       (s 0 (+ s (- (lists-once 10000) 50000000))))
      ((= i k) s)))

(display (repeat-lists 40))
(newline)
(quit)
