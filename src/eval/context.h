// Contexts: the places a non-local exit returns to (tag bodies, CATCH,
// error targets, break loops, the top level).
//
// A jump restores exactly four things from its target: protect_top,
// current_env, trace_index and the walk stack's height, as they were when
// the context was begun.
// Everything else (hooks, break level, global values, open files) stays as
// the abandoned code left it; the owners that care reset it themselves.
//
// Mechanism: setjmp/longjmp, confined to context_run. A longjmp abandons the
// frames between the jump and the arming point without running anything of
// theirs, so no function that can be jumped over may own an automatic object
// with a non-trivial destructor (std::string, std::vector, guards, ...).
// tests/lint/no_destructors.sh checks the interpreter's sources for them.
//
// The optimised build uses the compiler's own __builtin_setjmp and
// __builtin_longjmp: they keep only the frame, stack pointer and resume
// address (the arming function saves its callee-saved registers itself),
// and touch neither the signal mask nor the C library's jump checks, which
// the interpreter never needs (it installs no signal handlers that jump).
// The jump's code travels in the context. The reference build and the
// sanitizer build (whose run time must see every longjmp) use the C
// library's setjmp and longjmp, and so does WebAssembly, which has no
// builtin jump.
#pragma once
#include <csetjmp>
#include <cstdint>
#include "memory/node.h"
#include "memory/protect.h"
#include "memory/walk_stack.h"

inline constexpr std::uint16_t CTX_GO = 0x01;
inline constexpr std::uint16_t CTX_RETURN = 0x02;
inline constexpr std::uint16_t CTX_THROW = 0x04;
inline constexpr std::uint16_t CTX_ERROR = 0x08;
inline constexpr std::uint16_t CTX_CLEANUP = 0x10;
inline constexpr std::uint16_t CTX_CONTINUE = 0x20;
inline constexpr std::uint16_t CTX_TOPLEVEL = 0x40;

#if !defined(MORVA_REFERENCE) && !defined(__SANITIZE_ADDRESS__) && !defined(__EMSCRIPTEN__)
#define MORVA_BUILTIN_JUMP 1
#endif

struct Context {
    std::uint16_t kinds;
    Node* value;
#ifdef MORVA_BUILTIN_JUMP
    void* jump_state[5];  // frame, resume address, stack pointer (and room)
    int jump_code;        // the code of the jump that is coming back
#else
    std::jmp_buf jump_state;
#endif
    Context* next;
    ProtectMark saved_protect_top;
    Node* saved_env;
    std::int32_t saved_trace_index;
    WalkMark saved_walk_height;
    bool armed;  // true only while context_run is on the machine stack
};

extern Context* context_chain;
// The value the last jump carried to its target (a GO's place in the body,
// a RETURN's or a THROW's value). It is a root of the collector, and the
// target takes it with jump_take, which clears it, so that it keeps nothing
// alive once taken.
extern Node* jump_value;
inline Node* jump_take() {
    Node* v = jump_value;
    jump_value = nullptr;
    return v;
}

void context_begin(Context* ctx, std::uint16_t kinds, Node* value);
void context_end(Context* ctx);

// Arms the context and runs body(data). While a context is in the chain,
// everything its owner does that can jump (evaluate, allocate, read or write
// a stream, signal) must run inside context_run: once context_run has
// returned, the arming point is gone, so the owner ends the context before
// it does anything else that could jump. A jump to a context that is not
// armed is a fault of the interpreter and ends the program.
//
// Arms the context and runs body(data). Returns 0 when the body returned
// normally, else the code of the jump that came back to this context.
[[gnu::noinline]] int context_run_raw(Context* ctx, void (*body)(void*), void* data);

template <class F>
inline int context_run(Context* ctx, F&& body) {
    using Body = std::remove_reference_t<F>;
    return context_run_raw(ctx, [](void* p) { (*static_cast<Body*>(p))(); }, &body);
}

[[noreturn]] void context_jump(Context* target, int code, Node* value);
[[noreturn]] void jump_go(Node* label);
[[noreturn]] void jump_return(Node* value);
[[noreturn]] void jump_throw(Node* tag, Node* value);
[[noreturn]] void jump_error_target(const char* message, Node* value);
[[noreturn]] void jump_top_level();
[[noreturn]] void jump_clean_up();
[[noreturn]] void jump_continue();
