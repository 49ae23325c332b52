; plist: ten symbols with five properties each; every pass reads each of
; the fifty properties with get and writes it back, plus one, with put.
; 20000 passes; prints 1000000.
(define syms '(a b c d e f g h i j))
(define props '(p1 p2 p3 p4 p5))

(define (plist-init)
  (for-each (lambda (s)
              (for-each (lambda (p) (put s p 0)) props))
            syms))

(define (plist-sum)
  (let ((total 0))
    (for-each (lambda (s)
                (for-each (lambda (p) (set! total (+ total (get s p)))) props))
              syms)
    total))

(define (plist-bench n)
  (plist-init)
  (do ((k 0 (+ k 1)))
      ((= k n) (plist-sum))
    (for-each (lambda (s)
                (for-each (lambda (p) (put s p (+ (get s p) 1))) props))
              syms)))

(display (plist-bench 20000))
(newline)
(exit)
