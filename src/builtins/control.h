// The control special forms: conditionals, binding forms, tag bodies, loops, CATCH and THROW.
#pragma once
#include "builtins/library.h"
#include "memory/node.h"

// Pairs each control form's Lisp name with its handler through a table of rows. The handlers take
// unevaluated forms and decide what to evaluate, except RETURN and THROW, whose SUBR rows give
// them evaluated arguments.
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
// A count of 3 runs the body with 0, 1, 2, and the result form then sees 3; zero or less skips the
// body.
Node* bi_dotimes(Node* args);
Node* bi_catch(Node* args);
Node* bi_throw(Node* args);

// The control library: conditionals, binding forms, tag bodies, loops, CATCH and THROW.
inline constexpr BuiltinEntry control_library[] = {
    {"COND", KIND_FSUBR, bi_cond},
    {"CASE", KIND_FSUBR, bi_case},
    {"AND", KIND_FSUBR, bi_and},
    {"OR", KIND_FSUBR, bi_or},
    {"LET", KIND_FSUBR, bi_let},
    {"LET*", KIND_FSUBR, bi_let_star},
    {"IF", KIND_FSUBR, bi_if},
    {"PROG", KIND_FSUBR, bi_prog},
    {"PROG*", KIND_FSUBR, bi_prog_star},
    {"PROG1", KIND_FSUBR, bi_prog1},
    {"PROG2", KIND_FSUBR, bi_prog2},
    {"PROGN", KIND_FSUBR, bi_progn},
    {"GO", KIND_FSUBR, bi_go},
    {"RETURN", KIND_SUBR, bi_return},
    {"DO", KIND_FSUBR, bi_do},
    {"DO*", KIND_FSUBR, bi_do_star},
    {"DOLIST", KIND_FSUBR, bi_dolist},
    {"DOTIMES", KIND_FSUBR, bi_dotimes},
    {"CATCH", KIND_FSUBR, bi_catch},
    {"THROW", KIND_SUBR, bi_throw},
};
