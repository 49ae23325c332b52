System streams that are not usable streams: the console stands in for them.

=== a number as *STANDARD-OUTPUT* and as *STANDARD-INPUT*
(setq *standard-output* 5)
(car 1)
"still shown"
(setq *standard-input* 7)
"still read"
--- output
> 5
> error: bad argument type - 1
1:> "still shown"
1:> 7
1:> "still read"
1:> [ abort to previous level ]
> 
=== a closed file as *STANDARD-OUTPUT*
(null (setq f (openo "out.txt")))
(progn (setq *standard-output* f) (close f))
"on the console again"
--- output
> NIL
> NIL
> "on the console again"
> 
