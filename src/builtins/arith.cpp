// The n-ary arithmetic functions: thin entries over arith_reduce, which walks
// the arguments left to right with a running result held in a local, so a
// call of any length allocates exactly one node, its result.
//
// Integers are 32-bit and modular: sums, differences, products, negation
// and the quotient of the smallest FIXNUM by -1 wrap, computed in unsigned
// arithmetic so nothing overflows. Once a float argument is met the running
// result turns into a float for the rest of the call; floats are computed
// in double precision and every stored value (running result and current
// argument alike) is rounded to single precision.
#include <cmath>
#include <cstdint>

#include "builtins/arith.h"
#include "builtins/arith_fetch.h"
#include "eval/errors.h"

namespace {

enum class ReduceOp { ADD, SUB, MUL, DIV, REM, MIN, MAX, EXPT, AND, IOR, XOR };

std::int32_t wrap(std::uint32_t u) { return static_cast<std::int32_t>(u); }
std::uint32_t bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// One integer step; operations without an integer form signal here.
inline std::int32_t integer_step(ReduceOp op, std::int32_t acc, std::int32_t x) {
    switch (op) {
    case ReduceOp::ADD: return wrap(bits(acc) + bits(x));
    case ReduceOp::SUB: return wrap(bits(acc) - bits(x));
    case ReduceOp::MUL: return wrap(bits(acc) * bits(x));
    case ReduceOp::DIV:
        if (x == 0) error_fail("division by zero");
        if (x == -1) return wrap(0u - bits(acc));  // INT32_MIN / -1 wraps to INT32_MIN
        return acc / x;
    case ReduceOp::REM:
        if (x == 0) error_fail("division by zero");
        if (x == -1) return 0;  // INT32_MIN % -1 would trap; every remainder by -1 is 0
        return acc % x;
    case ReduceOp::MIN: return x < acc ? x : acc;
    case ReduceOp::MAX: return x > acc ? x : acc;
    case ReduceOp::AND: return acc & x;
    case ReduceOp::IOR: return acc | x;
    case ReduceOp::XOR: return acc ^ x;
    case ReduceOp::EXPT: break;
    }
    error_fail("bad integer operation");
}

// One floating step in double precision, rounded to single when stored.
inline float float_step(ReduceOp op, float acc, float x) {
    double a = acc, b = x;
    switch (op) {
    case ReduceOp::ADD: return static_cast<float>(a + b);
    case ReduceOp::SUB: return static_cast<float>(a - b);
    case ReduceOp::MUL: return static_cast<float>(a * b);
    case ReduceOp::DIV:
        if (b == 0.0) error_fail("division by zero");
        return static_cast<float>(a / b);
    case ReduceOp::MIN: return x < acc ? x : acc;
    case ReduceOp::MAX: return x > acc ? x : acc;
    case ReduceOp::EXPT: return static_cast<float>(std::pow(a, b));
    case ReduceOp::REM:
    case ReduceOp::AND:
    case ReduceOp::IOR:
    case ReduceOp::XOR: break;
    }
    error_fail("bad floating point operation");
}

// The rest of a call once the running result is a float.
Node* reduce_floats(ReduceOp op, float acc, Node* args) {
    while (args != nullptr) {
        Node* arg = arith_fetch(args);
        float x;
        if (fixnump(arg))
            x = static_cast<float>(fixnum_value(arg));
        else if (flonump(arg))
            x = flonum_single(arg);
        else
            error_raise("bad argument type", arg);
        acc = float_step(op, acc, x);
    }
    return make_flonum(acc);
}

// Inlined into each entry, so the operation is a constant there and the
// two-FIXNUM case of + or - is a short straight path.
[[gnu::always_inline]] inline Node* arith_reduce(ReduceOp op, Node* args) {
    Node* first = arith_fetch(args);
    if (fixnump(first)) {
        std::int32_t acc = fixnum_value(first);
        if (op == ReduceOp::SUB && args == nullptr) return make_fixnum(wrap(0u - bits(acc)));
        while (args != nullptr) {
            Node* arg = arith_fetch(args);
            if (fixnump(arg)) {
                acc = integer_step(op, acc, fixnum_value(arg));
            } else if (flonump(arg)) {
                float facc = static_cast<float>(acc);
                return reduce_floats(op, float_step(op, facc, flonum_single(arg)), args);
            } else {
                error_raise("bad argument type", arg);
            }
        }
        return make_fixnum(acc);
    }
    if (flonump(first)) {
        float acc = flonum_single(first);
        if (op == ReduceOp::SUB && args == nullptr) return make_flonum(-acc);
        return reduce_floats(op, acc, args);
    }
    error_raise("bad argument type", first);
}

}  // namespace

// (+ n...)
Node* bi_plus(Node* args) { return arith_reduce(ReduceOp::ADD, args); }
// (- n...)
Node* bi_minus(Node* args) { return arith_reduce(ReduceOp::SUB, args); }
// (* n...)
Node* bi_times(Node* args) { return arith_reduce(ReduceOp::MUL, args); }
// (/ n...)
Node* bi_quotient(Node* args) { return arith_reduce(ReduceOp::DIV, args); }
// (REM n...)
Node* bi_rem(Node* args) { return arith_reduce(ReduceOp::REM, args); }
// (MIN n...)
Node* bi_min(Node* args) { return arith_reduce(ReduceOp::MIN, args); }
// (MAX n...)
Node* bi_max(Node* args) { return arith_reduce(ReduceOp::MAX, args); }
// (EXPT n...)
Node* bi_expt(Node* args) { return arith_reduce(ReduceOp::EXPT, args); }
// (BIT-AND n...)
Node* bi_bit_and(Node* args) { return arith_reduce(ReduceOp::AND, args); }
// (BIT-IOR n...)
Node* bi_bit_ior(Node* args) { return arith_reduce(ReduceOp::IOR, args); }
// (BIT-XOR n...)
Node* bi_bit_xor(Node* args) { return arith_reduce(ReduceOp::XOR, args); }
