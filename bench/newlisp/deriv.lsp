; deriv: symbolic derivative of (+ (* 3 x x) (* a x x) (* b x) 5),
; 20000 times; prints the sum of the leaf counts: 860000.
(define (deriv-aux a)
  (list '/ (deriv a) a))

(define (deriv a)
  (cond ((atom? a) (if (= a 'x) 1 0))
        ((= (first a) '+) (cons '+ (map deriv (rest a))))
        ((= (first a) '-) (cons '- (map deriv (rest a))))
        ((= (first a) '*)
         (list '* a (cons '+ (map deriv-aux (rest a)))))
        ((= (first a) '/)
         (list '-
               (list '/ (deriv (a 1)) (a 2))
               (list '/ (a 1)
                     (list '* (a 2) (a 2) (deriv (a 2))))))
        (true 'error)))

(define (leaves e)
  (cond ((atom? e) 1)
        ((empty? e) 0)
        (true (+ (leaves (first e)) (leaves (rest e))))))

(setq expr '(+ (* 3 x x) (* a x x) (* b x) 5))

(define (repeat-deriv k)
  (let ((i 0) (s 0))
    (while (!= i k)
      (setq s (+ s (leaves (deriv expr))))
      (setq i (+ i 1)))
    s))

(println (repeat-deriv 20000))
(exit)
