// The context chain and the jumps that search it.
#include "eval/context.h"
#include <cstdio>
#include <cstdlib>
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/collector.h"
#include "memory/symbols.h"

// Links active contexts from innermost to outermost and unwinds to one of them. An owner calls
// context_begin, then context_run, then context_end; a jump function walks the chain for the first
// context that fits and hands it to context_jump. That restores the saved state, leaves the
// carried value in jump_value and resumes inside context_run_raw, which returns the jump's code.
Context* context_chain = nullptr;
Node* jump_value = nullptr;

void context_begin(Context* ctx, std::uint16_t kinds, Node* value) {
    ctx->kinds = kinds;
    ctx->value = value;
    ctx->saved_protect_top = protect_top;
    ctx->saved_env = current_env;
    ctx->saved_trace_index = trace_index;
    ctx->saved_walk_height = walk_mark();
    ctx->armed = false;
    ctx->next = context_chain;
    context_chain = ctx;
}

// Contexts end in the reverse order of their beginning, since this unlinks everything down to ctx.
void context_end(Context* ctx) { context_chain = ctx->next; }

int context_run_raw(Context* ctx, void (*body)(void*), void* data) {
#ifdef MORVA_BUILTIN_JUMP
    int code = __builtin_setjmp(ctx->jump_state) == 0 ? 0 : ctx->jump_code;
#else
    int code = setjmp(ctx->jump_state);
#endif
    // Reached a second time when a jump comes back; the nonzero code then skips the body.
    ctx->armed = true;
    if (code == 0) body(data);
    ctx->armed = false;
    return code;
}

void context_jump(Context* target, int code, Node* value) {
    if (!target->armed) {
        std::fputs("internal error: jump to a context that is not armed\n", stderr);
        std::abort();
    }
    // Inner contexts fall off the chain, but the target stays on it, so a tag body can run it
    // again after a GO.
    context_chain = target;
    protect_top = target->saved_protect_top;
    current_env = target->saved_env;
    trace_index = target->saved_trace_index;
    walk_restore(target->saved_walk_height);
    jump_value = value;
#ifdef MORVA_BUILTIN_JUMP
    // The builtin jump can only deliver 1, so the real code travels in the context.
    target->jump_code = code;
    __builtin_longjmp(target->jump_state, 1);
#else
    std::longjmp(target->jump_state, code);
#endif
}

void jump_go(Node* label) {
    for (Context* c = context_chain; c != nullptr; c = c->next) {
        if ((c->kinds & CTX_GO) == 0) continue;
        // Passes the tail from the label on: GO B in (A (F) B (G)) carries (B (G)).
        for (Node* p = c->value; consp(p); p = cdr(p))
            if (car(p) == label) context_jump(c, CTX_GO, p);
    }
    error_fail("no target for GO");
}

void jump_return(Node* value) {
    for (Context* c = context_chain; c != nullptr; c = c->next)
        if ((c->kinds & CTX_RETURN) != 0) context_jump(c, CTX_RETURN, value);
    error_fail("no target for RETURN");
}

void jump_throw(Node* tag, Node* value) {
    for (Context* c = context_chain; c != nullptr; c = c->next)
        if ((c->kinds & CTX_THROW) != 0 && c->value == tag) context_jump(c, CTX_THROW, value);
    error_fail("no target for THROW");
}

void jump_error_target(const char* message, Node* value) {
    for (Context* c = context_chain; c != nullptr; c = c->next) {
        if ((c->kinds & CTX_ERROR) == 0) continue;
        // The context's value is its print flag; a null message, as after a break loop, prints
        // nothing.
        if (c->value != nullptr && message != nullptr) print_error("error", nullptr, message, value);
        context_jump(c, CTX_ERROR, nullptr);
    }
    error_fail("no target for error");
}

[[noreturn]] static void jump_kind(std::uint16_t kind, const char* missing) {
    for (Context* c = context_chain; c != nullptr; c = c->next)
        if ((c->kinds & kind) != 0) context_jump(c, kind, nullptr);
    // Unlike error_fail, this goes to the error target without trying a break loop.
    error_signal(missing);
}

void jump_top_level() { jump_kind(CTX_TOPLEVEL, "no top level"); }
void jump_clean_up() { jump_kind(CTX_CLEANUP, "not in a break loop"); }
void jump_continue() { jump_kind(CTX_CONTINUE, "not in a break loop"); }
