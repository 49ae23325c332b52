// The symbol table: a 199-bucket obarray held as the value of *OBARRAY*,
// symbol creation, the environment-aware lookup and assignment, and
// property lists.
#pragma once
#include <cstdint>
#include <string_view>
#include "memory/env_census.h"
#include "memory/collector.h"
#include "memory/node.h"
#include "memory/globals.h"

inline constexpr int OBARRAY_SIZE = 199;

extern Node* unbound_symbol;  // *UNBOUND*: "no value"

int hash_name(std::string_view name, int size);
Node* intern(std::string_view name, bool is_static);
Node* intern_static(const char* name);
Node* create_symbol(std::string_view name, bool is_static);
void symbols_init();

inline Node* symbol_lookup(Node* sym);
Node* symbol_lookup_no_object(Node* sym);
Node* symbol_eval_value(Node* sym);
void symbol_assign(Node* sym, Node* value);

Node* find_property(Node* sym, Node* indicator);
Node* get_property(Node* sym, Node* indicator);
void put_property(Node* sym, Node* value, Node* indicator);
void remove_property(Node* sym, Node* indicator);

// The object system's hooks into lookup and assignment: they answer only
// for an instance or class variable of the object whose method runs.
// Both return true when they handled the symbol.
using ObjectLookupHook = bool (*)(Node* sym, Node** value);
using ObjectAssignHook = bool (*)(Node* sym, Node* value);
void set_object_variable_hooks(ObjectLookupHook lookup, ObjectAssignHook assign);

// ---- the lookup, inline for the evaluator --------------------------------------

extern ObjectLookupHook object_lookup_hook;  // null until the object system starts

// Only a cons can be a binding. Its car is compared first and the type
// settles the rare match (the reference build tests the type first).
inline bool binding_names(const Node* binding, const Node* sym) {
#ifdef MORVA_REFERENCE
    return binding != nullptr && binding->type == NodeType::CONS && binding->left.node == sym;
#else
    return binding != nullptr && binding->left.node == sym && binding->type == NodeType::CONS;
#endif
}

// The binding of the symbol in current_env, or NIL. A frame or binding that is
// not a cons ends the walk.
[[gnu::always_inline]] inline Node* find_binding(Node* sym) {
    if (census_never_bound(sym)) return nullptr;
    for (Node* frame = current_env; frame != nullptr; frame = frame->right.node) {
        if (frame->type != NodeType::CONS) [[unlikely]]
            return nullptr;
        for (Node* b = frame->left.node; b != nullptr; b = b->right.node) {
            if (b->type != NodeType::CONS) [[unlikely]]
                break;
            Node* binding = b->left.node;
            if (binding_names(binding, sym)) return binding;
        }
    }
    return nullptr;
}

// The object system is asked first while the global value of SELF is not
// NIL. It can only answer when SELF's value is an object, which it is not
// while its global value is not one and no frame binds SELF.
inline bool object_step_applies() {
    if (object_lookup_hook == nullptr || s_self == nullptr) return false;
    Node* global_self = symbol_value(s_self);
    if (global_self == nullptr) return false;
#ifndef MORVA_REFERENCE
    if (global_self->type != NodeType::OBJECT && census_never_bound(s_self)) return false;
#endif
    return true;
}

[[gnu::always_inline]] inline Node* symbol_lookup(Node* sym) {
    if (object_step_applies()) {
        Node* value;
        if (object_lookup_hook(sym, &value)) return value;
    }
    Node* binding = find_binding(sym);
    return binding != nullptr ? binding->right.node : symbol_value(sym);
}
