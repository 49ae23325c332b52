// Errors: the error functions every part of the system calls. An error
// either enters a break loop (when *BREAKENABLE* is non-NIL) or goes
// straight to the nearest error target, which prints the line only if its
// print flag is non-NIL. Printing the line and running the break loop is the
// work of the reader and printer above the evaluator: they fill in
// error_hooks at start-up (io/break_loop.cpp).
#include "eval/errors.h"
#include "eval/context.h"
#include "eval/eval.h"
#include "memory/symbols.h"
#include "memory/globals.h"

namespace {
void no_print(const char*, const char*, const char*, Node*) {}
void no_break_loop(const char*, const char*, const char*, Node*, bool) {}
}  // namespace

ErrorHooks error_hooks = {no_print, no_break_loop};

std::int16_t break_level = 0;

// Before the special variables exist (early in initialisation) errors go
// straight to the initialisation context.
static bool break_enabled() { return s_breakenable != nullptr && symbol_value(s_breakenable) != nullptr; }

void error_fail(const char* message) { error_raise(message, current_form()); }

void error_raise(const char* message, Node* value) {
    if (!break_enabled()) jump_error_target(message, value);
    error_hooks.break_loop("error", nullptr, message, value, false);
    // A break loop for an error that cannot be continued never returns.
    jump_error_target(nullptr, nullptr);
}

void error_continuable(const char* cont_message, const char* message, Node* value) {
    if (!break_enabled()) jump_error_target(message, value);
    error_hooks.break_loop("error", cont_message, message, value, true);
}

void error_signal(const char* message) { jump_error_target(message, unbound_symbol); }

void error_break(const char* message, Node* value) {
    error_hooks.break_loop("break", nullptr, message, value, true);
}

void print_error(const char* header, const char* cont_message, const char* message, Node* value) {
    error_hooks.print_error(header, cont_message, message, value);
}
