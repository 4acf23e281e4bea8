// The web check of a concentrated load: kF per case, the effective length
// after EN 1993-1-5 section 6 (m2 only for a slender web, ly no longer
// than the panel between stiffeners), and inputs that cannot be checked.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/member/StalKonsentrertKraft.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using L = CStalAnalKonsentrertLast;

// HEA 200 in S355: h 190, b 200, tw 6.5, tf 10 (hw = 170).
L::SWebInput Hea200()
{
    L::SWebInput in;
    in.h = 190, in.b = 200, in.tw = 6.5, in.tf = 10;
    in.E = 210000, in.fy = 355, in.gammaM = 1.1;
    in.Ss = 50;
    return in;
}

struct SKfCase {
    const char* pszWhat;
    bool bAtEnd, bBetween, bBoth;
    double a, c, kF;
};

} // namespace

TEST(StalAnalKonsentrertLastTest, KfFollowsWhereTheLoadActs)
{
    const SKfCase cases[] = {
        {"at the end, Ss + c large: capped", true, false, false, 0, 1000, 6.0},
        {"between stiffeners a = hw, one flange", false, true, false, 170, 0, 8.0},
        {"between stiffeners a = hw, both flanges", false, true, true, 170, 0, 5.5},
        {"in the span without stiffeners", false, false, false, 0, 0, 6.0},
    };
    for (const SKfCase& k : cases) {
        L::SWebInput in = Hea200();
        in.bAtEnd = k.bAtEnd, in.bBetween = k.bBetween, in.bBoth = k.bBoth, in.a = k.a, in.c = k.c;
        ASSERT_EQ(L::CheckWebInput(in), 0u) << k.pszWhat;
        EXPECT_DOUBLE_EQ(L::ComputeWeb(in).kF, k.kF) << k.pszWhat;
    }
}

TEST(StalAnalKonsentrertLastTest, AStockyWebDropsTheFlangeTermAsTheStandardSays)
{
    // In the span, one flange, no stiffeners, Ss = 50:
    // kF = 6, m1 = 200 / 6.5 = 30.77, m2 = 0.02 (170 / 10)^2 = 5.78,
    // Fcr = 0.9 * 6 * 210000 * 6.5^3 / 170 = 1 831 910 N;
    // first pass ly = 50 + 20 (1 + sqrt(36.55)) = 190.91, LambdaF =
    // sqrt(190.91 * 6.5 * 355 / 1831910) = 0.490 <= 0.5, so again with
    // m2 = 0: ly = 50 + 20 (1 + sqrt(30.77)) = 180.94, LambdaF = 0.4774,
    // ChiF = 1, Fd = 355 / 1.1 * 180.94 * 6.5 / 1000 = 379.6 kN.
    const L::SWebResult r = L::ComputeWeb(Hea200());
    EXPECT_NEAR(r.m1, 30.77, 0.01);
    EXPECT_EQ(r.m2, 0.0);
    EXPECT_NEAR(r.ly, 180.94, 0.01);
    EXPECT_NEAR(r.Fcr, 1831.91, 0.01);
    EXPECT_NEAR(r.lambdaF, 0.4774, 1e-4);
    EXPECT_EQ(r.chiF, 1.0);
    EXPECT_NEAR(r.Fd, 379.57, 0.01);
    EXPECT_EQ(r.le, double(FLT_MAX));
}

TEST(StalAnalKonsentrertLastTest, ASlenderWebKeepsM2AndLyStaysWithinThePanel)
{
    // tw = 3: Fcr = 0.9 * 6 * 210000 * 27 / 170 = 180 106 N; with m1 = 66.67,
    // m2 = 5.78: ly = 50 + 20 (1 + 8.5116) = 240.23, LambdaF = sqrt(240.23 *
    // 3 * 355 / 180106) = 1.1919 > 0.5: m2 stays, ChiF = 0.5 / 1.1919.
    L::SWebInput in = Hea200();
    in.tw = 3;
    const L::SWebResult r = L::ComputeWeb(in);
    EXPECT_NEAR(r.m2, 5.78, 1e-9);
    EXPECT_NEAR(r.ly, 240.23, 0.01);
    EXPECT_NEAR(r.lambdaF, 1.1919, 1e-4);
    EXPECT_NEAR(r.chiF, 0.5 / r.lambdaF, 1e-12);
    // Between stiffeners 100 mm apart the effective length is 100 at most.
    in.bBetween = true, in.a = 100;
    EXPECT_EQ(L::ComputeWeb(in).ly, 100.0);
}

TEST(StalAnalKonsentrertLastTest, InputsThatCannotBeCheckedAreRefused)
{
    struct SGuard {
        const char* pszWhat;
        void (*spoil)(L::SWebInput&);
        UINT nMessageId;
    };
    const SGuard guards[] = {
        {"no spacing between stiffeners", [](L::SWebInput& in) { in.bBetween = true, in.a = 0; },
         IDS_STANAL_WEB_NO_SPACING},
        {"no web", [](L::SWebInput& in) { in.tw = 0; }, IDS_STANAL_WEB_BAD_PROFILE},
        {"no flange", [](L::SWebInput& in) { in.tf = 0; }, IDS_STANAL_WEB_BAD_PROFILE},
        {"no web height", [](L::SWebInput& in) { in.tf = 95; }, IDS_STANAL_WEB_BAD_PROFILE},
        {"no yield strength", [](L::SWebInput& in) { in.fy = 0; }, IDS_STANAL_WEB_BAD_MATERIAL},
    };
    for (const SGuard& g : guards) {
        L::SWebInput in = Hea200();
        g.spoil(in);
        EXPECT_EQ(L::CheckWebInput(in), g.nMessageId) << g.pszWhat;
    }
    // At the end the spacing is not asked.
    L::SWebInput in = Hea200();
    in.bAtEnd = true, in.bBetween = true, in.a = 0;
    EXPECT_EQ(L::CheckWebInput(in), 0u);
}

class StalAnalKonsLastRunTest : public PelstoModelTest {};

TEST_F(StalAnalKonsLastRunTest, AForceThatCannotBeCheckedShowsNoResultsAndTellsWhy)
{
    UseHea();
    L* pLoad = Run()->GetKonsLast();
    ASSERT_TRUE(pLoad && pLoad->IsPossible());
    CQvRecord* pForce = pLoad->GetForceList()->GetRecordAt(pLoad->GetForceList()->AddTail());
    pForce->SetFieldFloat(100.0f, CStalKonsentrertKraft::fldForce);
    pLoad->SetFieldFloat(50.0f, L::fldSs);
    ASSERT_EQ(pLoad->CheckAll(), 1);
    EXPECT_NEAR(pForce->GetFieldFloat(CStalKonsentrertKraft::fldUtnF), 100.0 / 379.57, 1e-3);
    // Between stiffeners without their spacing.
    pLoad->SetFieldBool(TRUE, L::fldBetweenStiffeners);
    EXPECT_EQ(pLoad->CheckAll(), 0);
    EXPECT_EQ(CountShown(IDS_STANAL_WEB_NO_SPACING), 1);
    for (int nFieldId = CStalKonsentrertKraft::fldKF; nFieldId <= CStalKonsentrertKraft::fldUtnF; ++nFieldId)
        EXPECT_EQ(pForce->GetFieldFloat(nFieldId), FLT_MAX) << nFieldId;
}

TEST_F(StalAnalKonsLastRunTest, WithoutTheWebCheckTheForcesShowNoOldResults)
{
    UseHea();
    L* pLoad = Run()->GetKonsLast();
    CQvRecord* pForce = pLoad->GetForceList()->GetRecordAt(pLoad->GetForceList()->AddTail());
    pForce->SetFieldFloat(100.0f, CStalKonsentrertKraft::fldForce);
    pLoad->SetFieldFloat(50.0f, L::fldSs);
    CStanalBerRec* pChoices = Run()->GetCalculationChoices();
    pChoices->SetFieldBool(TRUE, CStanalBerRec::fldKonsLast);
    ASSERT_TRUE(doc->DoCalculation());
    ASSERT_EQ(doc->CalculateResults(), 1);
    EXPECT_NEAR(pForce->GetFieldFloat(CStalKonsentrertKraft::fldFd), 379.57, 0.01);
    // The web check switched off: the run needs a set to calculate, and
    // the force's results are no longer those of its load.
    pChoices->SetFieldBool(FALSE, CStanalBerRec::fldKonsLast);
    Run()->GetForceSets()->AddTail();
    ASSERT_TRUE(doc->DoCalculation());
    ASSERT_EQ(doc->CalculateResults(), 1);
    EXPECT_EQ(pForce->GetFieldFloat(CStalKonsentrertKraft::fldFd), FLT_MAX);
    EXPECT_EQ(pForce->GetFieldFloat(CStalKonsentrertKraft::fldUtnF), FLT_MAX);
}

TEST_F(StalAnalKonsLastRunTest, OnlyAnIProfileCanBeChecked)
{
    EXPECT_FALSE(Run()->GetKonsLast()->IsPossible());
    EXPECT_FALSE(Run()->GetCalculationChoices()->IsKonsLastPossible());
    UseHea();
    EXPECT_TRUE(Run()->GetCalculationChoices()->IsKonsLastPossible());
}
