// DEFUN and DEFMACRO: a closure of a lambda or macro expression with the
// current environment, assigned to the name as SETQ would assign it (so a
// definition inside a binding form changes that binding).
#include "builtins/args.h"
#include "builtins/closure.h"
#include "builtins/eval_forms.h"
#include "memory/symbols.h"
#include "toplevel/globals.h"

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
