Start-up: "init.lsp" silently, then every command-line file in order,
announced; "can't load file" for one that fails; scripts that end with EXIT.

=== init.lsp is loaded silently, before the command-line files, which load in order
%file init.lsp
(setq order '(init))
%end
%file one.lsp
(setq order (cons 'one order))
%end
%file two.lsp
(setq order (cons 'two order))
%end
%args one.lsp two
order
--- output
; loading "one.lsp"
; loading "two.lsp"
> (TWO ONE INIT)
> 
=== a missing command-line file is "can't load file"; leaving the break loop skips the rest
%file two.lsp
(setq two 'loaded)
%end
%args missing.lsp two.lsp
(continue)
(boundp 'two)
--- output
; loading "missing.lsp"
error: can't load file
1:> error: this error can't be continued
1:> NIL
1:> [ abort to previous level ]
> 
=== with the break loop off, the error line is printed and the rest is skipped
%file init.lsp
(setq *breakenable* nil)
%end
%file bad.lsp
(setq partly 'done)
(car 'oops)
(setq never t)
%end
%file three.lsp
(setq three t)
%end
%args bad.lsp three.lsp
(list partly (boundp 'never) (boundp 'three))
--- output
; loading "bad.lsp"
error: bad argument type - OOPS
error: can't load file
> (DONE NIL NIL)
> 
=== an error in init.lsp ends at its loader, and the command-line files still load
%file init.lsp
(setq a 1)
(car 'x)
(setq b 2)
%end
%file prog.lsp
(print (list a (boundp 'b)))
%end
%args prog.lsp
(clean-up)
--- output
error: bad argument type - X
1:> [ abort to previous level ]
; loading "prog.lsp"
(1 NIL)
> 
=== a script that ends with EXIT stops there with all its output written
%file prog.lsp
(print 'hello)
(princ "no newline at the end")
(exit)
(print 'never)
%end
%args prog.lsp
"never read"
--- output
; loading "prog.lsp"
HELLO
no newline at the end
=== a file written before EXIT keeps its text though it was never closed
%file writer.lsp
(setq f (openo "kept.txt"))
(princ "written, never closed" f)
(exit)
%end
(dos "/proc/$PPID/exe writer.lsp </dev/null >/dev/null; cat kept.txt")
--- output
> written, never closedT
> 
