// The pieces that the control forms share: evaluating a list of forms,
// binding lists (LET, PROG, DO), tag bodies (PROG, DO, DOLIST, DOTIMES) and
// the stepping of DO variables.
#pragma once
#include "memory/node.h"

// Evaluates the forms in order with fetch_evaluated_arg (so a dotted tail is
// "too few arguments") and returns the last value, NIL for none.
Node* eval_sequence(Node* forms);

// Binds every entry of the list in frame: a symbol to NIL, a list
// (symbol init ...) to the value of init evaluated in current_env as the
// caller has set it; anything else is "bad binding".
void bind_list(Node* bindings, Node* frame);

// Makes a new frame in front of current_env, binds the list in it
// (sequential: the frame is current while the initial forms run; parallel:
// they run in the outer environment) and leaves it current. Returns the
// frame; the caller keeps it registered (the program may change the
// environment so that it is no longer reachable from current_env) and drops
// it with current_env = cdr(frame).
Node* bind_new_frame(Node* bindings, bool sequential);

// Runs a tag body inside a GO/RETURN context. Returns true when the body
// was left by RETURN, with the returned value in *result; false when it ran
// off its end (*result is then NIL).
bool run_tag_body(Node* body, Node** result);

// Steps the variables of a DO binding list: in parallel (DO, every step
// form sees the previous iteration's values) or one by one (DO*).
void do_step(Node* bindings, bool parallel);
