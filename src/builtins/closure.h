// Closures: a cons of a lambda or macro expression and the environment in
// force when it was made. LAMBDA, FUNCTION, DEFUN and DEFMACRO make them.
#pragma once
#include "memory/node.h"

// Builds (head formals . body) and the closure of it with current_env:
// three new conses, (formals . body) first, then the expression, then the
// closure. formals and body are shared with the caller's list.
Node* make_closure(Node* head, Node* formals, Node* body);
