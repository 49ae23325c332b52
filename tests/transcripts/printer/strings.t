=== escaped strings
"a	b" "\001" "\n\r\t\\" "" "\f\037 " "plain text" ""
--- output
> "a\tb"
"\001"
"\n\r\t\\"
"\e"
"\014\037 "
"plain text"
""
> 

=== a double quote inside is written with a backslash, so it reads back
"say \"hi\""
--- output
> "say \"hi\""
> 
