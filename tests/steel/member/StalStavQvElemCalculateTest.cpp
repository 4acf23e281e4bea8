// The profile search of a member that may be increased: it walks its
// profile table from the member's profile to the first one that holds,
// shows no warning on the way, and says so when none holds or when no open
// table has the profile.
#include "tests/steel/member/SteelMemberSupport.h"

#include "framework/records/QvRecordInfo.h"
#include "resources/framework_resourcesIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlProfil.h"

#include <gtest/gtest.h>

namespace {

class StalStavQvElemCalculateTest : public SteelMemberTest {
protected:
    // A 6 m member of the IPE of the table in S355 under My 0, M, 0 kNm,
    // no buckling checks, one ultimate combination.
    void SetUpMember(const char* pszStart, double M)
    {
        const std::vector<CStlProfil*> profiles = AddIpeTable();
        CStlProfil* pStart = nullptr;
        for (CStlProfil* pProfil : profiles)
            if (pProfil->GetFieldString(CProLibProfil::fldName) == CString(pszStart))
                pStart = pProfil;
        ASSERT_TRUE(pStart);
        geometry = model.AddGeometry(pStart);
        member = model.AddMember(model.AddSteel(355.0), geometry, 6000.0f, {0.0f, 3000.0f, 6000.0f});
        capacity = model.AddCapacities(member, model.AddCombination(QV_COMB_ULTIMATE));
        SetForces(member, capacity, {{}, {.my = M}, {}});
    }
    CString ProfilName() { return geometry->GetProfil()->GetFieldString(CProLibProfil::fldName); }
    CStlProfil* TableProfil(const char* pszName)
    {
        CProLibProfilTabell* pTable = table.Table();
        for (POSITION pos = pTable->GetHeadPosition(); pos;)
            if (auto* pProfil = dynamic_cast<CStlProfil*>(pTable->GetNextRecord(pos));
                pProfil && pProfil->GetFieldString(CProLibProfil::fldName) == CString(pszName))
                return pProfil;
        return nullptr;
    }

    CStalGeomQvRec* geometry = nullptr;
    CStalStavQvElem* member = nullptr;
    CStaalKapStavRec* capacity = nullptr;
};

// Every number and flag of two result records, bit for bit.
void ExpectSameResults(CQvRecord* pActual, CQvRecord* pExpected)
{
    ASSERT_TRUE(pActual && pExpected);
    for (const WORD wId : pExpected->GetRecordInfo()->GetRegistrationOrder()) {
        SCOPED_TRACE(wId);
        const int nType = pExpected->GetFieldType(wId);
        if (nType == QVT_FLOAT) {
            EXPECT_EQ(pActual->GetFieldFloat(wId), pExpected->GetFieldFloat(wId));
        } else if (nType == QVT_INT || nType == QVT_BOOL) {
            EXPECT_EQ(pActual->GetFieldInt(wId), pExpected->GetFieldInt(wId));
        }
    }
}

// My = 200 kNm, fd = 355/1.1 = 322.7273 MPa: the section needs Wel >=
// 200/fd/1000 = 6.197e-4 m3. IPE 300: Iy/(h/2) = 8.356e-5/0.15 = 5.571e-4
// (UtnS 1.112); IPE 330: 1.177e-4/0.165 = 7.133e-4 (UtnS 0.8688) holds.
TEST_F(StalStavQvElemCalculateTest, WalksTheTableToTheFirstProfileThatHolds)
{
    SetUpMember("IPE 200", 200.0);
    EXPECT_TRUE(member->Calculate(nullptr, nullptr));
    EXPECT_TRUE(member->AllPassed());
    EXPECT_TRUE(member->WasProfilChanged());
    EXPECT_EQ(ProfilName(), CString("IPE 330"));
    EXPECT_EQ(geometry->GetFieldString(CStalGeomQvRec::fldName), CString("IPE 330"));
    EXPECT_NEAR(PointsOf(member)[1]->PointResultOf(capacity)->Value(CStalKapTverrResult::fldUtnS),
                200.0 * 0.165 / 1.177e-4 / 1000.0 / (355.0 / 1.1), 1e-5);
    EXPECT_TRUE(responder.GetRequests().empty());
}

TEST_F(StalStavQvElemCalculateTest, AMemberThatHoldsKeepsItsProfile)
{
    SetUpMember("IPE 400", 200.0);
    EXPECT_TRUE(member->Calculate(nullptr, nullptr));
    EXPECT_TRUE(member->AllPassed());
    EXPECT_FALSE(member->WasProfilChanged());
    EXPECT_EQ(ProfilName(), CString("IPE 400"));
}

// IPE 600: Wel = 9.208e-4/0.3 = 3.069e-3 m3, UtnS under 2000 kNm = 2.02.
TEST_F(StalStavQvElemCalculateTest, WhenNoProfileHoldsTheSearchEndsAtTheLastAndSaysSo)
{
    SetUpMember("IPE 500", 2000.0);
    EXPECT_TRUE(member->Calculate(nullptr, nullptr));
    EXPECT_FALSE(member->AllPassed());
    EXPECT_EQ(ProfilName(), CString("IPE 600"));
    EXPECT_EQ(member->FirstFailurePosition(), 3000.0);
    // Once, and instead of the exceeded capacity of a plain check.
    EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_PROFIL_HOLDS), 1);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_CAPACITY), 0);
    member->Calculate(nullptr, nullptr);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_PROFIL_HOLDS), 1);
}

TEST_F(StalStavQvElemCalculateTest, AProfileInNoOpenTableCannotBeSearched)
{
    SetUpMember("IPE 200", 200.0);
    UseOpenTable(nullptr);
    EXPECT_TRUE(member->Calculate(nullptr, nullptr));
    EXPECT_FALSE(member->WasProfilChanged());
    EXPECT_EQ(ProfilName(), CString("IPE 200"));
    // Shown although the search keeps its warnings to itself.
    EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_TABLE_SEARCH), 1);
    EXPECT_EQ(CountShown(IDS_STAL_WARN_NO_PROFIL_HOLDS), 1);
    EXPECT_TRUE(model.AreWarningsOn());
}

// A check run looks up each point's section and design strength once. The
// next run, after the profile, the steel and the forces changed, reads the
// new ones: its results are those of a member checked afresh with them.
TEST_F(StalStavQvElemCalculateTest, ARunAfterTheProfilSteelAndForcesChangedReadsTheNewOnes)
{
    SetUpMember("IPE 300", 100.0);
    SetBuckling(member, 3000.0f, 6000.0f, 3000.0f);
    SetForces(member, capacity, {{.n = -100.0, .my = 40.0, .vz = 20.0}, {.n = -100.0, .my = 100.0}, {.n = -100.0}});
    ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
    const float firstUtnS = PointsOf(member)[1]->PointResultOf(capacity)->GetFieldFloat(CStalKapTverrResult::fldUtnS);

    const std::initializer_list<SSectionForces> forces = {
        {.n = -300.0, .my = 60.0, .vz = 15.0}, {.n = -300.0, .my = 80.0}, {.n = -300.0, .my = 60.0, .vz = -15.0}};
    ASSERT_TRUE(geometry->SetProfil(TableProfil("IPE 400")));
    member->GetSteel()->SetFieldFloat(275.0f, CStaalMatQvRec::fldYield);
    SetForces(member, capacity, forces);
    ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));

    CStalStavQvElem* pFresh = model.AddMember(model.AddSteel(275.0), model.AddGeometry(TableProfil("IPE 400")),
                                              6000.0f, {0.0f, 3000.0f, 6000.0f});
    SetBuckling(pFresh, 3000.0f, 6000.0f, 3000.0f);
    CStaalKapStavRec* pFreshCapacity = model.AddCapacities(pFresh, model.AddCombination(QV_COMB_ULTIMATE));
    SetForces(pFresh, pFreshCapacity, forces);
    ASSERT_TRUE(pFresh->CheckAllCombinations(nullptr, nullptr));

    ExpectSameResults(capacity->GetMemberResult(), pFreshCapacity->GetMemberResult());
    for (int i = 0; i < 3; ++i)
        ExpectSameResults(PointsOf(member)[i]->PointResultOf(capacity),
                          PointsOf(pFresh)[i]->PointResultOf(pFreshCapacity));
    EXPECT_NE(PointsOf(member)[1]->PointResultOf(capacity)->GetFieldFloat(CStalKapTverrResult::fldUtnS), firstUtnS);
}

} // namespace
