// Helpers for the built-ins that take a :TEST or :TEST-NOT pair.
#pragma once
#include "builtins/args.h"
#include "eval/protect.h"

// Registers the selection's function: when it was given as a symbol it is
// that symbol's value, which the test itself may reassign between calls.
inline ProtectMark protect_test_function(TestSelection* sel) { return protect_hold(&sel->function); }

// True when the test applied to (a b) gives the outcome the selection expects.
inline bool test_matches(Node* a, Node* b, const TestSelection& sel) {
    return apply_test(a, b, sel.function) == sel.expected;
}
