;;; -*- lexical-binding: t -*-
;; tak: (tak 18 12 6) computed 60 times; prints 420.
(defun tak (x y z)
  (if (not (< y x))
      z
    (tak (tak (1- x) y z)
         (tak (1- y) z x)
         (tak (1- z) x y))))

(defun repeat-tak (k)
  (let ((i 0) (s 0))
    (while (/= i k)
      (setq s (+ s (tak 18 12 6))
            i (1+ i)))
    s))

(princ (format "%d\n" (repeat-tak 60)))
