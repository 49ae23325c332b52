// Arithmetic, the mathematical functions and the comparisons.
#pragma once
#include "builtins/library.h"
#include "memory/node.h"

// The declarations share one signature, taking the argument list and returning a node, so that
// arithmetic_library can pair each with its name. Predicates and comparisons answer s_true or
// nullptr; the rest build a new number. Each entry checks the count and types of its own
// arguments.
Node* bi_minusp(Node* args);
Node* bi_zerop(Node* args);
Node* bi_plusp(Node* args);
Node* bi_evenp(Node* args);
Node* bi_oddp(Node* args);
// A float outside the 32-bit range, or a NaN, gives INT32_MIN; -2.7 gives -2.
Node* bi_truncate(Node* args);
Node* bi_float(Node* args);
Node* bi_plus(Node* args);
Node* bi_minus(Node* args);
Node* bi_times(Node* args);
// Integer steps truncate before a later float is met: 7, 2, 2.0 gives 3, then 1.5. A lone argument
// comes back unchanged, not as a reciprocal.
Node* bi_quotient(Node* args);
Node* bi_one_plus(Node* args);
Node* bi_one_minus(Node* args);
Node* bi_rem(Node* args);
Node* bi_min(Node* args);
Node* bi_max(Node* args);
// INT32_MIN has no positive counterpart and stays negative.
Node* bi_abs(Node* args);
Node* bi_sin(Node* args);
Node* bi_cos(Node* args);
Node* bi_tan(Node* args);
// An integer step signals an error, so one of the first two arguments must be a float.
Node* bi_expt(Node* args);
Node* bi_exp(Node* args);
Node* bi_sqrt(Node* args);
// Only the low 16 bits count: 65546 acts as 10 and draws 0 to 9.
Node* bi_random(Node* args);
Node* bi_bit_and(Node* args);
Node* bi_bit_ior(Node* args);
Node* bi_bit_xor(Node* args);
Node* bi_bit_not(Node* args);
Node* bi_lt(Node* args);
Node* bi_le(Node* args);
// Equality has no tolerance: 16777217 differs from its own FLOAT, which rounds to 16777216.
Node* bi_num_eq(Node* args);
Node* bi_num_ne(Node* args);
Node* bi_ge(Node* args);
Node* bi_gt(Node* args);


// The pseudo-random generator behind RANDOM: reals uniform on the open
// interval (0, 1). Its state is a constant at start-up and nothing reseeds
// it, so every run of the interpreter draws the same sequence.
double random_unit();

// The arithmetic library.
inline constexpr BuiltinEntry arithmetic_library[] = {
    {"MINUSP", KIND_SUBR, bi_minusp},
    {"ZEROP", KIND_SUBR, bi_zerop},
    {"PLUSP", KIND_SUBR, bi_plusp},
    {"EVENP", KIND_SUBR, bi_evenp},
    {"ODDP", KIND_SUBR, bi_oddp},
    {"TRUNCATE", KIND_SUBR, bi_truncate},
    {"FLOAT", KIND_SUBR, bi_float},
    {"+", KIND_SUBR, bi_plus},
    {"-", KIND_SUBR, bi_minus},
    {"*", KIND_SUBR, bi_times},
    {"/", KIND_SUBR, bi_quotient},
    {"1+", KIND_SUBR, bi_one_plus},
    {"1-", KIND_SUBR, bi_one_minus},
    {"REM", KIND_SUBR, bi_rem},
    {"MIN", KIND_SUBR, bi_min},
    {"MAX", KIND_SUBR, bi_max},
    {"ABS", KIND_SUBR, bi_abs},
    {"SIN", KIND_SUBR, bi_sin},
    {"COS", KIND_SUBR, bi_cos},
    {"TAN", KIND_SUBR, bi_tan},
    {"EXPT", KIND_SUBR, bi_expt},
    {"EXP", KIND_SUBR, bi_exp},
    {"SQRT", KIND_SUBR, bi_sqrt},
    {"RANDOM", KIND_SUBR, bi_random},
    {"BIT-AND", KIND_SUBR, bi_bit_and},
    {"BIT-IOR", KIND_SUBR, bi_bit_ior},
    {"BIT-XOR", KIND_SUBR, bi_bit_xor},
    {"BIT-NOT", KIND_SUBR, bi_bit_not},
    {"<", KIND_SUBR, bi_lt},
    {"<=", KIND_SUBR, bi_le},
    {"=", KIND_SUBR, bi_num_eq},
    {"/=", KIND_SUBR, bi_num_ne},
    {">=", KIND_SUBR, bi_ge},
    {">", KIND_SUBR, bi_gt},
};
