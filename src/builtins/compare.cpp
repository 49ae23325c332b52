// The comparisons < <= = /= >= >: thin entries over arith_compare, which
// takes exactly two arguments, both strings or both numbers. Strings are
// ordered byte by byte as unsigned codes (a prefix is the smaller); two
// integers as signed 32-bit values; a float with an integer or a float by
// numeric value, the integer taken exactly (every 32-bit integer is exact
// in double). A NaN satisfies only /=.
#include <cstdint>
#include <cstring>

#include "builtins/arith.h"
#include "builtins/arith_fetch.h"
#include "eval/errors.h"
#include "memory/globals.h"

namespace {

enum class Relation { LT, LE, EQ, NE, GE, GT };

template <class T>
inline bool relation_holds(Relation rel, T a, T b) {
    switch (rel) {
    case Relation::LT: return a < b;
    case Relation::LE: return a <= b;
    case Relation::EQ: return a == b;
    case Relation::NE: return !(a == b);
    case Relation::GE: return a >= b;
    case Relation::GT: return a > b;
    }
    return false;
}

// The value of a number as a double, or false when it is no number.
inline bool number_value(const Node* n, double* v) {
    if (fixnump(n)) {
        *v = fixnum_value(n);
        return true;
    }
    if (flonump(n)) {
        *v = flonum_value(n);
        return true;
    }
    return false;
}

[[gnu::always_inline]] inline Node* arith_compare(Relation rel, Node* args) {
    Node* a = arith_fetch(args);
    Node* b = arith_fetch(args);
    arith_check_end(args);
    bool holds;
    double x, y;
    if (fixnump(a) && fixnump(b)) {
        holds = relation_holds(rel, fixnum_value(a), fixnum_value(b));
    } else if (stringp(a) && stringp(b)) {
        holds = relation_holds(rel, std::strcmp(string_text(a), string_text(b)), 0);
    } else if (number_value(a, &x) && number_value(b, &y)) {
        holds = relation_holds(rel, x, y);
    } else {
        error_fail("expecting strings, integers or floats");
    }
    return holds ? s_true : nullptr;
}

}  // namespace

// (< a b)
Node* bi_lt(Node* args) { return arith_compare(Relation::LT, args); }
// (<= a b)
Node* bi_le(Node* args) { return arith_compare(Relation::LE, args); }
// (= a b)
Node* bi_num_eq(Node* args) { return arith_compare(Relation::EQ, args); }
// (/= a b)
Node* bi_num_ne(Node* args) { return arith_compare(Relation::NE, args); }
// (>= a b)
Node* bi_ge(Node* args) { return arith_compare(Relation::GE, args); }
// (> a b)
Node* bi_gt(Node* args) { return arith_compare(Relation::GT, args); }
