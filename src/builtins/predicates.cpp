// Type and equality predicates. Each returns the symbol T or NIL.
#include "eval/args.h"
#include "builtins/lists.h"
#include "memory/symbols.h"
#include "memory/globals.h"

static Node* truth(bool b) { return b ? s_true : nullptr; }

// Takes the one argument of a type predicate.
static Node* only_arg(Node* args) {
    Node* x = fetch_arg(args);
    check_no_more_args(args);
    return x;
}

// (ATOM x)
Node* bi_atom(Node* args) { return truth(!consp(only_arg(args))); }

// (SYMBOLP x): NIL is a symbol here, though it is no SYMBOL node.
Node* bi_symbolp(Node* args) {
    Node* x = only_arg(args);
    return truth(x == nullptr || symbolp(x));
}

// (NUMBERP x)
Node* bi_numberp(Node* args) {
    Node* x = only_arg(args);
    return truth(fixnump(x) || flonump(x));
}

// (BOUNDP symbol): looks at the global value only.
Node* bi_boundp(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    return truth(symbol_value(sym) != unbound_symbol);
}

// (NULL x) and (NOT x): one entry under both names.
Node* bi_null(Node* args) { return truth(only_arg(args) == nullptr); }

// (LISTP x)
Node* bi_listp(Node* args) {
    Node* x = only_arg(args);
    return truth(x == nullptr || consp(x));
}

// (CONSP x)
Node* bi_consp(Node* args) { return truth(consp(only_arg(args))); }

// EQ, EQL and EQUAL: two values and a relation.
static Node* compare_two_args(Node* args, bool (*relation)(Node*, Node*)) {
    Node* a = fetch_arg(args);
    Node* b = fetch_arg(args);
    check_no_more_args(args);
    return truth(relation(a, b));
}

// (EQ a b)
Node* bi_eq(Node* args) { return compare_two_args(args, nodes_eq); }

// (EQL a b)
Node* bi_eql(Node* args) { return compare_two_args(args, nodes_eql); }

// (EQUAL a b)
Node* bi_equal(Node* args) { return compare_two_args(args, nodes_equal); }
