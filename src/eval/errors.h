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

// Writes an error line (through error_hooks).
void print_error(const char* header, const char* cont_message, const char* message, Node* value);

// What errors need from the layers above: writing the error line and
// running a break loop (io/break_loop.h), set at start-up. Until then
// nothing is printed and no break loop runs.
struct ErrorHooks {
    void (*print_error)(const char* header, const char* cont_message, const char* message, Node* value);
    void (*break_loop)(const char* header, const char* cont_message, const char* message, Node* value,
                       bool continuable);
};
extern ErrorHooks error_hooks;
