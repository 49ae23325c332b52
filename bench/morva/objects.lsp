; objects: message sends in a loop. Four counters: two of a class that
; answers :BUMP, two of a subclass that inherits :BUMP and adds :DOUBLE and
; :HALVE. Every pass sends :BUMP to each counter; every tenth pass also
; sends :DOUBLE, then :HALVE, to the two of the subclass. 500000 passes;
; the counters step by 1, 2, 3 and 4, so the sum of their :VALUE answers
; is 500000 * 10 = 5000000.

(SETQ COUNTER (CLASS :NEW '(COUNT STEP)))
(COUNTER :ANSWER :ISNEW '(S) '((SETQ COUNT 0) (SETQ STEP S) SELF))
(COUNTER :ANSWER :BUMP '() '((SETQ COUNT (+ COUNT STEP))))
(COUNTER :ANSWER :VALUE '() '(COUNT))

(SETQ TWIN (CLASS :NEW '() '() COUNTER))
(TWIN :ANSWER :DOUBLE '() '((SETQ COUNT (* COUNT 2))))
(TWIN :ANSWER :HALVE '() '((SETQ COUNT (/ COUNT 2))))

(DEFUN OBJECTS-BENCH (N)
  (LET ((CS (LIST (COUNTER :NEW 1) (COUNTER :NEW 2) (TWIN :NEW 3) (TWIN :NEW 4)))
        (TS NIL)
        (S 0))
    (SETQ TS (CDDR CS))
    (DO ((I 0 (1+ I)))
        ((= I N))
      (DOLIST (C CS) (C :BUMP))
      (IF (= (REM I 10) 0)
          (DOLIST (T2 TS) (T2 :DOUBLE) (T2 :HALVE))))
    (DOLIST (C CS S)
      (SETQ S (+ S (C :VALUE))))))

(PRINT (OBJECTS-BENCH 500000))
(EXIT)
