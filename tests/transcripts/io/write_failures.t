Writes that fail are reported by the built-in that met them: "file write
failed", with the form as the error's value. Output to a file is buffered,
so a short write fails when the file is closed.

=== a full device: the buffered text fails at CLOSE, a long text at the write itself
(setq *breakenable* nil)
(and (setq f (openo "/dev/full")) t)
(print 'a f)
(close f)
(close f)
(and (setq g (openo "/dev/full")) t)
(dotimes (i 3000) (princ "abc" g))
(terpri g)
(write-char 65 g)
(close g)
--- output
> NIL
> T
> A
> error: file write failed - (CLOSE F)
> error: file not open - (CLOSE F)
> T
> error: file write failed - (PRINC "abc" G)
> NIL
> 65
> error: file write failed - (CLOSE G)
> 

=== a failed write enters a break loop like any error; the file then closes
(and (setq g (openo "/dev/full")) t)
(dotimes (i 5000) (write-char 66 g))
(clean-up)
(errset (close g) nil)
--- output
> T
> error: file write failed - (WRITE-CHAR 66 G)
1:> [ abort to previous level ]
> (NIL)
> 

=== each writer that meets the failure signals it (the buffer is full, the next byte writes it out); error lines to a failing standard output end
(setq *breakenable* nil)
(defun fill-up (g) (dotimes (i 4096) (write-char 65 g)))
(progn (setq g (openo "/dev/full")) (fill-up g) t)
(print 'a g)
(progn (fill-up g) t)
(prin1 'a g)
(progn (fill-up g) t)
(princ 'a g)
(progn (fill-up g) t)
(terpri g)
(progn (fill-up g) t)
(write-char 66 g)
(progn (setq out *standard-output*) (fill-up g) (setq *standard-output* g) t)
(car 'x)
(progn (setq *standard-output* out) t)
'back
--- output
> NIL
> FILL-UP
> T
> error: file write failed - (PRINT (QUOTE A) G)
> T
> error: file write failed - (PRIN1 (QUOTE A) G)
> T
> error: file write failed - (PRINC (QUOTE A) G)
> T
> error: file write failed - (TERPRI G)
> T
> error: file write failed - (WRITE-CHAR 66 G)
> T
> BACK
> 
