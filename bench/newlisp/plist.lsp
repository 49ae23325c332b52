; plist: ten symbols with five properties each, read and written 20000
; times; prints 1000000.  newLISP has no property lists: each symbol's
; properties are an association list, found with assoc and lookup, and
; written in place through setf of lookup.
(setq syms '(a b c d e f g h i j))
(setq props '(p1 p2 p3 p4 p5))
(setq plists '())

(define (plist-init)
  (setq plists '())
  (dolist (s syms)
    (push (cons s (map (fn (p) (list p 0)) props)) plists -1)))

(define (plist-sum)
  (let ((total 0))
    (dolist (s syms)
      (dolist (p props)
        (setq total (+ total (lookup p (assoc s plists))))))
    total))

(define (plist-bench n)
  (plist-init)
  (let ((k 0))
    (while (!= k n)
      (dolist (s syms)
        (dolist (p props)
          (setf (lookup p (assoc s plists)) (+ (lookup p (assoc s plists)) 1))))
      (setq k (+ k 1))))
  (plist-sum))

(println (plist-bench 20000))
(exit)
