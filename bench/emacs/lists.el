;;; -*- lexical-binding: t -*-
;; lists: build 1..10000 iteratively, reverse, map (+ x 1), sum; 40 times.
;; Prints the sum of (sum - 50000000) over the passes: 600000.
(defun build (n)
  (let ((i n) (l nil))
    (while (/= i 0)
      (setq l (cons i l)
            i (1- i)))
    l))

(defun sum-list (l)
  (let ((s 0))
    (dolist (x l s)
      (setq s (+ s x)))))

(defun lists-once (n)
  (sum-list (mapcar (lambda (x) (+ x 1))
                    (reverse (build n)))))

(defun repeat-lists (k)
  (let ((i 0) (s 0))
    (while (/= i k)
      (setq s (+ s (- (lists-once 10000) 50000000))
            i (1+ i)))
    s))

(princ (format "%d\n" (repeat-lists 40)))
