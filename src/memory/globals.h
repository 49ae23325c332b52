// The symbols the system itself refers to, interned at start-up.
#pragma once
#include "memory/node.h"

extern Node *s_true, *s_dot, *s_quote, *s_function, *s_backquote, *s_comma, *s_comma_at,
    *s_lambda, *s_macro, *s_eql, *s_car, *s_cdr, *s_nth, *s_get, *s_symbol_value,
    *s_symbol_plist, *s_aref, *s_readtable, *s_white_space, *s_constituent, *s_nmacro,
    *s_tmacro;
extern Node *s_test, *s_test_not, *s_optional, *s_rest, *s_aux, *s_standard_input,
    *s_standard_output, *s_evalhook, *s_applyhook, *s_tracenable, *s_tracelimit,
    *s_breakenable;
extern Node *k_subr, *k_fsubr, *k_cons, *k_symbol, *k_fixnum, *k_flonum, *k_string, *k_object,
    *k_file, *k_array;
extern Node* s_self;  // SELF, consulted by symbol lookup before any frame

// Interns the first group (before the read table exists).
void globals_init_first();
// Interns the second group and sets the special variables.
void globals_init_second();
