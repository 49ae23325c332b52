Files: writing, reading back, lines of any length, and the errors of
opening and closing. Each case runs in a fresh temporary directory.

=== a file written with every output built-in reads back the same
(and (setq f (openo "out.txt")) t)
(print '(a "b" 3) f) (prin1 'sym f) (princ " text" f) (terpri f) (write-char 65 f) (write-char 10 f) (close f)
(and (setq f (openi "out.txt")) t)
(read f) (read f) (read-line f) (peek-char nil f) (read-char f) (read-char f) (read-char f) (read-line f) (read f 'end)
(close f)
--- output
> T
> (A "b" 3)
SYM
" text"
NIL
65
10
NIL
> T
> (A "b" 3)
SYM
" text"
65
65
10
NIL
NIL
END
> NIL
> 
=== a symbol names the file in upper case; openo empties an existing file
(and (setq f (openo 'data)) t) (princ "first version, long" f) (close f)
(and (setq f (openo "DATA")) t) (princ "second" f) (close f)
(and (setq f (openi 'data)) t) (read-line f) (read-line f) (close f)
(openi "data")
--- output
> T
"first version, long"
NIL
> T
"second"
NIL
> T
"second"
NIL
NIL
> NIL
> 
=== lines of any length, across the 100-character chunks
%file lines.txt

a
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghi
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghija
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghi
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghija
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
%end
(and (setq f (openi "lines.txt")) t)
(flatc (read-line f)) (flatc (read-line f)) (flatc (read-line f)) (flatc (read-line f)) (flatc (read-line f))
(flatc (read-line f)) (flatc (read-line f)) (flatc (read-line f)) (flatc (read-line f)) (flatc (read-line f))
(read-line f) (close f)
(and (setq f (openi "lines.txt")) t)
(read-line f) (read-line f) (read-line f) (equal (read-line f) "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij") (equal (read-line f) "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghija")
(read-line f) (read-line f) (equal (read-line f) "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghija") (read-line f) (equal (read-line f) "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij")
--- output
> T
> 0
1
99
100
101
> 199
200
201
250
1000
> NIL
NIL
> T
> ""
"a"
"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghi"
T
T
> "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghi"
"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
T
"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
T
> 
=== a last line without a newline, an empty file, and reading past the end
(and (setq f (openo "part.txt")) t) (princ "abc" f) (close f)
(and (setq f (openi "part.txt")) t) (read-line f) (read-line f) (read-char f) (peek-char t f) (read f) (close f)
(and (setq f (openo "empty.txt")) t) (close f)
(and (setq f (openi "empty.txt")) t) (read-line f) (close f)
--- output
> T
"abc"
NIL
> T
"abc"
NIL
NIL
NIL
NIL
NIL
> T
NIL
> T
NIL
NIL
> 
=== files that cannot be opened give NIL; bad names and closed files are errors
(openi "missing.txt") (openo "no-such-dir/x.txt") (openi ".") (openo ".") (openi "")
(openi 5)
(and (setq f (openi "out.txt")) t)
(and (setq f (openo "out.txt")) t) (close f) (close f)
(read-char f)
(print 1 f)
(close 5)
(close)
(close f f)
--- output
> NIL
NIL
NIL
NIL
NIL
> error: bad argument type - (OPENI 5)
1:> NIL
1:> T
NIL
error: file not open - (CLOSE F)
2:> error: file not open - (READ-CHAR F)
3:> error: file not open - (PRINT 1 F)
4:> error: bad argument type - 5
5:> error: too few arguments - (CLOSE)
6:> error: too many arguments - (CLOSE F F)
7:> [ abort to previous level ]
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== writing to an input file or a full device fails with an error and loses nothing else
(setq *breakenable* nil)
(and (setq f (openo "in.txt")) t) (princ "kept" f) (close f)
(and (setq f (openi "in.txt")) t)
(princ "ignored" f)
(read-line f)
(close f)
(and (setq f (openo "/dev/full")) t) (princ "no room" f)
(close f)
--- output
> NIL
> T
"kept"
NIL
> T
> error: file write failed - (PRINC "ignored" F)
> "kept"
> NIL
> T
"no room"
> error: file write failed - (CLOSE F)
> 
=== console input: read, read-line, read-char and peek-char
(read) (a b)
(read-line)rest of line
(read-line)
(read-char)x
(peek-char t)
   (quote z)
(peek-char) 'q
--- output
> (A B)
> "rest of line"
> ""
> 120
> > 40
Z
> 32
Q
> 
=== the default streams are the global values, whatever a binding says
(let ((*standard-output* nil)) (princ "seen") (terpri))
--- output
> seen
NIL
> 
=== output to an unnamed stream as the standard output catches the prompt too
(and (setq old *standard-output*) t) (setq s (cons nil nil))
(null (setq *standard-output* s)) (princ "caught")
(null (setq *standard-output* old)) (read-line s) (read-line s) (read-line s)
--- output
> T
(NIL)
> NIL
"NIL"
"caught\"caught\""
"> "
> 
=== the collector closes the file of a FILE node that became garbage, keeping its text
(progn (princ "kept by the collector" (openo "dropped.txt")) t)
(gc) (read-line (openi "dropped.txt"))
--- output
> T
> NIL
"kept by the collector"
> 
=== peek-char at the console waits for a new line once, read-char takes the same character
(progn (read-line) (list (peek-char) (read-char) (read-char)))
a
--- output
> > (97 97 10)
> 
