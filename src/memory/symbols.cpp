// The symbol table and the environment-aware view of symbol values.
//
// The obarray is an ordinary ARRAY of 199 buckets held as the value of
// *OBARRAY*; each bucket is a list of symbols, newest first. Lookup asks the
// object system first (only while the global value of SELF is not NIL), then
// walks the frames of current_env, then takes the global value. A frame or
// binding that is not a cons ends that walk, so a hand-built environment can
// never make a lookup crash.
//
// A program may assign *OBARRAY*. A table of 199 buckets then becomes the
// one that names are interned in; any other value is no table, and the one
// made at start-up stands in for it. That first table stays a root of the
// collector whatever *OBARRAY* holds, so the system's own symbols, which it
// keeps in globals, are never collected.
#include "memory/symbols.h"
#include <cstring>
#include "memory/protect.h"
#include "memory/collector.h"
#include "memory/memory_hooks.h"
#include "memory/globals.h"

Node* unbound_symbol = nullptr;
static Node* system_obarray = nullptr;

static Node* obarray_table() {
    Node* t = symbol_value(obarray_symbol);
    if (t != nullptr && t->type == NodeType::ARRAY && vector_size(t) == OBARRAY_SIZE) return t;
    return system_obarray;
}

ObjectLookupHook object_lookup_hook = nullptr;
static ObjectAssignHook object_assign = nullptr;

void set_object_variable_hooks(ObjectLookupHook lookup, ObjectAssignHook assign) {
    object_lookup_hook = lookup;
    object_assign = assign;
}

int hash_name(std::string_view name, int size) {
    std::int16_t h = 0;
    for (char ch : name) {
        int c = static_cast<signed char>(ch);
        h = static_cast<std::int16_t>(static_cast<std::uint16_t>((h << 2) ^ c));
    }
    if (size == 0) return 0;
    int r = h % size;
    return r < 0 ? -r : r;
}

static bool name_matches(Node* sym, std::string_view name) {
    const char* text = symbol_name(sym);
    std::size_t len = std::strlen(text);
    return len == name.size() && std::memcmp(text, name.data(), len) == 0;
}

Node* create_symbol(std::string_view name, bool is_static) {
    Node* sym;
    if (is_static) {
        sym = make_symbol_node(name.data(), true);
    } else {
        // The name may not be NUL-terminated; make the print name from a copy.
        Node* pname = nullptr;
        ProtectMark m = protect_push(&pname, &sym);
        pname = make_string_len(name.data(), name.size());
        sym = new_node(NodeType::SYMBOL);
        sym->left.node = make_cons(pname, nullptr);
        protect_restore(m);
    }
    Node* value = (!name.empty() && name[0] == ':') ? sym : unbound_symbol;
    set_symbol_value(sym, value);
    return sym;
}

Node* intern(std::string_view name, bool is_static) {
    if (name == "NIL") return nullptr;
    int i = hash_name(name, OBARRAY_SIZE);
    Node* table = obarray_table();
    for (Node* p = vector_element(table, i); consp(p); p = cdr(p)) {
        Node* sym = car(p);
        if (symbolp(sym) && name_matches(sym, name)) return sym;
    }
    Node* cell = nullptr;
    ProtectMark m = protect_push(&cell);
    cell = make_cons_cdr(vector_element(table, i));
    set_car(cell, create_symbol(name, is_static));
    table = obarray_table();
    set_vector_element(table, i, cell);
    protect_restore(m);
    return car(cell);
}

Node* intern_static(const char* name) { return intern(name, true); }

void symbols_init() {
    obarray_symbol = create_symbol("*OBARRAY*", true);
    set_symbol_value(obarray_symbol, nullptr);
    set_symbol_value(obarray_symbol, make_vector(OBARRAY_SIZE));
    system_obarray = symbol_value(obarray_symbol);
    collector_add_root(&system_obarray);
    Node* cell = make_cons_car(obarray_symbol);
    set_vector_element(symbol_value(obarray_symbol), hash_name("*OBARRAY*", OBARRAY_SIZE), cell);
    unbound_symbol = intern_static("*UNBOUND*");
    set_symbol_value(unbound_symbol, unbound_symbol);
}

// ---- values ------------------------------------------------------------------------

Node* symbol_lookup_no_object(Node* sym) {
    Node* binding = find_binding(sym);
    return binding != nullptr ? cdr(binding) : symbol_value(sym);
}

void symbol_assign(Node* sym, Node* value) {
    if (object_step_applies() && object_assign(sym, value)) return;
    Node* binding = find_binding(sym);
    if (binding != nullptr)
        set_cdr(binding, value);
    else
        set_symbol_value(sym, value);
}

Node* symbol_eval_value(Node* sym) {
    Node* value;
    while ((value = symbol_lookup(sym)) == unbound_symbol)
        memory_hooks.continuable("try evaluating symbol again", "unbound variable", sym);
    return value;
}

// ---- property lists ------------------------------------------------------------------

Node* find_property(Node* sym, Node* indicator) {
    Node* p = symbol_plist(sym);
    while (consp(p) && consp(cdr(p))) {
        if (car(p) == indicator) return cdr(p);
        p = cdr(cdr(p));
    }
    return nullptr;
}

Node* get_property(Node* sym, Node* indicator) {
    Node* c = find_property(sym, indicator);
    return c != nullptr ? car(c) : nullptr;
}

void put_property(Node* sym, Node* value, Node* indicator) {
    Node* c = find_property(sym, indicator);
    if (c == nullptr) {
        Node* first = nullptr;
        ProtectMark m = protect_push(&first);
        first = make_cons_car(indicator);
        c = make_cons(value, symbol_plist(sym));
        set_cdr(first, c);
        set_symbol_plist(sym, first);
        protect_restore(m);
    }
    change_property_car(c, value);
}

void remove_property(Node* sym, Node* indicator) {
    Node* prev_value_cell = nullptr;
    Node* p = symbol_plist(sym);
    while (consp(p) && consp(cdr(p))) {
        Node* value_cell = cdr(p);
        if (car(p) == indicator) {
            if (prev_value_cell == nullptr)
                set_symbol_plist(sym, cdr(value_cell));
            else
                change_property_cdr(prev_value_cell, cdr(value_cell));
            return;
        }
        prev_value_cell = value_cell;
        p = cdr(value_cell);
    }
}
