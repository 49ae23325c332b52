// Evaluation, quoting, assignment and definition forms.
#pragma once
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
