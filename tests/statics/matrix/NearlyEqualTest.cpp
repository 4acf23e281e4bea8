// The comparisons of the statics: nearly equal is relative, and the largest float
// stands for an unset limit.
#include "statics/matrix/NearlyEqual.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(StaticsCompareTest, IsNearlyEqualIsRelative)
{
    struct Case {
        float a, b;
        bool expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f, true},          // no tolerance: equal
        {0.0f, -0.0f, true},
        {0.0f, 1e-30f, false},       // relative, so no absolute slack near 0
        {1000.0f, 1000.001f, true},  // 1e-3 below 2e-3
        {1000.0f, 1000.003f, false},
        {-5.0f, -5.000005f, true},
        {-5.0f, 5.0f, false},
        {1e-20f, 1.0000001e-20f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNearlyEqual(c.a, c.b), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(IsNearlyEqual(c.b, c.a), c.expected) << c.b << " " << c.a;
    }
}

TEST(StaticsCompareTest, IsWithinLimitTreatsTheLargestFloatAsUnset)
{
    struct Case {
        float value, limit;
        bool expected;
    };
    const Case cases[] = {
        {0.0f, FLT_MAX, true},      // 0 is always within
        {0.0f, -1.0f, true},
        {1.0f, FLT_MAX, false},     // no limit set
        {1.0f, 2.0f, true},
        {2.0f, 2.0f, false},        // the limit itself is not below it
        {3.0f, 2.0f, false},
        {FLT_MAX, 2.0f, true},      // the value is itself unset
        {-7.0f, 2.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWithinLimit(c.value, c.limit), c.expected) << c.value << " " << c.limit;
}
