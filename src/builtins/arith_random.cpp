// SplitMix64 over a fixed starting state. A draw keeps the top 52 bits k of
// the output and returns (k + 1/2) / 2^52, which is exact in double and lies
// strictly between 0 and 1 (from 2^-53 to 1 - 2^-53).
#include "builtins/arith_random.h"

#include <cstdint>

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
