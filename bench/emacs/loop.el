;;; -*- lexical-binding: t -*-
;; loop: a million-iteration while loop adding 2 (Emacs Lisp has no do),
;; and the same million iterations in the shape of PROG/GO/RETURN: an
;; endless loop left by a throw, adding 3; prints 5000000.
(defun loop-do (n)
  (let ((i 0) (s 0))
    (while (/= i n)
      (setq i (1+ i)
            s (+ s 2)))
    s))

(defun loop-prog (n)
  (let ((i 0) (s 0))
    (catch 'return
      (while t
        (if (= i n) (throw 'return s))
        (setq s (+ s 3))
        (setq i (1+ i))))))

(princ (format "%d\n" (+ (loop-do 1000000) (loop-prog 1000000))))
