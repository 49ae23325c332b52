PROG, PROG*, GO and RETURN, and the sequences PROGN, PROG1 and PROG2.
=== prog runs its statements, skips labels, and returns NIL at its end
(prog ())
(prog (a) (setq a 1) label 5 "str" nil (setq a 2))
(setq x 5)
(prog ((x 1) (y x)) (return (list x y)))
(prog* ((x 1) (y x)) (return (list x y)))
--- output
> NIL
> NIL
> 5
> (1 5)
> (1 1)
> 
=== go jumps backwards and forwards; return leaves with a value
(prog ((l nil) (n 0))
  top (if (>= n 3) (go done))
      (setq l (cons n l) n (1+ n))
      (go top)
  done (return l))
(prog () (go skip) (car 'never) skip (return 'skipped))
(prog () (return))
(prog ((i 0)) loop (if (>= i 1000) (return i)) (setq i (1+ i)) (go loop))
--- output
> 1> 1> 1> 1> (2 1 0)
> SKIPPED
> NIL
> 1000
> 
=== a label that occurs twice is found at its first occurrence
(prog ((n 0)) a (setq n (1+ n)) (if (> n 1) (return n)) (go b) a (return 'second-a) b (go a))
(prog ((seen nil))
  (if seen (return seen))
  (setq seen 'first)
  (go x)
  x (setq seen (list seen 'one))
  (go top)
  x (return 'wrong)
  top (return seen))
--- output
> 2
> 1> 1> 1> 1> 1> 1> 1> (FIRST ONE)
> 
=== labels are found by identity: a number label only as the same node
(setq *breakenable* nil)
(prog () (go here) (return 'not-skipped) here (return 'jumped))
(setq lbl 'here)
(prog () (eval (list 'go lbl)) (return 1) here (return 2))
(prog () (go 5) 5 (return 'equal-number))
(setq n 5)
(eval (list 'prog nil (list 'go n) '(return 'skipped) n '(return 'same-node)))
(prog () (go nil) nil (return 'nil-label))
--- output
> NIL
> JUMPED
> HERE
> 2
> error: no target for GO - (GO 5)
> 5
> SAME-NODE
> NIL-LABEL
> 
=== go to an enclosing prog leaves the inner one
(prog ((trace nil))
  (prog () (setq trace '(inner)) (go outer) (setq trace 'never))
  (return 'not-reached)
  outer (return (cons 'outer trace)))
(prog () (dolist (x '(1 2 3)) (if (= x 2) (go out))) (return 'no) out (return 'left-dolist))
--- output
> 1> 1> 1> (OUTER INNER)
> LEFT-DOLIST
> 
=== return leaves the innermost tag body, passing catches
(prog () (prog () (return 'inner)) (return 'outer))
(prog () (catch 'c (return 'through-catch)) (return 'no))
(do ((i 0 (1+ i))) ((> i 5) 'end) (catch 'c (if (= i 2) (return (list 'at i)))))
--- output
> OUTER
> THROUGH-CATCH
> (AT 2)
> 
=== a go or return in a function called from the body works too
(defun leave (v) (return v))
(prog () (leave 'from-function) (return 'no))
(defun jump () (go there))
(prog () (jump) (return 'no) there (return 'jumped-from-function))
--- output
> LEAVE
> FROM-FUNCTION
> JUMP
> JUMPED-FROM-FUNCTION
> 
=== go and return errors
(setq *breakenable* nil)
(go nowhere)
(prog () (go nowhere))
(return 1)
(return)
(go)
(go a b)
(prog () (return 1 2))
--- output
> NIL
> error: no target for GO - (GO NOWHERE)
> error: no target for GO - (GO NOWHERE)
> error: no target for RETURN - (RETURN 1)
> error: no target for RETURN - (RETURN)
> error: too few arguments - (GO)
> error: too many arguments - (GO A B)
> error: too many arguments - (RETURN 1 2)
> 
=== the environment is restored after go and return
(setq v 'global)
(prog ((v 'prog)) (let ((v 'let)) (go out)) out (return v))
(prog () (let ((v 'let)) (return v)))
v
--- output
> GLOBAL
> PROG
> LET
> GLOBAL
> 
=== progn, prog1, prog2
(progn)
(progn 1 2 3)
(prog1 1 2 3)
(prog1 'only)
(prog2 1 2 3)
(prog2 1 2)
(setq l nil)
(list (prog1 (setq l (cons 1 l)) (setq l (cons 2 l))) l)
(list (prog2 (setq l nil) (setq l (cons 'kept l)) (setq l (cons 'after l))) l)
--- output
> NIL
> 3
> 1
> ONLY
> 2
> 2
> NIL
> ((1) (2 1))
> ((KEPT) (AFTER KEPT))
> 
=== prog1 and prog2 errors; prog2 evaluates its first form before it fails
(setq *breakenable* nil)
(prog1)
(setq n 0)
(prog2 (setq n 1))
n
(progn 1 . 2)
--- output
> NIL
> error: too few arguments - (PROG1)
> 0
> error: too few arguments - (PROG2 (SETQ N 1))
> 1
> error: too few arguments - (PROGN 1 . 2)
> 
