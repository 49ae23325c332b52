COND, CASE, AND, OR and IF: which forms run, the values they give, and
their argument errors.
=== cond takes the first clause whose test holds
(cond)
(cond (nil 1) (t 2) (t 3))
(cond ((car '(a)) 'first 'second))
(cond ((car '(a))))
(cond (nil) ('x))
(cond (nil 'never))
(setq ran nil)
(cond (t (setq ran 'once)) ((setq ran 'twice)))
ran
--- output
> NIL
> 2
> SECOND
> A
> X
> NIL
> NIL
> ONCE
> ONCE
> 
=== cond errors
(setq *breakenable* nil)
(cond 5)
(cond ())
(cond (t) . 5)
(cond (t 1 . 2))
(cond x)
--- output
> NIL
> error: bad argument type - 5
> error: too few arguments - (COND NIL)
> T
> error: too few arguments - (COND (T 1 . 2))
> error: bad argument type - X
> 
=== case matches a list by its elements, an atom by itself, T by anything
(case 3 ((1 2 3) 'small) (t 'big))
(case 7 ((1 2 3) 'small) (t 'big))
(case 'b (a 'is-a) (b 'is-b))
(case "s" ("s" 'string-eql) (t 'no))
(case 2.5 ((2.5) 'float-eql))
(case nil (nil 'nil-key) (t 'other))
(case nil ((nil) 'nil-in-list))
(case 'x (nil 'nil-key) (t 'other))
(case 'c ((a b) 1))
(case 'a ((a) 'a1 'a2) ((a) 'never))
(case 'a (a))
(case 'otherwise (otherwise 'only-itself))
(case 'q (otherwise 'no) (t 'yes))
--- output
> SMALL
> BIG
> IS-B
> STRING-EQL
> FLOAT-EQL
> NIL-KEY
> NIL-IN-LIST
> OTHER
> NIL
> A2
> NIL
> ONLY-ITSELF
> YES
> 
=== case errors
(setq *breakenable* nil)
(case)
(case 1 5)
(case 1 ())
(case 1 (2 'no) . 3)
--- output
> NIL
> error: too few arguments - (CASE)
> error: bad argument type - 5
> error: too few arguments - (CASE 1 NIL)
> error: too few arguments - (CASE 1 (2 (QUOTE NO)) . 3)
> 
=== case evaluates the key once and later clauses not at all
(setq n 0)
(case (setq n (1+ n)) ((1) 'one) ((car 'bad) 'never))
n
--- output
> 0
> ONE
> 1
> 
=== and / or
(and)
(or)
(and 1 2 3)
(and 1 nil (car 'never))
(or nil nil)
(or nil 'x (car 'never))
(and t '(a))
--- output
> T
> NIL
> 3
> NIL
> NIL
> X
> (A)
> 
=== if
(if t 'then 'else)
(if nil 'then 'else)
(if nil 'then)
(if '(x) 'then)
(if nil (car 'never) 'else)
(if t 'then (car 'never))
--- output
> THEN
> ELSE
> NIL
> THEN
> ELSE
> THEN
> 
=== if errors come before anything is evaluated
(setq *breakenable* nil)
(setq n 0)
(if)
(if (setq n 1))
(if (setq n 2) 'a 'b 'c)
n
--- output
> NIL
> 0
> error: too few arguments - (IF)
> error: too few arguments - (IF (SETQ N 1))
> error: too many arguments - (IF (SETQ N 2) (QUOTE A) (QUOTE B) (QUOTE C))
> 0
> 
