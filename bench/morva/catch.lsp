; catch: the Takeuchi function returning every result through CATCH and
; THROW, (CTAK 18 12 6) computed 30 times.
; Prints the sum of the results: 30 * 7 = 210.

(DEFUN CTAK (X Y Z)
  (CATCH 'CTAK (CTAK-AUX X Y Z)))

(DEFUN CTAK-AUX (X Y Z)
  (IF (NOT (< Y X))
      (THROW 'CTAK Z)
      (CTAK-AUX (CATCH 'CTAK (CTAK-AUX (1- X) Y Z))
                (CATCH 'CTAK (CTAK-AUX (1- Y) Z X))
                (CATCH 'CTAK (CTAK-AUX (1- Z) X Y)))))

(DEFUN REPEAT-CTAK (K)
  (DO ((I 0 (1+ I))
       (S 0 (+ S (CTAK 18 12 6))))
      ((= I K) S)))

(PRINT (REPEAT-CTAK 30))
(EXIT)
