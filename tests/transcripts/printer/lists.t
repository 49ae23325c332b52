=== lists and dotted lists
'(a b . c) '(a (b) nil) '(nil . nil) '(1 (2 (3 (4 . 5)) . 6) 7) '((nil))
--- output
> (A B . C)
(A (B) NIL)
(NIL)
(1 (2 (3 (4 . 5)) . 6) 7)
((NIL))
> 

=== quote forms print as the lists they are
''x '''x
--- output
> (QUOTE X)
(QUOTE (QUOTE X))
> 

=== arrays, nested and in lists
#(1 "x" #(2)) '(#() #(nil (a))) #(#(#()))
--- output
> #(1 "x" #(2))
(#() #(NIL (A)))
#(#(#()))
> 
