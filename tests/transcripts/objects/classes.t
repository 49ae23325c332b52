Classes and instances: the predefined classes, the slots of a class, :NEW
then :ISNEW, :ANSWER, and the errors of sends. A method that CLASS is given
is answered by every class; here :SLOTS lists a class's seven slots.

=== the predefined classes and their methods
(eq (class :class) class) (eq (object :class) class) (eq ((object :new) :class) object)
(type-of class) (type-of (object :new))
(and (class :answer :slots '() '((list messages ivars cvars cvals (eq superclass object) ivarcnt ivartotal))) t)
(mapcar (function car) (car (class :slots))) (cdr (class :slots))
(mapcar (function car) (car (object :slots))) (cdr (object :slots))
--- output
> T
T
T
> :OBJECT
:OBJECT
> T
> (:SLOTS :ANSWER :ISNEW :NEW)
((MESSAGES IVARS CVARS CVALS SUPERCLASS IVARCNT IVARTOTAL) NIL NIL T 7 7)
> (:SENDSUPER :SHOW :CLASS :ISNEW)
(NIL NIL NIL NIL 0 0)
> 
=== a new class counts its variables and gets an array for its class variables
(and (class :answer :slots '() '((list messages ivars cvars cvals (eq superclass object) ivarcnt ivartotal))) t)
(and (setq point (class :new '(x y))) t) (point :slots)
((class :new '(a) '(c1 c2)) :slots)
(and (setq point3 (class :new '(z) nil point)) t) (cdr (point3 :slots))
(and (setq point4 (class :new '(w v) '(k) point3)) t) (cdr (point4 :slots))
--- output
> T
> T
(NIL (X Y) NIL #() T 2 2)
> (NIL (A) (C1 C2) #(NIL NIL) T 1 1)
> T
((Z) NIL #() NIL 1 3)
> T
((W V) (K) #(NIL) NIL 2 5)
> 
=== :new runs :isnew with the same arguments and discards its value
(and (setq point (class :new '(x y))) t)
(and (point :answer :isnew '(a b) '((setq x a) (setq y b) 'discarded)) t)
(and (point :answer :xy '() '((list x y))) t)
((point :new 1 2) :xy) (type-of (point :new 3 4))
(point :new 1)
(point :new 1 2 3)
--- output
> T
> T
> T
> (1 2)
:OBJECT
> error: too few arguments - (POINT :NEW 1)
1:> error: too many arguments - (POINT :NEW 1 2 3)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== without an :isnew of its own, arguments to :new reach OBJECT's and are too many
(and (setq bare (class :new '(a))) t) (and (bare :new) t)
(bare :new 1)
(object :new 1)
--- output
> T
T
> error: too many arguments - (BARE :NEW 1)
1:> error: too many arguments - (OBJECT :NEW 1)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== the selector is evaluated and the method is found before the arguments
(setq obj (object :new) k :class) (eq (obj k) object)
(obj :foo (print 'never-evaluated))
(obj 5)
(obj)
(obj nil)
(obj :class (print 'evaluated))
--- output
> :CLASS
T
> error: no method for this message - (OBJ :FOO (PRINT (QUOTE NEVER-EVALUATED)))
1:> error: bad argument type - 5
2:> error: too few arguments - (OBJ)
3:> error: bad argument type - NIL
4:> EVALUATED
error: too many arguments - (OBJ :CLASS (PRINT (QUOTE EVALUATED)))
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== :answer replaces a method in its place, and every instance answers at once
(and (class :answer :selectors '() '((mapcar (function car) messages))) t)
(and (setq point (class :new '(x))) t) (and (setq p (point :new)) t)
(p :get)
(and (point :answer :get '() '('first)) (point :answer :put '(v) '((setq x v))) t) (p :get)
(and (point :answer :get '() '(x)) t) (p :put 'second) (p :get) (point :selectors)
--- output
> T
> T
T
> error: no method for this message - (P :GET)
1:> T
FIRST
1:> T
SECOND
SECOND
(:PUT :GET)
1:> [ abort to previous level ]
> 
=== a broken method, a :new that gives no object, and a broken class
(and (class :answer :add-raw '(sel m) '((setq messages (cons (cons sel m) messages)))) t)
(and (setq k (class :new '())) (k :add-raw :bad 5) (k :add-raw :empty nil) (setq o (k :new)) t)
(o :bad)
(o :empty)
(and (k :answer :new '() '(5)) t)
(o :new)
(and (k :answer :new '() '(nil)) t) (o :new)
(class :new '() nil 7)
(class :new '(a) nil (object :new))
--- output
> T
> T
> error: bad method - (O :BAD)
1:> error: bad method - (O :EMPTY)
2:> T
2:> error: no method for the isnew message - (O :NEW)
3:> T
NIL
3:> error: bad argument type - 7
4:> error: bad value for instance variable count - (CLASS :NEW (QUOTE (A)) NIL (OBJECT :NEW))
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a class given more variables after an instance exists: the instance's missing slots are not its variables
(and (setq k (class :new '(a))) (setq o (k :new)) (k :answer :set '(v) '((setq a v c v))) t)
(eq (k :isnew '(a b c)) k)
(and (k :answer :get '() '((list a c))) t)
(null (setq c 'global-c)) (o :set 1) (o :get) c (eq (o :show nil) o)
--- output
> T
> T
> T
> NIL
1
(1 1)
1
T
> 
