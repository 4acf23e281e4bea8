// MulDiv of the window types: rounds half away from zero and answers -1 where the
// result does not fit.
#include "platform/core/WinTypes.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
    int number;
    int numerator;
    int denominator;
    int expected;
};

class MulDivTest : public testing::TestWithParam<MulDivCase> {
};

TEST_P(MulDivTest, RoundsHalfAwayFromZero)
{
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTest,
    testing::Values(
        // Halves go away from zero, whichever operand carries the sign.
        MulDivCase{10, 3, 4, 8}, MulDivCase{-10, 3, 4, -8}, MulDivCase{10, -3, 4, -8},
        MulDivCase{10, 3, -4, -8}, MulDivCase{-10, 3, -4, 8}, MulDivCase{-10, -3, -4, -8},
        MulDivCase{1, 1, 2, 1}, MulDivCase{-1, 1, 2, -1}, MulDivCase{5, 1, 2, 3}, MulDivCase{-5, 1, 2, -3},
        // Below a half goes towards zero.
        MulDivCase{1, 1, 3, 0}, MulDivCase{2, 1, 3, 1}, MulDivCase{-2, 1, 3, -1}, MulDivCase{7, 1, 5, 1},
        MulDivCase{0, 5, 3, 0}, MulDivCase{-7, 0, 3, 0},
        // Everyday uses: points to pixels, print font sizes.
        MulDivCase{12, 96, 72, 16}, MulDivCase{90, 600, 720, 75}, MulDivCase{8, 600, 720, 7},
        // The product needs 64 bits.
        MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, MulDivCase{INT_MIN, -1, 2, 1073741824},
        MulDivCase{INT_MIN, INT_MIN, INT_MAX, -1}, MulDivCase{1000000, 1000000, 1000, 1000000000},
        // A zero divisor and results outside int answer -1; so does -2^31.
        MulDivCase{5, 5, 0, -1}, MulDivCase{0, 0, 0, -1}, MulDivCase{INT_MAX, 2, 1, -1},
        MulDivCase{INT_MIN, 1, -1, -1}, MulDivCase{INT_MIN, 1, 1, -1}, MulDivCase{INT_MIN, INT_MIN, INT_MIN, -1},
        MulDivCase{-INT_MAX, 1, 1, -INT_MAX}, MulDivCase{INT_MIN, 1, INT_MIN, 1}));

} // namespace
