CATCH and THROW: tags matched by identity, the innermost catch wins, and
the state a throw restores.
=== catch returns its body's last value, or the value thrown to it
(catch 'a)
(catch 'a 1 2 3)
(catch 'a (throw 'a 'thrown) 'not-reached)
(catch 'a (throw 'a))
(catch 'a (catch 'b (throw 'a 'to-outer)) 'not-reached)
(catch 'a (list (catch 'a (throw 'a 'to-inner)) 'after-inner))
--- output
> NIL
> 3
> THROWN
> NIL
> TO-OUTER
> (TO-INNER AFTER-INNER)
> 
=== a throw from a called function, and a tag that is evaluated
(defun thrower (tag v) (throw tag v))
(catch 'k (thrower 'k 'from-function))
(setq tag 'dynamic)
(catch tag (throw 'dynamic 'evaluated-tag))
(defun tak-catch (x) (catch 'done (if (null x) (throw 'done 'empty) (car x))))
(list (tak-catch nil) (tak-catch '(full)))
--- output
> THROWER
> FROM-FUNCTION
> DYNAMIC
> EVALUATED-TAG
> TAK-CATCH
> (EMPTY FULL)
> 
=== tags are compared by identity
(setq *breakenable* nil)
(catch 1 (throw 1 'equal-number))
(setq n 1)
(catch n (throw n 'same-node))
(catch "s" (throw "s" 'equal-string))
(setq l '(x))
(catch l (throw l 'same-list))
(catch nil (throw nil 'nil-tag))
--- output
> NIL
> error: no target for THROW - (THROW 1 (QUOTE EQUAL-NUMBER))
> 1
> SAME-NODE
> error: no target for THROW - (THROW "s" (QUOTE EQUAL-STRING))
> (X)
> SAME-LIST
> NIL-TAG
> 
=== throw errors
(setq *breakenable* nil)
(throw 'nobody)
(throw 'nobody 1)
(catch 'a (throw 'b 1))
(throw)
(throw 'a 1 2)
(catch)
--- output
> NIL
> error: no target for THROW - (THROW (QUOTE NOBODY))
> error: no target for THROW - (THROW (QUOTE NOBODY) 1)
> error: no target for THROW - (THROW (QUOTE B) 1)
> error: too few arguments - (THROW)
> error: too many arguments - (THROW (QUOTE A) 1 2)
> error: too few arguments - (CATCH)
> 
=== a throw passes tag bodies and restores the environment
(setq v 'global)
(catch 'c (let ((v 'bound)) (dolist (x '(1 2 3)) (throw 'c v))))
v
(prog () (catch 'c (return 'return-through-catch)) (return 'no))
(catch 'c (prog () (throw 'c 'throw-through-prog)))
--- output
> GLOBAL
> BOUND
> GLOBAL
> RETURN-THROUGH-CATCH
> THROW-THROUGH-PROG
> 
=== the catch is gone after it returns
(setq *breakenable* nil)
(defun later () (throw 'gone 1))
(catch 'gone 'finished)
(later)
--- output
> NIL
> LATER
> FINISHED
> error: no target for THROW - (THROW (QUOTE GONE) 1)
> 
=== go out of a catch to an enclosing tag body
(prog () (catch 'c (go out)) (return 'no) out (return 'went-out))
--- output
> WENT-OUT
> 
