; deriv: the classic symbolic derivative of
; (+ (* 3 X X) (* A X X) (* B X) 5), taken 20000 times.
; Prints the sum over the passes of the number of leaves of the
; derivative: 20000 * 43 = 860000.

(DEFUN DERIV-AUX (A)
  (LIST '/ (DERIV A) A))

(DEFUN DERIV (A)
  (COND ((ATOM A) (IF (EQ A 'X) 1 0))
        ((EQ (CAR A) '+) (CONS '+ (MAPCAR #'DERIV (CDR A))))
        ((EQ (CAR A) '-) (CONS '- (MAPCAR #'DERIV (CDR A))))
        ((EQ (CAR A) '*)
         (LIST '* A (CONS '+ (MAPCAR #'DERIV-AUX (CDR A)))))
        ((EQ (CAR A) '/)
         (LIST '-
               (LIST '/ (DERIV (CADR A)) (CADDR A))
               (LIST '/ (CADR A)
                     (LIST '* (CADDR A) (CADDR A) (DERIV (CADDR A))))))
        (T 'ERROR)))

(DEFUN LEAVES (E)
  (COND ((NULL E) 0)
        ((ATOM E) 1)
        (T (+ (LEAVES (CAR E)) (LEAVES (CDR E))))))

(SETQ EXPR '(+ (* 3 X X) (* A X X) (* B X) 5))

(DEFUN REPEAT-DERIV (K)
  (DO ((I 0 (1+ I))
       (S 0 (+ S (LEAVES (DERIV EXPR)))))
      ((= I K) S)))

(PRINT (REPEAT-DERIV 20000))
(EXIT)
