// SET and SETQ. SET changes the global value whatever bindings are in
// force; SETQ assigns as the evaluator does (instance variable, innermost
// lexical binding, global value), pair by pair.
#include "builtins/args.h"
#include "builtins/eval_forms.h"
#include "memory/symbols.h"

// (SET symbol value)
Node* bi_set(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    Node* value = fetch_arg(args);
    check_no_more_args(args);
    set_symbol_value(sym, value);
    return value;
}

// (SETQ symbol form ...)
Node* bi_setq(Node* args) {
    Node* value = nullptr;
    while (args != nullptr) {
        Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
        value = fetch_evaluated_arg(args);
        // Assignment allocates nothing, so the value needs no registration.
        symbol_assign(sym, value);
    }
    return value;
}
