;; lists: build 1..10000 iteratively, reverse, map (+ x 1), sum; 40 times.
;; Prints the sum of (sum - 50000000) over the passes: 600000.
(defun build (n)
  (do ((i n (1- i))
       (l nil (cons i l)))
      ((= i 0) l)))

(defun sum-list (l)
  (let ((s 0))
    (dolist (x l s)
      (setq s (+ s x)))))

(defun lists-once (n)
  (sum-list (mapcar (lambda (x) (+ x 1))
                    (reverse (build n)))))

(defun repeat-lists (k)
  (do ((i 0 (1+ i))
       (s 0 (+ s (- (lists-once 10000) 50000000))))
      ((= i k) s)))

(format t "~D~%" (repeat-lists 40))
