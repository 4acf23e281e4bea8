// The section check of a cross-section point: the design class by the
// member's section theory, torsion on a section that cannot take it, and
// the warnings the class brings.
#include "tests/steel/member/SteelMemberSupport.h"

#include "resources/framework_resourcesIds.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfil_I.h"

#include <gtest/gtest.h>

namespace {

class StalTverrsnittTest : public SteelMemberTest {
protected:
    // The IPE 300 member, of a program with plastic section theory when
    // asked, under the same forces at every point.
    void Build(bool bPlastic, const SSectionForces& forces)
    {
        model.Run()->records[QVL_MEMBERS] = [bPlastic]() -> CQvRecord* {
            return bPlastic ? new CPlasticStavElem : new CStalStavQvElem;
        };
        SetUpIpe300();
        SetForces(member, capacity, {forces, forces, forces});
    }
    CStalTverrsnitt* Middle() { return PointsOf(member)[1]; }
    CStaalKapSnittRec* MiddleForces() { return Middle()->PointCapacityOf(capacity); }
};

} // namespace

// The IPE 300 in pure bending is class 1 (web c/t 37.7 < 72 eps, flanges
// 5.3 < 9 eps); with torsion a plastic member may only use class 3.
TEST_F(StalTverrsnittTest, TheDesignClassFollowsTheSectionTheory)
{
    struct SCase {
        bool bPlastic;
        double torsion;
        int nClass;
        UINT nWarning;
    };
    for (const SCase& c : {SCase{true, 0.0, 1, 0}, SCase{false, 0.0, 3, 0},
                           SCase{true, 1e-19, 1, 0}, SCase{true, 0.5, 3, IDS_STAL_WARN_ELASTIC_TORSION}}) {
        SCOPED_TRACE(testing::Message() << c.bPlastic << " " << c.torsion);
        Build(c.bPlastic, {.my = 50, .t = c.torsion});
        EXPECT_TRUE(Middle()->CheckSection(nullptr));
        EXPECT_EQ(Middle()->PointResultOf(capacity)->GetSectionClass(), 1);
        EXPECT_EQ(Middle()->SectionClass(MiddleForces(), FALSE), c.nClass);
        if (c.nWarning) {
            EXPECT_EQ(CountShown(c.nWarning), 1);
        }
        member->CheckAllCombinations(nullptr, nullptr);
        EXPECT_EQ(result->GetFieldString(CStalKapStavResult::fldMethod),
                  CString(c.nClass < 3 ? "Plastisk" : "Elastisk"));
        model.List(QVL_MEMBERS)->RemoveAll();
    }
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CLASS34_ELASTIC), 0);
}

// A class 4 section of a plastic member is checked on its effective
// section, and says that class 3 and 4 are elastic.
TEST_F(StalTverrsnittTest, Class4InAPlasticMemberIsElasticWithAWarning)
{
    Build(true, {.n = -500});
    EXPECT_TRUE(Middle()->CheckSection(nullptr));
    EXPECT_EQ(Middle()->SectionClass(MiddleForces(), FALSE), 4);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CLASS34_ELASTIC), 1);
}

// Torsion on a section without a torsion constant is dropped, once said.
TEST_F(StalTverrsnittTest, TorsionOnASectionThatCannotTakeItIsDropped)
{
    Build(false, {.my = 50, .t = 2.0});
    auto* pIpe = static_cast<CStlProfil*>(Middle()->GetStalGeometry()->GetProfil());
    pIpe->SetFieldFloat(0.0f, CStlProfil_I::fldIt);
    EXPECT_TRUE(Middle()->CheckSection(nullptr));
    EXPECT_EQ(MiddleForces()->GetFieldFloat(CStaalKapSnittRec::fldT), 0.0f);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_TORSION), 1);
}

// A wall thicker than NS 3472 gives its grade (S355: 80 mm) cannot be
// checked: the point fails and says so once; grade "Ukjent" uses the
// stored fy.
TEST_F(StalTverrsnittTest, AWallBeyondTheGradeTableIsNotChecked)
{
    CSteelTableDocument welded;
    using I = CStlProfil_I;
    auto* pHeavy = welded.AddProfil<I>({{I::fldHeight, 1.0}, {I::fldWidth, 0.5}, {I::fldFlange, 0.09},
                                        {I::fldWeb, 0.03}, {I::fldRadius, 0.0}});
    StoreAsComputed(*pHeavy);
    UseOpenTable(welded.Table());
    steel = model.AddSteel(355.0);
    member = model.AddMember(steel, model.AddGeometry(pHeavy), 1000.0f, {0.0f, 1000.0f});
    capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
    SetForces(member, capacity, {{.my = 100}, {.my = 100}});
    EXPECT_TRUE(member->CheckAllCombinations(nullptr, nullptr));

    steel->SetFieldInt(3, CStaalMatQvRec::fldGrade);
    EXPECT_FALSE(member->CheckAllCombinations(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    member->CheckAllCombinations(nullptr, nullptr);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_THICKNESS), 1);
    // Nothing of the run with the old grade is left: no utilisation of the
    // points, none of the member.
    for (int nPoint = 0; nPoint < 2; ++nPoint)
        ExpectNotComputed(PointResult(nPoint), CStalKapTverrResult::fldN, CStalKapTverrResult::fldTorsion);
    ExpectNotComputed(capacity->GetMemberResult(), CStalKapStavResult::fldImperfectionY, CStalKapStavResult::fldLambdaW);
}
