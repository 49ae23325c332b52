// The evaluator proper: eval_form, calls and application.
//
// A SUBR gets a fresh list of its evaluated arguments; an FSUBR gets the
// form's own argument list and evaluates in current_env. Lambda expressions
// and closures run in a new frame in front of their environment; a macro's
// expansion is evaluated in the caller's environment.
#include "eval/eval.h"
#include <cstdio>
#include <cstdlib>
#include "eval/context.h"
#include "memory/env_census.h"
#include "eval/errors.h"
#include "memory/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "memory/globals.h"

static Node* default_trace[TRACE_SIZE];
Node** trace_stack = default_trace;
std::int32_t trace_size = TRACE_SIZE;
std::int32_t trace_index = -1;
std::int16_t poll_counter = 0;
static void no_poll() {}
void (*break_key_poll)() = no_poll;

static SendHook send_message_hook = nullptr;
void set_send_hook(SendHook hook) { send_message_hook = hook; }

#ifndef MORVA_REFERENCE
static bool hook_mode = false;
static std::int16_t hook_count = 0;
#endif

void eval_init() {
    mem.total_bytes += static_cast<std::int64_t>(trace_size) * static_cast<std::int64_t>(sizeof(Node*));
    poll_counter = 0;
    trace_index = -1;
    break_level = 0;
    jump_value = nullptr;
    collector_add_root(&jump_value);
#ifndef MORVA_REFERENCE
    watched_symbol = nullptr;  // until eval_watch_hook
    hook_mode = false;
    hook_count = 0;
#endif
}

bool trace_set_size(long entries) {
    if (entries <= TRACE_SIZE) return true;
    auto* storage = static_cast<Node**>(std::calloc(static_cast<std::size_t>(entries), sizeof(Node*)));
    if (storage == nullptr) return false;
    trace_stack = storage;
    trace_size = static_cast<std::int32_t>(entries);
    return true;
}

Node* current_form() {
    return (trace_index >= 0 && trace_index < trace_size) ? trace_stack[trace_index]
                                                          : unbound_symbol;
}

// Calls the hook function with the expression and the environment, both
// hooks cleared while it runs.
[[gnu::noinline]] static Node* call_eval_hook(Node* expr) {
    Node *args = nullptr, *hook = nullptr, *apply_hook = nullptr;
    ProtectMark m = protect_push(&args, &hook, &apply_hook);
    args = make_cons_car(current_env);
    args = make_cons(expr, args);
    hook = symbol_value(s_evalhook);
    apply_hook = symbol_value(s_applyhook);
    set_symbol_value(s_evalhook, nullptr);
    set_symbol_value(s_applyhook, nullptr);
    Node* value = apply_function(hook, args);
    set_symbol_value(s_evalhook, hook);
    set_symbol_value(s_applyhook, apply_hook);
    protect_restore(m);
    return value;
}

#ifndef MORVA_REFERENCE
// A symbol's value when its lookup can neither fail nor ask the object
// system: nothing then reads the trace entry it would have had (only errors
// and backtraces read the stack, and only up to its top), so it gets none.
[[gnu::always_inline]] static inline bool quiet_symbol_value(Node* sym, Node** value) {
    if (object_step_applies()) return false;
    Node* binding = find_binding(sym);
    Node* v = binding != nullptr ? cdr(binding) : symbol_value(sym);
    if (v == unbound_symbol) [[unlikely]]
        return false;
    *value = v;
    return true;
}
#endif

#ifndef MORVA_REFERENCE
// The hook test rides on the poll: while *EVALHOOK* has a global value,
// poll_counter is held at 0, so that every evaluation takes the slow path,
// and the count of evaluations until the next poll is kept in hook_count.
// set_symbol_value tells us of every change of *EVALHOOK* (note_hook).
static void note_hook() {
    bool hooked = symbol_value(s_evalhook) != nullptr;
    if (hooked && !hook_mode) {
        hook_count = poll_counter;
        poll_counter = 0;
    } else if (!hooked && hook_mode) {
        poll_counter = hook_count;
    }
    hook_mode = hooked;
}

void eval_watch_hook() {
    watched_symbol_changed = note_hook;
    watched_symbol = s_evalhook;
    note_hook();
}

// The poll, when one is due, then the hook test: true when the hook takes
// the evaluation.
[[gnu::noinline]] static bool poll_and_hook_test() {
    if (hook_mode) {
        poll_counter = 0;
        if (--hook_count <= 0) {
            hook_count = POLL_INTERVAL;
            break_key_poll();
        }
    } else {
        poll_counter = POLL_INTERVAL;
        break_key_poll();
    }
    return hook_mode;  // the poll may have entered a break loop that set it
}
#else
void eval_watch_hook() {}
#endif

// The body of eval_form, inlined where the evaluator itself evaluates the
// parts of a call (the function position and each argument).
[[gnu::always_inline]] static inline Node* eval_form_inline(Node* expr) {
#ifndef MORVA_REFERENCE
    if (--poll_counter <= 0) [[unlikely]] {
        if (poll_and_hook_test()) return call_eval_hook(expr);
    }
#else
    if (--poll_counter <= 0) {
        poll_counter = POLL_INTERVAL;
        break_key_poll();
    }
    if (symbol_value(s_evalhook) != nullptr) return call_eval_hook(expr);
#endif
#ifndef MORVA_REFERENCE
    // A number, a string or NIL is its own value: nothing can happen while it
    // is evaluated, so it is not recorded on the trace stack.
    if (expr == nullptr || static_cast<unsigned>(expr->type) -
                                   static_cast<unsigned>(NodeType::CONS) > 1u)
        return expr;  // neither CONS nor SYMBOL (they are adjacent tags)
    if (expr->type == NodeType::SYMBOL) {
        Node* value;
        if (quiet_symbol_value(expr, &value)) return value;
    }
#endif
    ++trace_index;
    if (static_cast<std::uint32_t>(trace_index) < static_cast<std::uint32_t>(trace_size))
        trace_stack[trace_index] = expr;
    Node* value;
#ifdef MORVA_REFERENCE
    if (consp(expr))
        value = eval_call(expr);
    else if (symbolp(expr))
        value = symbol_eval_value(expr);
    else
        value = expr;
#else
    if (expr->type == NodeType::CONS) {
        value = eval_call(expr);
    } else {
        value = symbol_lookup(expr);
        if (value == unbound_symbol) [[unlikely]]
            value = symbol_eval_value(expr);
    }
#endif
    --trace_index;
    return value;
}

Node* eval_form(Node* expr) { return eval_form_inline(expr); }

// How the evaluator evaluates the parts of a call: eval_form, inlined but
// in the reference build.
static inline Node* eval_part(Node* expr) {
#ifdef MORVA_REFERENCE
    return eval_form(expr);
#else
    return eval_form_inline(expr);
#endif
}

// A cons made without the call of make_cons: the same cell from the same
// free list, for the lists the evaluator builds on every call.
// The reference build calls make_cons.
[[gnu::always_inline]] static inline Node* new_cons(Node* a, Node* d) {
#ifdef MORVA_REFERENCE
    return make_cons(a, d);
#else
    Node* n = new_node(NodeType::CONS);
    n->left.node = a;
    n->right.node = d;
    return n;
#endif
}

Node* eval_no_hook(Node* expr) {
    if (consp(expr)) return eval_call(expr);
    if (symbolp(expr)) return symbol_eval_value(expr);
    return expr;
}

#ifdef MORVA_GC_STRESS
// Every built-in must leave the protect stack as it found it.
static void check_protect_balance(ProtectMark expected, Node* fun) {
    if (protect_top != expected) {
        std::fprintf(stderr, "internal error: protect stack unbalanced by a built-in (%p)\n",
                     reinterpret_cast<void*>(subr_entry(fun)));
        std::abort();
    }
}
#define CHECK_BALANCE(mark, fun) check_protect_balance(mark, fun)
#else
#define CHECK_BALANCE(mark, fun) ((void)0)
#endif

// A closure (a cons whose car is a cons) is unwrapped into its lambda or
// macro expression and its environment.
static Node* unwrap_closure(Node* fun, Node** env) {
    if (consp(car(fun))) {
        census_check_closure(fun);
        *env = cdr(fun);
        return car(fun);
    }
    *env = current_env;
    return fun;
}

// eval_arg_list, inlined into the calls of built-ins and lambdas (see
// arg_list below).
[[gnu::always_inline]] static inline Node* arg_list_inline(Node* list) {
    Node *rest, *result;  // set to NIL by their registration
    ProtectMark m = protect_push(&rest, &result);
    rest = list;
    Node** tail = &result;  // where the next cell is linked: result, then a cdr
    while (rest != nullptr) {
        if (!consp(rest)) error_fail("bad argument list");
        Node* cell = new_cons(nullptr, nullptr);
        *tail = cell;
        tail = &cell->right.node;
        set_car(cell, eval_part(car(rest)));
        rest = cdr(rest);
    }
    protect_restore(m);
    return result;
}

// How eval_call builds an argument list: inline in the optimised builds.
// The reference build calls eval_arg_list, and so does a build without
// optimisation (the sanitizer build), where every inlined copy would take
// frame space of its own and each level of a deep recursion would need
// more machine stack.
[[gnu::always_inline]] static inline Node* arg_list(Node* list) {
#if defined(MORVA_REFERENCE) || !defined(__OPTIMIZE__)
    return eval_arg_list(list);
#else
    return arg_list_inline(list);
#endif
}

Node* eval_call(Node* form) {
    Node *fun, *args;  // set to NIL by their registration
    ProtectMark m = protect_push(&fun, &args);
    args = cdr(form);
    fun = eval_part(car(form));
    Node* value = nullptr;
    if (fun == nullptr) error_fail("bad function");
    switch (fun->type) {
    case NodeType::SUBR: {
        args = arg_list(args);
        [[maybe_unused]] ProtectMark before = protect_top;
        value = subr_entry(fun)(args);
        CHECK_BALANCE(before, fun);
        break;
    }
    case NodeType::FSUBR: {
        [[maybe_unused]] ProtectMark before = protect_top;
        value = subr_entry(fun)(args);
        CHECK_BALANCE(before, fun);
        break;
    }
    case NodeType::CONS: {
        // `fun` keeps the closure, and so its environment, alive while the
        // arguments are evaluated.
        Node* env;
        Node* expr = unwrap_closure(fun, &env);
        if (car(expr) == s_lambda) {
            args = arg_list(args);
            value = apply_lambda(expr, args, env);
        } else if (car(expr) == s_macro) {
            args = apply_lambda(expr, args, env);
            value = eval_form(args);
        } else {
            error_fail("bad function type");
        }
        break;
    }
    case NodeType::OBJECT:
        if (send_message_hook == nullptr) error_fail("bad function");
        value = send_message_hook(fun, args);
        break;
    default:
        error_fail("bad function");
    }
    protect_restore(m);
    return value;
}

Node* eval_arg_list(Node* list) { return arg_list_inline(list); }

Node* apply_function(Node* fun, Node* args) {
    if (fun == nullptr) error_fail("bad function");
    if (fun->type == NodeType::SUBR) {
        [[maybe_unused]] ProtectMark before = protect_top;
        Node* value = subr_entry(fun)(args);
        CHECK_BALANCE(before, fun);
        return value;
    }
    if (fun->type == NodeType::CONS) {
        Node* env;
        Node* expr = unwrap_closure(fun, &env);
        if (car(expr) != s_lambda) error_fail("bad function type");
        return apply_lambda(expr, args, env);
    }
    error_fail("bad function");
}

Node* env_new_frame(Node* env) { return new_cons(nullptr, env); }

// env_bind, inlined into the binding of formals.
[[gnu::always_inline]] static inline void bind_in_frame(Node* sym, Node* value, Node* frame) {
    census_note_bound(sym);
    Node* binding;  // set to NIL by its registration
    ProtectMark m = protect_push(&binding);
    binding = new_cons(sym, value);
    set_car(frame, new_cons(binding, car(frame)));
    protect_restore(m);
}

void env_bind(Node* sym, Node* value, Node* frame) { bind_in_frame(sym, value, frame); }

static bool is_marker(Node* x) { return x == s_optional || x == s_rest || x == s_aux; }

// bind_formals, inlined into apply_lambda in the optimised builds.
[[gnu::always_inline]] static inline void bind_formals_inline(Node* formals, Node* actuals, Node* frame) {
    Node* f = formals;
    Node* a = actuals;
    while (consp(f) && !is_marker(car(f)) && consp(a)) {
        bind_in_frame(car(f), car(a), frame);
        f = cdr(f);
        a = cdr(a);
    }
    if (f == nullptr && a == nullptr) return;  // only required formals, all bound
    if (consp(f) && car(f) == s_optional) {
        f = cdr(f);
        while (consp(f) && !is_marker(car(f)) && consp(a)) {
            env_bind(car(f), car(a), frame);
            f = cdr(f);
            a = cdr(a);
        }
        while (consp(f) && !is_marker(car(f))) {
            env_bind(car(f), nullptr, frame);
            f = cdr(f);
        }
    }
    if (consp(f) && car(f) == s_rest) {
        f = cdr(f);
        if (!consp(f) || car(f) == nullptr || is_marker(car(f)))
            error_fail("symbol missing after &rest");
        env_bind(car(f), a, frame);
        f = cdr(f);
        a = nullptr;
    }
    if (consp(f) && car(f) == s_aux) {
        for (f = cdr(f); consp(f); f = cdr(f)) env_bind(car(f), nullptr, frame);
    }
    if (f != nullptr || a != nullptr) {
        if (f != nullptr) error_fail("too few arguments");
        error_fail("too many arguments");
    }
}

Node* apply_lambda(Node* fun, Node* args, Node* env) {
    Node *frame, *saved_env, *body;  // set to NIL by their registration
    ProtectMark m = protect_push(&frame, &saved_env, &body);
    body = cdr(fun);
    if (!consp(body)) error_fail("bad function definition");
    Node* formals = car(body);
    if (formals != nullptr && !consp(formals)) error_fail("bad formal argument list");
    frame = env_new_frame(env);
    saved_env = current_env;
#if defined(MORVA_REFERENCE) || !defined(__OPTIMIZE__)
    bind_formals(formals, args, frame);
#else
    bind_formals_inline(formals, args, frame);
#endif
    current_env = frame;
    Node* value = nullptr;
#ifdef MORVA_REFERENCE
    for (body = cdr(body); consp(body); body = cdr(body)) value = eval_form(car(body));
#else
    for (body = cdr(body); consp(body); body = cdr(body)) value = eval_form_inline(car(body));
#endif
    current_env = saved_env;
    protect_restore(m);
    return value;
}


void bind_formals(Node* formals, Node* actuals, Node* frame) { bind_formals_inline(formals, actuals, frame); }
