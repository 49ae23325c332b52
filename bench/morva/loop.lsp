; loop: a million-iteration DO loop that adds 2 each time, and the same
; million iterations written with PROG and GO, adding 3 each time.
; Prints 2000000 + 3000000 = 5000000.

(DEFUN LOOP-DO (N)
  (DO ((I 0 (1+ I))
       (S 0 (+ S 2)))
      ((= I N) S)))

(DEFUN LOOP-PROG (N)
  (PROG ((I 0) (S 0))
   AGAIN
    (IF (= I N) (RETURN S))
    (SETQ S (+ S 3))
    (SETQ I (1+ I))
    (GO AGAIN)))

(PRINT (+ (LOOP-DO 1000000) (LOOP-PROG 1000000)))
(EXIT)
