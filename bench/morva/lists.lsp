; lists: build a list of the integers 1 to 10000 iteratively, reverse it,
; map a closure that adds 1 over it and sum the result (50015000), 40 times.
; Every pass allocates about 30000 conses and as many integers.
; Prints the sum over the passes of (sum - 50000000): 40 * 15000 = 600000.

(DEFUN BUILD (N)
  (DO ((I N (1- I))
       (L NIL (CONS I L)))
      ((= I 0) L)))

(DEFUN SUM-LIST (L)
  (LET ((S 0))
    (DOLIST (X L S)
      (SETQ S (+ S X)))))

(DEFUN LISTS-ONCE (N)
  (SUM-LIST (MAPCAR (LAMBDA (X) (+ X 1))
                    (REVERSE (BUILD N)))))

(DEFUN REPEAT-LISTS (K)
  (DO ((I 0 (1+ I))
       (S 0 (+ S (- (LISTS-ONCE 10000) 50000000))))
      ((= I K) S)))

(PRINT (REPEAT-LISTS 40))
(EXIT)
