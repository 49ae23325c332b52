// Errors and break loops. An error either enters a nested read-eval-print
// loop at the console (when *BREAKENABLE* is non-NIL) or goes straight to the
// nearest error target. Error lines go to the global *STANDARD-OUTPUT*.
#pragma once
#include <cstdint>
#include "memory/node.h"

extern std::int16_t break_level;

[[noreturn]] void error_fail(const char* message);
[[noreturn]] void error_raise(const char* message, Node* value);
void error_continuable(const char* cont_message, const char* message, Node* value);
[[noreturn]] void error_signal(const char* message);
void error_break(const char* message, Node* value);

void print_error(const char* header, const char* cont_message, const char* message, Node* value);
void break_loop(const char* header, const char* cont_message, const char* message, Node* value,
                bool continuable);
void print_backtrace(std::int16_t count);

Node* bi_baktrace(Node* args);  // (BAKTRACE [n])
