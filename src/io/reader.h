// The reader, driven by the read table held in *READTABLE*.
#pragma once
#include "memory/node.h"

bool read_expr(Node* stream, Node** out, bool nested);
void read_table_init();
Node* read_table_entry(int c);
Node* parse_number(const char* token);  // NIL when the token is no number

// ---- the pieces the macro characters are built from ------------------------
// What one step of reading found: the end of input, nothing (white space, a
// comment, a macro that returned no list), or an expression.
enum class ReadOutcome { END, NOTHING, EXPR };

// One step of reading; *out, registered by the caller, gets the expression.
// The stream must stay reachable meanwhile (read_expr holds it).
ReadOutcome read_one(Node* stream, Node** out);
// A symbol or number token whose first character c was already taken.
Node* read_token(Node* stream, int c);
// The list (sym x), x the next expression; "unexpected EOF" at the end.
Node* read_quoted(Node* stream, Node* sym);
Node* read_list(Node* stream);    // after "("
Node* read_vector(Node* stream);  // after "#("
Node* read_hex(Node* stream);     // after "#x" or "#X"
Node* read_string(Node* stream);  // after the opening double quote: a STRING
// Drops one more character of the stream, then signals "unexpected EOF".
[[noreturn]] void eof_error(Node* stream);
// Signals the message with the character c, as a FIXNUM, as its value.
[[noreturn]] void read_error_char(const char* message, int c);
