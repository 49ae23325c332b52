CONS, LIST, APPEND, REVERSE, LAST, NTH, NTHCDR and LENGTH.

=== CONS and LIST
(cons 1 2) (cons 1 nil) (cons nil nil) (cons '(a) '(b c))
(list) (list 1) (list 1 '(2) "three" nil)
(cons 1)
(cons 1 2 3)
--- output
> (1 . 2)
(1)
(NIL)
((A) B C)
> NIL
(1)
(1 (2) "three" NIL)
> error: too few arguments - (CONS 1)
1:> error: too many arguments - (CONS 1 2 3)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== LIST and REVERSE build fresh conses
(setq a '(1 2 3))
(eq (list a) (list a)) (eq (car (list a)) a)
(setq r (reverse a)) a (setq s '(1)) (eq (reverse s) s) (equal (reverse s) s)
(reverse nil) (reverse '(1 2 . 3)) (reverse '((1 2) (3)))
(reverse 'x)
(reverse '(1) '(2))
--- output
> (1 2 3)
> NIL
T
> (3 2 1)
(1 2 3)
(1)
NIL
T
> NIL
(2 1)
((3) (1 2))
> error: bad argument type - X
1:> error: too many arguments - (REVERSE (QUOTE (1)) (QUOTE (2)))
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== APPEND copies every list, the last one too, and drops dotted tails
(setq b '(2 3))
(setq c (append '(1) b)) (eq (cdr c) b) (equal (cdr c) b)
(append) (append nil) (append nil nil) (append '(1) nil '(2 3) nil)
(append '(1 . 2) '(3)) (append '(1) '(2 . 3))
(eq (append b) b)
(append '(1) 2)
(append 'a '(1))
--- output
> (2 3)
> (1 2 3)
NIL
T
> NIL
NIL
NIL
(1 2 3)
> (1 3)
(1 2)
> NIL
> error: bad argument type - 2
1:> error: bad argument type - A
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== LAST
(last '(1 2 3)) (last '(1)) (last nil) (last '(1 2 . 3)) (last '((a b) (c d)))
(last 5)
(last)
(last '(1) '(2))
--- output
> (3)
(1)
NIL
3
((C D))
> error: bad argument type - 5
1:> error: too few arguments - (LAST)
2:> error: too many arguments - (LAST (QUOTE (1)) (QUOTE (2)))
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== NTH and NTHCDR count from 0 and stop at the end
(nth 0 '(a b c)) (nth 2 '(a b c)) (nth 3 '(a b c)) (nth 5 '(a b)) (nth 1 '(a . b)) (nth 3 '(a . b))
(nthcdr 0 '(a b c)) (nthcdr 2 '(a b c)) (nthcdr 3 '(a b c)) (nthcdr 9 '(a b)) (nthcdr 1 '(a . b)) (nthcdr 2 '(a . b))
--- output
> A
C
NIL
NIL
B
B
> (A B C)
(C)
NIL
NIL
B
B
> 
=== NTH and NTHCDR read the count as a signed 16-bit integer
(nth 65536 '(a b)) (nth 65537 '(a b)) (nthcdr 65538 '(a b c))
(nth 32768 '(a b))
(nth -65535 '(a b))
--- output
> A
B
(C)
> error: bad argument - (NTH 32768 (QUOTE (A B)))
1:> B
1:> [ abort to previous level ]
> 
=== NTH and NTHCDR reject a negative count and an empty list, whatever the count
(nth 0 nil)
(nthcdr 0 nil)
(nth -1 '(a))
(nthcdr -1 '(a))
(nth 5 nil)
--- output
> error: bad argument - (NTH 0 NIL)
1:> error: bad argument - (NTHCDR 0 NIL)
2:> error: bad argument - (NTH -1 (QUOTE (A)))
3:> error: bad argument - (NTHCDR -1 (QUOTE (A)))
4:> error: bad argument - (NTH 5 NIL)
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== NTH and NTHCDR argument errors, in argument order
(nth 'a '(1))
(nth 1.0 '(1))
(nth 1 'x)
(nthcdr 1 "x")
(nth -1 'x)
(nth 0 nil 5)
(nth 1 '(1) 5)
(nth 1)
(nthcdr)
--- output
> error: bad argument type - A
1:> error: bad argument type - 1
2:> error: bad argument type - X
3:> error: bad argument type - "x"
4:> error: bad argument - (NTH -1 (QUOTE X))
5:> error: bad argument - (NTH 0 NIL 5)
6:> error: too many arguments - (NTH 1 (QUOTE (1)) 5)
7:> error: too few arguments - (NTH 1)
8:> error: too few arguments - (NTHCDR)
9:> [ abort to previous level ]
8:> [ abort to previous level ]
7:> [ abort to previous level ]
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== LENGTH of lists, strings and arrays
(length nil) (length '(1)) (length '(1 (2 3) 4)) (length '(1 2 . 3))
(length "") (length "abc") (length #(1 2 3)) (length #())
--- output
> 0
1
3
2
> 0
3
3
0
> 
=== LENGTH of anything else
(length 5)
(length 'a)
(length 2.5)
(length 5 6)
(length "a" 6)
(length)
--- output
> error: bad argument type - 5
1:> error: bad argument type - A
2:> error: bad argument type - 2.5
3:> error: bad argument type - 5
4:> error: too many arguments - (LENGTH "a" 6)
5:> error: too few arguments - (LENGTH)
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 