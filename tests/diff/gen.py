#!/usr/bin/env python3
"""A seeded generator of random but well-formed MORVA programs, for the
differential tests (tests/diff/run_diff.py): the same program must give the
same output, byte for byte, from every build.

The programs aim at the places where a shortcut of the evaluator can go
wrong: closures and environments of every origin (made by the evaluator,
built by hand, given to EVALHOOK, taken out of a closure and changed),
assignment through SET, SETQ and SETF, destructive list functions, objects
and bindings of SELF and MSGCLASS inside and outside methods, non-local
exits (CATCH/THROW, ERRSET, errors, break loops left by (CLEAN-UP),
(CONTINUE) or by more input), explicit collections at random points, code
that changes itself while it runs, recursion down to "evaluation stack
overflow", MEM and BAKTRACE.

Every top-level value is printed through SHOW, which copies at most a fixed
number of conses, so a structure that refers to itself (a closure whose
environment holds it) prints in bounded space. Lists that destructive
functions change are always fresh or hold only atoms, so no list is made
circular. Loops and recursion are bounded.

    gen.py SEED            writes the program for SEED to standard output
"""
import random
import sys

NUM_VARS = ["n1", "n2", "n3"]
LIST_VARS = ["l1", "l2", "l3"]
SYM_VARS = ["s1", "s2"]
FUN_VARS = ["f1", "f2", "f3"]
IVARS = ["iv", "jv"]          # instance variables of class k
CVARS = ["cv"]                # class variable of class k
SUB_IVARS = ["sv"]            # instance variable the subclass adds

PRELUDE = """(setq *breakenable* nil *show-budget* 0)
(defun show1 (x)
  (cond ((atom x) x)
        ((< (setq *show-budget* (1- *show-budget*)) 0) '...)
        (t (cons (show1 (car x)) (show1 (cdr x))))))
(defun show (x) (setq *show-budget* 40) (show1 x))
(defun deep (n) (if (= n 0) 0 (+ 1 (deep (1- n)))))
(defun form-of (f) (caddr (car f)))
(defun cut (cell) (rplacd cell nil) (list 1 2 3))
(defmacro env-here () '(cdr (function (lambda ()))))
(show (setq n1 1 n2 2 n3 3 l1 (list 1 2 3) l2 (list 'a 'b) l3 nil s1 'alpha s2 'beta))
(show (setq iv 'global-iv jv 'global-jv cv 'global-cv sv 'global-sv))
(show (setq f1 (function (lambda (x) (list 'f1 x)))))
(show (setq f2 (function (lambda (x) (list 'f2 x n1)))))
(show (setq f3 (function (lambda (x) (list 'f3 x)))))
(show (and (setq k (class :new '(iv jv) '(cv))) t))
(show (and (k :answer :isnew '() '((setq iv 0 jv 'j) self)) t))
(show (and (k :answer :get '() '((list iv jv cv))) t))
(show (and (k :answer :set '(a b) '((setq iv a jv b cv (list a)) (list iv jv))) t))
(show (and (k :answer :closure '() '((function (lambda (x) (list x iv jv cv))))) t))
(show (and (k :answer :run '(fn) '((funcall fn iv))) t))
(show (and (setq sub (class :new '(sv) nil k)) t))
(show (and (sub :answer :isnew '() '((setq sv 's iv 1) self)) t))
(show (and (sub :answer :get '() '((list sv iv jv (self :sendsuper :get)))) t))
(show (and (setq o1 (k :new)) (setq o2 (k :new)) (setq o3 (sub :new)) t))
(show (defmacro mac1 (a b) `(list 'mac ,a (quote ,b))))
(show (setq hook-count 0 stream1 nil))
"""


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.fresh = 0
        self.funs = []        # names of defined functions of one argument

    def pick(self, xs):
        return self.r.choice(xs)

    def chance(self, p):
        return self.r.random() < p

    def new_name(self, prefix):
        self.fresh += 1
        return "%s%d" % (prefix, self.fresh)

    # ---- leaves ------------------------------------------------------------
    def atom(self):
        c = self.r.randrange(7)
        if c == 0:
            return str(self.r.randrange(-5, 20))
        if c == 1:
            return "'" + self.pick(["a", "b", "c", "foo", "bar"])
        if c == 2:
            return self.pick(['"str"', '"x y"', '""'])
        if c == 3:
            return self.pick(["nil", "t"])
        if c == 4:
            return self.pick(["1.5", "-0.25", "3.0"])
        if c == 5:
            return self.pick(SYM_VARS)
        return "'" + self.pick(IVARS + CVARS + SUB_IVARS)

    def num(self, d, scope):
        """An expression whose value is a FIXNUM."""
        if d <= 0 or self.chance(0.3):
            opts = [str(self.r.randrange(-3, 10))] + NUM_VARS + [v for v in scope if v.startswith("q")]
            return self.pick(opts)
        c = self.r.randrange(8)
        if c == 0:
            return "(+ %s %s)" % (self.num(d - 1, scope), self.num(d - 1, scope))
        if c == 1:
            return "(- %s %s)" % (self.num(d - 1, scope), self.num(d - 1, scope))
        if c == 2:
            return "(1+ %s)" % self.num(d - 1, scope)
        if c == 3:
            return "(length %s)" % self.lst(d - 1, scope)
        if c == 4:
            return "(max %s %s)" % (self.num(d - 1, scope), self.num(d - 1, scope))
        if c == 5:
            return "(if %s %s %s)" % (self.expr(d - 1, scope), self.num(d - 1, scope), self.num(d - 1, scope))
        if c == 6:
            return "(progn %s %s)" % (self.expr(d - 1, scope), self.num(d - 1, scope))
        return "(* %s 2)" % self.num(d - 1, scope)

    def lst(self, d, scope):
        """An expression whose value is a fresh or atom-holding list."""
        if d <= 0 or self.chance(0.25):
            return self.pick(LIST_VARS + ["(list 1 2)", "nil", "'(x y z)"])
        c = self.r.randrange(8)
        if c == 0:
            return "(list %s)" % " ".join(self.atomic_value(d - 1, scope) for _ in range(self.r.randrange(4)))
        if c == 1:
            return "(cons %s %s)" % (self.atomic_value(d - 1, scope), self.lst(d - 1, scope))
        if c == 2:
            return "(append %s %s)" % (self.lst(d - 1, scope), self.lst(d - 1, scope))
        if c == 3:
            return "(reverse %s)" % self.lst(d - 1, scope)
        if c == 4:
            return "(cdr %s)" % self.lst(d - 1, scope)
        if c == 5:
            return "(mapcar (function (lambda (e) (list e))) %s)" % self.lst(d - 1, scope)
        if c == 6:
            return "(subst 'new 'a %s)" % self.lst(d - 1, scope)
        return "(remove 1 %s)" % self.lst(d - 1, scope)

    def atomic_value(self, d, scope):
        if self.chance(0.5):
            return self.num(d, scope)
        return self.atom()

    def var_ref(self, scope):
        opts = NUM_VARS + LIST_VARS + SYM_VARS + IVARS + CVARS + SUB_IVARS + list(scope)
        return self.pick(opts)

    # ---- expressions -------------------------------------------------------
    def expr(self, d, scope=()):
        scope = tuple(scope)
        if d <= 0:
            return self.pick([self.atom(), self.var_ref(scope), self.num(0, scope)])
        c = self.r.randrange(58)
        n = lambda: self.num(d - 1, scope)
        e = lambda: self.expr(d - 1, scope)
        l = lambda: self.lst(d - 1, scope)
        if c == 0:
            return n()
        if c == 1:
            return l()
        if c == 2:  # LET / LET*
            q = self.new_name("q")
            v2 = self.pick(NUM_VARS + LIST_VARS + IVARS + ["self", "msgclass"])
            form = self.pick(["let", "let*"])
            val2 = self.object_or_value(d - 1, scope) if v2 in ("self", "msgclass") else e()
            return "(%s ((%s %s) (%s %s)) %s %s)" % (form, q, n(), v2, val2, e(),
                                                     self.expr(d - 1, scope + (q,)))
        if c == 3:
            return "(setq %s %s)" % (self.pick(NUM_VARS + [v for v in scope if v.startswith("q")] or NUM_VARS), n())
        if c == 4:
            return "(setq %s %s)" % (self.pick(LIST_VARS), l())
        if c == 5:
            return "(set '%s %s)" % (self.pick(NUM_VARS), n())
        if c == 6:  # SETF of places
            v = self.pick(LIST_VARS)
            place = self.pick(["(car %s)", "(cdr %s)", "(nth 1 %s)"]) % v
            return "(if (consp %s) (setf %s %s) 'empty)" % (v, place, self.atomic_value(d - 1, scope))
        if c == 7:
            return "(setf (get '%s '%s) %s)" % (self.pick(SYM_VARS + ["alpha"]), self.pick(["p", "q"]), e())
        if c == 8:  # destructive functions on fresh lists
            return self.pick(["(rplaca (list 1 2) %s)", "(rplacd (list 1 2) %s)",
                              "(nconc (list 1 2) %s)", "(delete 1 (list 1 2 1 3 %s))"]) % self.atomic_value(d - 1, scope)
        if c == 9:
            return "(if (consp %s) (rplaca %s %s) nil)" % (self.pick(LIST_VARS), self.pick(LIST_VARS), self.atomic_value(d - 1, scope))
        if c == 10:
            v = self.pick(LIST_VARS)
            return "(setq %s (nconc (list %s) %s))" % (v, self.atomic_value(d - 1, scope), l())
        if c == 11:  # closures
            p = self.new_name("q")
            return "(funcall (function (lambda (%s) %s)) %s)" % (p, self.expr(d - 1, scope + (p,)), n())
        if c == 12:
            fv = self.pick(FUN_VARS)
            p = self.new_name("q")
            return "(progn (setq %s (function (lambda (%s) %s))) (show (funcall %s %s)))" % (
                fv, p, self.expr(d - 1, scope + (p,)), fv, n())
        if c == 13:
            return "(funcall %s %s)" % (self.pick(FUN_VARS), e())
        if c == 14:  # hand-built closure over a hand-built environment
            v = self.pick(NUM_VARS + IVARS + ["zz%d" % self.r.randrange(3)])
            return "(funcall (cons '(lambda () %s) (list (list (cons '%s %s)))))" % (v, v, self.atomic_value(d - 1, scope))
        if c == 15:  # EVALHOOK with a hand-built environment
            v = self.pick(NUM_VARS + IVARS + ["self"])
            return "(evalhook '%s nil nil (list (list (cons '%s %s))))" % (
                self.pick([v, "(list %s %s)" % (v, self.pick(NUM_VARS))]), v, self.atomic_value(d - 1, scope))
        if c == 16:  # the current environment changed in place
            return self.pick([
                "(let ((%s 5)) (list %s (progn (rplaca (env-here) nil) %s)))",
                "(let ((%s 6) (w 1)) (list %s (progn (delete (assoc '%s (car (env-here))) (car (env-here))) %s)))",
                "(let ((%s 7)) (list %s (progn (rplacd (car (car (env-here))) 'changed) %s)))",
            ]).replace("%s", self.pick(NUM_VARS))
        if c == 17:  # sends
            o = self.pick(["o1", "o2", "o3"])
            m = self.pick([":get", ":set %s %s" % (self.atomic_value(d - 1, scope), self.atomic_value(d - 1, scope)),
                           ":run %s" % self.pick(FUN_VARS)])
            return "(%s %s)" % (o, m)
        if c == 18:  # SELF and MSGCLASS bound by the program
            form = self.pick(["let", "let*"])
            o, cl = self.pick([("o1", "k"), ("o2", "k"), ("o3", "sub"), ("o3", "k"), ("o1", "'k"), ("k", "class")])
            body = self.pick(IVARS + CVARS + SUB_IVARS + ["ivars"])
            if self.chance(0.4):
                body = "(setq %s %s)" % (self.pick(IVARS + CVARS + SUB_IVARS), self.atomic_value(d - 1, scope))
            return "(%s ((self %s) (msgclass %s)) %s)" % (form, o, cl, body)
        if c == 19:
            o, cl = self.pick([("o1", "k"), ("o3", "sub"), ("o2", "k")])
            return "((lambda (self msgclass) %s) %s %s)" % (
                self.pick(IVARS + SUB_IVARS + ["(setq %s 'lam)" % self.pick(IVARS)]), o, cl)
        if c == 20:
            o = self.pick(["o1", "o2", "o3"])
            fv = self.pick(FUN_VARS)
            return "(progn (setq %s (%s :closure)) (show (funcall %s %s)))" % (fv, o, fv, self.atomic_value(d - 1, scope))
        if c == 21:
            return self.pick(["(prog* ((self %s) (msgclass k)) (return %s))",
                              "(do* ((self %s) (msgclass k)) (t %s))"]) % (self.pick(["o1", "o2"]), self.pick(IVARS + CVARS))
        if c == 22:  # non-local exits
            tag = self.pick(["'t1", "'t2"])
            return "(catch %s %s (throw %s %s) %s)" % (tag, e(), tag, e(), e())
        if c == 23:
            return "(errset %s %s)" % (self.error_form(d - 1, scope), self.pick(["nil", "t"]))
        if c == 24:
            return "(errset %s nil)" % e()
        if c == 25:
            return "(progn (gc) %s)" % e()
        if c == 26:
            return "(list %s (gc) %s)" % (e(), e())
        if c == 27:  # control forms
            return "(cond (%s %s %s) (%s %s) (t %s))" % (e(), e(), e(), e(), e(), e())
        if c == 28:
            return "(case %s (1 %s) ((2 3) %s) (a %s) (t %s))" % (self.pick([n(), self.atom()]), e(), e(), e(), e())
        if c == 29:
            return "(%s %s %s %s)" % (self.pick(["and", "or", "progn", "prog1", "prog2"]), e(), e(), e())
        if c == 30:
            q = self.new_name("q")
            return "(let ((acc nil)) (dotimes (%s %d) (setq acc (cons %s acc))) acc)" % (
                q, self.r.randrange(5), self.expr(d - 1, scope + (q,)))
        if c == 31:
            q = self.new_name("q")
            return "(let ((acc nil)) (dolist (%s %s) (setq acc (cons (list %s) acc))) acc)" % (q, l(), q)
        if c == 32:
            q = self.new_name("q")
            return "(do ((%s 0 (1+ %s)) (acc nil (cons %s acc))) ((> %s %d) acc) %s)" % (
                q, q, self.expr(d - 1, scope + (q,)), q, self.r.randrange(4), e())
        if c == 33:
            q = self.new_name("q")
            return "(prog ((%s 0)) top (setq %s (1+ %s)) (if (< %s %d) (go top)) (return (list %s %s)))" % (
                q, q, q, q, self.r.randrange(4), q, e())
        if c == 34 and self.funs:
            return "(%s %s)" % (self.pick(self.funs), n())
        if c == 35:
            return "(errset (deep %d) nil)" % self.pick([5, 20, 60, 200, 400, 2000])
        if c == 36:
            return "(eval '%s)" % e()
        if c == 37:
            return "(apply %s (list %s))" % (self.pick(FUN_VARS), e())
        if c == 38:
            return "(let ((%s %s)) (setq %s %s) %s)" % (self.pick(IVARS), e(), self.pick(IVARS), e(), e())
        if c == 39:  # macros and backquote
            return "(mac1 %s %s)" % (e(), e())
        if c == 40:
            return "`(a ,%s ,@%s b)" % (e(), l())
        if c == 41:  # property lists
            sym = self.pick(SYM_VARS + ["'gamma"])
            return self.pick(["(putprop %s %s 'p1)", "(get %s 'p1)", "(remprop %s 'p1)",
                              "(symbol-plist %s)"]).replace("%s", sym, 1).replace("%s", self.atomic_value(d - 1, scope))
        if c == 42:
            return "(setf (symbol-plist 'gamma) (list 'p1 %s 'p2 %s))" % (self.atomic_value(d - 1, scope), self.atomic_value(d - 1, scope))
        if c == 43:  # unnamed streams
            return "(let ((st (cons nil nil))) (prin1 %s st) (princ \" \" st) (prin1 '%s st) (list (read st) (read-char st) (read st)))" % (
                self.lst(d - 1, scope), self.pick(["(a b)", "sym", "12"]))
        if c == 44:
            return "(progn (setq stream1 (cons nil nil)) (print %s stream1) (read stream1))" % self.lst(d - 1, scope)
        if c == 45:  # evaluation hooks
            return "(evalhook '%s (function (lambda (f e) (setq hook-count (1+ hook-count)) (evalhook f nil nil e))) nil)" % e()
        if c == 46:
            return "(mapc (function (lambda (e) (setq n3 (1+ n3)))) %s)" % l()
        if c == 47:
            return "(maplist (function (lambda (e) (length e))) %s)" % l()
        if c == 48:  # arrays
            return "(let ((ar (make-array 3))) (setf (aref ar %d) %s) (list (aref ar 0) (aref ar 1) (aref ar 2)))" % (
                self.r.randrange(3), e())
        if c == 49:  # strings
            return self.pick(['(strcat "ab" "cd")', '(substr "hello" %d 2)' % self.r.randrange(-1, 6),
                              "(flatsize %s)" % l(), "(flatc %s)" % l(), "(symbol-name %s)" % self.pick(SYM_VARS)])
        if c == 50:  # objects built and changed
            return "(progn (setq o2 (%s :new)) (o2 :set %s %s))" % (self.pick(["k", "sub"]), self.atomic_value(d - 1, scope),
                                                                 self.atomic_value(d - 1, scope))
        if c == 51:
            return "(o3 :get)"
        if c == 52:  # a method left by THROW or by an error
            return self.pick(["(catch 'out (o1 :run (function (lambda (x) (throw 'out (list 'thrown x iv))))))",
                              "(errset (o1 :run (function (lambda (x) (car x)))) nil)",
                              "(errset (o1 :run (function (lambda (x) (deep 2000)))) nil)"])
        if c == 53:  # SET while a binding is in force
            v = self.pick(NUM_VARS)
            return "(let ((%s 100)) (set '%s %s) (list %s (symbol-value '%s)))" % (v, v, n(), v, v)
        if c == 54:  # code changed in place
            if self.funs:
                return "(progn (rplaca (cddr (car %s)) %s) (%s 1))" % (
                    self.pick(self.funs), "'(list 'changed p)", self.pick(self.funs))
            return e()
        if c == 55:
            return "(let ((g (gensym))) (set g %s) (eval g))" % e()
        if c == 56:  # the bindings of SELF and MSGCLASS changed in place
            o, cl = self.pick([("o1", "k"), ("o3", "sub")])
            v = self.pick(IVARS + SUB_IVARS)
            change = self.pick([
                "(delete (assoc '%s (car (env-here))) (car (env-here)))" % self.pick(["self", "msgclass"]),
                "(rplacd (assoc 'self (car (env-here))) %s)" % self.pick(["o2", "nil", "'x"]),
                "(rplaca (env-here) nil)",
                "(write-char 65 (env-here))",
                "(setq self %s)" % self.pick(["o2", "nil", "o3"]),
            ])
            return "(%s ((self %s) (msgclass %s)) (list %s (progn %s %s) %s))" % (
                self.pick(["let", "let*"]), o, cl, v, change, v, self.pick(["(gc)", "1"]))
        return "(if %s %s %s)" % (e(), e(), e())

    def object_or_value(self, d, scope):
        return self.pick(["o1", "o2", "o3", "k", "sub", "nil", "'k", self.atomic_value(d, scope)])

    def error_form(self, d, scope):
        return self.pick([
            "(car %s)" % self.pick(["1", "'a", '"s"']),
            "(+ 1 %s)" % self.pick(["'a", "nil", '"s"']),
            "(error \"generated\" %s)" % self.atomic_value(d, scope),
            "(undefined-fn %s)" % self.num(d, scope),
            "(progn %s unbound-var)" % self.expr(d, scope),
            "(o1 :no-such-message)",
            "(throw 'nowhere 1)",
            "(deep 3000)",
        ])

    # ---- top level -----------------------------------------------------------
    def defun(self):
        name = self.new_name("fn")
        p = "p"
        body = self.expr(3, (p,))
        if self.chance(0.3):
            body = "(if (> %s 0) (list %s (%s (1- %s))) %s)" % (p, body, name, p, self.expr(2, (p,)))
        self.funs.append(name)
        return "(show (defun %s (%s) %s))" % (name, p, body)

    def self_cutting(self):
        """A function that cuts the rest of its own body while running it."""
        name = self.new_name("sm")
        form = self.pick([
            "(progn (progn (cut (cdr (form-of {n}))) (list 1 2 3)) (list 'b 1) (list 'c 2))",
            "(and (cut (cdr (form-of {n}))) (list 'b 1) (list 'c 2))",
            "(let ((a (cut (cdr (form-of {n}))))) (list 'b a) (list 'c 2))",
            "(cond ((cut (cadr (form-of {n}))) (list 'b 1) (list 'c 2)))",
            "(setq zq (cut (cddr (form-of {n}))) zr (list 'c 2))",
            "(catch (progn (cut (cdr (form-of {n}))) 'tag) (list 'b 1) (list 'c 2))",
            "(prog1 (list 'a 1) (cut (cddr (form-of {n}))) (setq zr (list 'c 2)))",
            "(if (cut (cdr (form-of {n}))) (list 'c 2) 'no)",
        ]).format(n=name)
        return ["(show (defun %s () %s))" % (name, form), "(show (%s))" % name, "(show (%s))" % name]

    def break_loop(self):
        lines = ["(show (setq *breakenable* t *tracenable* %s *tracelimit* 3))" % self.pick(["nil", "t"]),
                 "(show %s)" % self.pick([self.error_form(1, ()), "(cerror \"go on\" \"stopped\" n1)",
                                         "(break \"here\" l1)", "(list unbound-%d)" % self.r.randrange(3)])]
        if self.chance(0.3):
            lines.append("(setq unbound-0 'now-bound unbound-1 'now-bound unbound-2 'now-bound)")
        for _ in range(self.r.randrange(3)):
            lines.append("(show %s)" % self.expr(2))
        if self.chance(0.3):
            lines.append("(baktrace 3)")
        lines.append(self.pick(["(clean-up)", "(clean-up)", "(continue)", "(show 'after-break)"]))
        if self.chance(0.5):
            lines.append("(clean-up)")
        lines.append("(show (setq *breakenable* nil))")
        return lines

    def program(self):
        out = []
        if self.chance(0.15):  # small segments: collections come often in every build
            out.append("(show (alloc %d))" % self.pick([20, 100, 300]))
        out.append(PRELUDE.rstrip("\n"))
        for _ in range(self.r.randrange(1, 4)):
            out.append(self.defun())
        for _ in range(self.r.randrange(8, 20)):
            c = self.r.randrange(20)
            if c == 0:
                out.append("(mem)")
            elif c == 1:
                out.extend(self.self_cutting())
            elif c == 2:
                out.extend(self.break_loop())
            elif c == 3:
                out.append("(gc)")
            elif c == 4:
                out.append(self.defun())
            elif c == 5:
                out.append("(show (errset (progn (baktrace 4) %s) nil))" % self.error_form(1, ()))
            elif c == 6:
                out.append("(show %s)" % self.error_form(2, ()))
            elif c == 7:
                out.append("(show (and (setq self %s msgclass %s) t))" % self.pick([("o1", "k"), ("o3", "sub"), ("nil", "nil"), ("'*unbound*", "k")]))
            else:
                out.append("(show %s)" % self.expr(self.r.randrange(1, 5)))
        out.append("(mem)")
        return "\n".join(out) + "\n"


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    sys.stdout.write(Gen(seed).program())


if __name__ == "__main__":
    main()
