// The system's references to its own symbols, and the special variables.
#include "memory/globals.h"
#include <cstdio>
#include "memory/symbols.h"

// Start-up interns a fixed set of names and keeps each resulting symbol in a global pointer, so
// that other code can name a symbol without a lookup. The pointers are null, which is also NIL,
// until their group has been interned. Two functions fill them in order, and the second also gives
// the special variables their starting values, using T from the first.
Node *s_true, *s_dot, *s_quote, *s_function, *s_backquote, *s_comma, *s_comma_at, *s_lambda,
    *s_macro, *s_eql, *s_car, *s_cdr, *s_nth, *s_get, *s_symbol_value, *s_symbol_plist, *s_aref,
    *s_readtable, *s_white_space, *s_constituent, *s_nmacro, *s_tmacro;
Node *s_test, *s_test_not, *s_optional, *s_rest, *s_aux, *s_standard_input, *s_standard_output,
    *s_evalhook, *s_applyhook, *s_tracenable, *s_tracelimit, *s_breakenable;
// The node type table stores the addresses of these pointers, not their values, so it can be a
// compile-time constant although the keywords are interned only at run time.
Node *k_subr, *k_fsubr, *k_cons, *k_symbol, *k_fixnum, *k_flonum, *k_string, *k_object, *k_file,
    *k_array;
Node* s_self = nullptr;

void globals_init_first() {
    s_true = intern_static("T");
    // T is its own value, so evaluating it as a variable yields T again.
    set_symbol_value(s_true, s_true);
    s_dot = intern_static(".");
    s_quote = intern_static("QUOTE");
    s_function = intern_static("FUNCTION");
    s_backquote = intern_static("BACKQUOTE");
    s_comma = intern_static("COMMA");
    s_comma_at = intern_static("COMMA-AT");
    s_lambda = intern_static("LAMBDA");
    s_macro = intern_static("MACRO");
    s_eql = intern_static("EQL");
    s_car = intern_static("CAR");
    s_cdr = intern_static("CDR");
    s_nth = intern_static("NTH");
    s_get = intern_static("GET");
    s_symbol_value = intern_static("SYMBOL-VALUE");
    s_symbol_plist = intern_static("SYMBOL-PLIST");
    s_aref = intern_static("AREF");
    s_readtable = intern_static("*READTABLE*");
    s_white_space = intern_static(":WHITE-SPACE");
    s_constituent = intern_static(":CONSTITUENT");
    s_nmacro = intern_static(":NMACRO");
    s_tmacro = intern_static(":TMACRO");
}

// Has to run after globals_init_first: s_true is copied as a value here, and while it is still
// null *BREAKENABLE* would start as NIL.
void globals_init_second() {
    s_test = intern_static(":TEST");
    s_test_not = intern_static(":TEST-NOT");
    s_optional = intern_static("&OPTIONAL");
    s_rest = intern_static("&REST");
    s_aux = intern_static("&AUX");
    s_standard_input = intern_static("*STANDARD-INPUT*");
    // The file node gets no pointer of its own; the symbol's value is what refers to it.
    set_symbol_value(s_standard_input, make_file(stdin));
    s_standard_output = intern_static("*STANDARD-OUTPUT*");
    set_symbol_value(s_standard_output, make_file(stdout));
    s_evalhook = intern_static("*EVALHOOK*");
    set_symbol_value(s_evalhook, nullptr);
    s_applyhook = intern_static("*APPLYHOOK*");
    set_symbol_value(s_applyhook, nullptr);
    s_tracenable = intern_static("*TRACENABLE*");
    set_symbol_value(s_tracenable, nullptr);
    s_tracelimit = intern_static("*TRACELIMIT*");
    set_symbol_value(s_tracelimit, nullptr);
    s_breakenable = intern_static("*BREAKENABLE*");
    set_symbol_value(s_breakenable, s_true);
    // No pointer is kept for this symbol, so it can be reached only by its exact name, mixed case
    // included.
    set_symbol_value(intern_static("**Vellum-Mark**"), s_true);
    k_subr = intern_static(":SUBR");
    k_fsubr = intern_static(":FSUBR");
    k_cons = intern_static(":CONS");
    k_symbol = intern_static(":SYMBOL");
    k_fixnum = intern_static(":FIXNUM");
    k_flonum = intern_static(":FLONUM");
    k_string = intern_static(":STRING");
    k_object = intern_static(":OBJECT");
    k_file = intern_static(":FILE");
    k_array = intern_static(":ARRAY");
}
