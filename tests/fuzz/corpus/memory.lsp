(gc)
(mem)
(alloc 100)
(expand 2)
(setq x (list 1 2))
(gc)
x
