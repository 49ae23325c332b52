// The error and hook built-ins.
#pragma once
#include "builtins/library.h"
#include "io/break_loop.h"
#include "memory/node.h"

// Ties the error and hook names to their handlers; BAKTRACE's comes from the break loop's header.
Node* bi_error(Node* args);
Node* bi_cerror(Node* args);
Node* bi_break(Node* args);
Node* bi_clean_up(Node* args);
Node* bi_continue(Node* args);
// Success wraps the value in a one-element list, so a form yielding NIL gives (NIL), distinct from
// a caught error's NIL.
Node* bi_errset(Node* args);
Node* bi_evalhook(Node* args);

// The error library.
inline constexpr BuiltinEntry error_library[] = {
    {"ERROR", KIND_SUBR, bi_error},
    {"CERROR", KIND_SUBR, bi_cerror},
    {"BREAK", KIND_SUBR, bi_break},
    {"CLEAN-UP", KIND_SUBR, bi_clean_up},
    {"CONTINUE", KIND_SUBR, bi_continue},
    {"ERRSET", KIND_FSUBR, bi_errset},
    {"BAKTRACE", KIND_SUBR, bi_baktrace},
    {"EVALHOOK", KIND_SUBR, bi_evalhook},
};
