// What the memory layer asks of the layers above it. The collector and the
// symbol table signal errors, the collector prepares the console before a
// fatal line, prints MEM's lines and marks the trace stack's forms, but errors, streams and the console are
// built on top of memory: they fill in these hooks at start-up. Until then
// an error is written to standard error and the program ends.
#pragma once
#include "memory/node.h"

struct MemoryHooks {
    // An error that goes straight to the nearest error target; never returns.
    void (*signal)(const char* message);
    // An error the program cannot recover from; never returns.
    void (*fail)(const char* message);
    // A continuable error about `value`: returns when the program continues.
    void (*continuable)(const char* cont_message, const char* message, Node* value);
    // Readies the console for a fatal line on standard output.
    void (*prepare_fatal)();
    // Writes text to the standard output stream.
    void (*put_text)(const char* text);
    // Calls `mark` on the roots the layers above keep outside the heap (the
    // evaluator's trace stack); nothing in it may allocate or signal.
    void (*mark_more_roots)(void (*mark)(Node*));
};

extern MemoryHooks memory_hooks;

[[noreturn]] void memory_signal(const char* message);
[[noreturn]] void memory_fail(const char* message);
