; plist: ten symbols with five properties each; every pass reads each of
; the fifty properties with GET and writes it back, plus one, with PUTPROP.
; 20000 passes; prints the sum of the fifty values: 20000 * 50 = 1000000.

(SETQ SYMS '(A B C D E F G H I J))
(SETQ PROPS '(P1 P2 P3 P4 P5))

(DEFUN PLIST-INIT ()
  (DOLIST (S SYMS)
    (DOLIST (P PROPS)
      (PUTPROP S 0 P))))

(DEFUN PLIST-SUM ()
  (LET ((TOTAL 0))
    (DOLIST (S SYMS TOTAL)
      (DOLIST (P PROPS)
        (SETQ TOTAL (+ TOTAL (GET S P)))))))

(DEFUN PLIST-BENCH (N)
  (PLIST-INIT)
  (DO ((K 0 (1+ K)))
      ((= K N) (PLIST-SUM))
    (DOLIST (S SYMS)
      (DOLIST (P PROPS)
        (PUTPROP S (1+ (GET S P)) P)))))

(PRINT (PLIST-BENCH 20000))
(EXIT)
