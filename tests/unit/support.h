// Shared fixture: a fully initialised interpreter inside an error context,
// so that machinery can be exercised without the top level.
#pragma once
#include <gtest/gtest.h>
#include "eval/context.h"
#include "memory/collector.h"
#include "toplevel/builtins.h"

inline void ensure_interpreter() {
    static bool ready = false;
    if (ready) return;
    static Node marker{};
    static Context ctx;
    context_begin(&ctx, CTX_ERROR | CTX_TOPLEVEL, &marker);
    int code = context_run(&ctx, [] { initialize(); });
    ASSERT_EQ(code, 0) << "initialisation failed";
    context_end(&ctx);
    ready = true;
}

// Runs body inside an error context; returns the jump code (0 when normal).
template <class F>
int run_guarded(F&& body) {
    static Node marker{};
    Context ctx;
    context_begin(&ctx, CTX_ERROR | CTX_TOPLEVEL, &marker);
    int code = context_run(&ctx, body);
    context_end(&ctx);
    return code;
}
