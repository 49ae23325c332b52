GENSYM, MAKE-SYMBOL, INTERN, SYMBOL-NAME, SYMBOL-VALUE and SYMBOL-PLIST.

=== GENSYM counts from 1 with the prefix G; an argument sets the counter or the prefix
(gensym) (gensym) (gensym "X") (gensym 10) (gensym) (gensym "G") (gensym 65546) (gensym -5)
--- output
> G1
G2
X3
X10
X11
G12
G10
G-5
> 
=== the counter is signed 16-bit and wraps
(gensym 32767) (gensym) (gensym)
--- output
> G32767
G-32768
G-32767
> 
=== a change stays when the count check fails; a bad argument changes nothing
(gensym 1 2)
(gensym)
(gensym "Y" 3)
(gensym nil)
(gensym 'a)
(gensym 2.0)
(gensym)
--- output
> error: too many arguments - (GENSYM 1 2)
1:> G1
1:> error: too many arguments - (GENSYM "Y" 3)
2:> error: bad argument type - NIL
3:> error: bad argument type - A
4:> error: bad argument type - 2
5:> Y2
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== generated symbols are new, uninterned and unbound
(setq a (gensym 5) b (gensym 5))
(eq a b) (eq a 'g5) (symbol-name a) (boundp a) (symbol-plist a)
--- output
> G5
> NIL
NIL
"G5"
NIL
NIL
> 
=== a prefix longer than 100 characters is cut to its first 100
(setq ten "abcdefghij" p (strcat ten ten ten ten ten ten ten ten ten ten ten ten ten ten ten))
(setq s (symbol-name (gensym p)))
(flatc s) (substr s 91) (symbol-name (gensym 32767)) (flatc (symbol-name (gensym))) (substr (symbol-name (gensym)) 99)
--- output
> "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
> "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij1"
> 101
"abcdefghij1"
"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij32767"
106
"ij-32767"
> 
=== a name that begins with a colon makes a keyword, which evaluates to itself
(setq k (gensym ":K") m (make-symbol ":M"))
(eq (eval k) k) (eq (eval m) m) (eq m :m)
--- output
> :M
> T
T
NIL
> 
=== MAKE-SYMBOL copies the name and enters nothing
(setq s "A" m (make-symbol s))
(eq m 'a) (boundp m) (eq (symbol-name m) s) (equal (symbol-name m) s)
(make-symbol 'a)
(make-symbol)
--- output
> A
> NIL
NIL
NIL
T
> error: bad argument type - A
1:> error: too few arguments - (MAKE-SYMBOL)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== INTERN finds or enters the exact name
(intern "NIL") (eq (intern "CAR") 'car) (eq (intern "car") 'car) (eq (intern "car") (intern "car"))
(symbol-name (intern "car")) (eq (intern "NEW-ONE") 'new-one) (eq (intern ":KEY") :key)
(intern nil)
(intern "A" "B")
--- output
> NIL
T
NIL
T
> "car"
T
T
> error: bad argument type - NIL
1:> error: too many arguments - (INTERN "A" "B")
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== SYMBOL-NAME gives the print name itself
(eq (symbol-name 'a) (symbol-name 'a)) (symbol-name 'abc) (symbol-name t)
(symbol-name nil)
(symbol-name "A")
--- output
> T
"ABC"
"T"
> error: bad argument type - NIL
1:> error: bad argument type - "A"
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== SYMBOL-VALUE reads the global value only
(setq x 1)
(let ((x 2)) (symbol-value 'x))
(symbol-value t) (symbol-value :k)
(let ((y 2)) (symbol-value 'y))
--- output
> 1
> 1
> T
:K
> error: unbound variable - Y
if continued: try evaluating symbol again
1:> [ abort to previous level ]
> 
=== continuing from SYMBOL-VALUE reads the global value again
(list (symbol-value 'zz) 'after)
(continue)
(setq zz 5)
(continue)
--- output
> error: unbound variable - ZZ
if continued: try evaluating symbol again
1:> [ continue from break loop ]
error: unbound variable - ZZ
if continued: try evaluating symbol again
1:> 5
1:> [ continue from break loop ]
(5 AFTER)
> 
=== SYMBOL-PLIST gives the list itself
(symbol-plist 'fresh) (putprop 'fresh 1 'p) (eq (symbol-plist 'fresh) (symbol-plist 'fresh))
(symbol-plist 1)
--- output
> NIL
1
T
> error: bad argument type - 1
1:> [ abort to previous level ]
> 
