// The object system's start-up: the symbols it uses, the classes CLASS and
// OBJECT, and their seven built-in methods.
#include "objects/objects.h"
#include "memory/env_census.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "memory/globals.h"

Node* class_class = nullptr;
Node* object_class = nullptr;
Node* msgclass_symbol = nullptr;
Node* new_symbol = nullptr;
Node* isnew_symbol = nullptr;

void set_object_slot(Node* obj, int i, Node* value) {
    if (i < 0 || i >= vector_size(obj)) error_raise("bad argument type", obj);
    set_vector_element(obj, i, value);
}

Node* method_receiver() {
    Node* self = symbol_lookup_no_object(s_self);
    if (!objectp(self)) error_raise("bad argument type", self);
    return self;
}

// A class object of class CLASS (NIL while CLASS itself is being made) with
// `count` instance variables, made the global value of its name.
static Node* make_class(const char* name, int count) {
    Node* sym = intern_static(name);
    Node* cls = make_object(class_class, CLASS_IVAR_COUNT);
    set_symbol_value(sym, cls);
    set_object_slot(cls, SLOT_IVARCNT, make_fixnum(count));
    set_object_slot(cls, SLOT_IVARTOTAL, make_fixnum(count));
    set_object_slot(cls, SLOT_SUPERCLASS, object_class);
    return cls;
}

static void add_builtin_method(Node* cls, const char* selector, SubrFn fn) {
    Node* entry = own_message_entry(cls, intern_static(selector));
    set_cdr(entry, make_subr(fn, NodeType::SUBR));
}

void objects_init() {
    class_class = nullptr;
    object_class = nullptr;
    s_self = intern_static("SELF");
    msgclass_symbol = intern_static("MSGCLASS");
    new_symbol = intern_static(":NEW");
    isnew_symbol = intern_static(":ISNEW");

    // The system goes on using both classes whatever a program assigns to
    // the symbols CLASS and OBJECT, so the collector keeps them as roots.
    collector_add_root(&class_class);
    collector_add_root(&object_class);

    Node* cls = make_class("CLASS", CLASS_IVAR_COUNT);
    set_object_slot(cls, SLOT_CLASS, cls);
    class_class = cls;
    object_class = make_class("OBJECT", 0);
    set_object_slot(class_class, SLOT_SUPERCLASS, object_class);

    static const char* const class_ivars[] = {"IVARTOTAL", "IVARCNT", "SUPERCLASS", "CVALS",
                                              "CVARS", "IVARS", "MESSAGES"};
    for (const char* name : class_ivars) {
        Node* names = make_cons(intern_static(name), object_slot(class_class, SLOT_IVARS));
        set_object_slot(class_class, SLOT_IVARS, names);
    }

    add_builtin_method(class_class, ":NEW", method_class_new);
    add_builtin_method(class_class, ":ISNEW", method_class_isnew);
    add_builtin_method(class_class, ":ANSWER", method_class_answer);
    add_builtin_method(object_class, ":ISNEW", method_object_isnew);
    add_builtin_method(object_class, ":CLASS", method_object_class);
    add_builtin_method(object_class, ":SHOW", method_object_show);
    add_builtin_method(object_class, ":SENDSUPER", method_object_sendsuper);

    set_send_hook(send_message);
    census_watch(s_self);
    census_watch(msgclass_symbol);
    set_object_variable_hooks(object_var_lookup, object_var_assign);
}
