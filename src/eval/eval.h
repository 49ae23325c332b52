// The evaluator: eval_form with its break-key poll, hook and trace stack;
// function calls of built-ins, lambda expressions, closures, macros and
// objects; lambda-list binding into environment frames.
#pragma once
#include <cstdint>
#include "memory/node.h"

inline constexpr int TRACE_SIZE = 500;  // forms recorded, unless --stack says more
inline constexpr int POLL_INTERVAL = 100;  // evaluations between break-key polls

// The trace stack: trace_stack[0 .. trace_size) records the forms under
// evaluation, outermost first; trace_index counts every level, recorded or
// not. It counts in 32 bits: the depth a large protect stack allows would
// run past a 16-bit count (at the default size it never comes near one).
extern Node** trace_stack;
extern std::int32_t trace_size;
extern std::int32_t trace_index;
// Gives the trace stack `entries` entries; only at start-up. False when the
// memory cannot be had.
bool trace_set_size(long entries);
extern std::int16_t poll_counter;
// Looks at the keyboard for the break keys, every POLL_INTERVAL
// evaluations. The console sits above the evaluator and sets it at
// start-up; until then nothing is polled.
extern void (*break_key_poll)();

void eval_init();
// Called once *EVALHOOK* exists: from then on the evaluator learns of every
// change of its global value instead of reading it at each evaluation.
void eval_watch_hook();
Node* eval_form(Node* expr);
Node* eval_no_hook(Node* expr);
Node* eval_call(Node* form);
Node* eval_arg_list(Node* args);
Node* apply_function(Node* fun, Node* args);
Node* apply_lambda(Node* fun, Node* args, Node* env);
void bind_formals(Node* formals, Node* actuals, Node* frame);
Node* env_new_frame(Node* env);
void env_bind(Node* sym, Node* value, Node* frame);
Node* current_form();

// The message send of the object system, called for an object in the
// function position with the unevaluated argument forms.
using SendHook = Node* (*)(Node* object, Node* args);
void set_send_hook(SendHook hook);
