// The printer: the printed forms of every value, escaped or plain.
#pragma once
#include "memory/node.h"

void print_expr(Node* stream, Node* value, bool escape);
void std_print(Node* value);
// Formats a FLONUM's value as the printer writes it ("%g"); buf holds 32.
void format_flonum(char* buf, double v);
