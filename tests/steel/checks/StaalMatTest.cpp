// The steel material: defaults, the yield strength by thickness, the fire
// reductions, ratios without a yield strength, and a grade change.
#include "framework/records/QvFieldFlags.h"
#include "steel/checks/StaalMatQvRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>

namespace {

// Each test gets a fresh material outside any document, so a grade or fire mode set in one test
// cannot reach the next.
class StaalMatTest : public testing::Test {
protected:
    void SetUp() override { m_mat.ApplyFieldDefaults(); }

    // Writes the grade first and the stored yield after it. The default 300 differs from every
    // table strength expected below, so a result of 300 can only come from the stored field, as in
    // the cases with grade 0.
    void SetGrade(int nGrade, float fStoredYield = 300.0f)
    {
        m_mat.SetFieldInt(nGrade, CStaalMatQvRec::fldGrade);
        m_mat.SetFieldFloat(fStoredYield, CStaalMatQvRec::fldYield);
    }

    CStaalMatQvRec m_mat;
};

TEST_F(StaalMatTest, DefaultsAreTheSteelValues)
{
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldModulus), 210000.0f);
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldWeight), 7850.0f);
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldGammaM), 1.10f);
    EXPECT_EQ(m_mat.GetGrade(), 1);
    EXPECT_FALSE(m_mat.IsFireMode());
    EXPECT_DOUBLE_EQ(m_mat.GetTemperature(), 20.0);
}

struct SYieldCase {
    int nGrade;
    double dThicknessMm;
    double dYield; // 0: beyond the table
};

// GoogleTest looks this up by the argument's type to name the case in its messages, so it has to
// stay in the namespace of SYieldCase.
void PrintTo(const SYieldCase& c, std::ostream* os)
{
    *os << "grade " << c.nGrade << " at " << c.dThicknessMm << " mm";
}

class YieldByThicknessTest : public StaalMatTest, public testing::WithParamInterface<SYieldCase> {};

TEST_P(YieldByThicknessTest, PicksTheGradeTableColumn)
{
    const SYieldCase& c = GetParam();
    SetGrade(c.nGrade);
    // Starts as true so that a thickness inside the table has to be reported by writing false.
    bool bBeyond = true;
    // The material takes the thickness in metres, so the case of 40.1 mm goes in as 0.0401.
    EXPECT_DOUBLE_EQ(m_mat.YieldStrength(c.dThicknessMm / 1000.0, false, &bBeyond), c.dYield);
    EXPECT_EQ(bBeyond, c.dYield == 0.0);
}

// The cases sit on both sides of the limits: grade 1 still has 235 at 40 mm and drops to 215 just
// above, while grade 3 ends at 80 mm.
INSTANTIATE_TEST_SUITE_P(Grades, YieldByThicknessTest,
                         testing::Values(SYieldCase{1, 10, 235}, SYieldCase{1, 40, 235}, SYieldCase{1, 40.1, 215},
                                         SYieldCase{3, 80, 335}, SYieldCase{3, 80.5, 0}, SYieldCase{4, 50, 235},
                                         SYieldCase{9, 63, 335}, SYieldCase{9, 64, 0}, SYieldCase{12, 70, 440},
                                         SYieldCase{14, 20, 355},
                                         // The unknown grade ignores the thickness.
                                         SYieldCase{0, 10, 300}, SYieldCase{0, 120, 300}));

struct SFireCase {
    double dTemperature;
    double ky;
    double kE;
};

void PrintTo(const SFireCase& c, std::ostream* os)
{
    *os << c.dTemperature << " C";
}

class FireReductionTest : public StaalMatTest, public testing::WithParamInterface<SFireCase> {};

// Values between two rows are interpolated in whole degrees. At 550.7 the fraction is dropped, and
// halfway between 0.78 at 500 and 0.47 at 600 lies 0.625.
TEST_P(FireReductionTest, InterpolatesTheTable)
{
    const SFireCase& c = GetParam();
    m_mat.SetFireMode(c.dTemperature);
    EXPECT_NEAR(m_mat.FireReduction(CStaalMatQvRec::colYield), c.ky, 1e-12);
    EXPECT_NEAR(m_mat.FireReduction(CStaalMatQvRec::colModulus), c.kE, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, FireReductionTest,
                         testing::Values(SFireCase{20, 1, 1}, SFireCase{99, 1, 1}, SFireCase{150, 1, 0.95},
                                         SFireCase{500, 0.78, 0.60}, SFireCase{550.7, 0.625, 0.455},
                                         SFireCase{1199, 0.0002, 0.000225}, SFireCase{1200, 0, 0},
                                         SFireCase{1500, 0, 0}));

TEST_F(StaalMatTest, ReductionsApplyOnlyInFireMode)
{
    SetGrade(3);
    m_mat.SetFireMode(600.0);
    EXPECT_DOUBLE_EQ(m_mat.YieldStrength(0.01, true), 355.0 * 0.47);
    EXPECT_DOUBLE_EQ(m_mat.YieldStrength(0.01, false), 355.0);
    EXPECT_DOUBLE_EQ(m_mat.Modulus(true), 210000.0 * 0.31);
    // The strain ratio uses both reduced values: 0.31 x 235 / (355 x 0.47) = 0.4366, with root
    // 0.661.
    EXPECT_DOUBLE_EQ(m_mat.Epsilon(0.01, true), std::sqrt(0.31 * 235.0 / (355.0 * 0.47)));
    EXPECT_DOUBLE_EQ(m_mat.GammaM(true), 1.0);
    EXPECT_FLOAT_EQ(float(m_mat.GammaM(false)), 1.10f);
    m_mat.ClearFireMode();
    // Asking for the fire value is not enough by itself: once the mode is cleared, true gives the
    // cold strength again.
    EXPECT_DOUBLE_EQ(m_mat.YieldStrength(0.01, true), 355.0);
    EXPECT_FLOAT_EQ(float(m_mat.GammaM(true)), 1.10f);
}

TEST_F(StaalMatTest, NoYieldGivesZeroRatiosNeverInfinity)
{
    // Grade 9 ends at 63 mm, so at 70 mm the strength is 0 and both ratios would divide by it.
    SetGrade(9);
    EXPECT_EQ(m_mat.Epsilon(0.07, false), 0.0);
    EXPECT_EQ(m_mat.ModulusOverYield(0.07, false), 0.0);
    // Here the table does give 235, but from 1200 degrees the reduction is 0, which leads to the
    // same zero divisor.
    m_mat.SetFireMode(1250.0);
    SetGrade(1);
    EXPECT_EQ(m_mat.Epsilon(0.01, true), 0.0);
    EXPECT_EQ(m_mat.ModulusOverYield(0.01, true), 0.0);
}

TEST_F(StaalMatTest, EtaByStoredYield)
{
    // The limit 400 belongs to the higher factor. The grade stays at its default throughout, so
    // the result follows the stored yield and not the table.
    for (auto [fy, eta] : {std::pair{400.0f, 1.2}, {401.0f, 1.05}, {235.0f, 1.2}, {0.0f, 0.0}}) {
        m_mat.SetFieldFloat(fy, CStaalMatQvRec::fldYield);
        EXPECT_DOUBLE_EQ(m_mat.Eta(), eta) << fy;
    }
}

TEST_F(StaalMatTest, GradeChangeBringsItsStrengthsAndDensity)
{
    // A density unlike the steel value shows that the grade change writes it back.
    m_mat.SetFieldFloat(5000.0f, CStaalMatQvRec::fldWeight);
    ASSERT_TRUE(m_mat.PutFieldInt(7, QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade));
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldYield), 460.0f);
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldUltimate), 570.0f);
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldWeight), 7850.0f);

    // The unknown grade keeps what the user typed.
    m_mat.SetFieldFloat(333.0f, CStaalMatQvRec::fldYield);
    ASSERT_TRUE(m_mat.PutFieldInt(0, QVP_VALIDATEAFTER, nullptr, CStaalMatQvRec::fldGrade));
    EXPECT_FLOAT_EQ(m_mat.GetFieldFloat(CStaalMatQvRec::fldYield), 333.0f);
}

} // namespace
