// Symbols, property lists, HASH, arrays and strings.
#pragma once
#include "builtins/library.h"
#include "memory/node.h"

// Declares built-in functions and pairs each with its Lisp name in a constant table. Every entry
// is a KIND_SUBR, so eval_call evaluates the arguments first and the function receives them as a
// fresh list, never as unevaluated forms. A new built-in needs both a declaration and a table
// entry: with the declaration alone it compiles, but this table gives it no Lisp name.
Node* bi_gensym(Node* args);
Node* bi_make_symbol(Node* args);
Node* bi_intern(Node* args);
Node* bi_symbol_name(Node* args);
Node* bi_symbol_value(Node* args);
Node* bi_symbol_plist(Node* args);
Node* bi_get(Node* args);
Node* bi_putprop(Node* args);
Node* bi_remprop(Node* args);
Node* bi_hash(Node* args);
Node* bi_make_array(Node* args);
Node* bi_aref(Node* args);
Node* bi_strcat(Node* args);
Node* bi_substr(Node* args);
Node* bi_string(Node* args);
Node* bi_char(Node* args);

// The symbol, property list, string and array library.
inline constexpr BuiltinEntry symbol_string_library[] = {
    {"GENSYM", KIND_SUBR, bi_gensym},
    {"MAKE-SYMBOL", KIND_SUBR, bi_make_symbol},
    {"INTERN", KIND_SUBR, bi_intern},
    {"SYMBOL-NAME", KIND_SUBR, bi_symbol_name},
    {"SYMBOL-VALUE", KIND_SUBR, bi_symbol_value},
    {"SYMBOL-PLIST", KIND_SUBR, bi_symbol_plist},
    {"GET", KIND_SUBR, bi_get},
    {"PUTPROP", KIND_SUBR, bi_putprop},
    {"REMPROP", KIND_SUBR, bi_remprop},
    {"HASH", KIND_SUBR, bi_hash},
    {"MAKE-ARRAY", KIND_SUBR, bi_make_array},
    {"AREF", KIND_SUBR, bi_aref},
    {"STRCAT", KIND_SUBR, bi_strcat},
    {"SUBSTR", KIND_SUBR, bi_substr},
    {"STRING", KIND_SUBR, bi_string},
    {"CHAR", KIND_SUBR, bi_char},
};
