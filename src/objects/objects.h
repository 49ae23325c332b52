// The object system: classes, objects and message sending.
//
// An object is an OBJECT node whose slot 0 is its class and whose further
// slots are its instance variables. A class is an object of class CLASS
// with the seven slots below. A message (receiver selector args...) finds
// its method in the receiver's class or a superclass; the method runs in a
// one-frame environment binding SELF and MSGCLASS, where the receiver's
// instance variables and the class variables can be read and assigned by
// name.
#pragma once
#include <cstdint>
#include "memory/protect.h"
#include "memory/node.h"

// The slots of a class object, in their order.
inline constexpr int SLOT_CLASS = 0;
inline constexpr int SLOT_MESSAGES = 1;    // (selector . method) entries, newest first
inline constexpr int SLOT_IVARS = 2;       // instance-variable names this class adds
inline constexpr int SLOT_CVARS = 3;       // class-variable names
inline constexpr int SLOT_CVALS = 4;       // ARRAY of the class variables' values
inline constexpr int SLOT_SUPERCLASS = 5;  // NIL only for OBJECT
inline constexpr int SLOT_IVARCNT = 6;     // FIXNUM: names in IVARS
inline constexpr int SLOT_IVARTOTAL = 7;   // FIXNUM: instance slots of an instance
inline constexpr int CLASS_IVAR_COUNT = 7;

extern Node* class_class;      // the class CLASS
extern Node* object_class;     // the class OBJECT
extern Node* msgclass_symbol;  // MSGCLASS (SELF is s_self of memory/globals.h)
extern Node* new_symbol;       // :NEW
extern Node* isnew_symbol;     // :ISNEW

// Makes SELF, MSGCLASS, :NEW, :ISNEW, the classes OBJECT and CLASS with
// their built-in methods, and hooks message sends into the evaluator.
void objects_init();

// A slot of an object; NIL for a slot number the object does not have.
inline Node* object_slot(const Node* obj, int i) {
    return (i >= 0 && i < vector_size(obj)) ? vector_element(obj, i) : nullptr;
}
// Stores into a slot; "bad argument type" with the object when it has no
// such slot.
void set_object_slot(Node* obj, int i, Node* value);

// The object that a method runs for: the value of SELF, outside the object
// step of symbol lookup ("bad argument type" when it is not an object, as
// when a built-in method is called as a plain function).
Node* method_receiver();

// (object selector arg...) with the unevaluated rest of the form.
Node* send_message(Node* object, Node* rest);

struct FoundMethod {
    Node* entry;   // the (selector . method) entry, NIL when none answers
    Node* holder;  // the class whose MESSAGES holds it
};
FoundMethod find_method(Node* cls, Node* selector);

// Runs the method of `entry` for the receiver, found in class `holder`, with
// the evaluated arguments; after a :NEW method, sends :ISNEW to the new
// object with the same arguments. The receiver and holder must be kept
// reachable by the caller.
Node* invoke_method(Node* receiver, Node* entry, Node* holder, Node* args);

// The entry for the selector in the class's own MESSAGES, added at the
// front (with method NIL) when missing.
Node* own_message_entry(Node* cls, Node* selector);

// The IVARCNT or IVARTOTAL slot of a class, read as a signed 16-bit count;
// "bad value for instance variable count" when it is not a FIXNUM.
std::int16_t ivar_count(Node* cls, int slot);

// Instance and class variables of the running method's receiver, searched
// from MSGCLASS upward. Each returns true when it handled the symbol.
bool object_var_lookup(Node* sym, Node** value);
bool object_var_assign(Node* sym, Node* value);

// The built-in methods.
Node* method_object_isnew(Node* args);
Node* method_object_class(Node* args);
Node* method_object_show(Node* args);
Node* method_object_sendsuper(Node* args);
Node* method_class_new(Node* args);
Node* method_class_isnew(Node* args);
Node* method_class_answer(Node* args);
