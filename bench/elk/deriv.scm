; deriv: symbolic derivative of (+ (* 3 x x) (* a x x) (* b x) 5),
; 20000 times; prints the sum of the leaf counts: 860000.
(define (deriv-aux a)
  (list '/ (deriv a) a))

(define (deriv a)
  (cond ((not (pair? a)) (if (eq? a 'x) 1 0))
        ((eq? (car a) '+) (cons '+ (map deriv (cdr a))))
        ((eq? (car a) '-) (cons '- (map deriv (cdr a))))
        ((eq? (car a) '*)
         (list '* a (cons '+ (map deriv-aux (cdr a)))))
        ((eq? (car a) '/)
         (list '-
               (list '/ (deriv (cadr a)) (caddr a))
               (list '/ (cadr a)
                     (list '* (caddr a) (caddr a) (deriv (caddr a))))))
        (else 'error)))

(define (leaves e)
  (cond ((null? e) 0)
        ((not (pair? e)) 1)
        (else (+ (leaves (car e)) (leaves (cdr e))))))

(define expr '(+ (* 3 x x) (* a x x) (* b x) 5))

(define (repeat-deriv k)
  (do ((i 0 (+ i 1))
       (s 0 (+ s (leaves (deriv expr)))))
      ((= i k) s)))

(display (repeat-deriv 20000))
(newline)
(exit)
