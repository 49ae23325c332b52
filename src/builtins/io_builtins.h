// The input/output built-ins and the file loader.
#pragma once
#include "builtins/library.h"
#include "memory/node.h"

// Ties the input/output names to handlers that all receive evaluated arguments, and declares the
// file loader that LOAD calls once it has sorted out its flags.
Node* bi_read(Node* args);
Node* bi_print(Node* args);
Node* bi_prin1(Node* args);
Node* bi_princ(Node* args);
Node* bi_terpri(Node* args);
Node* bi_flatsize(Node* args);
Node* bi_flatc(Node* args);
Node* bi_openi(Node* args);
Node* bi_openo(Node* args);
// A node with a null file pointer is an error, and so is a failed write while closing.
Node* bi_close(Node* args);
Node* bi_read_char(Node* args);
Node* bi_peek_char(Node* args);
Node* bi_write_char(Node* args);
Node* bi_read_line(Node* args);
// Without flags, verbose is on and print off. A name such as "foo" is opened as "foo.lsp"; an
// error that ends the loading gives NIL.
Node* bi_load(Node* args);

// Loads a file of expressions; true when it was read to its end.
bool load_file(const char* name, bool verbose, bool print);

// The input/output library.
inline constexpr BuiltinEntry io_library[] = {
    {"READ", KIND_SUBR, bi_read},
    {"PRINT", KIND_SUBR, bi_print},
    {"PRIN1", KIND_SUBR, bi_prin1},
    {"PRINC", KIND_SUBR, bi_princ},
    {"TERPRI", KIND_SUBR, bi_terpri},
    {"FLATSIZE", KIND_SUBR, bi_flatsize},
    {"FLATC", KIND_SUBR, bi_flatc},
    {"OPENI", KIND_SUBR, bi_openi},
    {"OPENO", KIND_SUBR, bi_openo},
    {"CLOSE", KIND_SUBR, bi_close},
    {"READ-CHAR", KIND_SUBR, bi_read_char},
    {"PEEK-CHAR", KIND_SUBR, bi_peek_char},
    {"WRITE-CHAR", KIND_SUBR, bi_write_char},
    {"READ-LINE", KIND_SUBR, bi_read_line},
    {"LOAD", KIND_SUBR, bi_load},
};
