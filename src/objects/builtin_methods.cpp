// The built-in methods of OBJECT (:ISNEW, :CLASS, :SHOW, :SENDSUPER) and of
// CLASS (:NEW, :ISNEW, :ANSWER). Each reads its receiver from SELF.
#include "eval/args.h"
#include "memory/env_census.h"
#include "eval/errors.h"
#include "io/printer.h"
#include "io/stream.h"
#include "objects/objects.h"
#include "memory/globals.h"

static int list_length(Node* list) {
    int n = 0;
    for (Node* p = list; consp(p); p = cdr(p)) ++n;
    return n;
}

// OBJECT :ISNEW
Node* method_object_isnew(Node* args) {
    check_no_more_args(args);
    return method_receiver();
}

// OBJECT :CLASS
Node* method_object_class(Node* args) {
    check_no_more_args(args);
    return object_slot(method_receiver(), SLOT_CLASS);
}

// OBJECT :SHOW [stream]: the object and its class, then one line for each
// instance variable, the receiver's own class first.
Node* method_object_show(Node* args) {
    Node* self = method_receiver();
    Node* stream = fetch_optional_stream(args, s_standard_output);
    check_no_more_args(args);
    stream_puts(stream, "Object is ");
    print_expr(stream, self, true);
    stream_puts(stream, ", Class is ");
    print_expr(stream, object_slot(self, SLOT_CLASS), true);
    stream_newline(stream);
    for (Node* c = object_slot(self, SLOT_CLASS); objectp(c);
         c = object_slot(c, SLOT_SUPERCLASS)) {
        int total = ivar_count(c, SLOT_IVARTOTAL);
        int i = total - ivar_count(c, SLOT_IVARCNT);
        for (Node* p = object_slot(c, SLOT_IVARS); consp(p) && i < total; p = cdr(p), ++i) {
            if (i + 1 < 1 || i + 1 >= vector_size(self)) continue;  // a slot it lacks
            stream_puts(stream, "  ");
            print_expr(stream, car(p), true);
            stream_puts(stream, " = ");
            print_expr(stream, vector_element(self, i + 1), true);
            stream_newline(stream);
        }
    }
    return self;
}

// OBJECT :SENDSUPER selector arg...: the search starts at the superclass of
// the receiver's own class, whichever class's method is running.
Node* method_object_sendsuper(Node* args) {
    Node* self = method_receiver();
    Node* super = object_slot(object_slot(self, SLOT_CLASS), SLOT_SUPERCLASS);
    Node* selector = fetch_arg_of_type(NodeType::SYMBOL, args);
    FoundMethod found = find_method(super, selector);
    if (found.entry == nullptr) error_fail("no method for this message");
    return invoke_method(self, found.entry, found.holder, args);
}

// CLASS :NEW arg...: a new instance; invoke_method then sends it :ISNEW
// with the same arguments.
Node* method_class_new(Node* args) {
    (void)args;
    Node* cls = method_receiver();
    int total = ivar_count(cls, SLOT_IVARTOTAL);
    if (total < 0) error_fail("bad value for instance variable count");
    return make_object(cls, total);
}

// CLASS :ISNEW ivars [cvars [superclass]]
Node* method_class_isnew(Node* args) {
    Node* cls = method_receiver();
    Node* ivars = fetch_arg_of_type(NodeType::CONS, args);
    Node* cvars = consp(args) ? fetch_arg_of_type(NodeType::CONS, args) : nullptr;
    Node* super = consp(args) ? fetch_arg_of_type(NodeType::OBJECT, args) : object_class;
    check_no_more_args(args);
    set_object_slot(cls, SLOT_IVARS, ivars);
    set_object_slot(cls, SLOT_CVARS, cvars);
    set_object_slot(cls, SLOT_CVALS, make_vector(list_length(cvars)));
    set_object_slot(cls, SLOT_SUPERCLASS, super);
    int count = list_length(ivars);
    set_object_slot(cls, SLOT_IVARCNT, make_fixnum(count));
    set_object_slot(cls, SLOT_IVARTOTAL, make_fixnum(count + ivar_count(super, SLOT_IVARTOTAL)));
    return cls;
}

// CLASS :ANSWER selector formals body
Node* method_class_answer(Node* args) {
    Node* cls = method_receiver();
    Node* selector = fetch_arg_of_type(NodeType::SYMBOL, args);
    Node* formals = fetch_arg_of_type(NodeType::CONS, args);
    Node* body = fetch_arg_of_type(NodeType::CONS, args);
    check_no_more_args(args);
    Node* entry = own_message_entry(cls, selector);
    Node* method = make_cons(formals, body);  // the entry is held by the class
    change_cdr(entry, method);
    return cls;
}
