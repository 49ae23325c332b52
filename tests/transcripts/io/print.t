Printing built-ins, printed lengths, characters and unnamed streams.

=== print, prin1, princ and terpri write to the standard output
(print "a") (prin1 "b") (princ "c") (terpri) (print '(a "b" 1.5))
--- output
> "a"
"a"
"b""b"
c"c"

NIL
(A "b" 1.5)
(A "b" 1.5)
> 
=== printed lengths count escapes and are never written
(flatsize "ab") (flatc "ab") (flatsize '(a b)) (flatsize nil) (flatc "a\"b") (flatsize "a\"b") (flatsize "a\nb")
(flatsize) (flatc 1 2)
--- output
> 4
2
5
3
3
6
6
> error: too few arguments - (FLATSIZE)
1:> [ abort to previous level ]
> 
=== unnamed streams collect output and give it back
(setq s (cons nil nil)) (write-char 65 s) s (read-char s) s (read-char s)
(setq s (cons nil nil)) (princ 'ab s) (read-line s) (read-line s)
(print '(x "y") s) (read s) (read s) (read s 'done)
(setq s (cons nil nil)) (terpri s) (prin1 "q" s) (read-line s) (read-line s) (peek-char nil s) (read-char s) (peek-char nil s)
--- output
> (NIL)
65
((65) 65)
65
(NIL)
NIL
> (NIL)
AB
"AB"
NIL
> (X "y")
(X "y")
NIL
DONE
> (NIL)
NIL
"q"
""
"\"q\""
NIL
NIL
NIL
> 
=== a broken unnamed stream is a bad stream for reading and peeking
(read-char '((a))) (peek-char nil '((a)))
--- output
> error: bad stream - (READ-CHAR (QUOTE ((A))))
1:> [ abort to previous level ]
> 
=== the null stream: always at its end, swallows output
(read nil) (read nil 'done) (read-char nil) (peek-char t nil) (read-line nil) (princ "gone" nil) (terpri nil)
--- output
> NIL
DONE
NIL
NIL
NIL
"gone"
NIL
> 
=== write-char returns its argument, uses the low 16 bits, and checks its type
(write-char 65) (terpri) (write-char 65601) (terpri) (write-char 'a)
--- output
> A65

NIL
A65601

NIL
error: bad argument type - A
1:> [ abort to previous level ]
> 
=== stream arguments are checked
(print 1 5)
(prin1 1 nil 2)
(terpri 'a)
--- output
> error: bad argument type - 5
1:> error: too many arguments - (PRIN1 1 NIL 2)
2:> error: bad argument type - A
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
