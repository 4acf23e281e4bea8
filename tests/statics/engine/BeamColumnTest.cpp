// The element stiffness of second-order theory: the stability functions
// in compression and tension, their limit at no axial force without
// cancellation, the beam-column terms, the hinged condensation, and the
// stiffness record that keeps the matrices.
#include "statics/engine/BeamColumn.h"
#include "statics/engine/QvKStivhetRec.h"

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Evaluates the element functions for one column and compares them with textbook expressions
// written out here, first the scalar stability functions, then the four terms built on them, then
// the 4 x 4 matrices and the record that stores them. The axial force enters as the ratio rho = N
// L^2 / (pi^2 EI), negative in compression, and the valid range ends just above -1. The matrix
// order is displacement and rotation at the near end, then the same at the far end, so element (r,
// c) stands at r * 4 + c.
constexpr double kColumnL = 3000, kColumnE = 210000, kColumnI = 2e7;
constexpr double kColumnEI = kColumnE * kColumnI;

// The closed forms away from the series band (eps >= 0.01).
double ClosedA(double rho)
{
    // Compression takes tan and tension tanh, both on the absolute value of rho. At rho = -0.25,
    // eps is pi / 2 and 1 / tan(eps) is 0, which gives 3 / eps^2 = 1.216. Zero must not be passed,
    // since eps divides.
    const double eps = std::numbers::pi * std::sqrt(std::fabs(rho));
    return rho < 0 ? 3 * (1 / eps - 1 / std::tan(eps)) / eps : -3 * (1 / eps - 1 / std::tanh(eps)) / eps;
}

double ClosedB(double rho)
{
    // The same split with sin and sinh. At rho = -0.25 the sine is 1, and 6 * (1 - 0.6366) /
    // 1.5708 gives 1.388.
    const double eps = std::numbers::pi * std::sqrt(std::fabs(rho));
    return rho < 0 ? 6 * (1 / std::sin(eps) - 1 / eps) / eps : -6 * (1 / std::sinh(eps) - 1 / eps) / eps;
}

TEST(BeamColumnTest, StabilityFunctionsAtNoAxialForce)
{
    // Ratios this small would cancel nearly all digits in 1 / eps - 1 / tan(eps), so a value of 1
    // to 1e-12 shows that another path is taken.
    for (double rho : {0.0, 1e-20, -1e-20, 1e-13, -1e-13}) {
        EXPECT_NEAR(CBeamColumn::StabilityA(rho), 1, 1e-12) << rho;
        EXPECT_NEAR(CBeamColumn::StabilityB(rho), 1, 1e-12) << rho;
    }
    EXPECT_EQ(CBeamColumn::CarryOverFactor(0), 0.5);
}

// The series below eps = 0.01 meets the closed forms above it (which lose
// some digits there), and the functions grow in compression.
TEST(BeamColumnTest, SeriesMeetsTheClosedForms)
{
    // The ratio at which eps is 0.01: (0.01 / pi)^2 = 1.013e-5. Since eps grows with the square
    // root, 4 * edge means eps = 0.02, well inside the closed forms.
    const double edge = std::pow(0.01 / std::numbers::pi, 2);
    for (double sign : {-1.0, 1.0}) {
        const double below = sign * edge * (1 - 1e-9), above = sign * edge * (1 + 1e-9);
        EXPECT_NEAR(CBeamColumn::StabilityA(below), CBeamColumn::StabilityA(above), 1e-10);
        EXPECT_NEAR(CBeamColumn::StabilityB(below), CBeamColumn::StabilityB(above), 1e-10);
        EXPECT_NEAR(CBeamColumn::StabilityA(sign * 4 * edge), ClosedA(sign * 4 * edge), 1e-9);
    }
    // Here eps is about 1 or more, little is lost by cancellation, and the tolerance can drop from
    // 1e-9 to 1e-14.
    for (double rho : {-0.9, -0.5, -0.1, 0.1, 0.5, 3.0}) {
        EXPECT_NEAR(CBeamColumn::StabilityA(rho), ClosedA(rho), 1e-14);
        EXPECT_NEAR(CBeamColumn::StabilityB(rho), ClosedB(rho), 1e-14);
        EXPECT_EQ(CBeamColumn::StabilityA(rho) > 1, rho < 0) << rho;
    }
}

TEST(BeamColumnTest, BuckledElementHasNoStiffness)
{
    CBeamColumn::Matrix4 k{};
    // The limit itself counts as buckled. The -1 is a mark and not a stiffness value: the
    // functions are above 1 in compression and fall below 1 in tension without reaching it.
    // Callers must look at the return of BendingMatrix before they use k.
    for (double rho : {-1.0, -1.5}) {
        EXPECT_EQ(CBeamColumn::StabilityA(rho), -1);
        EXPECT_EQ(CBeamColumn::CarryOverFactor(rho), -1);
        EXPECT_FALSE(CBeamColumn::BendingMatrix(kColumnL, kColumnE, kColumnI, rho, 2, false, k));
    }
    EXPECT_TRUE(CBeamColumn::BendingMatrix(kColumnL, kColumnE, kColumnI, -0.99, 2, false, k));
}

// Without axial force the terms are the first-order ones; the axial force
// adds N / L to the displacement term.
TEST(BeamColumnTest, TermsOfTheBeamColumn)
{
    CBeamColumn::STerms t;
    ASSERT_TRUE(CBeamColumn::Terms(kColumnL, kColumnE, kColumnI, 0, t));
    // With EI = 4.2e12 and L = 3000 the terms are c2 = 2.8e9, c4 = 5.6e9, c6 = 2.8e6 and c12 =
    // 1866.7.
    EXPECT_DOUBLE_EQ(t.c2, 2 * kColumnEI / kColumnL);
    EXPECT_DOUBLE_EQ(t.c4, 4 * kColumnEI / kColumnL);
    EXPECT_DOUBLE_EQ(t.c6, 6 * kColumnEI / (kColumnL * kColumnL));
    EXPECT_DOUBLE_EQ(t.c12, 12 * kColumnEI / (kColumnL * kColumnL * kColumnL));
    // A small ratio: the geometric stiffness of the element to first order
    // in N = rho pi^2 EI / L^2.
    const double rho = -1e-4;
    // N is about -461 here. The tolerances below are shares of the small correction and not of the
    // whole term; otherwise a missing correction, -0.18 against 1866.7 in c12, would pass unseen.
    // Compression lowers c12 and c4 but raises c2.
    const double N = rho * std::numbers::pi * std::numbers::pi * kColumnEI / (kColumnL * kColumnL);
    ASSERT_TRUE(CBeamColumn::Terms(kColumnL, kColumnE, kColumnI, rho, t));
    EXPECT_NEAR(t.c12, 12 * kColumnEI / (kColumnL * kColumnL * kColumnL) + 1.2 * N / kColumnL,
                1e-2 * std::fabs(1.2 * N / kColumnL));
    EXPECT_NEAR(t.c4, 4 * kColumnEI / kColumnL + 2 * N * kColumnL / 15, 1e-3 * std::fabs(2 * N * kColumnL / 15));
    EXPECT_NEAR(t.c2, 2 * kColumnEI / kColumnL - N * kColumnL / 30, 1e-3 * std::fabs(N * kColumnL / 30));
}

// The released end condensed out of the full matrix; the far-end-pinned
// rotational stiffness vanishes at the element's Euler load.
TEST(BeamColumnTest, HingedMatrixCondensesTheEndRotation)
{
    for (int plane : {2, 3})
        for (double rho : {-0.6, 0.0, 0.4}) {
            CBeamColumn::Matrix4 full{}, hinged{};
            ASSERT_TRUE(CBeamColumn::BendingMatrix(kColumnL, kColumnE, kColumnI, rho, plane, false, full));
            ASSERT_TRUE(CBeamColumn::BendingMatrix(kColumnL, kColumnE, kColumnI, rho, plane, true, hinged));
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    // Static condensation of rotation 3: k[r][c] - k[r][3] * k[3][c] / k[3][3],
                    // with row and column 3 left at zero. At rho = 0 the near rotation becomes 4
                    // EI / L - (2 EI / L)^2 / (4 EI / L) = 3 EI / L.
                    const double expected
                        = r == 3 || c == 3 ? 0 : full[std::size_t(r * 4 + c)] - full[std::size_t(r * 4 + 3)] * full[std::size_t(12 + c)] / full[15];
                    EXPECT_NEAR(hinged[std::size_t(r * 4 + c)], expected, 1e-9 * std::fabs(full[5])) << r << c;
                    EXPECT_DOUBLE_EQ(full[std::size_t(r * 4 + c)], full[std::size_t(c * 4 + r)]);
                }
            EXPECT_EQ(full[1], plane == 2 ? full[4] : full[4]);
            EXPECT_EQ(full[1] > 0, plane == 2) << "plane 3 turns the rotation-displacement term";
        }
    CBeamColumn::Matrix4 near{};
    // Just above -1, because at -1 the call would return false and leave nothing to measure.
    ASSERT_TRUE(CBeamColumn::BendingMatrix(kColumnL, kColumnE, kColumnI, -0.999999, 2, true, near));
    EXPECT_LT(near[5], 1e-3 * 3 * kColumnEI / kColumnL);
}

TEST(BeamColumnTest, StiffnessRecordKeepsItsMatrices)
{
    CQvKStivhetRec rec;
    const CQvMatrise& a = rec.ComputeAxialMatrix(kColumnL, 5000, kColumnE);
    EXPECT_DOUBLE_EQ(a.Element(0, 0), 5000 * kColumnE / kColumnL);
    EXPECT_DOUBLE_EQ(a.Element(0, 1), -5000 * kColumnE / kColumnL);
    ASSERT_TRUE(rec.ComputeBendingMatrix(kColumnL, kColumnE, kColumnI, 0, 2));
    ASSERT_TRUE(rec.ComputeBendingMatrixHinged(kColumnL, kColumnE, kColumnI, 0, 3));
    EXPECT_DOUBLE_EQ(rec.GetBendingMatrix(2)->Element(1, 3), 2 * kColumnEI / kColumnL);
    EXPECT_DOUBLE_EQ(rec.GetBendingMatrix(3)->Element(1, 1), 3 * kColumnEI / kColumnL);
    EXPECT_EQ(rec.GetBendingMatrix(3)->Element(3, 3), 0);
    EXPECT_EQ(rec.GetBendingMatrix(4), nullptr);
    const double kept = rec.GetBendingMatrix(2)->Element(0, 0);
    // Plane 2 already holds a valid matrix, so this checks that a refused computation does not
    // write over it. The caller learns of the failure from the return value alone.
    EXPECT_FALSE(rec.ComputeBendingMatrix(kColumnL, kColumnE, kColumnI, -1.2, 2));
    EXPECT_EQ(rec.GetBendingMatrix(2)->Element(0, 0), kept) << "a buckled element leaves the matrix";
    double c2 = 0, c4 = 0, c6 = 0, c12 = 0;
    EXPECT_FALSE(CQvKStivhetRec::BeamColumnTerms(kColumnL, kColumnE, kColumnI, -1.0, c2, c4, c6, c12));
}

// The record stores its three matrices and reads them back.
TEST(BeamColumnTest, StiffnessRecordRoundTrip)
{
    CQvKStivhetRec rec;
    rec.ComputeAxialMatrix(kColumnL, 5000, kColumnE);
    // The two planes get different ratios and end conditions, so that a record which mixed them up
    // on reading would fail the comparisons below.
    ASSERT_TRUE(rec.ComputeBendingMatrix(kColumnL, kColumnE, kColumnI, -0.3, 2));
    ASSERT_TRUE(rec.ComputeBendingMatrixHinged(kColumnL, kColumnE, kColumnI, 0.2, 3));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        rec.Serialize(ar);
        ar.Close();
    }
    // The store archive is closed before the bytes are taken, and this copy stays alive while the
    // load archive reads from it.
    const std::string bytes(file.Bytes());
    CMemFile in(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    CArchive ar(&in, CArchive::load);
    CQvKStivhetRec loaded;
    loaded.Serialize(ar);
    EXPECT_TRUE(loaded.GetAxialMatrix().IsEqual(rec.GetAxialMatrix()));
    EXPECT_TRUE(loaded.GetBendingMatrix(2)->IsEqual(*rec.GetBendingMatrix(2)));
    EXPECT_TRUE(loaded.GetBendingMatrix(3)->IsEqual(*rec.GetBendingMatrix(3)));
    EXPECT_NE(loaded.GetBendingMatrix(2)->Element(0, 0), loaded.GetBendingMatrix(3)->Element(0, 0));
}

} // namespace
