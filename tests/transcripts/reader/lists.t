=== lists, dotted pairs and NIL
'(a b . c) '(a (b) nil) '(nil . nil) '() () '(a . (b . (c))) '(A .B) '(A. B) '((a . b) . (c . d))
--- output
> (A B . C)
(A (B) NIL)
(NIL)
NIL
NIL
(A B C)
(A .B)
(A. B)
((A . B) C . D)
> 

=== comments inside and before lists, the prompt shows open lists
'(a ; first
b)
'(; at once
a)
'((a
(b
c)))
; a comment line
'x
--- output
> 1> (A B)
> 1> (A)
> 2> 3> ((A (B C)))
> > X
> 

=== white space of every kind separates
'(a	bc d
e)
--- output
> 1> (A B C D E)
> 

=== inside lists a vertical tab is skipped, elsewhere it is illegal
'(ab  c) 
--- output
> (A B C)
error: illegal character - 11
1:> [ abort to previous level ]
> 

=== arrays
#(1 2 3) #() #(1 "x" #(2)) #(a . b) #( 1 ; one
2 )
--- output
> #(1 2 3)
#()
#(1 "x" #(2))
#(A . B)
> #(1 2)
> 

=== a dot after a list's first element needs one element and a right paren
'(a . b c)
--- output
> error: invalid dotted pair
1:> [ abort to previous level ]
> 

=== a dot cannot begin a list
'(. a)
--- output
> error: invalid dotted pair
1:> [ abort to previous level ]
> 

=== nothing after a dot
'(a .)
--- output
> error: misplaced right paren
1:> [ abort to previous level ]
> 

=== a right paren that closes nothing
1 ) 2
3
--- output
> 1
error: misplaced right paren
1:> 3
1:> [ abort to previous level ]
> 

=== end of input inside a list
'(a b
--- output
> 1> 1> error: unexpected EOF
1:> [ abort to previous level ]
> 

=== end of input inside an array
#(1 2
--- output
> > error: unexpected EOF
1:> [ abort to previous level ]
> 
