;;; -*- lexical-binding: t -*-
;; strings: 200000 passes of concat, substring and string comparison
;; (the same passes as the MORVA program); prints 100044.
(defun strings-bench (n)
  (let ((i 0) (nless 0) (nsame 0) (acc "") (c nil) (u nil))
    (while (/= i n)
      (setq c (string (+ 97 (% i 26))))
      (setq u (substring (concat "abc" c "xyz") 2 5))
      (if (string< u "cmx") (setq nless (1+ nless)))
      (if (string= u "cqx") (setq nsame (1+ nsame)))
      (setq acc (concat acc c))
      (if (> (length acc) 40) (setq acc (substring acc 20)))
      (setq i (1+ i)))
    (+ nless nsame (length acc))))

(princ (format "%d\n" (strings-bench 200000)))
