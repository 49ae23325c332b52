// Symbols and their property lists: GENSYM, MAKE-SYMBOL, INTERN,
// SYMBOL-NAME, SYMBOL-VALUE, SYMBOL-PLIST, GET, PUTPROP and REMPROP. Names
// are copied, never shared with the argument string; SYMBOL-NAME hands out
// the symbol's own print name. Properties are found by identity of the
// property symbol, over the symbol table's property primitives.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include "builtins/symbols_strings.h"
#include "eval/args.h"
#include "eval/errors.h"
#include "memory/symbols.h"

namespace {

// The generated-symbol state, kept for the whole run. A prefix string longer
// than GENSYM_PREFIX_MAX characters is cut to its first GENSYM_PREFIX_MAX, so
// a generated name (prefix, then at most six characters of a signed 16-bit
// counter) always fits gensym_name's buffer.
inline constexpr std::size_t GENSYM_PREFIX_MAX = 100;
char gensym_prefix[GENSYM_PREFIX_MAX + 1] = "G";
std::int16_t gensym_counter = 1;

void set_gensym_prefix(const char* text) {
    std::size_t n = std::strlen(text);
    if (n > GENSYM_PREFIX_MAX) n = GENSYM_PREFIX_MAX;
    std::memcpy(gensym_prefix, text, n);
    gensym_prefix[n] = '\0';
}

}  // namespace

// (GENSYM [counter-or-prefix])
Node* bi_gensym(Node* args) {
    if (args != nullptr) {
        Node* x = fetch_arg(args);
        if (fixnump(x))
            gensym_counter = fixnum_int16(x);
        else if (stringp(x))
            set_gensym_prefix(string_text(x));
        else
            error_raise("bad argument type", x);
    }
    check_no_more_args(args);  // the change above stays even when this fails
    char name[GENSYM_PREFIX_MAX + 8];
    std::snprintf(name, sizeof name, "%s%d", gensym_prefix, static_cast<int>(gensym_counter));
    gensym_counter = static_cast<std::int16_t>(static_cast<std::uint16_t>(gensym_counter) + 1u);
    return create_symbol(name, false);
}

// (MAKE-SYMBOL string)
Node* bi_make_symbol(Node* args) {
    Node* s = fetch_arg_of_type(NodeType::STRING, args);
    check_no_more_args(args);
    return create_symbol(string_text(s), false);
}

// (INTERN string): the name exactly as written, no case conversion.
Node* bi_intern(Node* args) {
    Node* s = fetch_arg_of_type(NodeType::STRING, args);
    check_no_more_args(args);
    return intern(string_text(s), false);
}

// (SYMBOL-NAME symbol): the print-name node itself.
Node* bi_symbol_name(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    return symbol_pname(sym);
}

// (SYMBOL-VALUE symbol): the global value; continuing from the error reads
// it again, since the break loop may have set it.
Node* bi_symbol_value(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    Node* value;
    while ((value = symbol_value(sym)) == unbound_symbol)
        error_continuable("try evaluating symbol again", "unbound variable", sym);
    return value;
}

// (SYMBOL-PLIST symbol)
Node* bi_symbol_plist(Node* args) {
    Node* sym = fetch_arg_of_type(NodeType::SYMBOL, args);
    check_no_more_args(args);
    return symbol_plist(sym);
}

// Property lists: GET, PUTPROP and REMPROP over the symbol table's property
// primitives. Properties are found by identity of the property symbol.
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
