// The printer: the printed forms of every value, escaped or plain.
#pragma once
#include "memory/node.h"

// Cars and array elements nested deeper than this print as "...": the walk
// into them recurses, and this keeps it far inside the interpreter's stack.
inline constexpr int PRINT_DEPTH_LIMIT = 100000;

void print_expr(Node* stream, Node* value, bool escape);
void std_print(Node* value);
// Formats a FLONUM's value as the printer writes it ("%g"); buf holds 32.
void format_flonum(char* buf, double v);
