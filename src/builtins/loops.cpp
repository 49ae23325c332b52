// The loops DO, DO*, DOLIST and DOTIMES. Each runs its body as a tag body
// (so GO and RETURN work inside it) in one new frame that holds its
// variables, and drops the frame on its normal exit.
#include "eval/args.h"
#include "builtins/control.h"
#include "builtins/control_shared.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"

// Parallel stepping keeps every new value until all step forms have run.
// The first stepped variable's value waits in a registered variable and the
// others in a pending list of (variable . value) pairs, newest first; the
// pairs are assigned in list order and the first variable last, which is
// the order of one pending list holding them all. A loop that steps one
// variable thus allocates nothing per pass.
// The binding list and the variables are held while step forms run, which
// may cut them out of the program.
void do_step(Node* bindings, bool parallel) {
    Node *pending = nullptr, *value = nullptr, *first_value = nullptr;
    Node *rest = nullptr, *var = nullptr, *first_var = nullptr;
    ProtectMark m = protect_push(&pending, &value, &first_value, &rest, &var, &first_var);
    for (rest = bindings; consp(rest); rest = cdr(rest)) {
        Node* clause = car(rest);
        if (!consp(clause)) continue;
        var = fetch_arg_of_type(NodeType::SYMBOL, clause);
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

// DO and DO*: (bindings (test result...) statement-or-label...). Every
// part of the form is held for the whole loop.
static Node* do_form(Node* args, bool sequential) {
    Node *bindings = nullptr, *body = nullptr, *test = nullptr, *results = nullptr;
    Node* frame = nullptr;
    ProtectMark m = protect_push(&bindings, &body, &test, &results, &frame);
    bindings = fetch_arg_of_type(NodeType::CONS, args);
    body = args;
    frame = bind_new_frame(bindings, sequential);
    Node* end_clause = fetch_arg_of_type(NodeType::CONS, body);
    test = fetch_arg(end_clause);
    results = end_clause;
    Node* result = nullptr;
    for (;;) {
        if (eval_form(test) != nullptr) {
            result = nullptr;
            for (; consp(results); results = cdr(results)) result = eval_form(car(results));
            break;
        }
        if (run_tag_body(body, &result)) break;
        do_step(bindings, !sequential);
    }
    current_env = cdr(frame);
    protect_restore(m);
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

// The parts of a DOLIST or DOTIMES form, held for the whole loop: the
// forms it runs may cut them out of the program, or the frame out of
// current_env.
struct LoopParts {
    Node* clause;  // what follows the variable in (var form [result-form])
    Node* var;
    Node* result_form;
    Node* body;
    Node* frame;
};

static ProtectMark protect_loop_parts(LoopParts* p, Node* args) {
    ProtectMark m = protect_push(&p->clause, &p->var, &p->result_form, &p->body, &p->frame);
    p->clause = fetch_arg_of_type(NodeType::CONS, args);
    p->body = args;
    p->var = fetch_arg_of_type(NodeType::SYMBOL, p->clause);
    return m;
}

// (DOLIST (var list-form [result-form]) body...)
Node* bi_dolist(Node* args) {
    LoopParts p;
    ProtectMark m = protect_loop_parts(&p, args);
    Node* list = nullptr;
    protect_push(&list);
    list = fetch_evaluated_arg_of_type(NodeType::CONS, p.clause);
    p.result_form = p.clause != nullptr ? fetch_arg(p.clause) : nullptr;
    p.frame = open_variable_frame(p.var);
    Node* result;
    bool returned = false;
    for (; consp(list); list = cdr(list)) {
        symbol_assign(p.var, car(list));
        if ((returned = run_tag_body(p.body, &result))) break;
    }
    if (!returned) result = loop_result(p.var, nullptr, p.result_form);
    current_env = cdr(p.frame);
    protect_restore(m);
    return result;
}

// (DOTIMES (var count-form [result-form]) body...)
Node* bi_dotimes(Node* args) {
    LoopParts p;
    ProtectMark m = protect_loop_parts(&p, args);
    std::int16_t count = fixnum_int16(fetch_evaluated_arg_of_type(NodeType::FIXNUM, p.clause));
    p.result_form = p.clause != nullptr ? fetch_arg(p.clause) : nullptr;
    p.frame = open_variable_frame(p.var);
    Node* result;
    bool returned = false;
    for (int i = 0; i < count; ++i) {
        symbol_assign(p.var, make_fixnum(i));
        if ((returned = run_tag_body(p.body, &result))) break;
    }
    if (!returned) result = loop_result(p.var, make_fixnum(count), p.result_form);
    current_env = cdr(p.frame);
    protect_restore(m);
    return result;
}
