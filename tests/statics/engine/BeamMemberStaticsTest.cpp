// The deflection line of one calculation element: the moment-area
// deflections of a constant curvature, the chord between its end
// displacements, and the second-order moments that settle.
#include "statics/engine/BeamMemberStatics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kElementL = 4000, kElementEI = 2.1e13;

struct CElement {
    CBeamMesh::SElement element;
    std::vector<SSectionValues> values;
    std::vector<std::array<double, 2>> secondOrder;
    std::vector<SDeflectionValues> deflections;

    // n equal parts, a constant moment M and an axial force N at every point.
    CElement(int n, double M, double N)
    {
        element.length = kElementL;
        for (int i = 0; i <= n; ++i) {
            element.sections.push_back({kElementL * i / n, i});
            SSectionValues v{};
            v[1] = M;
            v[4] = N;
            values.push_back(v);
        }
        secondOrder.assign(values.size(), {0.0, 0.0});
        deflections.assign(values.size(), SDeflectionValues{});
    }
    CBeamMemberStatics::SElementPoints Points(double w0, double w1)
    {
        return {&element, kElementEI, w0, w1, values.data(), secondOrder.data(), deflections.data()};
    }
};

TEST(BeamMemberStaticsTest, ConstantCurvatureAndChord)
{
    const double M = 3e7, k = M / kElementEI;
    CElement e(8, M, 0);
    ASSERT_TRUE(CBeamMemberStatics::IterateDeflections(e.Points(0, 0), 2, false));
    EXPECT_NEAR(e.deflections[4][4], k * kElementL * kElementL / 8, 1e-6 * k * kElementL * kElementL) << "midspan";
    EXPECT_NEAR(e.deflections[2][4], k * 1000 * 3000 / 2, 1e-6 * k * kElementL * kElementL) << "quarter point";
    EXPECT_NEAR(e.deflections[0][3], k * kElementL / 2, 1e-6 * k * kElementL) << "end rotation at the start";

    // Both ends moved alike: every point moves with them.
    CElement still(8, 0, 0);
    ASSERT_TRUE(CBeamMemberStatics::IterateDeflections(still.Points(5, 5), 2, false));
    for (const auto& d : still.deflections)
        EXPECT_EQ(d[4], 5);
    CElement tilted(4, 0, 0);
    ASSERT_TRUE(CBeamMemberStatics::IterateDeflections(tilted.Points(2, 6), 3, false));
    EXPECT_EQ(tilted.deflections[2][7], 4) << "plane 3 keeps its own fields";
    EXPECT_EQ(tilted.deflections[2][4], 0);
}

// With second order the moments take N times the deflection from the start
// once the iteration has settled; a compression near the element's Euler
// load needs more passes than a small one.
TEST(BeamMemberStaticsTest, SecondOrderMomentsSettle)
{
    const double M = 3e7, N = -2e5;
    CElement e(8, M, N);
    ASSERT_TRUE(CBeamMemberStatics::IterateDeflections(e.Points(0, 0), 2, true));
    const double w = e.deflections[4][4];
    EXPECT_NEAR(e.values[4][1], M - N * w, 1e-3 * std::fabs(N * w));
    EXPECT_EQ(e.values[0][1], M) << "no lever at the start";

    CElement unsettled(8, M, N);
    EXPECT_FALSE(CBeamMemberStatics::IterateDeflections(unsettled.Points(0, 0), 2, true, 1));
    EXPECT_EQ(unsettled.values[4][1], M) << "nothing is added before the moments settle";
}

} // namespace
