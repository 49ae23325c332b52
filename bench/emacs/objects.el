;;; -*- lexical-binding: t -*-
;; objects: message sends in a loop. Four counters: two of a type with a
;; bump method, two of a subtype that inherits it and adds double and
;; halve. Every pass bumps each counter; every tenth pass also doubles,
;; then halves, the two of the subtype. 500000 passes; prints
;; 500000 * 10 = 5000000. Structures with generic functions (cl-defmethod)
;; stand for the classes and messages.
(require 'cl-lib)
(cl-defstruct counter (count 0) step)
(cl-defstruct (twin (:include counter)))

(cl-defgeneric bump (c))
(cl-defmethod bump ((c counter))
  (setf (counter-count c) (+ (counter-count c) (counter-step c))))
(cl-defgeneric double (c))
(cl-defmethod double ((c twin)) (setf (counter-count c) (* (counter-count c) 2)))
(cl-defgeneric halve (c))
(cl-defmethod halve ((c twin)) (setf (counter-count c) (/ (counter-count c) 2)))

(defun objects-bench (n)
  (let* ((cs (list (make-counter :step 1) (make-counter :step 2)
                   (make-twin :step 3) (make-twin :step 4)))
         (ts (cddr cs))
         (s 0)
         (i 0))
    (while (/= i n)
      (dolist (c cs) (bump c))
      (when (= (% i 10) 0)
        (dolist (tw ts) (double tw) (halve tw)))
      (setq i (1+ i)))
    (dolist (c cs) (setq s (+ s (counter-count c))))
    s))

(princ (format "%d\n" (objects-bench 500000)))
