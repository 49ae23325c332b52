// Evaluation, quoting, assignment and definition forms.
#pragma once
#include "builtins/library.h"
#include "memory/node.h"

Node* bi_eval(Node* args);
Node* bi_apply(Node* args);
Node* bi_funcall(Node* args);
Node* bi_quote(Node* args);
Node* bi_function(Node* args);
Node* bi_backquote(Node* args);
Node* bi_lambda(Node* args);
Node* bi_set(Node* args);
Node* bi_setq(Node* args);
Node* bi_setf(Node* args);
Node* bi_defun(Node* args);
Node* bi_defmacro(Node* args);


// Closures: a cons of a lambda or macro expression and the environment in
// force when it was made. LAMBDA, FUNCTION, DEFUN and DEFMACRO make them.
// Builds (head formals . body) and the closure of it with current_env:
// three new conses, (formals . body) first, then the expression, then the
// closure. formals and body are shared with the caller's list.
Node* make_closure(Node* head, Node* formals, Node* body);

// The evaluation library: EVAL, APPLY, quoting, closures, assignment and definitions.
inline constexpr BuiltinEntry evaluation_library[] = {
    {"EVAL", KIND_SUBR, bi_eval},
    {"APPLY", KIND_SUBR, bi_apply},
    {"FUNCALL", KIND_SUBR, bi_funcall},
    {"QUOTE", KIND_FSUBR, bi_quote},
    {"FUNCTION", KIND_FSUBR, bi_function},
    {"BACKQUOTE", KIND_FSUBR, bi_backquote},
    {"LAMBDA", KIND_FSUBR, bi_lambda},
    {"SET", KIND_SUBR, bi_set},
    {"SETQ", KIND_FSUBR, bi_setq},
    {"SETF", KIND_FSUBR, bi_setf},
    {"DEFUN", KIND_FSUBR, bi_defun},
    {"DEFMACRO", KIND_FSUBR, bi_defmacro},
};
