;; deriv: symbolic derivative of (+ (* 3 x x) (* a x x) (* b x) 5),
;; 20000 times; prints the sum of the leaf counts: 860000.
(defun deriv-aux (a)
  (list '/ (deriv a) a))

(defun deriv (a)
  (cond ((atom a) (if (eq a 'x) 1 0))
        ((eq (car a) '+) (cons '+ (mapcar #'deriv (cdr a))))
        ((eq (car a) '-) (cons '- (mapcar #'deriv (cdr a))))
        ((eq (car a) '*)
         (list '* a (cons '+ (mapcar #'deriv-aux (cdr a)))))
        ((eq (car a) '/)
         (list '-
               (list '/ (deriv (cadr a)) (caddr a))
               (list '/ (cadr a)
                     (list '* (caddr a) (caddr a) (deriv (caddr a))))))
        (t 'error)))

(defun leaves (e)
  (cond ((null e) 0)
        ((atom e) 1)
        (t (+ (leaves (car e)) (leaves (cdr e))))))

(defparameter *expr* '(+ (* 3 x x) (* a x x) (* b x) 5))

(defun repeat-deriv (k)
  (do ((i 0 (1+ i))
       (s 0 (+ s (leaves (deriv *expr*)))))
      ((= i k) s)))

(format t "~D~%" (repeat-deriv 20000))
