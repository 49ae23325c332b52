// Property lists: GET, PUTPROP and REMPROP over the symbol table's property
// primitives. Properties are found by identity of the property symbol.
#include "eval/args.h"
#include "builtins/symbols_strings.h"
#include "memory/symbols.h"

// (GET symbol property)
Node* bi_get(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    Node* prop = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    return get_property(sym, prop);
}

// (PUTPROP symbol value property): note the order.
Node* bi_putprop(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    Node* value = fetch_arg(args);
    Node* prop = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    put_property(sym, value, prop);
    return value;
}

// (REMPROP symbol property)
Node* bi_remprop(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    Node* prop = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    remove_property(sym, prop);
    return nullptr;
}
