// EVAL, APPLY and FUNCALL: the ways a program hands a value to the
// evaluator or applies a function to a list it built itself.
#include "eval/args.h"
#include "builtins/eval_forms.h"
#include "eval/eval.h"

// (EVAL expr)
Node* bi_eval(Node* args) {
    Node* expr = fetch_arg(args);
    check_no_more_args(args);
    return eval_form(expr);
}

// A symbol given as the function stands for its value, looked up as any
// symbol is evaluated (an unbound one is a continuable error).
static Node* function_value(Node* fun) { return symbolp(fun) ? eval_form(fun) : fun; }

// (APPLY function list)
Node* bi_apply(Node* args) {
    Node* fun = fetch_arg(args);
    Node* list = fetch_arg_of_type(NodeType::CONS, args);
    check_no_more_args(args);
    // The argument list of this call stays registered by our caller, so
    // fun (when it is not replaced) and list remain reachable.
    return apply_function(function_value(fun), list);
}

// (FUNCALL function value...)
Node* bi_funcall(Node* args) {
    Node* fun = fetch_arg(args);
    return apply_function(function_value(fun), args);
}
