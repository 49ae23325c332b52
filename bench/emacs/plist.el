;;; -*- lexical-binding: t -*-
;; plist: ten symbols with five properties each; every pass reads each of
;; the fifty properties with get and writes it back, plus one, with put.
;; 20000 passes; prints 1000000.
(defvar bench-syms '(a b c d e f g h i j))
(defvar bench-props '(p1 p2 p3 p4 p5))

(defun plist-init ()
  (dolist (s bench-syms)
    (dolist (p bench-props)
      (put s p 0))))

(defun plist-sum ()
  (let ((total 0))
    (dolist (s bench-syms total)
      (dolist (p bench-props)
        (setq total (+ total (get s p)))))))

(defun plist-bench (n)
  (plist-init)
  (let ((k 0))
    (while (/= k n)
      (dolist (s bench-syms)
        (dolist (p bench-props)
          (put s p (1+ (get s p)))))
      (setq k (1+ k))))
  (plist-sum))

(princ (format "%d\n" (plist-bench 20000)))
