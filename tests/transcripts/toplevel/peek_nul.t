A peeked character with code 0 is kept like any other.

=== peek-char then read-char of a NUL byte in a file
(null (setq o (openo "nul.bin"))) (write-char 0 o) (write-char 65 o) (close o)
(null (setq i (openi "nul.bin")))
(peek-char nil i) (read-char i) (read-char i) (read-char i)
--- output
> NIL
0
65
NIL
> NIL
> 0
0
65
NIL
> 
