A program may assign *OBARRAY*. A table of 199 buckets becomes the one names
are interned in; any other value is no table, and the one made at start-up
stands in. Either way the system's own symbols survive every collection.

=== a value that is no table: names go on being interned in the first table
(setq *obarray* 'x)
(setq a 'newsym)
(gc)
(list (car '(1 2)) a 'other (eq 'newsym a))
(setq *obarray* (make-array 3))
(gc)
(list 'still (cons 1 2))
--- output
> X
> NEWSYM
> NIL
> (1 NEWSYM OTHER T)
> #(NIL NIL NIL)
> NIL
> (STILL (1 . 2))
> 

=== a fresh table of 199 buckets is a fresh name space; the system keeps its symbols
(setq keep (list 'car 'list 't))
(progn (setq *obarray* (make-array 199)) (gc) (gc) nil)
car
--- output
> (CAR LIST T)
> NIL
> error: unbound variable - CAR
if continued: try evaluating symbol again
1:> [ abort to previous level ]
> 
