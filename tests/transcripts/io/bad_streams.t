Writing to an unnamed stream whose tail is not a CONS: every writer signals
"bad stream" and leaves the stream, its tail and the heap as they were.

=== every writer refuses every tail that is not a CONS
%file in.txt
xyz
%end
(setq *breakenable* nil)
(defun try (tail) (list (errset (write-char 65 (cons nil tail)) nil) (errset (princ 'ab (cons nil tail)) nil) (errset (print 1 (cons nil tail)) nil) (errset (terpri (cons nil tail)) nil)))
(setq s (strcat "he" "llo") a (make-array 2) f (openi "in.txt") tailsym 'kept)
(mapcar 'try (list s a 'tailsym f 7 7.5))
(errset (write-char 65 (cons nil 5)))
(gc)
(list s a tailsym (read-char f) (car nil))
(setq q (cons nil nil))
(list (write-char 66 q) (princ 'cd q) q)
--- output
> NIL
> TRY
> KEPT
> ((NIL NIL NIL NIL) (NIL NIL NIL NIL) (NIL NIL NIL NIL) (NIL NIL NIL NIL) (NIL NIL NIL NIL) (NIL NIL NIL NIL))
> error: bad stream - (WRITE-CHAR 65 (CONS NIL 5))
NIL
> NIL
> ("hello" #(NIL NIL) KEPT 120 NIL)
> (NIL)
> (66 CD ((66 67 68) 68))
> 

=== output through *STANDARD-OUTPUT* refuses a bad tail; error lines go to the console
(and (setq *breakenable* nil out *standard-output*) nil)
(and (setq *standard-output* (cons nil (strcat "ab" "c"))) t)
(print 'x)
(princ "y")
(terpri)
(write-char 65)
(and (setq *standard-output* out) t)
(gc)
'done
--- output
> NIL
> T
> error: bad stream - (PRINT (QUOTE X))
> error: bad stream - (PRINC "y")
> error: bad stream - (TERPRI)
> error: bad stream - (WRITE-CHAR 65)
> T
> NIL
> DONE
> 

=== a *STANDARD-INPUT* whose head cannot be read leaves the top level reading the console
(setq *breakenable* nil)
(setq *standard-input* (cons '(a) nil))
(+ 1 2)
(read-char)
--- output
> NIL
> ((A))
> 3
> error: bad stream - (READ-CHAR)
> 
