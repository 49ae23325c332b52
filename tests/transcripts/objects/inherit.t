Two and three levels of inheritance: instance variables in their slots,
class variables shared by subclasses, methods that see only their own
class's variables, :SENDSUPER and :SHOW.

=== a point class with a class variable, a 3-d subclass and a 4-d one below it
%file shapes.lsp
(setq point (class :new '(x y) '(count)))
(point :answer :isnew '(a b)
  '((setq x a y b)
    (setq count (if count (1+ count) 1))))
(point :answer :xy '() '((list x y)))
(point :answer :count '() '(count))
(point :answer :kind '() '('point))
(setq point3 (class :new '(z) nil point))
(point3 :answer :isnew '(a b c) '((self :sendsuper :isnew a b) (setq z c)))
(point3 :answer :xyz '() '((list x y z)))
(point3 :answer :kind '() '('point3))
(setq point4 (class :new '(w) '(made) point3))
(point4 :answer :isnew '(a b c d)
  '((setq x a y b z c w d made (cons d made) count (1+ count))))
(point4 :answer :all '() '((list x y z w count made)))
%end
(load "shapes.lsp" nil)
(null (setq p (point :new 1 2) q (point3 :new 3 4 5) r (point4 :new 6 7 8 9) s (point4 :new 10 11 12 13)))
(p :xy) (q :xyz) (r :all) (s :xy) (s :xyz) (p :count) (q :count)
(list (p :kind) (q :kind) (r :kind))
--- output
> T
> NIL
> (1 2)
(3 4 5)
(6 7 8 9 4 (13 9))
(10 11)
(10 11 12)
4
4
> (POINT POINT3 POINT3)
> 
=== a method sees the variables of its own class and above, not those a subclass adds
%file shapes.lsp
(setq point (class :new '(x y) '(count)))
(point :answer :isnew '(a b)
  '((setq x a y b)
    (setq count (if count (1+ count) 1))))
(point :answer :xy '() '((list x y)))
(point :answer :count '() '(count))
(point :answer :kind '() '('point))
(setq point3 (class :new '(z) nil point))
(point3 :answer :isnew '(a b c) '((self :sendsuper :isnew a b) (setq z c)))
(point3 :answer :xyz '() '((list x y z)))
(point3 :answer :kind '() '('point3))
(setq point4 (class :new '(w) '(made) point3))
(point4 :answer :isnew '(a b c d)
  '((setq x a y b z c w d made (cons d made) count (1+ count))))
(point4 :answer :all '() '((list x y z w count made)))
%end
(load "shapes.lsp" nil)
(and (point :answer :z '() '(z)) (point :answer :where '(c) '((list (eq msgclass point) (eq msgclass c)))) t)
(null (setq q (point3 :new 1 2 3) z 'global))
(q :z) (q :where (q :class)) (q :where point)
--- output
> T
> T
> NIL
> GLOBAL
(T NIL)
(T T)
> 
=== instance variables come before formal arguments, LET bindings and globals
%file shapes.lsp
(setq point (class :new '(x y) '(count)))
(point :answer :isnew '(a b)
  '((setq x a y b)
    (setq count (if count (1+ count) 1))))
(point :answer :xy '() '((list x y)))
(point :answer :count '() '(count))
(point :answer :kind '() '('point))
(setq point3 (class :new '(z) nil point))
(point3 :answer :isnew '(a b c) '((self :sendsuper :isnew a b) (setq z c)))
(point3 :answer :xyz '() '((list x y z)))
(point3 :answer :kind '() '('point3))
(setq point4 (class :new '(w) '(made) point3))
(point4 :answer :isnew '(a b c d)
  '((setq x a y b z c w d made (cons d made) count (1+ count))))
(point4 :answer :all '() '((list x y z w count made)))
%end
(load "shapes.lsp" nil)
(and (point :answer :shadow '(x) '((let ((y 'let-y)) (setq x (list x y)) x))) t)
(null (setq p (point :new 1 2) x 'global-x y 'global-y))
(p :shadow 'argument) (p :xy) (list x y)
--- output
> T
> T
> NIL
> (1 2)
((1 2) 2)
(GLOBAL-X GLOBAL-Y)
> 
=== :sendsuper starts at the superclass of the receiver's own class
%file shapes.lsp
(setq point (class :new '(x y) '(count)))
(point :answer :isnew '(a b)
  '((setq x a y b)
    (setq count (if count (1+ count) 1))))
(point :answer :xy '() '((list x y)))
(point :answer :count '() '(count))
(point :answer :kind '() '('point))
(setq point3 (class :new '(z) nil point))
(point3 :answer :isnew '(a b c) '((self :sendsuper :isnew a b) (setq z c)))
(point3 :answer :xyz '() '((list x y z)))
(point3 :answer :kind '() '('point3))
(setq point4 (class :new '(w) '(made) point3))
(point4 :answer :isnew '(a b c d)
  '((setq x a y b z c w d made (cons d made) count (1+ count))))
(point4 :answer :all '() '((list x y z w count made)))
%end
(load "shapes.lsp" nil)
(and (point :answer :describe '() '((self :sendsuper :kind))) t)
(null (setq p (point :new 1 2) q (point3 :new 3 4 5) r (point4 :new 6 7 8 9)))
(q :describe) (r :describe) (r :sendsuper :kind) (q :sendsuper :xy)
(p :describe)
(q :sendsuper :xyz)
(q :sendsuper)
(q :sendsuper 5)
--- output
> T
> T
> NIL
> POINT
POINT3
POINT3
(3 4)
> error: no method for this message - (SELF :SENDSUPER :KIND)
1:> error: no method for this message - (Q :SENDSUPER :XYZ)
2:> error: too few arguments - (Q :SENDSUPER)
3:> error: bad argument type - 5
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== :show prints the receiver's own variables first, then each superclass's
%file shapes.lsp
(setq point (class :new '(x y) '(count)))
(point :answer :isnew '(a b)
  '((setq x a y b)
    (setq count (if count (1+ count) 1))))
(point :answer :xy '() '((list x y)))
(point :answer :count '() '(count))
(point :answer :kind '() '('point))
(setq point3 (class :new '(z) nil point))
(point3 :answer :isnew '(a b c) '((self :sendsuper :isnew a b) (setq z c)))
(point3 :answer :xyz '() '((list x y z)))
(point3 :answer :kind '() '('point3))
(setq point4 (class :new '(w) '(made) point3))
(point4 :answer :isnew '(a b c d)
  '((setq x a y b z c w d made (cons d made) count (1+ count))))
(point4 :answer :all '() '((list x y z w count made)))
%end
(load "shapes.lsp" nil)
(null (setq p (point :new 1 2) r (point4 :new 6 "seven" '(8) 'nine) out (cons nil nil)))
(eq (r :show out) r)
(substr (read-line out) 1 10) (read-line out) (read-line out) (read-line out) (read-line out) (read-line out)
(eq (r :show nil) r) (eq ((object :new) :show out) (read-line out))
(r :show 5)
(r :show nil nil)
--- output
> T
> NIL
> T
> "Object is "
"  W = NINE"
"  Z = (8)"
"  X = 6"
"  Y = \"seven\""
NIL
> T
NIL
> error: bad argument type - 5
1:> error: too many arguments - (R :SHOW NIL NIL)
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a point given its own :show still reaches OBJECT's through :sendsuper
%file shapes.lsp
(setq point (class :new '(x y) '(count)))
(point :answer :isnew '(a b)
  '((setq x a y b)
    (setq count (if count (1+ count) 1))))
(point :answer :xy '() '((list x y)))
(point :answer :count '() '(count))
(point :answer :kind '() '('point))
(setq point3 (class :new '(z) nil point))
(point3 :answer :isnew '(a b c) '((self :sendsuper :isnew a b) (setq z c)))
(point3 :answer :xyz '() '((list x y z)))
(point3 :answer :kind '() '('point3))
(setq point4 (class :new '(w) '(made) point3))
(point4 :answer :isnew '(a b c d)
  '((setq x a y b z c w d made (cons d made) count (1+ count))))
(point4 :answer :all '() '((list x y z w count made)))
%end
(load "shapes.lsp" nil)
(and (point :answer :show '() '((list 'own x y))) t)
(null (setq p (point :new 1 2) q (point3 :new 3 4 5) out (cons nil nil)))
(p :show) (q :show) (eq (p :sendsuper :show out) p) (read-line (progn (read-line out) out))
--- output
> T
> T
> NIL
> (OWN 1 2)
(OWN 3 4)
T
"  X = 1"
> 
