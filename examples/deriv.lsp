; deriv.lsp -- symbolic differentiation and simplification.
;
; Shows: programs that work on programs. An expression is a list in prefix
; form such as (+ (* 3 x) (expt x 2)); DERIV gives its derivative with
; respect to a variable, SIMPLIFY tidies the result, and the result is
; evaluated for a value of the variable.
;
; Run:  morva -q deriv.lsp
; The program runs, then leaves you at the prompt with its functions
; defined, to try them (Ctrl-Z or (EXIT) ends MORVA).

; The derivative of e with respect to the symbol v.
(defun deriv (e v)
  (cond ((numberp e) 0)
        ((symbolp e) (if (eq e v) 1 0))
        (t (let ((op (car e)) (a (cadr e)) (b (caddr e)))
             (case op
               (+ (list '+ (deriv a v) (deriv b v)))
               (- (list '- (deriv a v) (deriv b v)))
               (* (list '+ (list '* a (deriv b v)) (list '* (deriv a v) b)))
               (/ (list '/ (list '- (list '* (deriv a v) b) (list '* a (deriv b v)))
                        (list '* b b)))
               ; (expt u n) for a number n: n * u^(n-1) * u'
               (expt (list '* (list '* b (list 'expt a (- b 1))) (deriv a v)))
               (t (error "unknown operator" op)))))))

; Simplifies the arguments first, then the operation on them.
(defun simplify (e)
  (if (atom e)
      e
      (simplify-op (car e) (simplify (cadr e)) (simplify (caddr e)))))

(defun simplify-op (op a b)
  (cond ((and (numberp a) (numberp b) (not (eq op 'expt))) (funcall (eval op) a b))
        ((eq op '+) (cond ((eql a 0) b) ((eql b 0) a) ((equal a b) (list '* 2 a))
                          (t (list '+ a b))))
        ((eq op '-) (cond ((eql b 0) a) ((equal a b) 0) (t (list '- a b))))
        ((eq op '*) (cond ((or (eql a 0) (eql b 0)) 0) ((eql a 1) b) ((eql b 1) a)
                          ((and (numberp b) (not (numberp a))) (list '* b a))
                          (t (list '* a b))))
        ((eq op '/) (cond ((eql a 0) 0) ((eql b 1) a) (t (list '/ a b))))
        ((eq op 'expt) (cond ((eql b 0) 1) ((eql b 1) a) (t (list 'expt a b))))
        (t (list op a b))))

; EXPT of MORVA takes floats only; this one raises to a whole power.
(defun power (x n)
  (if (= n 0) 1 (* x (power x (- n 1)))))

; The value of e with the variable v set to x.
(defun value-at (e v x)
  (cond ((numberp e) e)
        ((symbolp e) (if (eq e v) x (error "unknown variable" e)))
        ((eq (car e) 'expt) (power (value-at (cadr e) v x) (caddr e)))
        (t (funcall (eval (car e)) (value-at (cadr e) v x) (value-at (caddr e) v x)))))

(defun show (e)
  (let ((d (simplify (deriv e 'x))))
    (princ "d/dx ") (prin1 e) (terpri)
    (princ "   = ") (prin1 d) (terpri)
    (princ "   at x = 2: ") (prin1 (value-at d 'x 2.0)) (terpri)))

(show '(+ (* 3 x) 5))
(show '(* x x))
(show '(+ (expt x 3) (* 2 x)))
(show '(* (+ x 1) (- x 1)))
(show '(/ 1 x))
(show '(* 5 (expt x 4)))
