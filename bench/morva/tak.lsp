; tak: the Takeuchi function, (TAK 18 12 6) computed 60 times.
; Prints the sum of the results: 60 * 7 = 420.

(DEFUN TAK (X Y Z)
  (IF (NOT (< Y X))
      Z
      (TAK (TAK (1- X) Y Z)
           (TAK (1- Y) Z X)
           (TAK (1- Z) X Y))))

(DEFUN REPEAT-TAK (K)
  (DO ((I 0 (1+ I))
       (S 0 (+ S (TAK 18 12 6))))
      ((= I K) S)))

(PRINT (REPEAT-TAK 60))
(EXIT)
