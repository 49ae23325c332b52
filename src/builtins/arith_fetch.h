// The argument fetch of the numeric workers: fetch_arg with its common case
// (an argument is there) inlined, so the short paths of + - < 1+ and the
// like make no call but the allocation of their result. A missing argument
// still goes through fetch_arg, which reports it.
#pragma once
#include "eval/args.h"

inline Node* arith_fetch(Node*& cursor) {
    if (consp(cursor)) [[likely]] {
        Node* arg = car(cursor);
        cursor = cdr(cursor);
        return arg;
    }
    return fetch_arg(cursor);
}

inline void arith_check_end(Node* cursor) {
    if (cursor != nullptr) [[unlikely]] check_no_more_args(cursor);
}
