; strings: 200000 passes of append, slice and string comparison
; (the same passes as the MORVA program); prints 100044.
(define (strings-bench n)
  (let ((i 0) (nless 0) (nsame 0) (acc "") (c nil) (u nil))
    (while (!= i n)
      (setq c (char (+ 97 (% i 26))))
      (setq u (slice (append "abc" c "xyz") 2 3))
      (if (< u "cmx") (setq nless (+ nless 1)))
      (if (= u "cqx") (setq nsame (+ nsame 1)))
      (setq acc (append acc c))
      (if (> (length acc) 40) (setq acc (slice acc 20)))
      (setq i (+ i 1)))
    (+ nless nsame (length acc))))

(println (strings-bench 200000))
(exit)
