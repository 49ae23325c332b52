The memory built-ins: results and argument errors.

=== GC, EXPAND and ALLOC results
(gc) (expand 2) (expand 0) (expand -3) (expand 65536) (alloc 500) (alloc 1000)
--- output
> NIL
2
0
0
0
1000
500
> 
=== argument errors
(gc 1)
(expand 'a)
(alloc)
--- output
> error: too many arguments - (GC 1)
1:> error: bad argument type - A
2:> error: too few arguments - (ALLOC)
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== the heap grows by one segment per shortage: 20,000 conses and their numbers
%nostress
(setq x nil)
(dotimes (i 20000) (setq x (cons i x)))
(mem)
--- output
> NIL
> NIL
> Nodes:       43000
Free nodes:  1585
Segments:    43
Allocate:    1000
Total:       1048460
Collections: 47
NIL
> 
=== with --grow the heap keeps as many cells free as are live, and collects less often
%args --grow
%nostress
(setq x nil)
(dotimes (i 20000) (setq x (cons i x)))
(mem)
--- output
> NIL
> NIL
> Nodes:       77000
Free nodes:  32723
Segments:    77
Allocate:    1000
Total:       1865004
Collections: 5
NIL
> 
