// MAPC, MAPCAR, MAPL, MAPLIST through one worker. The positions of the
// list arguments are kept in a fresh list of their own, so the mapped
// function may do anything to the lists (or collect) without losing them.
#include "eval/args.h"
#include "builtins/lists.h"
#include "eval/eval.h"
#include "memory/protect.h"

namespace {

enum class MapMode { ELEMENTS, TAILS };

Node* map_lists(Node* args, MapMode mode, bool collect) {
    Node *fn = nullptr, *positions = nullptr, *call_args = nullptr, *results = nullptr;
    ProtectMark m = protect_push(&fn, &positions, &call_args, &results);
    Node* cursor = args;
    fn = fetch_arg(cursor);
    Node* lists = cursor;
    Node* first = fetch_arg_of_type(NodeType::CONS, cursor);
    while (cursor != nullptr) fetch_arg_of_type(NodeType::CONS, cursor);
    if (symbolp(fn)) fn = eval_form(fn);

    // positions: one cell per list argument, each holding where that list is.
    Node* tail = nullptr;
    for (; consp(lists); lists = cdr(lists)) {
        Node* cell = make_cons_car(car(lists));
        if (positions == nullptr) positions = cell; else set_cdr(tail, cell);
        tail = cell;
    }

    Node* results_tail = nullptr;
    for (;;) {
        Node* p;
        for (p = positions; consp(p) && consp(car(p)); p = cdr(p)) {}
        if (p != nullptr) break;  // some list has run out

        call_args = nullptr;
        Node* args_tail = nullptr;
        for (p = positions; p != nullptr; p = cdr(p)) {
            Node* at = car(p);
            Node* cell = make_cons_car(mode == MapMode::ELEMENTS ? car(at) : at);
            if (call_args == nullptr) call_args = cell; else set_cdr(args_tail, cell);
            args_tail = cell;
            set_car(p, cdr(at));
        }
        call_args = apply_function(fn, call_args);  // the register now keeps the value
        if (collect) {
            Node* cell = make_cons_car(call_args);
            if (results == nullptr) results = cell; else set_cdr(results_tail, cell);
            results_tail = cell;
        }
    }
    protect_restore(m);
    return collect ? results : first;
}

}  // namespace

// (MAPC fn list...)
Node* bi_mapc(Node* args) { return map_lists(args, MapMode::ELEMENTS, false); }

// (MAPCAR fn list...)
Node* bi_mapcar(Node* args) { return map_lists(args, MapMode::ELEMENTS, true); }

// (MAPL fn list...)
Node* bi_mapl(Node* args) { return map_lists(args, MapMode::TAILS, false); }

// (MAPLIST fn list...)
Node* bi_maplist(Node* args) { return map_lists(args, MapMode::TAILS, true); }
