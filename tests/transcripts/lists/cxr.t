The thirty car/cdr accessors: each walks its path, NIL ends a walk early,
any other atom before the end of the path is an error.

=== every accessor walks its own path on a full tree of depth four
(setq tr '((((XAAAA . XAAAD) XAADA . XAADD) (XADAA . XADAD) XADDA . XADDD) ((XDAAA . XDAAD) XDADA . XDADD) (XDDAA . XDDAD) XDDDA . XDDDD))
(car tr) (cdr tr) (caar tr) (cadr tr) (cdar tr) (cddr tr) (caaar tr) (caadr tr) (cadar tr) (caddr tr) (cdaar tr) (cdadr tr) (cddar tr) (cdddr tr) (caaaar tr) (caaadr tr) (caadar tr) (caaddr tr) (cadaar tr) (cadadr tr) (caddar tr) (cadddr tr) (cdaaar tr) (cdaadr tr) (cdadar tr) (cdaddr tr) (cddaar tr) (cddadr tr) (cdddar tr) (cddddr tr) 
--- output
> ((((XAAAA . XAAAD) XAADA . XAADD) (XADAA . XADAD) XADDA . XADDD) ((XDAAA . XDAAD) XDADA . XDADD) (XDDAA . XDDAD) XDDDA . XDDDD)
> (((XAAAA . XAAAD) XAADA . XAADD) (XADAA . XADAD) XADDA . XADDD)
(((XDAAA . XDAAD) XDADA . XDADD) (XDDAA . XDDAD) XDDDA . XDDDD)
((XAAAA . XAAAD) XAADA . XAADD)
((XDAAA . XDAAD) XDADA . XDADD)
((XADAA . XADAD) XADDA . XADDD)
((XDDAA . XDDAD) XDDDA . XDDDD)
(XAAAA . XAAAD)
(XDAAA . XDAAD)
(XADAA . XADAD)
(XDDAA . XDDAD)
(XAADA . XAADD)
(XDADA . XDADD)
(XADDA . XADDD)
(XDDDA . XDDDD)
XAAAA
XDAAA
XADAA
XDDAA
XAADA
XDADA
XADDA
XDDDA
XAAAD
XDAAD
XADAD
XDDAD
XAADD
XDADD
XADDD
XDDDD
> 
=== NIL before the end of the path gives NIL
(car nil) (cdr nil) (cddr '(1)) (caddr '(1 2)) (cdar '((1) 2)) (cddddr '(1 2 3)) (cadddr '(1 2 3 4))
--- output
> NIL
NIL
NIL
NIL
NIL
NIL
4
> 
=== another atom before the end of the path: bad argument with the form
(cadr '(1 . 2))
(caar '(1))
(cdddr '(1 2 . 3))
--- output
> error: bad argument - (CADR (QUOTE (1 . 2)))
1:> error: bad argument - (CAAR (QUOTE (1)))
2:> error: bad argument - (CDDDR (QUOTE (1 2 . 3)))
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== an atom reached at the end of the path is the result
(cdr '(1 . 2)) (cddr '(1 2 . 3)) (car '("s")) (cadr '(1 2.5))
--- output
> 2
3
"s"
2.5
> 
=== argument errors
(car 'a)
(cddddr 5)
(caddr "abc")
(car)
(cadr '(1) '(2))
(car 'a 'b)
--- output
> error: bad argument type - A
1:> error: bad argument type - 5
2:> error: bad argument type - "abc"
3:> error: too few arguments - (CAR)
4:> error: too many arguments - (CADR (QUOTE (1)) (QUOTE (2)))
5:> error: bad argument type - A
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
