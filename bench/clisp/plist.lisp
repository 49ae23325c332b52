;; plist: ten symbols with five properties each; every pass reads each of
;; the fifty properties with get and writes it back, plus one, with setf of
;; get.  20000 passes; prints 1000000.
(defparameter *syms* '(a b c d e f g h i j))
(defparameter *props* '(p1 p2 p3 p4 p5))

(defun plist-init ()
  (dolist (s *syms*)
    (dolist (p *props*)
      (setf (get s p) 0))))

(defun plist-sum ()
  (let ((total 0))
    (dolist (s *syms* total)
      (dolist (p *props*)
        (setq total (+ total (get s p)))))))

(defun plist-bench (n)
  (plist-init)
  (do ((k 0 (1+ k)))
      ((= k n) (plist-sum))
    (dolist (s *syms*)
      (dolist (p *props*)
        (setf (get s p) (1+ (get s p)))))))

(format t "~D~%" (plist-bench 20000))
