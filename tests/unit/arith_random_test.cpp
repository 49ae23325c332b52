// The generator behind RANDOM: every draw strictly inside (0, 1), spread
// evenly, and the same sequence from the fixed start (the transcripts see
// the sequence from a fresh interpreter; here the shape of the draws).
#include <gtest/gtest.h>

#include "builtins/arith.h"

namespace {

TEST(RandomUnit, DrawsLieStrictlyInsideTheUnitIntervalAndSpreadEvenly) {
    constexpr int DRAWS = 200000;
    constexpr int BINS = 10;
    int bins[BINS] = {};
    double sum = 0.0;
    for (int i = 0; i < DRAWS; ++i) {
        double u = random_unit();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
        // u * n stays below n even for the largest 16-bit magnitude, so a
        // truncated RANDOM result is never n itself.
        ASSERT_LT(u * 32768.0, 32768.0);
        sum += u;
        ++bins[static_cast<int>(u * BINS)];
    }
    EXPECT_NEAR(sum / DRAWS, 0.5, 0.005);
    for (int b = 0; b < BINS; ++b) EXPECT_NEAR(bins[b], DRAWS / BINS, DRAWS / BINS / 20) << "bin " << b;
}

TEST(RandomUnit, SuccessiveDrawsDiffer) {
    double prev = random_unit();
    int repeats = 0;
    for (int i = 0; i < 10000; ++i) {
        double u = random_unit();
        if (u == prev) ++repeats;
        prev = u;
    }
    EXPECT_EQ(repeats, 0);
}

}  // namespace
