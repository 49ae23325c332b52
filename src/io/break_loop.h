// Error lines, break loops and backtraces (see eval/errors.h for the error
// functions, which reach these through error_hooks).
#pragma once
#include <cstdint>
#include "memory/node.h"

// Writes "header: message - value" (value left out when it is *UNBOUND*)
// and the "if continued:" line to the global *STANDARD-OUTPUT*.
void print_error_line(const char* header, const char* cont_message, const char* message, Node* value);
// Prints the error, then reads and evaluates at the console until CLEAN-UP
// (back to the nearest error target) or CONTINUE (returns, when continuable).
void break_loop(const char* header, const char* cont_message, const char* message, Node* value,
                bool continuable);
void print_backtrace(std::int16_t count);

Node* bi_baktrace(Node* args);  // (BAKTRACE [n])
