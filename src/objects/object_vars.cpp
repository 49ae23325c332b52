// Instance and class variables as seen by symbol lookup and assignment.
//
// Whenever SELF and MSGCLASS, looked up without this step (in current_env,
// then globally), both hold objects, a symbol is first searched among the
// instance variables of SELF named by MSGCLASS and its superclasses and the
// class variables of those classes; what is found there takes precedence
// over every binding. A method's frame binds both, so this is how a method
// reads and assigns its receiver's variables, but any program's own binding
// (or global value) of the two works the same way.
//
// Finding SELF and MSGCLASS walks the frames in force, twice, before every
// lookup. Two shortcuts make that cheap without changing an answer:
// - symbol lookup skips the step while SELF's global value is not an object
//   and the census knows SELF bound in no frame (memory/symbols.h);
// - the two bindings found for an environment are kept until current_env
//   changes, a collection runs, existing structure changes or SELF or
//   MSGCLASS is bound anew (memory/env_census.h); the values are read from the
//   bindings (or the global values) afresh at each lookup.
// Both are left out of the reference build.
#include "memory/env_census.h"
#include "eval/errors.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "objects/objects.h"
#include "memory/globals.h"

// ---- SELF and MSGCLASS as lookup without the object step sees them ------------

#ifndef MORVA_REFERENCE
static Node* known_env = nullptr;
static std::uint64_t known_epoch = 0;
static std::int64_t known_gc_count = -1;
static Node* known_self_binding = nullptr;
static Node* known_class_binding = nullptr;

static void find_method_bindings() {
    known_env = current_env;
    known_epoch = census_epoch;
    known_gc_count = mem.gc_count;
    known_self_binding = find_binding(s_self);
    known_class_binding = find_binding(msgclass_symbol);
}
#endif

// The values of SELF and MSGCLASS; false when either is not an object.
static bool method_receiver_and_class(Node** self, Node** cls) {
#ifdef MORVA_REFERENCE
    *self = symbol_lookup_no_object(s_self);
    if (!objectp(*self)) return false;
    *cls = symbol_lookup_no_object(msgclass_symbol);
#else
    if (current_env != known_env || census_epoch != known_epoch || mem.gc_count != known_gc_count)
        find_method_bindings();
    *self = known_self_binding != nullptr ? cdr(known_self_binding) : symbol_value(s_self);
    if (!objectp(*self)) return false;
    *cls = known_class_binding != nullptr ? cdr(known_class_binding)
                                          : symbol_value(msgclass_symbol);
#endif
    return objectp(*cls);
}

// ---- the variables ------------------------------------------------------------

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
    Node *self, *c;
    if (!method_receiver_and_class(&self, &c)) return VarPlace{nullptr, 0};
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
