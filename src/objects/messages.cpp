// Message sending: finding the method for a selector in a class chain, and
// running it in its one-frame method environment.
#include "eval/args.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"
#include "objects/objects.h"
#include "memory/globals.h"

FoundMethod find_method(Node* cls, Node* selector) {
    for (Node* c = cls; objectp(c); c = object_slot(c, SLOT_SUPERCLASS)) {
        for (Node* p = object_slot(c, SLOT_MESSAGES); consp(p); p = cdr(p)) {
            Node* entry = car(p);
            if (consp(entry) && car(entry) == selector) return FoundMethod{entry, c};
        }
    }
    return FoundMethod{nullptr, nullptr};
}

Node* own_message_entry(Node* cls, Node* selector) {
    for (Node* p = object_slot(cls, SLOT_MESSAGES); consp(p); p = cdr(p)) {
        Node* entry = car(p);
        if (consp(entry) && car(entry) == selector) return entry;
    }
    Node* entry = nullptr;
    ProtectMark m = protect_push(&entry);
    entry = make_cons_car(selector);
    Node* cell = make_cons_cdr(object_slot(cls, SLOT_MESSAGES));
    set_car(cell, entry);
    set_object_slot(cls, SLOT_MESSAGES, cell);
    protect_restore(m);
    return entry;
}

Node* send_message(Node* object, Node* rest) {
    // The entry and its class are held while the arguments are evaluated:
    // an argument may change the class chain that made them reachable.
    // The rest of the form is held while the selector form runs.
    Node *args = nullptr, *entry = nullptr, *holder = nullptr, *cursor = nullptr;
    ProtectMark m = protect_push(&args, &entry, &holder, &cursor);
    cursor = rest;
    Node* selector = fetch_evaluated_arg_of_type(NodeType::SYMBOL, cursor);
    FoundMethod found = find_method(object_slot(object, SLOT_CLASS), selector);
    if (found.entry == nullptr) error_fail("no method for this message");
    entry = found.entry;
    holder = found.holder;
    args = eval_arg_list(cursor);
    Node* value = invoke_method(object, entry, holder, args);
    protect_restore(m);
    return value;
}

Node* invoke_method(Node* receiver, Node* entry, Node* holder, Node* args) {
    Node *saved_env = nullptr, *frame = nullptr, *method = nullptr, *result = nullptr;
    Node* body = nullptr;
    ProtectMark m = protect_push(&saved_env, &frame, &method, &body, &result);
    bool after_new = car(entry) == new_symbol;
    method = cdr(entry);
    if (!subrp(method) && !consp(method)) error_fail("bad method");
    frame = env_new_frame(nullptr);
    env_bind(s_self, receiver, frame);
    env_bind(msgclass_symbol, holder, frame);
    saved_env = current_env;
    if (subrp(method)) {
        current_env = frame;
        result = subr_entry(method)(args);
    } else {
        bind_formals(car(method), args, frame);
        current_env = frame;
        for (body = cdr(method); consp(body); body = cdr(body))
            result = eval_form(car(body));
    }
    current_env = saved_env;
    if (after_new && result != nullptr) {
        // A :NEW method that returns something other than an object has no
        // class to answer :ISNEW.
        Node* cls = objectp(result) ? object_slot(result, SLOT_CLASS) : nullptr;
        FoundMethod isnew = find_method(cls, isnew_symbol);
        if (isnew.entry == nullptr) error_fail("no method for the isnew message");
        invoke_method(result, isnew.entry, isnew.holder, args);
    }
    protect_restore(m);
    return result;
}
