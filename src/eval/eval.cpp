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

void eval_init() {
    mem.total_bytes += static_cast<std::int64_t>(trace_size) * static_cast<std::int64_t>(sizeof(Node*));
    poll_counter = 0;
    trace_index = -1;
    break_level = 0;
    jump_value = nullptr;
    collector_add_root(&jump_value);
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

// The body of eval_form, inlined where the evaluator itself evaluates the
// parts of a call (the function position and each argument).
[[gnu::always_inline]] static inline Node* eval_form_inline(Node* expr) {
    if (--poll_counter <= 0) {
        poll_counter = POLL_INTERVAL;
        break_key_poll();
    }
    if (symbol_value(s_evalhook) != nullptr) return call_eval_hook(expr);
#ifndef MORVA_REFERENCE
    // A number, a string or NIL is its own value: nothing can happen while it
    // is evaluated, so it is not recorded on the trace stack.
    if (expr == nullptr || (expr->type != NodeType::CONS && expr->type != NodeType::SYMBOL))
        return expr;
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

Node* eval_call(Node* form) {
    Node *fun = nullptr, *args = nullptr;
    ProtectMark m = protect_push(&fun, &args);
    args = cdr(form);
    fun = eval_part(car(form));
    Node* value = nullptr;
    if (fun == nullptr) error_fail("bad function");
    switch (fun->type) {
    case NodeType::SUBR: {
        args = eval_arg_list(args);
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
            args = eval_arg_list(args);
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

Node* eval_arg_list(Node* list) {
    Node *rest = nullptr, *result = nullptr;
    ProtectMark m = protect_push(&rest, &result);
    rest = list;
    Node* last = nullptr;
    while (rest != nullptr) {
        if (!consp(rest)) error_fail("bad argument list");
        Node* cell = make_cons_car(nullptr);
        if (last == nullptr)
            result = cell;
        else
            set_cdr(last, cell);
        last = cell;
        set_car(cell, eval_part(car(rest)));
        rest = cdr(rest);
    }
    protect_restore(m);
    return result;
}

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

Node* env_new_frame(Node* env) { return make_cons_cdr(env); }

void env_bind(Node* sym, Node* value, Node* frame) {
    census_note_bound(sym);
    Node* binding = nullptr;
    ProtectMark m = protect_push(&binding);
    binding = make_cons(sym, value);
    set_car(frame, make_cons(binding, car(frame)));
    protect_restore(m);
}

Node* apply_lambda(Node* fun, Node* args, Node* env) {
    Node *frame = nullptr, *saved_env = nullptr, *body = nullptr;
    ProtectMark m = protect_push(&frame, &saved_env, &body);
    body = cdr(fun);
    if (!consp(body)) error_fail("bad function definition");
    Node* formals = car(body);
    if (formals != nullptr && !consp(formals)) error_fail("bad formal argument list");
    frame = env_new_frame(env);
    saved_env = current_env;
    bind_formals(formals, args, frame);
    current_env = frame;
    Node* value = nullptr;
    for (body = cdr(body); consp(body); body = cdr(body)) value = eval_form(car(body));
    current_env = saved_env;
    protect_restore(m);
    return value;
}

static bool is_marker(Node* x) { return x == s_optional || x == s_rest || x == s_aux; }

void bind_formals(Node* formals, Node* actuals, Node* frame) {
    Node* f = formals;
    Node* a = actuals;
    while (consp(f) && !is_marker(car(f)) && consp(a)) {
        env_bind(car(f), car(a), frame);
        f = cdr(f);
        a = cdr(a);
    }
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
