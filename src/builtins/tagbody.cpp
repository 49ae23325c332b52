// Tag bodies and PROG / PROG*, with their exits GO and RETURN.
//
// A tag body runs inside a context of kinds GO and RETURN whose value is
// the body itself, where jump_go looks for labels. A GO to this body comes
// back with the tail that starts at the label; the body re-arms its context
// and goes on from there. Leaving a loop body by GO on every pass therefore
// costs one jump and one arming (see context.h for the mechanism).
#include "eval/args.h"
#include "eval/context.h"
#include "builtins/control.h"
#include "builtins/control_shared.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"

// A body of labels only (or none) runs nothing that could jump to it, so
// it needs no context (the reference build arms one all the same).
static bool has_statements(Node* body) {
#ifdef MORVA_REFERENCE
    (void)body;
    return true;
#else
    Node* p = body;
    while (consp(p) && !consp(car(p))) p = cdr(p);
    return consp(p);
#endif
}

bool run_tag_body(Node* body, Node** result) {
    if (!has_statements(body)) {
        *result = nullptr;
        return false;
    }
    // The body is the context's value, where GO looks for labels: it is
    // held in case a statement cuts it out of the program.
    Node *stmt = nullptr, *held_body = nullptr;
    ProtectMark m = protect_push(&stmt, &held_body);
    stmt = body;
    held_body = body;
    Context ctx;
    context_begin(&ctx, CTX_GO | CTX_RETURN, body);
    int code;
    for (;;) {
        code = context_run(&ctx, [&] {
            // Conses are statements; anything else is a label and is skipped.
            for (; consp(stmt); stmt = cdr(stmt))
                if (consp(car(stmt))) eval_form(car(stmt));
        });
        if (code != CTX_GO) break;
        stmt = jump_take();
    }
    context_end(&ctx);
    protect_restore(m);
    if (code == CTX_RETURN) {
        *result = jump_take();
        return true;
    }
    *result = nullptr;
    return false;
}

// PROG and PROG*: a binding form around a tag body.
static Node* prog_form(Node* args, bool sequential) {
    // The body is held while the bindings are made, the frame until it is
    // dropped.
    Node *body = nullptr, *frame = nullptr;
    ProtectMark m = protect_push(&body, &frame);
    Node* bindings = fetch_arg_of_type(NodeType::CONS, args);
    body = args;
    frame = bind_new_frame(bindings, sequential);
    Node* result;
    run_tag_body(body, &result);
    current_env = cdr(frame);
    protect_restore(m);
    return result;
}

// (PROG bindings statement-or-label...)
Node* bi_prog(Node* args) { return prog_form(args, false); }

// (PROG* bindings statement-or-label...)
Node* bi_prog_star(Node* args) { return prog_form(args, true); }

// (GO label)
Node* bi_go(Node* args) {
    Node* label = fetch_arg(args);
    check_no_more_args(args);
    jump_go(label);
}

// (RETURN [value])
Node* bi_return(Node* args) {
    Node* value = args != nullptr ? fetch_arg(args) : nullptr;
    check_no_more_args(args);
    jump_return(value);
}
