;;; -*- lexical-binding: t -*-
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
               (list '/ (deriv (cadr a)) (car (cddr a)))
               (list '/ (cadr a)
                     (list '* (car (cddr a)) (car (cddr a))
                           (deriv (car (cddr a)))))))
        (t 'error)))

(defun leaves (e)
  (cond ((null e) 0)
        ((atom e) 1)
        (t (+ (leaves (car e)) (leaves (cdr e))))))

(defvar bench-expr '(+ (* 3 x x) (* a x x) (* b x) 5))

(defun repeat-deriv (k)
  (let ((i 0) (s 0))
    (while (/= i k)
      (setq s (+ s (leaves (deriv bench-expr)))
            i (1+ i)))
    s))

(princ (format "%d\n" (repeat-deriv 20000)))
