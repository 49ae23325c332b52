; objects: message sends in a loop. Four counters: two of a class that
; answers :bump, two of a subclass that inherits :bump and adds :double
; and :halve. Every pass sends :bump to each counter; every tenth pass also
; sends :double, then :halve, to the two of the subclass. 500000 passes;
; prints 500000 * 10 = 5000000. newLISP's objects (FOOP) are lists
; (class count step); a message changes its receiver in place when it is
; sent to a place, here an element of the list of counters, and a
; subclass inherits by copying its superclass's context with new.
(new Class 'Counter)
(define (Counter:bump) (setf (self 1) (+ (self 1) (self 2))))
(define (Counter:value) (self 1))

(new Counter 'Twin)
(define (Twin:double) (setf (self 1) (* (self 1) 2)))
(define (Twin:halve) (setf (self 1) (/ (self 1) 2)))

(define (objects-bench n)
  (let ((cs (list (Counter 0 1) (Counter 0 2) (Twin 0 3) (Twin 0 4)))
        (s 0))
    (dotimes (i n)
      (:bump (cs 0)) (:bump (cs 1)) (:bump (cs 2)) (:bump (cs 3))
      (if (= (% i 10) 0)
          (begin (:double (cs 2)) (:halve (cs 2))
                 (:double (cs 3)) (:halve (cs 3)))))
    (dolist (c cs) (setq s (+ s (:value c))))
    s))

(println (objects-bench 500000))
(exit)
