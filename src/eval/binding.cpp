// Binding lists and LET / LET*. Each binding form makes one new frame in
// front of current_env and drops it again on its normal exit; a non-local
// exit restores the environment through its target context.
#include "builtins/args.h"
#include "eval/control.h"
#include "eval/control_shared.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "eval/protect.h"
#include "memory/collector.h"

void bind_list(Node* bindings, Node* frame) {
    Node* value = nullptr;
    ProtectMark m = protect_push(&value);
    for (; consp(bindings); bindings = cdr(bindings)) {
        Node* clause = car(bindings);
        if (symbolp(clause)) {
            env_bind(clause, nullptr, frame);
        } else if (consp(clause)) {
            Node* sym = fetch_arg_of_type(NodeType::SYMBOL, clause);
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
    return frame;  // current_env now, and so a root
}

// (LET bindings body...)
Node* bi_let(Node* args) {
    Node* frame = bind_new_frame(fetch_arg_of_type(NodeType::CONS, args), false);
    Node* value = eval_sequence(args);
    current_env = cdr(frame);
    return value;
}

// (LET* bindings body...)
Node* bi_let_star(Node* args) {
    Node* frame = bind_new_frame(fetch_arg_of_type(NodeType::CONS, args), true);
    Node* value = eval_sequence(args);
    current_env = cdr(frame);
    return value;
}
