; send: message sends in a loop. Five counters, five counters of a
; subclass that counts twice through :SENDSUPER, and a point; every pass
; sends :INC to each counter and :MOVE to the point. The methods read and
; assign instance variables and a class variable. 100000 passes; prints
; the sum of the counts (5 * 100000 + 5 * 2 * 100000), the point's X + Y
; (100000 * 3) and the class variable TOTAL (the same as the counts):
; 1500000 + 300000 + 1500000 = 3300000.

(SETQ COUNTER (CLASS :NEW '(COUNT) '(TOTAL)))
(COUNTER :ANSWER :ISNEW '() '((SETQ COUNT 0) (IF (NULL TOTAL) (SETQ TOTAL 0)) SELF))
(COUNTER :ANSWER :INC '(N) '((SETQ COUNT (+ COUNT N)) (SETQ TOTAL (+ TOTAL N)) COUNT))
(COUNTER :ANSWER :COUNT '() '(COUNT))
(COUNTER :ANSWER :TOTAL '() '(TOTAL))

(SETQ DOUBLE (CLASS :NEW '() NIL COUNTER))
(DOUBLE :ANSWER :INC '(N) '((SELF :SENDSUPER :INC N) (SELF :SENDSUPER :INC N)))

(SETQ POINT (CLASS :NEW '(X Y)))
(POINT :ANSWER :ISNEW '() '((SETQ X 0 Y 0) SELF))
(POINT :ANSWER :MOVE '(DX DY) '((SETQ X (+ X DX) Y (+ Y DY)) SELF))
(POINT :ANSWER :SUM '() '((+ X Y)))

(DEFUN MAKE-COUNTERS (CLS K)
  (IF (= K 0) NIL (CONS (CLS :NEW) (MAKE-COUNTERS CLS (1- K)))))

(SETQ COUNTERS (APPEND (MAKE-COUNTERS COUNTER 5) (MAKE-COUNTERS DOUBLE 5)))
(SETQ P (POINT :NEW))

(DEFUN SEND-BENCH (N)
  (DO ((I 0 (1+ I)))
      ((= I N))
    (DOLIST (C COUNTERS)
      (C :INC 1))
    (P :MOVE 1 2))
  (LET ((SUM 0))
    (DOLIST (C COUNTERS)
      (SETQ SUM (+ SUM (C :COUNT))))
    (+ SUM (P :SUM) ((CAR COUNTERS) :TOTAL))))

(PRINT (SEND-BENCH 100000))
(EXIT)
