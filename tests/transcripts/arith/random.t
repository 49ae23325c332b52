RANDOM: results from 0 to one less than the magnitude of the low 16 bits
of its argument, from a generator that starts the same at every start.

=== every start draws the same sequence
(list (random 100) (random 100) (random 100) (random 100) (random 100) (random 100))
--- output
> (4 95 69 27 44 90)
> 
=== ranges: (ok distinct-values) over 2000 draws (distinct values counted up to 100)
%nostress
(defun check (n lo hi) (let ((ok t) (seen nil)) (dotimes (i 2000) (let ((r (random n))) (if (or (< r lo) (> r hi)) (setq ok nil)) (if (not (member r seen)) (setq seen (cons r seen))))) (list ok (min 100 (length seen)))))
(check 10 0 9) (check -10 0 9) (check 65546 0 9) (check 2 0 1) (check 1 0 0) (check 0 0 0)
(check 65536 0 0) (check 32768 0 32767) (check -32768 0 32767)
--- output
> CHECK
> (T 10)
(T 10)
(T 10)
(T 2)
(T 1)
(T 1)
> (T 1)
(T 100)
(T 100)
> 
=== argument checks
(random)
(random 1 2)
(random 'a)
(random 2.0)
--- output
> error: too few arguments - (RANDOM)
1:> error: too many arguments - (RANDOM 1 2)
2:> error: bad argument type - A
3:> error: bad floating point operation - (RANDOM 2)
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
