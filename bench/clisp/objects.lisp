;; objects: message sends in a loop. Four counters: two of a class with a
;; bump method, two of a subclass that inherits it and adds double and
;; halve. Every pass bumps each counter; every tenth pass also doubles,
;; then halves, the two of the subclass. 500000 passes; prints
;; 500000 * 10 = 5000000. CLOS generic functions stand for the messages.
(defclass counter () ((count :initform 0 :accessor counter-count)
                      (step :initarg :step :reader counter-step)))
(defclass twin (counter) ())

(defgeneric bump (c))
(defmethod bump ((c counter))
  (setf (counter-count c) (+ (counter-count c) (counter-step c))))
(defgeneric double (c))
(defmethod double ((c twin)) (setf (counter-count c) (* (counter-count c) 2)))
(defgeneric halve (c))
(defmethod halve ((c twin)) (setf (counter-count c) (floor (counter-count c) 2)))

(defun objects-bench (n)
  (let* ((cs (list (make-instance 'counter :step 1) (make-instance 'counter :step 2)
                   (make-instance 'twin :step 3) (make-instance 'twin :step 4)))
         (ts (cddr cs))
         (s 0))
    (do ((i 0 (1+ i)))
        ((= i n))
      (dolist (c cs) (bump c))
      (if (= (rem i 10) 0)
          (dolist (tw ts) (double tw) (halve tw))))
    (dolist (c cs s)
      (setq s (+ s (counter-count c))))))

(format t "~D~%" (objects-bench 500000))
