Console with standard input a pipe: bytes as they are, no echo, and the PC
built-ins working on the screen no one sees.

=== GET-KEY takes the next byte of the input
(GET-KEY)X(GET-KEY)é
(get-key)
(get-key)
'end
--- output
> 88
233
> 10
10
END
> 
=== DOS runs the command and gives T whatever its status
(DOS "echo from the shell; exit 3")
--- output
> from the shell
T
> 
=== argument errors of DOS and SET-CURSOR
(DOS 5)
(DOS)
(SET-CURSOR 1)
(SET-CURSOR 'A 1)
--- output
> error: bad argument type - 5
1:> error: too few arguments - (DOS)
2:> error: too few arguments - (SET-CURSOR 1)
3:> error: bad argument type - A
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== the screen built-ins give NIL and leave the output alone
(list (set-cursor 30 100) (clear) (clear-eol) (clear-eos) (insert-line) (delete-line)
      (insert-char) (delete-char) (set-inverse t) (set-inverse nil))
--- output
> 1> (NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL)
> 
=== the bytes of a line are handed on as they are
(progn (princ "tab	high éÚ ctrl  bell ") t)
--- output
> tab	high éÚ ctrl  bell T
> 
