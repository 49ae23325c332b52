ERRSET, CLEAN-UP and CONTINUE: which errors reach an ERRSET, when their
line is printed, and leaving break loops.
=== errset of a form that succeeds wraps its value in a list
(errset 3)
(errset (list 1 2))
(errset nil)
(errset (car '(a)) nil)
--- output
> (3)
> ((1 2))
> (NIL)
> (A)
> 
=== with *breakenable* NIL: the line is printed unless the flag is NIL
(setq *breakenable* nil)
(errset (car 'x))
(errset (error "flagged" 1) t)
(errset (error "silent" 1) nil)
(errset (error "empty list flag" 1) ())
(errset (error "quoted nil is non-NIL" 1) 'nil)
(errset (cerror "c" "continuable" 2))
(list (errset (car 'x) nil) 'after)
--- output
> NIL
> error: bad argument type - X
NIL
> error: flagged - 1
NIL
> NIL
> NIL
> error: quoted nil is non-NIL - 1
NIL
> error: continuable - 2
NIL
> (NIL AFTER)
> 
=== with *breakenable* T the error opens a break loop first; clean-up returns NIL
(list (errset (error "inside" 5)) 'after)
(clean-up)
(list (errset (error "silent flag still breaks" 5) nil) 'after)
(clean-up)
--- output
> error: inside - 5
1:> [ abort to previous level ]
(NIL AFTER)
> error: silent flag still breaks - 5
1:> [ abort to previous level ]
(NIL AFTER)
> 
=== continue from a continuable error inside errset gives the form's value
(errset (list (cerror "go on" "pause" 1) 'done))
(continue)
--- output
> error: pause - 1
if continued: go on
1:> [ continue from break loop ]
((NIL DONE))
> 
=== errors sent straight to an error target reach the errset whatever *breakenable* holds
(errset (clean-up))
(errset (continue) nil)
(list (errset (clean-up) nil) 'quiet)
--- output
> error: not in a break loop
NIL
> NIL
> (NIL QUIET)
> 
=== the innermost errset takes the error
(setq *breakenable* nil)
(errset (list (errset (car 'inner) nil) 'outer-goes-on))
(errset (list (errset (error "outer" 1) nil) (car 'outer-catches)) nil)
--- output
> NIL
> ((NIL OUTER-GOES-ON))
> NIL
> 
=== an errset is only a target while its form runs
(setq *breakenable* nil)
(errset 'done)
(car 'not-caught)
'top
--- output
> NIL
> (DONE)
> error: bad argument type - NOT-CAUGHT
> TOP
> 
=== an errset restores the environment; a throw passes it
(setq *breakenable* nil)
(setq v 'global)
(let ((v 'bound)) (errset (let ((v 'inner)) (car v)) nil) v)
(catch 'c (errset (throw 'c 'thrown-past-errset)))
--- output
> NIL
> GLOBAL
> BOUND
> THROWN-PAST-ERRSET
> 
=== errset argument errors
(setq *breakenable* nil)
(errset)
(errset 1 t 2)
--- output
> NIL
> error: too few arguments - (ERRSET)
> error: too many arguments - (ERRSET 1 T 2)
> 
=== clean-up and continue at the top level
(clean-up)
(continue)
'reads-on
(clean-up 1)
--- output
> error: not in a break loop
> error: not in a break loop
> READS-ON
> error: too many arguments - (CLEAN-UP 1)
1:> [ abort to previous level ]
> 
=== continue after a non-continuable error keeps the loop at its level
(car 'x)
(continue)
(continue)
(clean-up)
--- output
> error: bad argument type - X
1:> error: this error can't be continued
1:> error: this error can't be continued
1:> [ abort to previous level ]
> 
=== clean-up and continue argument errors inside a break loop
(break)
(continue 1)
(clean-up 1)
(clean-up)
(clean-up)
--- output
> break: **BREAK**
1:> error: too many arguments - (CONTINUE 1)
2:> error: too many arguments - (CLEAN-UP 1)
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
