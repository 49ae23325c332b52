ERROR, CERROR and BREAK: the lines they print, the break loops they open,
and what CONTINUE does in each.
=== error prints its line and cannot be continued
(error "boom" 5)
(continue)
'still-level-1
(clean-up)
'back
--- output
> error: boom - 5
1:> error: this error can't be continued
1:> STILL-LEVEL-1
1:> [ abort to previous level ]
> BACK
> 
=== error without a value; with a list value; the message is printed in full
(error "no value here")
(error "a long message: the quick brown fox jumps over the lazy dog, twice; the quick brown fox jumps over the lazy dog" '(a "b" 3))
--- output
> error: no value here
1:> error: a long message: the quick brown fox jumps over the lazy dog, twice; the quick brown fox jumps over the lazy dog - (A "b" 3)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== error argument errors
(setq *breakenable* nil)
(error)
(error 'sym)
(error "m" 1 2)
(error nil)
--- output
> NIL
> error: too few arguments - (ERROR)
> error: bad argument type - SYM
> error: too many arguments - (ERROR "m" 1 2)
> error: bad argument type - NIL
> 
=== cerror prints its continuation message; continue makes it return NIL
(list (cerror "use the default" "value missing" 'x) 'went-on)
(continue)
(cerror "no value either" "plain")
(continue)
--- output
> error: value missing - X
if continued: use the default
1:> [ continue from break loop ]
(NIL WENT-ON)
> error: plain
if continued: no value either
1:> [ continue from break loop ]
NIL
> 
=== cerror argument errors
(setq *breakenable* nil)
(cerror)
(cerror "c")
(cerror 5 "m")
(cerror "c" 5)
(cerror "c" "m" 1 2)
--- output
> NIL
> error: too few arguments - (CERROR)
> error: too few arguments - (CERROR "c")
> error: bad argument type - 5
> error: bad argument type - 5
> error: too many arguments - (CERROR "c" "m" 1 2)
> 
=== with *breakenable* NIL errors print one line and go to the top level
(setq *breakenable* nil)
(list 'before (error "quiet" 1) 'never)
(cerror "would continue" "not continuable now" 2)
'next
--- output
> NIL
> error: quiet - 1
> error: not continuable now - 2
> NEXT
> 
=== break opens a break loop with the header "break", even with *breakenable* NIL
(break)
(continue)
(setq *breakenable* nil)
(list (break "stop here" 'val) 'resumed)
(continue)
(break "message only")
(continue)
--- output
> break: **BREAK**
1:> [ continue from break loop ]
NIL
> NIL
> break: stop here - VAL
1:> [ continue from break loop ]
(NIL RESUMED)
> break: message only
1:> [ continue from break loop ]
NIL
> 
=== break argument errors
(setq *breakenable* nil)
(break 5)
(break "m" 1 2)
--- output
> NIL
> error: bad argument type - 5
> error: too many arguments - (BREAK "m" 1 2)
> 
=== the break loop sees the local variables of the interrupted code
(defun f (x) (let ((y (list x x))) (break "in f") (list x y)))
(f 'arg)
y
(setq y 'changed)
(continue)
--- output
> F
> break: in f
1:> (ARG ARG)
1:> CHANGED
1:> [ continue from break loop ]
(ARG CHANGED)
> 
=== an unbound variable can be given a value and continued
(list 'before undefined-var 'after)
(setq undefined-var 'now-bound)
(continue)
--- output
> error: unbound variable - UNDEFINED-VAR
if continued: try evaluating symbol again
1:> NOW-BOUND
1:> [ continue from break loop ]
(BEFORE NOW-BOUND AFTER)
> 
=== nested break loops: each error one level deeper, clean-up one level up
(error "one")
(error "two")
(car 'three)
(clean-up)
(clean-up)
'level-1
(clean-up)
'top
--- output
> error: one
1:> error: two
2:> error: bad argument type - THREE
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> LEVEL-1
1:> [ abort to previous level ]
> TOP
> 
=== end of input in a break loop aborts every level
(error "one")
(error "two")
--- output
> error: one
1:> error: two
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
