// CATCH and THROW. A CATCH runs its body inside a THROW context whose value
// is the evaluated tag; a THROW goes to the innermost CATCH of the same
// node (EQ).
#include "eval/args.h"
#include "eval/context.h"
#include "builtins/control.h"
#include "builtins/control_shared.h"
#include "memory/protect.h"

// (CATCH tag-form body...)
Node* bi_catch(Node* args) {
    // The tag is the context's value, kept alive here; the body is held
    // while the tag form runs.
    Node *tag = nullptr, *body = nullptr;
    ProtectMark m = protect_push(&tag, &body);
    body = args;
    tag = fetch_evaluated_arg(body);
    Node* result = nullptr;
    Context ctx;
    context_begin(&ctx, CTX_THROW, tag);
    int code = context_run(&ctx, [&] { result = eval_sequence(body); });
    context_end(&ctx);
    if (code == CTX_THROW) result = jump_take();
    protect_restore(m);
    return result;
}

// (THROW tag [value])
Node* bi_throw(Node* args) {
    Node* tag = fetch_arg(args);
    Node* value = args != nullptr ? fetch_arg(args) : nullptr;
    check_no_more_args(args);
    jump_throw(tag, value);
}
