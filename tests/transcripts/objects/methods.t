Defined methods: lambda lists, recursion, the method environment, closures
made inside methods, and errors that unwind out of methods.

=== formal argument lists of methods are bound as for lambda expressions
(and (setq k (class :new '(v))) t)
(and (k :answer :args '(a &optional b &rest c) '((list a b c))) (k :answer :empty '() '()) t)
(null (setq o (k :new)))
(o :args 1) (o :args 1 2 3 4) (o :empty)
(o :args)
(and (k :answer :broken '(&rest) '(1)) t)
(o :broken)
(o :empty 1)
--- output
> T
> T
> NIL
> (1 NIL NIL)
(1 2 (3 4))
NIL
> error: too few arguments - (O :ARGS)
1:> T
1:> error: symbol missing after &rest - (O :BROKEN)
2:> error: too many arguments - (O :EMPTY 1)
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== methods recurse through sends to themselves and to other objects
(and (setq counter (class :new '(n))) t)
(and (counter :answer :isnew '(start) '((setq n start))) t)
(and (counter :answer :fact '(k) '((if (< k 2) 1 (* k (self :fact (1- k)))))) t)
(and (counter :answer :down '(other) '((if (> n 0) (progn (setq n (1- n)) (other :down self)) (list 'stopped n)))) t)
(null (setq a (counter :new 3) b (counter :new 2)))
(a :fact 10) (a :down b) (list (a :fact 0) (b :fact 1))
--- output
> T
> T
> T
> T
> NIL
> 3628800
(STOPPED 0)
(1 1)
> 
=== a method sees no binding of the place of the send, only its own frame
(and (setq k (class :new '(v))) t)
(and (k :answer :see '() '(local)) (k :answer :self '() '((eq self (car (list self))))) t)
(null (setq o (k :new) local 'global))
(let ((local 'bound-at-send)) (o :see)) (o :self)
(defun call-from-function (local) (o :see)) (call-from-function 'argument)
--- output
> T
> T
> NIL
> GLOBAL
T
> CALL-FROM-FUNCTION
GLOBAL
> 
=== a closure made inside a method keeps its frame, and its variables, after the method returns
(and (setq acc (class :new '(total))) t)
(and (acc :answer :isnew '() '((setq total 0))) t)
(and (acc :answer :adder '() '((function (lambda (n) (setq total (+ total n)))))) t)
(and (acc :answer :total '() '(total)) t)
(null (setq a (acc :new) add (a :adder) total 'global))
(funcall add 5) (funcall add 10) (a :total) total
--- output
> T
> T
> T
> T
> NIL
> 5
15
15
GLOBAL
> 
=== an error inside a method unwinds to the top level with the environment restored
(and (setq k (class :new '(v))) t)
(and (k :answer :fail '(x) '((setq v x) (car x))) (k :answer :v '() '(v)) t)
(null (setq o (k :new) x 'global-x v 'global-v))
(o :fail 'oops)
(list x v)
(clean-up)
(list x v (o :v))
(setq *breakenable* nil)
(errset (o :fail 'again) nil) (list x v (o :v))
--- output
> T
> T
> NIL
> error: bad argument type - OOPS
1:> (OOPS OOPS)
1:> [ abort to previous level ]
> (GLOBAL-X GLOBAL-V OOPS)
> NIL
> NIL
(GLOBAL-X GLOBAL-V AGAIN)
> 
=== class variables are shared by every instance and by the classes below
(and (setq base (class :new '(id) '(next members))) t)
(and (base :answer :isnew '() '((setq next (if next (1+ next) 0) id next members (cons self members)))) t)
(and (base :answer :info '() '((list id next (length members)))) t)
(and (setq sub (class :new '(extra) nil base)) t)
(and (sub :answer :isnew '(e) '((self :sendsuper :isnew) (setq extra e))) t)
(and (sub :answer :info2 '() '((list id extra next))) t)
(null (setq one (base :new) two (sub :new 'x) three (base :new)))
(one :info) (two :info) (two :info2) (three :info)
--- output
> T
> T
> T
> T
> T
> T
> NIL
> (0 2 3)
(1 2 3)
(1 X 2)
(2 2 3)
> 
=== a plain function called from a method sees no instance variable; one defined in a method does
(and (setq k (class :new '(v))) t)
(and (k :answer :isnew '() '((setq v 'slot))) t)
(defun outside () v)
(and (k :answer :call '() '((outside))) (k :answer :define '() '((defun inside () v))) t)
(null (setq o (k :new) v 'global))
(o :call) (outside) (o :define) (inside)
--- output
> T
> T
> OUTSIDE
> T
> NIL
> GLOBAL
GLOBAL
INSIDE
SLOT
> 
=== methods left by throws, by errors caught with errset and by aborted break loops
(and (setq k (class :new '(v))) t)
(and (k :answer :isnew '() '((setq v 'slot))) (k :answer :v '() '(v)) t)
(and (k :answer :throw '() '((throw 'out v))) (k :answer :fail '() '((car v))) t)
(null (setq o (k :new) v 'global))
(catch 'out (o :throw)) v (o :v)
(setq *breakenable* nil) (errset (o :fail) nil) v (o :v) (setq *breakenable* t)
(o :fail)
v
(clean-up)
v (o :v) (catch 'out (list (o :v) (o :throw)))
--- output
> T
> T
> T
> NIL
> SLOT
GLOBAL
SLOT
> NIL
NIL
GLOBAL
SLOT
T
> error: bad argument type - SLOT
1:> SLOT
1:> [ abort to previous level ]
> GLOBAL
SLOT
SLOT
> 
