HASH, STRCAT, SUBSTR, STRING and CHAR. Characters are signed 8-bit codes;
positions and lengths are the low 16 bits of a FIXNUM.

=== HASH is the symbol table's name hash
(hash "abc" 199) (hash "abc" 7) (hash 'abc 199) (hash "ABC" 199) (hash "" 5) (hash "abc" -7) (hash "abc" 65543)
(hash "\310\310\310" 1000) (hash "abcdefghijklmnop" 32767) (hash "abc" 1)
--- output
> 53
6
177
177
0
6
6
> 920
15468
0
> 
=== HASH with n of 0 gives 0
(hash "abc" 0) (hash 'car 65536)
--- output
> 0
0
> 
=== HASH looks at its first argument's type after the count
(hash 5 10)
(hash 5 199 1)
(hash nil 10)
(hash "a" 'b)
(hash "a")
--- output
> error: bad argument type - 5
1:> error: too many arguments - (HASH 5 199 1)
2:> error: bad argument type - NIL
3:> error: bad argument type - B
4:> error: too few arguments - (HASH "a")
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== STRCAT makes one new string
(strcat) (strcat "a") (strcat "ab" "" "cd" "e") (setq s "x") (eq (strcat s) s) (equal (strcat s) s)
(strcat "a" 1)
(strcat 'a "b")
--- output
> ""
"a"
"abcde"
"x"
NIL
T
> error: bad argument type - 1
1:> error: bad argument type - A
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== SUBSTR selects from position start, counting from 1
(substr "hello" 1) (substr "hello" 2 3) (substr "hello" 4 10) (substr "hello" 2) (substr "hello" 5) (substr "hello" 6)
(substr "hello" 1 0) (substr "hello" 5 1) (substr "hello" 7 2) (substr "" 1) (substr "hello" 65538 2)
--- output
> "hello"
"ell"
"lo"
"ello"
"o"
""
> ""
"o"
""
""
"el"
> 
=== SUBSTR never reads outside its string: only the characters of the span that exist
(substr "hello" 0) (substr "hello" 0 3) (substr "hello" -2 5) (substr "hello" -5 3) (substr "hello" -32768)
(substr "hello" 2 -1) (substr "hello" 6 -3) (substr "hello" 32767 32767) (substr "hello" -32768 -32768)
(substr "hello" 3 65535) (substr "hello" 1 32768)
--- output
> "hello"
"he"
"he"
""
"hello"
> ""
""
""
""
> ""
""
> 
=== SUBSTR argument checks
(substr 'a 1)
(substr "a" nil)
(substr "a" 1 "b")
(substr "a")
(substr "a" 1 1 1)
--- output
> error: bad argument type - A
1:> error: bad argument type - NIL
2:> error: bad argument type - "b"
3:> error: too few arguments - (SUBSTR "a")
4:> error: too many arguments - (SUBSTR "a" 1 1 1)
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== STRING makes one character from the low 8 bits
(string 65) (string 321) (string 0) (string 256) (string -191) (char (string 200) 0)
(string 1.0)
(string)
--- output
> "A"
"A"
""
""
"A"
-56
> error: bad argument type - 1
1:> error: too few arguments - (STRING)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== CHAR gives a signed 8-bit code, counting from 0
(char "abc" 0) (char "abc" 2) (char "\310" 0) (char "\377" 0) (char "\177" 0) (char "abc" 65537)
--- output
> 97
99
-56
-1
127
98
> 
=== CHAR outside the string reports a new FIXNUM of the 16-bit index
(char "abc" 3)
(char "abc" -1)
(char "abc" 65535)
(char "" 0)
(char 'abc 0)
(char "abc" "0")
--- output
> error: index out of range - 3
1:> error: index out of range - -1
2:> error: index out of range - -1
3:> error: index out of range - 0
4:> error: bad argument type - ABC
5:> error: bad argument type - "0"
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== long strings: STRCAT doubling, SUBSTR and CHAR far inside
%nostress
(setq s "0123456789")
(dotimes (i 12) (setq s (strcat s s)))
(flatc s) (substr s 32761 3) (char s 32767) (flatc (substr s 32767)) (substr s 40955 3) (< (strcat s "a") (strcat s "b"))
--- output
> "0123456789"
> NIL
> 40960
"012"
55
8194
""
T
> 
=== SUBSTR over a grid of starts -3..7 (rows) and lengths -2..6 (columns)
(let ((out "")) (dotimes (i 11) (dotimes (j 9) (setq out (strcat out (substr "abcde" (- i 3) (- j 2)) "/"))) (setq out (strcat out "|"))) out)
--- output
> "///////a/ab/|//////a/ab/abc/|/////a/ab/abc/abcd/|////a/ab/abc/abcd/abcde/|///a/ab/abc/abcd/abcde/abcde/|///b/bc/bcd/bcde/bcde/bcde/|///c/cd/cde/cde/cde/cde/|///d/de/de/de/de/de/|///e/e/e/e/e/e/|/////////|/////////|"
> 
