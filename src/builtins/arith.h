// Arithmetic, the mathematical functions and the comparisons.
#pragma once
#include "memory/node.h"

Node* bi_minusp(Node* args);
Node* bi_zerop(Node* args);
Node* bi_plusp(Node* args);
Node* bi_evenp(Node* args);
Node* bi_oddp(Node* args);
Node* bi_truncate(Node* args);
Node* bi_float(Node* args);
Node* bi_plus(Node* args);
Node* bi_minus(Node* args);
Node* bi_times(Node* args);
Node* bi_quotient(Node* args);
Node* bi_one_plus(Node* args);
Node* bi_one_minus(Node* args);
Node* bi_rem(Node* args);
Node* bi_min(Node* args);
Node* bi_max(Node* args);
Node* bi_abs(Node* args);
Node* bi_sin(Node* args);
Node* bi_cos(Node* args);
Node* bi_tan(Node* args);
Node* bi_expt(Node* args);
Node* bi_exp(Node* args);
Node* bi_sqrt(Node* args);
Node* bi_random(Node* args);
Node* bi_bit_and(Node* args);
Node* bi_bit_ior(Node* args);
Node* bi_bit_xor(Node* args);
Node* bi_bit_not(Node* args);
Node* bi_lt(Node* args);
Node* bi_le(Node* args);
Node* bi_num_eq(Node* args);
Node* bi_num_ne(Node* args);
Node* bi_ge(Node* args);
Node* bi_gt(Node* args);
