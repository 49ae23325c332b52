=== quote, function, backquote and comma forms
''x '#'car '`(a ,b ,@c) ''(a 'b) '`,@,x
--- output
> (QUOTE X)
(FUNCTION CAR)
(BACKQUOTE (A (COMMA B) (COMMA-AT C)))
(QUOTE (A (QUOTE B)))
(BACKQUOTE (COMMA-AT (COMMA X)))
> 

=== character codes
#\a #\A #\  #\( #\) #\; #\" #\\ #\
--- output
> 97
65
32
40
41
59
34
92
10
> 

=== hexadecimal integers
#xff #XFF #xAbC #x #xFFFFFFFF #x7fffffff #x100000000 #x10:g
--- output
> 255
255
2748
0
-1
2147483647
0
16
:G
> 

=== end of input after a quote
'
--- output
> > > error: unexpected EOF
1:> [ abort to previous level ]
> 

=== an unknown character after #
#z 1
2
--- output
> error: illegal character after # - 122
1:> 2
1:> [ abort to previous level ]
> 

=== illegal characters
|
\

È
--- output
> error: illegal character - 124
1:> error: illegal character - 92
2:> error: illegal character - 127
3:> error: illegal character - 200
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
