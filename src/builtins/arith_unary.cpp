// The one-argument numeric functions: thin entries over arith_unary, which
// takes exactly one argument before it looks at its type, then applies the
// operation in integer or floating mode. Integer results wrap at 32 bits;
// float results are rounded to single precision by make_flonum.
#include <cmath>
#include <cstdint>

#include "builtins/arith.h"
#include "builtins/arith_fetch.h"
#include "eval/errors.h"

namespace {

enum class UnaryOp { ADD1, SUB1, ABS, NOT, SIN, COS, TAN, EXP, SQRT, TRUNCATE, FLOAT, RANDOM };

std::int32_t wrap(std::uint32_t u) { return static_cast<std::int32_t>(u); }
std::uint32_t bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// A float truncated toward zero. A value whose truncation lies outside the
// 32-bit range, and a NaN, give the smallest FIXNUM: the "integer
// indefinite" that the PC's floating-point unit stores for such a
// conversion (a plain cast would be undefined).
std::int32_t truncate_float(double x) {
    double t = std::trunc(x);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return INT32_MIN;
    return static_cast<std::int32_t>(t);
}

// RANDOM of n: the low 16 bits of n, signed; u * n truncated, its low 16
// bits taken signed and made non-negative. |u * n| < 32768, so the
// truncation always fits.
std::int32_t random_below(std::int32_t n) {
    std::int16_t limit = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits(n) & 0xFFFF));
    double u = random_unit();
    std::int16_t r = static_cast<std::int16_t>(std::trunc(u * limit));
    return r < 0 ? -r : r;
}

Node* integer_unary(UnaryOp op, std::int32_t n) {
    switch (op) {
    case UnaryOp::ADD1: return make_fixnum(wrap(bits(n) + 1u));
    case UnaryOp::SUB1: return make_fixnum(wrap(bits(n) - 1u));
    case UnaryOp::ABS: return make_fixnum(n >= 0 ? n : wrap(0u - bits(n)));
    case UnaryOp::NOT: return make_fixnum(~n);
    case UnaryOp::TRUNCATE: return make_fixnum(n);
    case UnaryOp::FLOAT: return make_flonum(static_cast<double>(n));
    case UnaryOp::RANDOM: return make_fixnum(random_below(n));
    default: break;
    }
    error_fail("bad integer operation");
}

Node* float_unary(UnaryOp op, double x) {
    switch (op) {
    case UnaryOp::ADD1: return make_flonum(x + 1.0);
    case UnaryOp::SUB1: return make_flonum(x - 1.0);
    case UnaryOp::ABS: return make_flonum(x >= 0.0 ? x : -x);
    case UnaryOp::SIN: return make_flonum(std::sin(x));
    case UnaryOp::COS: return make_flonum(std::cos(x));
    case UnaryOp::TAN: return make_flonum(std::tan(x));
    case UnaryOp::EXP: return make_flonum(std::exp(x));
    case UnaryOp::SQRT:
        if (x < 0.0) error_fail("square root of a negative number");
        return make_flonum(std::sqrt(x));
    case UnaryOp::FLOAT: return make_flonum(x);
    case UnaryOp::TRUNCATE: return make_fixnum(truncate_float(x));
    default: break;
    }
    error_fail("bad floating point operation");
}

[[gnu::always_inline]] inline Node* arith_unary(UnaryOp op, Node* args) {
    Node* arg = arith_fetch(args);
    arith_check_end(args);
    if (fixnump(arg)) return integer_unary(op, fixnum_value(arg));
    if (flonump(arg)) return float_unary(op, flonum_value(arg));
    error_raise("bad argument type", arg);
}

}  // namespace

// (1+ n)
Node* bi_one_plus(Node* args) { return arith_unary(UnaryOp::ADD1, args); }
// (1- n)
Node* bi_one_minus(Node* args) { return arith_unary(UnaryOp::SUB1, args); }
// (ABS n)
Node* bi_abs(Node* args) { return arith_unary(UnaryOp::ABS, args); }
// (BIT-NOT n)
Node* bi_bit_not(Node* args) { return arith_unary(UnaryOp::NOT, args); }
// (SIN x)
Node* bi_sin(Node* args) { return arith_unary(UnaryOp::SIN, args); }
// (COS x)
Node* bi_cos(Node* args) { return arith_unary(UnaryOp::COS, args); }
// (TAN x)
Node* bi_tan(Node* args) { return arith_unary(UnaryOp::TAN, args); }
// (EXP x)
Node* bi_exp(Node* args) { return arith_unary(UnaryOp::EXP, args); }
// (SQRT x)
Node* bi_sqrt(Node* args) { return arith_unary(UnaryOp::SQRT, args); }
// (TRUNCATE n)
Node* bi_truncate(Node* args) { return arith_unary(UnaryOp::TRUNCATE, args); }
// (FLOAT n)
Node* bi_float(Node* args) { return arith_unary(UnaryOp::FLOAT, args); }
// (RANDOM n)
Node* bi_random(Node* args) { return arith_unary(UnaryOp::RANDOM, args); }

// ---- the generator behind RANDOM ---------------------------------------------
// SplitMix64 over a fixed starting state. A draw keeps the top 52 bits k of
// the output and returns (k + 1/2) / 2^52, which is exact in double and lies
// strictly between 0 and 1 (from 2^-53 to 1 - 2^-53).

namespace {
std::uint64_t random_state = 0x4D4F52564131ull;  // fixed: the same sequence at every start
}

double random_unit() {
    std::uint64_t z = (random_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    std::uint64_t k = z >> 12;
    return (static_cast<double>(k) + 0.5) * 0x1p-52;
}
