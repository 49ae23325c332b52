// SET and SETQ. SET changes the global value whatever bindings are in
// force; SETQ assigns as the evaluator does (instance variable, innermost
// lexical binding, global value), pair by pair.
#include "eval/args.h"
#include "builtins/eval_forms.h"
#include "memory/protect.h"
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
// The rest of the pairs and the symbol are held while the value form runs,
// which may cut them out of the program. Assignment allocates nothing, so
// the value needs no registration.
Node* bi_setq(Node* args) {
    Node *rest = nullptr, *sym = nullptr;
    ProtectMark m = protect_push(&rest, &sym);
    rest = args;
    Node* value = nullptr;
    while (rest != nullptr) {
        sym = fetch_arg_of_type(NodeType::SYMBOL, rest);
        value = fetch_evaluated_arg(rest);
        symbol_assign(sym, value);
    }
    protect_restore(m);
    return value;
}
