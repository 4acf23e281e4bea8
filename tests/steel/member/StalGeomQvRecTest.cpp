// The steel geometry: its profile's answers with the axes of a geometry in
// principal axes, the profile copy it links and the name it takes, and the
// check warnings shown once per bit and index.
#include "tests/steel/member/SteelMemberSupport.h"

#include "framework/records/QvRecordList.h"
#include "resources/framework_resourcesIds.h"
#include "steel/checks/StalWarnings.h"
#include "steel/profiles/StlProfil_L.h"

#include <gtest/gtest.h>

namespace {

// A geometry of a program that checks angles in their principal axes.
class CPrincipalGeom : public CStalGeomQvRec {
public:
    BOOL UsesPrincipalAxes() override { return TRUE; }
};

using StalGeomQvRecTest = SteelMemberTest;

} // namespace

TEST_F(StalGeomQvRecTest, PrincipalAxesAreMappedOnlyForAProfileThatHasThem)
{
    CPrincipalGeom angleGeometry;
    CStalGeomQvRec plainGeometry;
    CStlProfil_L angle;
    CStlProfil* pIpe = AddIpe300();
    angleGeometry.SetFieldRecord(&angle, CStalGeomQvRec::fldProfil);
    plainGeometry.SetFieldRecord(&angle, CStalGeomQvRec::fldProfil);
    EXPECT_EQ(angleGeometry.MapAxis(CStlProfil::axisY), CStlProfil::axisU);
    EXPECT_EQ(angleGeometry.MapAxis(CStlProfil::axisZ), CStlProfil::axisV);
    EXPECT_EQ(plainGeometry.MapAxis(CStlProfil::axisY), CStlProfil::axisY);
    angleGeometry.SetFieldRecord(pIpe, CStalGeomQvRec::fldProfil);
    EXPECT_EQ(angleGeometry.MapAxis(CStlProfil::axisY), CStlProfil::axisY);
    angleGeometry.SetFieldRecord(nullptr, CStalGeomQvRec::fldProfil);
    plainGeometry.SetFieldRecord(nullptr, CStalGeomQvRec::fldProfil);
}

TEST_F(StalGeomQvRecTest, WithoutAProfileTheAnswersAreNeutral)
{
    CStalGeomQvRec geometry;
    int nAxis = 7;
    double dArea = 1.0, dSlenderness = 1.0;
    EXPECT_EQ(geometry.GetBucklingCurve(CStlProfil::axisY, 355.0), CStlProfil::curveNone);
    EXPECT_EQ(geometry.GetArea(3, nullptr), 0.0);
    EXPECT_FALSE(geometry.GetMajorAxis(nAxis));
    EXPECT_EQ(nAxis, 7);
    EXPECT_FALSE(geometry.GetWebAreaAndSlenderness(dArea, dSlenderness));
    EXPECT_EQ(geometry.GetLibraryHolderNumber(), -1);
    EXPECT_FALSE(geometry.SelectNextProfilInTable());
}

// The geometry links the model's copy, takes the profile's name, and a
// second geometry of the same profile shares the copy.
TEST_F(StalGeomQvRecTest, LinksTheModelsCopyOfTheProfile)
{
    CStlProfil* pIpe = AddIpe300();
    CStalGeomQvRec* pFirst = model.AddGeometry(pIpe);
    CStalGeomQvRec* pSecond = model.AddGeometry(pIpe);
    CProLibProfil* pCopy = pFirst->GetProfil();
    ASSERT_TRUE(pCopy);
    EXPECT_NE(pCopy, pIpe);
    EXPECT_EQ(pSecond->GetProfil(), pCopy);
    EXPECT_EQ(model.List(CProLibGeomQvRec::kCopyListId)->GetCount(), 1);
    EXPECT_EQ(pFirst->GetFieldString(CStalGeomQvRec::fldName), CString("IPE 300"));
    EXPECT_EQ(pCopy->FindLibraryProfil(), pIpe);
    EXPECT_EQ(pFirst->GetLibraryHolderNumber(), pIpe->GetHolderNumber());
    // The last profile of its table has no next one, and says nothing.
    EXPECT_FALSE(pFirst->SelectNextProfilInTable());
    EXPECT_TRUE(responder.GetRequests().empty());
}

TEST_F(StalGeomQvRecTest, EachWarningIsShownOncePerBitAndIndex)
{
    struct SCase {
        UINT nBit;
        int nMessageId;
        bool bError;
    };
    // A few of the table, information and error alike.
    const SCase cases[] = {
        {CStalWarnings::warnCapacityExceeded, IDS_STAL_WARN_CAPACITY, false},
        {CStalWarnings::warnNoTableToSearch, IDS_STAL_WARN_NO_TABLE_SEARCH, true},
        {CStalWarnings::warnAngleAxes, IDS_STAL_WARN_ANGLE_AXES, false},
        {CStalWarnings::warnFireClass4, IDS_STAL_WARN_FIRE_CLASS4, true},
    };
    CStalGeomQvRec* pGeometry = model.AddGeometry(AddIpe300());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nBit);
        EXPECT_EQ(CStalWarnings::MessageId(c.nBit, 0), c.nMessageId);
        EXPECT_EQ(CStalWarnings::MessageId(c.nBit, 1), 0);
        const std::size_t nBefore = responder.GetRequests().size();
        CStalWarnings::Raise(pGeometry, c.nBit);
        CStalWarnings::Raise(pGeometry, c.nBit);
        model.ShowCheckWarning(c.nBit, FALSE, 1);
        ASSERT_EQ(responder.GetRequests().size(), nBefore + 1);
        EXPECT_EQ(responder.GetRequests().back().text, AfxLoadString(c.nMessageId));
        EXPECT_EQ(responder.GetRequests().back().GetIcon(), c.bError ? UINT(MB_ICONERROR) : UINT(MB_ICONINFORMATION));
    }
    // A bit of no warning shows nothing; after a reset a bit shows again.
    CStalWarnings::Raise(pGeometry, 8192);
    const std::size_t nAll = responder.GetRequests().size();
    EXPECT_EQ(nAll, std::size(cases));
    model.ClearShownWarnings();
    CStalWarnings::Raise(pGeometry, CStalWarnings::warnCapacityExceeded);
    EXPECT_EQ(responder.GetRequests().size(), nAll + 1);
    // Nothing while the warnings are off.
    const CQmtDocument::CWarningsScope off(&model, FALSE);
    model.ClearShownWarnings();
    CStalWarnings::Raise(pGeometry, CStalWarnings::warnCapacityExceeded);
    EXPECT_EQ(responder.GetRequests().size(), nAll + 1);
}
