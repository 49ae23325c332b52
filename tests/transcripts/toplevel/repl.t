Read-eval-print loop: values, prompts, errors unwinding to the top level.

=== no input: the banner and one prompt
--- output
> 
=== two expressions on one line
"a" "b"
--- output
> "a"
"b"
> 
=== an error discards the rest of its line, and the break loop reads the next
(car 'a) "lost"
"in the break loop"
--- output
> error: bad argument type - A
1:> "in the break loop"
1:> [ abort to previous level ]
> 
=== unfinished lists show their depth in the prompt
(quote
(a
b))
--- output
> 1> 2> (A B)
> 
=== exit ends the program; with an argument it is an error
(exit 1)
(exit)
"never read"
--- output
> error: too many arguments - (EXIT 1)
1:> 
