; plist: ten symbols with five properties each, read and written 20000
; times; prints 1000000.  TinyScheme has no property lists, so each
; symbol's list is an association list found through a table of symbols
; (assq).  TinyScheme's do is a macro of init.scm that is expanded again,
; with a new interned gensym, every time it is evaluated, so the inner loops
; are named lets.
(define syms '(a b c d e f g h i j))
(define props '(p1 p2 p3 p4 p5))
(define plists '())

(define (get s p)
  (let ((entry (assq s plists)))
    (if entry
        (let ((cell (assq p (cdr entry))))
          (if cell (cdr cell) #f))
        #f)))

(define (putprop s v p)
  (let ((entry (assq s plists)))
    (if (not entry)
        (begin (set! entry (list s))
               (set! plists (cons entry plists))))
    (let ((cell (assq p (cdr entry))))
      (if cell
          (set-cdr! cell v)
          (set-cdr! entry (cons (cons p v) (cdr entry))))
      v)))

(define (plist-init)
  (let each-sym ((ss syms))
    (if (pair? ss)
        (begin
          (let each-prop ((ps props))
            (if (pair? ps)
                (begin (putprop (car ss) 0 (car ps))
                       (each-prop (cdr ps)))))
          (each-sym (cdr ss))))))

(define (plist-sum)
  (let each-sym ((ss syms) (total 0))
    (if (pair? ss)
        (each-sym (cdr ss)
                  (let each-prop ((ps props) (total total))
                    (if (pair? ps)
                        (each-prop (cdr ps) (+ total (get (car ss) (car ps))))
                        total)))
        total)))

(define (plist-pass)
  (let each-sym ((ss syms))
    (if (pair? ss)
        (begin
          (let each-prop ((ps props))
            (if (pair? ps)
                (let ((s (car ss)) (p (car ps)))
                  (putprop s (+ (get s p) 1) p)
                  (each-prop (cdr ps)))))
          (each-sym (cdr ss))))))

(define (plist-bench n)
  (plist-init)
  (do ((k 0 (+ k 1)))
      ((= k n) (plist-sum))
    (plist-pass)))

(display (plist-bench 20000))
(newline)
(quit)
