// Instance and class variables as seen by symbol lookup and assignment.
//
// While a method runs, its frame binds SELF to the receiver and MSGCLASS to
// the class where the method was found. A symbol is then first searched
// among the instance variables and class variables of MSGCLASS and its
// superclasses; what is found there takes precedence over every binding.
#include "eval/errors.h"
#include "memory/symbols.h"
#include "objects/objects.h"
#include "toplevel/globals.h"

std::int16_t ivar_count(Node* cls, int slot) {
    Node* n = object_slot(cls, slot);
    if (!fixnump(n)) error_fail("bad value for instance variable count");
    return fixnum_int16(n);
}

// Where a variable lives: a slot of the receiver or an element of a class's
// CVALS array.
struct VarPlace {
    Node* holder;  // the receiver or the CVALS array; NIL when not found
    int index;
};

// A class that was given more instance variables after an instance was made
// names slots that the instance lacks; those names are not the instance's
// variables.
static VarPlace find_var(Node* sym) {
    Node* self = symbol_lookup_no_object(s_self);
    if (!objectp(self)) return VarPlace{nullptr, 0};
    Node* c = symbol_lookup_no_object(msgclass_symbol);
    if (!objectp(c)) return VarPlace{nullptr, 0};
    for (; objectp(c); c = object_slot(c, SLOT_SUPERCLASS)) {
        int total = ivar_count(c, SLOT_IVARTOTAL);
        int i = total - ivar_count(c, SLOT_IVARCNT);
        for (Node* p = object_slot(c, SLOT_IVARS); consp(p) && i < total; p = cdr(p), ++i) {
            if (car(p) == sym && i + 1 >= 1 && i + 1 < vector_size(self))
                return VarPlace{self, i + 1};
        }
        Node* cvals = object_slot(c, SLOT_CVALS);
        int j = 0;
        for (Node* p = object_slot(c, SLOT_CVARS); consp(p); p = cdr(p), ++j) {
            if (car(p) == sym && arrayp(cvals) && j < vector_size(cvals))
                return VarPlace{cvals, j};
        }
    }
    return VarPlace{nullptr, 0};
}

bool object_var_lookup(Node* sym, Node** value) {
    VarPlace place = find_var(sym);
    if (place.holder == nullptr) return false;
    *value = vector_element(place.holder, place.index);
    return true;
}

bool object_var_assign(Node* sym, Node* value) {
    VarPlace place = find_var(sym);
    if (place.holder == nullptr) return false;
    set_vector_element(place.holder, place.index, value);
    return true;
}

void enable_object_variables() {
    static bool enabled = false;
    if (enabled) return;
    enabled = true;
    set_object_variable_hooks(object_var_lookup, object_var_assign);
}
