// The quoting forms and the forms that make closures: QUOTE, FUNCTION,
// LAMBDA, DEFUN, DEFMACRO and BACKQUOTE with its COMMA and COMMA-AT markers.
// A backquote expansion copies every cons of its template; only the
// template's atoms and the values of COMMA forms are shared with the result.
// DEFUN and DEFMACRO assign the closure to the name as SETQ would assign it
// (so a definition inside a binding form changes that binding).
#include "eval/args.h"
#include "builtins/eval_forms.h"
#include "memory/env_census.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "memory/globals.h"

// (QUOTE form)
Node* bi_quote(Node* args) {
    Node* form = fetch_arg(args);
    check_no_more_args(args);
    return form;
}

Node* make_closure(Node* head, Node* formals, Node* body) {
    Node* expr = nullptr;
    ProtectMark m = protect_push(&expr);
    expr = make_cons(formals, body);
    expr = make_cons(head, expr);
    expr = make_cons(expr, current_env);
    census_record_closure(expr);
    protect_restore(m);
    return expr;
}

// (FUNCTION form)
Node* bi_function(Node* args) {
    Node* form = fetch_arg(args);
    check_no_more_args(args);
    if (consp(form) && car(form) == s_lambda) {
        Node* closure = make_cons(form, current_env);
        census_record_closure(closure);
        return closure;
    }
    if (symbolp(form)) return symbol_eval_value(form);
    error_raise("not a function", form);
}

// (LAMBDA formals body...)
Node* bi_lambda(Node* args) {
    Node* formals = fetch_arg_of_type(NodeType::CONS, args);
    return make_closure(s_lambda, formals, args);
}

// ---- backquote ----------------------------------------------------------------

// Expands a template. The spine of a list is walked iteratively, so a long
// template costs no recursion; only the cars recurse, as deep as the
// template nests. Every tail is checked for a COMMA marker, which is how a
// dotted template such as `(A . ,B), read as (A COMMA B), works.
static Node* backquote_expand(Node* tmpl) {
    if (!consp(tmpl)) return tmpl;
    Node *head = nullptr, *value = nullptr, *t = nullptr;
    ProtectMark m = protect_push(&head, &value, &t);
    Node* last = nullptr;  // last cell of the result, reachable from head
    auto append = [&](Node* cell) {
        if (last == nullptr)
            head = cell;
        else
            set_cdr(last, cell);
    };
    t = tmpl;  // held: a comma form may cut the rest out of the program
    for (;;) {
        if (!consp(t)) {  // NIL or an atom tail: shared as it is
            append(t);
            break;
        }
        if (car(t) == s_comma) {
            if (!consp(cdr(t))) error_fail("bad comma expression");
            value = eval_form(car(cdr(t)));
            append(value);
            break;
        }
        Node* elem = car(t);
        if (consp(elem) && car(elem) == s_comma_at) {
            if (!consp(cdr(elem))) error_fail("bad comma-at expression");
            value = eval_form(car(cdr(elem)));
            // Only the top-level elements are copied; a dotted tail is dropped.
            for (Node* v = value; consp(v); v = cdr(v)) {
                Node* cell = make_cons_car(car(v));
                append(cell);
                last = cell;
            }
        } else {
            Node* cell = make_cons_car(nullptr);
            append(cell);
            last = cell;
            Node* expansion = backquote_expand(elem);
            set_car(cell, expansion);
        }
        t = cdr(t);
    }
    protect_restore(m);
    return head;
}

// (BACKQUOTE template)
Node* bi_backquote(Node* args) {
    Node* tmpl = fetch_arg(args);
    check_no_more_args(args);
    return backquote_expand(tmpl);
}

// ---- definitions ------------------------------------------------------------

static Node* define(Node* head, Node* args) {
    Node* name = fetch_arg_of_type(NodeType::SYMBOL, args);
    Node* formals = fetch_arg_of_type(NodeType::CONS, args);
    symbol_assign(name, make_closure(head, formals, args));
    return name;
}

// (DEFUN name formals body...)
Node* bi_defun(Node* args) { return define(s_lambda, args); }

// (DEFMACRO name formals body...)
Node* bi_defmacro(Node* args) { return define(s_macro, args); }
