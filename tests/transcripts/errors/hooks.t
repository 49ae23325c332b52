EVALHOOK and the evaluation hook, and backtraces in break loops
(*TRACENABLE*, *TRACELIMIT*, BAKTRACE).
=== evalhook with NIL hooks evaluates like eval
(evalhook '(list 1 2) nil nil)
(let ((x 'lexical)) (evalhook 'x nil nil))
(evalhook 5 nil nil nil)
--- output
> (1 2)
> LEXICAL
> 5
> 
=== an explicit environment is used; NIL is the global one
(setq x 'global)
(setq env (let ((x 'captured)) (cdr (lambda () x))))
(let ((x 'caller)) (list (evalhook 'x nil nil env) (evalhook 'x nil nil nil) (evalhook 'x nil nil)))
--- output
> GLOBAL
> (((X . CAPTURED)))
> (CAPTURED GLOBAL CALLER)
> 
=== a counting hook sees every subform but not the form given to evalhook
(setq count 0 seen nil)
(defun counter (form env) (setq count (1+ count) seen (cons form seen)) (evalhook form counter nil env))
(evalhook '(list (car '(a)) 'b) counter nil)
count
(reverse seen)
*evalhook*
--- output
> NIL
> COUNTER
> (A B)
> 7
> (LIST (CAR (QUOTE (A))) CAR (QUOTE (A)) QUOTE (QUOTE B) QUOTE)
> NIL
> 
=== the hook runs unhooked and gets the form and the environment
(defun show-hook (form env) (setq got (list form env)) (evalhook form nil nil env))
(let ((y 1)) (evalhook '(car '(z)) show-hook nil))
got
--- output
> SHOW-HOOK
> Z
> ((QUOTE (Z)) (((Y . 1))))
> 
=== evalhook restores the hooks and the environment it replaced
(setq *applyhook* 'before)
(evalhook '(list *evalhook* *applyhook*) nil 'during)
(list *evalhook* *applyhook*)
--- output
> BEFORE
> (NIL DURING)
> (NIL BEFORE)
> 
=== evalhook argument errors
(setq *breakenable* nil)
(evalhook)
(evalhook 1)
(evalhook 1 nil)
(evalhook 1 nil nil nil nil)
--- output
> NIL
> error: too few arguments - (EVALHOOK)
> error: too few arguments - (EVALHOOK 1)
> error: too few arguments - (EVALHOOK 1 NIL)
> error: too many arguments - (EVALHOOK 1 NIL NIL NIL NIL)
> 
=== a hook left set at an error is cleared by the top level
(setq *breakenable* nil)
(defun bad-hook (form env) (car 'bad))
(setq *evalhook* bad-hook)
'hooked
*evalhook*
--- output
> NIL
> BAD-HOOK
> ((LAMBDA (FORM ENV) (CAR (QUOTE BAD))))
> error: bad argument type - BAD
> NIL
> 
=== the top level clears a hook when an error unwinds past evalhook
(setq *breakenable* nil)
(defun pass (form env) (evalhook form pass nil env))
(evalhook '(list (car 'oops)) pass nil)
*evalhook*
--- output
> NIL
> PASS
> error: bad argument type - OOPS
> NIL
> 
=== a break loop prints a backtrace when *tracenable* is set
(setq *tracenable* t)
(setq *tracelimit* 2)
(defun f (x) (g (list x)))
(defun g (y) (car (car y)))
(f 'a)
(clean-up)
(setq *tracelimit* 0)
(f 'a)
(clean-up)
(setq *tracelimit* nil)
(f 'a)
(clean-up)
--- output
> T
> 2
> F
> G
> error: bad argument type - A
(CAR (CAR Y))
(G (LIST X))
1:> [ abort to previous level ]
> 0
> error: bad argument type - A
1:> [ abort to previous level ]
> NIL
> error: bad argument type - A
(CAR (CAR Y))
(G (LIST X))
(F (QUOTE A))
1:> [ abort to previous level ]
> 
=== baktrace inside a break loop shows the loop's forms, then the interrupted ones
(defun h (x) (break "look" x))
(h 'v)
(baktrace 1)
(baktrace)
(continue)
--- output
> H
> break: look - V
1:> (BAKTRACE 1)
NIL
1:> (BAKTRACE)
(BREAK "look" X)
(H (QUOTE V))
NIL
1:> [ continue from break loop ]
NIL
> 
=== a hook set inside a form hooks the next evaluation; a frame binding of *evalhook* installs none
(defun show (f e) (print (list 'hook f)) (evalhook f nil nil e))
(let ((*evalhook* #'show)) (+ 5 6))
(progn (set '*evalhook* #'show) (list 1 2))
(car '(a))
--- output
> SHOW
> 11
> (HOOK (LIST 1 2))
(1 2)
> (HOOK (CAR (QUOTE (A))))
A
> 
=== a hook installed from inside an IF's test hooks the form IF chooses, until an error clears it
(defun show (f e) (print (list 'hook f)) (evalhook f nil nil e))
(defun arm () (setf (symbol-value '*evalhook*) #'show) 'armed)
(if (arm) (car '(a b)))
(car 5)
(list 'unhooked)
--- output
> SHOW
> ARM
> (HOOK (QUOTE ARMED))
(HOOK (CAR (QUOTE (A B))))
A
> (HOOK (CAR 5))
error: bad argument type - 5
1:> (UNHOOKED)
1:> [ abort to previous level ]
> 
=== evalhook's hook counts every subform and leaves no hook behind
(defun count-hook (f e) (setq n (1+ n)) (evalhook f #'count-hook nil e))
(setq n 0)
(evalhook '(+ (* 2 3) (car (list 4 5))) #'count-hook nil nil)
n
*evalhook*
(+ 1 2)
--- output
> COUNT-HOOK
> 0
> 10
> 11
> NIL
> 3
> 
