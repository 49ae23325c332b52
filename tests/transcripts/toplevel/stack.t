=== the default protect stack: (d 89) fits, (d 90) overflows, and the top level reads on
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 89)
(d 90)
(d 3)
--- output
> D
> 89
> error: evaluation stack overflow
> 3
> 
=== --stack 200: about a fifth of the depth
%args --stack 200
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 16)
(d 17)
--- output
> D
> 16
> error: evaluation stack overflow
> 
=== --stack 5000: five times the depth; an overflow inside ERRSET is caught there
%args --stack 5000
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 453)
(errset (d 454))
--- output
> D
> 453
> error: evaluation stack overflow
NIL
> 
=== --stack 600000: (d 50000)
%args --stack 600000
%nostress
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 50000)
(length (let ((l nil)) (dotimes (i 5000) (setq l (cons i l))) l))
--- output
> D
> 50000
> 5000
> 
=== --stack 200000: (d 18180) fits, (d 18181) overflows, and the top level reads on
%args --stack 200000
%nostress
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 18180)
(d 18181)
(d 10)
--- output
> D
> 18180
> error: evaluation stack overflow
> 10
> 
=== the trace stack grows with the protect stack: a backtrace 4500 forms deep still shows them
%args --stack 20000
(defun d (n) (if (= n 0) (car 'oops) (+ 1 (d (- n 1)))))
(d 1500)
(baktrace 2)
(clean-up)
--- output
> D
> error: bad argument type - OOPS
1:> (BAKTRACE 2)
(CAR (QUOTE OOPS))
NIL
1:> [ abort to previous level ]
> 
=== MEM's total counts the stacks' real sizes: 3000 protect and 1500 trace entries, 24000 bytes above the default
%args --stack 3000
%nostress
(mem)
--- output
> Nodes:       2000
Free nodes:  782
Segments:    2
Allocate:    1000
Total:       87800
Collections: 2
NIL
> 
=== the same at the default size
%nostress
(mem)
--- output
> Nodes:       2000
Free nodes:  782
Segments:    2
Allocate:    1000
Total:       63800
Collections: 2
NIL
> 
