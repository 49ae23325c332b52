; strings: 200000 passes of STRCAT, SUBSTR and string comparison.
; Pass I takes the letter L = (I mod 26) of the alphabet, cuts "c" L "x"
; out of "abc" L "xyz", counts it when it is below "cmx" and when it
; equals "cqx", and appends L to an accumulator that is cut back to its
; last 21 characters whenever it grows past 40.
; Prints the two counts plus the final length of the accumulator.

(DEFUN STRINGS-BENCH (N)
  (DO ((I 0 (1+ I))
       (NLESS 0)
       (NSAME 0)
       (ACC "")
       (C NIL)
       (U NIL))
      ((= I N) (+ NLESS NSAME (LENGTH ACC)))
    (SETQ C (STRING (+ 97 (REM I 26))))
    (SETQ U (SUBSTR (STRCAT "abc" C "xyz") 3 3))
    (IF (< U "cmx") (SETQ NLESS (1+ NLESS)))
    (IF (= U "cqx") (SETQ NSAME (1+ NSAME)))
    (SETQ ACC (STRCAT ACC C))
    (IF (> (LENGTH ACC) 40) (SETQ ACC (SUBSTR ACC 21)))))

(PRINT (STRINGS-BENCH 200000))
(EXIT)
