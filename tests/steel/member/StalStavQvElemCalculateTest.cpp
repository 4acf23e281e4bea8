// The profile search of a member that may be increased: it walks its
// profile table from the member's profile to the first one that holds,
// shows no warning on the way, and says so when none holds or when no open
// table has the profile.
#include "tests/steel/member/SteelMemberSupport.h"

#include "resources/framework_resourcesIds.h"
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

    CStalGeomQvRec* geometry = nullptr;
    CStalStavQvElem* member = nullptr;
    CStaalKapStavRec* capacity = nullptr;
};

} // namespace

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
