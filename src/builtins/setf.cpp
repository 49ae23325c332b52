// SETF: assignment through a place. A place is a symbol (assigned as SETQ
// does) or a form headed by CAR, CDR, NTH, AREF, GET, SYMBOL-VALUE or
// SYMBOL-PLIST. The value is computed before any argument of the place.
#include "eval/args.h"
#include "memory/env_census.h"
#include "builtins/eval_forms.h"
#include "eval/errors.h"
#include "memory/protect.h"
#include "memory/symbols.h"
#include "memory/globals.h"

// Stores value through the place form (head . arguments). The caller keeps
// value and the place registered; `held` and `held2` keep fetched arguments
// that must survive what follows them (the evaluation of the next argument,
// the allocation of a new property), `place` the rest of the place form
// while an argument runs.
static void store_place(Node* place_form, Node* value) {
    Node *held = nullptr, *held2 = nullptr, *place = nullptr;
    ProtectMark m = protect_push(&held, &held2, &place);
    place = place_form;
    Node* head = fetch_arg_of_type(NodeType::SYMBOL, place);
    if (head == s_get) {
        held = fetch_evaluated_arg_of_type(NodeType::SYMBOL, place);
        held2 = fetch_evaluated_arg_of_type(NodeType::SYMBOL, place);
        check_no_more_args(place);
        put_property(held, value, held2);
    } else if (head == s_symbol_value) {
        Node* sym = fetch_evaluated_arg_of_type(NodeType::SYMBOL, place);
        check_no_more_args(place);
        set_symbol_value(sym, value);
    } else if (head == s_symbol_plist) {
        Node* sym = fetch_evaluated_arg_of_type(NodeType::SYMBOL, place);
        check_no_more_args(place);
        change_plist(sym, value);
    } else if (head == s_car || head == s_cdr) {
        Node* list = fetch_evaluated_arg_of_type(NodeType::CONS, place);
        check_no_more_args(place);
        if (list != nullptr) {
            if (head == s_car)
                change_car(list, value);
            else
                change_cdr(list, value);
        }
    } else if (head == s_nth) {
        std::int16_t n = fixnum_int16(fetch_evaluated_arg_of_type(NodeType::FIXNUM, place));
        Node* list = fetch_evaluated_arg_of_type(NodeType::CONS, place);
        check_no_more_args(place);
        while (n > 0 && consp(list)) {
            list = cdr(list);
            --n;
        }
        if (consp(list)) change_car(list, value);
    } else if (head == s_aref) {
        held = fetch_evaluated_arg_of_type(NodeType::ARRAY, place);
        Node* index = fetch_evaluated_arg_of_type(NodeType::FIXNUM, place);
        check_no_more_args(place);
        std::int16_t i = fixnum_int16(index);
        if (i < 0 || i >= vector_size(held)) error_raise("index out of range", index);
        set_vector_element(held, i, value);
    } else {
        error_fail("bad place form");
    }
    protect_restore(m);
}

// (SETF place form ...)
Node* bi_setf(Node* args) {
    Node *value = nullptr, *rest = nullptr, *place = nullptr;
    ProtectMark m = protect_push(&value, &rest, &place);
    rest = args;
    while (rest != nullptr) {
        place = fetch_arg(rest);
        value = fetch_evaluated_arg(rest);
        if (symbolp(place))
            symbol_assign(place, value);
        else if (consp(place))
            store_place(place, value);
        else
            error_fail("bad place form");
    }
    protect_restore(m);
    return value;
}
