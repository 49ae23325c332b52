// The loops DO, DO*, DOLIST and DOTIMES. Each runs its body as a tag body
// (so GO and RETURN work inside it) in one new frame that holds its
// variables, and drops the frame on its normal exit.
#include "builtins/args.h"
#include "eval/control.h"
#include "eval/control_shared.h"
#include "eval/eval.h"
#include "eval/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"

// Parallel stepping keeps every new value until all step forms have run.
// The first stepped variable's value waits in a registered variable and the
// others in a pending list of (variable . value) pairs, newest first; the
// pairs are assigned in list order and the first variable last, which is
// the order of one pending list holding them all. A loop that steps one
// variable thus allocates nothing per pass.
void do_step(Node* bindings, bool parallel) {
    Node *pending = nullptr, *value = nullptr, *first_value = nullptr;
    ProtectMark m = protect_push(&pending, &value, &first_value);
    Node* first_var = nullptr;  // a symbol of the binding list, alive with it
    for (; consp(bindings); bindings = cdr(bindings)) {
        Node* clause = car(bindings);
        if (!consp(clause)) continue;
        Node* var = fetch_arg_of_type(NodeType::SYMBOL, clause);
        if (consp(clause)) clause = cdr(clause);  // the initial form
        if (!consp(clause)) continue;         // no step form
        value = fetch_evaluated_arg(clause);
        if (!parallel) {
            symbol_assign(var, value);
        } else if (first_var == nullptr) {
            first_var = var;
            first_value = value;
        } else {
            value = make_cons(var, value);
            pending = make_cons(value, pending);
        }
    }
    for (; pending != nullptr; pending = cdr(pending)) symbol_assign(car(car(pending)), cdr(car(pending)));
    if (first_var != nullptr) symbol_assign(first_var, first_value);
    protect_restore(m);
}

// DO and DO*: (bindings (test result...) statement-or-label...).
static Node* do_form(Node* args, bool sequential) {
    Node* bindings = fetch_arg_of_type(NodeType::CONS, args);
    Node* frame = bind_new_frame(bindings, sequential);
    Node* end_clause = fetch_arg_of_type(NodeType::CONS, args);
    Node* test = fetch_arg(end_clause);
    Node* result = nullptr;
    for (;;) {
        if (eval_form(test) != nullptr) {
            result = nullptr;
            for (; consp(end_clause); end_clause = cdr(end_clause)) result = eval_form(car(end_clause));
            break;
        }
        if (run_tag_body(args, &result)) break;
        do_step(bindings, !sequential);
    }
    current_env = cdr(frame);
    return result;
}

// (DO bindings end-clause body...)
Node* bi_do(Node* args) { return do_form(args, false); }

// (DO* bindings end-clause body...)
Node* bi_do_star(Node* args) { return do_form(args, true); }

// DOLIST and DOTIMES run in a frame of their own holding their variable.
static Node* open_variable_frame(Node* var) {
    Node* frame = env_new_frame(current_env);
    current_env = frame;
    env_bind(var, nullptr, frame);
    return frame;
}

// A DOLIST or DOTIMES that ran to its end: the variable takes its final
// value and the result form is evaluated.
static Node* loop_result(Node* var, Node* final_value, Node* result_form) {
    symbol_assign(var, final_value);
    return eval_form(result_form);
}

// (DOLIST (var list-form [result-form]) body...)
Node* bi_dolist(Node* args) {
    Node* clause = fetch_arg_of_type(NodeType::CONS, args);
    Node* var = fetch_arg_of_type(NodeType::SYMBOL, clause);
    Node* list = nullptr;
    ProtectMark m = protect_push(&list);
    list = fetch_evaluated_arg_of_type(NodeType::CONS, clause);
    Node* result_form = clause != nullptr ? fetch_arg(clause) : nullptr;
    Node* frame = open_variable_frame(var);
    Node* result;
    bool returned = false;
    for (; consp(list); list = cdr(list)) {
        symbol_assign(var, car(list));
        if ((returned = run_tag_body(args, &result))) break;
    }
    if (!returned) result = loop_result(var, nullptr, result_form);
    current_env = cdr(frame);
    protect_restore(m);
    return result;
}

// (DOTIMES (var count-form [result-form]) body...)
Node* bi_dotimes(Node* args) {
    Node* clause = fetch_arg_of_type(NodeType::CONS, args);
    Node* var = fetch_arg_of_type(NodeType::SYMBOL, clause);
    std::int16_t count = fixnum_int16(fetch_evaluated_arg_of_type(NodeType::FIXNUM, clause));
    Node* result_form = clause != nullptr ? fetch_arg(clause) : nullptr;
    Node* frame = open_variable_frame(var);
    Node* result;
    bool returned = false;
    for (int i = 0; i < count; ++i) {
        symbol_assign(var, make_fixnum(i));
        if ((returned = run_tag_body(args, &result))) break;
    }
    if (!returned) result = loop_result(var, make_fixnum(count), result_form);
    current_env = cdr(frame);
    return result;
}
