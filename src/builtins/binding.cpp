// Binding lists and LET / LET*. Each binding form makes one new frame in
// front of current_env and drops it again on its normal exit; a non-local
// exit restores the environment through its target context.
#include "eval/args.h"
#include "builtins/control.h"
#include "builtins/control_shared.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"

// The list and the symbol are held while an initial form runs: it may cut
// them out of the program.
void bind_list(Node* bindings, Node* frame) {
    Node *value = nullptr, *rest = nullptr, *sym = nullptr;
    ProtectMark m = protect_push(&value, &rest, &sym);
    for (rest = bindings; consp(rest); rest = cdr(rest)) {
        Node* clause = car(rest);
        if (symbolp(clause)) {
            env_bind(clause, nullptr, frame);
        } else if (consp(clause)) {
            sym = fetch_arg_of_type(NodeType::SYMBOL, clause);
            value = fetch_evaluated_arg(clause);
            env_bind(sym, value, frame);
        } else {
            error_fail("bad binding");
        }
    }
    protect_restore(m);
}

Node* bind_new_frame(Node* bindings, bool sequential) {
    Node* frame = nullptr;
    ProtectMark m = protect_push(&frame);
    frame = env_new_frame(current_env);
    if (sequential) current_env = frame;
    bind_list(bindings, frame);
    if (!sequential) current_env = frame;
    protect_restore(m);
    return frame;  // current_env now; the caller registers it
}

// LET and LET*: the body is held while the bindings are made, the frame
// until it is dropped (a program that changes the environment in place can
// leave it out of current_env).
static Node* let_form(Node* args, bool sequential) {
    Node *body = nullptr, *frame = nullptr;
    ProtectMark m = protect_push(&body, &frame);
    Node* bindings = fetch_arg_of_type(NodeType::CONS, args);
    body = args;
    frame = bind_new_frame(bindings, sequential);
    Node* value = eval_sequence(body);
    current_env = cdr(frame);
    protect_restore(m);
    return value;
}

// (LET bindings body...)
Node* bi_let(Node* args) { return let_form(args, false); }

// (LET* bindings body...)
Node* bi_let_star(Node* args) { return let_form(args, true); }
