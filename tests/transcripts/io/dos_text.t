=== a DOS text file loads: CR LF is one newline, in a string too, and a Ctrl-Z ends the file
%file make.lsp
(defun dos-file (name parts)
  (let ((f (openo name)))
    (dolist (p parts)
      (if (numberp p) (write-char p f) (princ p f)))
    (close f)))
%end
(load "make")
(dos-file "dos.lsp" '("(setq s \"two" 13 10 "lines\")" 13 10 "(setq after 'read)" 13 10 26 "(setq never t)" 13 10))
(load "dos")
(list (length s) (char s 3) after (boundp 'never))
--- output
> ; loading "make.lsp"
T
> NIL
> ; loading "dos.lsp"
T
> (9 10 READ NIL)
> 
=== every read built-in on a file opened with OPENI reads it as DOS text; a lone CR stays
%file make.lsp
(defun dos-file (name parts)
  (let ((f (openo name)))
    (dolist (p parts)
      (if (numberp p) (write-char p f) (princ p f)))
    (close f)))
%end
(load "make")
(dos-file "data.txt" '("first" 13 10 "cr" 13 "alone" 13 10 "(a b)" 13 10 "x" 13 26 "gone"))
(null (setq f (openi "data.txt")))
(read-line f)
(setq l (read-line f))
(list (length l) (char l 2))
(peek-char nil f)
(read f)
(read-char f)
(read-char f)
(read-char f)
(list (read-char f) (peek-char nil f) (read-line f) (read f))
(close f)
--- output
> ; loading "make.lsp"
T
> NIL
> NIL
> "first"
> "cr\ralone"
> (8 13)
> 40
> (A B)
> 10
> 120
> 13
> (NIL NIL NIL NIL)
> NIL
> 
=== a file written keeps plain line feeds: read back byte by byte
(null (setq f (openo "out.txt")))
(print 'one f)
(close f)
(null (setq f (openi "out.txt")))
(list (read-char f) (read-char f) (read-char f) (read-char f) (read-char f) (read-char f))
(close f)
--- output
> NIL
> ONE
> NIL
> NIL
> (79 78 69 10 NIL NIL)
> NIL
> 
=== .lsp is added when the last component of the path has no period
(dos "mkdir -p lib dir.d")
(null (setq f (openo "lib/util.lsp")))
(princ "(setq util 'loaded)" f)
(close f)
(null (setq f (openo "dir.d/prog.lsp")))
(princ "(setq prog 'loaded)" f)
(close f)
(load "lib/../lib/util")
(load "./dir.d/prog")
(list util prog)
--- output
> T
> NIL
> "(setq util 'loaded)"
> NIL
> NIL
> "(setq prog 'loaded)"
> NIL
> ; loading "lib/../lib/util.lsp"
T
> ; loading "./dir.d/prog.lsp"
T
> (LOADED LOADED)
> 
