// The control special forms: conditionals, binding forms, tag bodies, loops, CATCH and THROW.
#pragma once
#include "memory/node.h"

Node* bi_cond(Node* args);
Node* bi_case(Node* args);
Node* bi_and(Node* args);
Node* bi_or(Node* args);
Node* bi_let(Node* args);
Node* bi_let_star(Node* args);
Node* bi_if(Node* args);
Node* bi_prog(Node* args);
Node* bi_prog_star(Node* args);
Node* bi_prog1(Node* args);
Node* bi_prog2(Node* args);
Node* bi_progn(Node* args);
Node* bi_go(Node* args);
Node* bi_return(Node* args);
Node* bi_do(Node* args);
Node* bi_do_star(Node* args);
Node* bi_dolist(Node* args);
Node* bi_dotimes(Node* args);
Node* bi_catch(Node* args);
Node* bi_throw(Node* args);
