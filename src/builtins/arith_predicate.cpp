// The numeric predicates MINUSP, ZEROP, PLUSP, EVENP and ODDP: thin entries
// over arith_predicate. Parity reads the lowest bit, so it is right for
// negative integers in two's complement; floats have no parity.
#include <cstdint>

#include "builtins/arith.h"
#include "builtins/arith_fetch.h"
#include "eval/errors.h"
#include "memory/globals.h"

namespace {

enum class PredicateOp { MINUSP, ZEROP, PLUSP, EVENP, ODDP };

bool integer_test(PredicateOp op, std::int32_t n) {
    switch (op) {
    case PredicateOp::MINUSP: return n < 0;
    case PredicateOp::ZEROP: return n == 0;
    case PredicateOp::PLUSP: return n > 0;
    case PredicateOp::EVENP: return (n & 1) == 0;
    case PredicateOp::ODDP: return (n & 1) != 0;
    }
    return false;
}

bool float_test(PredicateOp op, double x) {
    switch (op) {
    case PredicateOp::MINUSP: return x < 0.0;
    case PredicateOp::ZEROP: return x == 0.0;
    case PredicateOp::PLUSP: return x > 0.0;
    case PredicateOp::EVENP:
    case PredicateOp::ODDP: break;
    }
    error_fail("bad floating point operation");
}

[[gnu::always_inline]] inline Node* arith_predicate(PredicateOp op, Node* args) {
    Node* arg = arith_fetch(args);
    arith_check_end(args);
    bool holds;
    if (fixnump(arg))
        holds = integer_test(op, fixnum_value(arg));
    else if (flonump(arg))
        holds = float_test(op, flonum_value(arg));
    else
        error_raise("bad argument type", arg);
    return holds ? s_true : nullptr;
}

}  // namespace

// (MINUSP n)
Node* bi_minusp(Node* args) { return arith_predicate(PredicateOp::MINUSP, args); }
// (ZEROP n)
Node* bi_zerop(Node* args) { return arith_predicate(PredicateOp::ZEROP, args); }
// (PLUSP n)
Node* bi_plusp(Node* args) { return arith_predicate(PredicateOp::PLUSP, args); }
// (EVENP n)
Node* bi_evenp(Node* args) { return arith_predicate(PredicateOp::EVENP, args); }
// (ODDP n)
Node* bi_oddp(Node* args) { return arith_predicate(PredicateOp::ODDP, args); }
