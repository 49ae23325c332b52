;;; -*- lexical-binding: t -*-
;; catch: the Takeuchi function returning through catch and throw,
;; (ctak 18 12 6) computed 30 times; prints 210.
(defun ctak (x y z)
  (catch 'ctak (ctak-aux x y z)))

(defun ctak-aux (x y z)
  (if (not (< y x))
      (throw 'ctak z)
    (ctak-aux (catch 'ctak (ctak-aux (1- x) y z))
              (catch 'ctak (ctak-aux (1- y) z x))
              (catch 'ctak (ctak-aux (1- z) x y)))))

(defun repeat-ctak (k)
  (let ((i 0) (s 0))
    (while (/= i k)
      (setq s (+ s (ctak 18 12 6))
            i (1+ i)))
    s))

(princ (format "%d\n" (repeat-ctak 30)))
