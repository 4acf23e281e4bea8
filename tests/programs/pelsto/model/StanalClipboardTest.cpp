// The program's records on the clipboard: the material and the
// concentrated load with its forces copy from one document to another; a
// block that breaks off changes nothing and says so, for the sets of
// section forces as well.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "resources/framework_resourcesIds.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/member/StalKonsentrertKraft.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StanalClipboardTest : public PelstoModelTest {
protected:
    // The user pastes the data of the source onto the record.
    static void Paste(CQvRecord* pTarget, const COleDataSource& source)
    {
        COleDataObject object;
        object.AttachSource(source);
        pTarget->PasteFromClipboard(&object);
    }
    // The first bytes of the block of the data, as a broken copy would
    // leave them.
    static std::unique_ptr<COleDataSource> Truncated(const COleDataSource& source, int nFormat, std::size_t nBytes)
    {
        std::vector<BYTE> bytes;
        COleDataObject object;
        object.AttachSource(source);
        EXPECT_TRUE(object.GetData(CStanalClipboard::Format(nFormat), bytes, 1 << 20));
        bytes.resize(std::min(bytes.size(), nBytes));
        CMemFile file(16);
        file.Write(bytes.data(), UINT(bytes.size()));
        auto pData = std::make_unique<COleDataSource>();
        pData->CacheGlobalData(CStanalClipboard::Format(nFormat), file.Detach());
        return pData;
    }

    DocumentPtr<CQvStalanaDoc> other = Open(nullptr);
};

} // namespace

TEST_F(StanalClipboardTest, TheFormatsAreRegisteredInTheProgramsOrder)
{
    const char* names[] = {"QMTW Stålanalyse Materialdata", "QMTW Stålanalyse En I-profil-geometri",
                           "QMTW Stålanalyse Snittkrefter", "QMTW Stålanalyse Konsentrerte"};
    for (int n = 0; n < CStanalClipboard::formatCount; ++n) {
        EXPECT_STREQ(CStanalClipboard::FormatName(n), names[n]);
        EXPECT_EQ(CStanalClipboard::Format(n), CStanalClipboard::Format(n));
    }
    EXPECT_NE(CStanalClipboard::Format(CStanalClipboard::formatMaterial),
              CStanalClipboard::Format(CStanalClipboard::formatKonsLast));
}

TEST_F(StanalClipboardTest, TheMaterialPastesIntoAnotherDocument)
{
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    pSteel->SetFieldInt(CStaalMatQvRec::kGradeUnknown, CStaalMatQvRec::fldGrade);
    pSteel->SetFieldFloat(300.0f, CStaalMatQvRec::fldYield);
    pSteel->SetFieldFloat(1.05f, CStaalMatQvRec::fldGammaM);
    pSteel->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
    pSteel->SetFieldFloat(450.0f, CStaalMatAnalRec::fldTemperature);
    std::unique_ptr<COleDataSource> pData(pSteel->CopyToClipboard());
    ASSERT_TRUE(pData);

    CStaalMatAnalRec* pTarget = other->GetRun()->GetMaterial();
    // A broken block leaves the target as it was.
    Paste(pTarget, *Truncated(*pData, CStanalClipboard::formatMaterial, 10));
    EXPECT_EQ(responder.GetCount(), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStaalMatQvRec::fldYield), 235.0f);
    EXPECT_EQ(pTarget->GetFieldInt(CStaalMatQvRec::fldGrade), 1);

    Paste(pTarget, *pData);
    for (const int nFieldId : {int(CStaalMatQvRec::fldYield), int(CStaalMatQvRec::fldGammaM), int(CGenMatQvRec::fldModulus),
                               int(CStaalMatQvRec::fldShearModulus), int(CGenMatQvRec::fldWeight), int(CStaalMatQvRec::fldUltimate),
                               int(CStaalMatAnalRec::fldTemperature)})
        EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(nFieldId), pSteel->GetFieldFloat(nFieldId)) << nFieldId;
    EXPECT_EQ(pTarget->GetFieldInt(CStaalMatQvRec::fldGrade), 0);
    EXPECT_EQ(pTarget->GetFieldInt(CStaalMatAnalRec::fldFire), 1);
    EXPECT_EQ(other->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));
}

TEST_F(StanalClipboardTest, TheConcentratedLoadPastesWithItsForces)
{
    CStalAnalKonsentrertLast* pLoad = Run()->GetKonsLast();
    pLoad->SetFieldBool(TRUE, CStalKonsentrertLast::fldBetweenStiffeners);
    pLoad->SetFieldFloat(300.0f, CStalAnalKonsentrertLast::fldA);
    pLoad->SetFieldFloat(80.0f, CStalAnalKonsentrertLast::fldSs);
    for (const float ff : {120.0f, 250.0f}) {
        CQvRecordList* pForces = pLoad->GetForceList();
        pForces->GetRecordAt(pForces->AddTail())->SetFieldFloat(ff, CStalKonsentrertKraft::fldForce);
    }
    EXPECT_TRUE(pLoad->IsCopyable());
    std::unique_ptr<COleDataSource> pData(pLoad->CopyToClipboard());

    CStalAnalKonsentrertLast* pTarget = other->GetRun()->GetKonsLast();
    pTarget->GetForceList()->AddTail();
    EXPECT_TRUE(pTarget->IsViewAvailable(nullptr));
    Paste(pTarget, *pData);
    EXPECT_EQ(pTarget->GetFieldInt(CStalKonsentrertLast::fldBetweenStiffeners), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldA), 300.0f);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldSs), 80.0f);
    // The forces replace those that were there.
    CQvRecordList* pForces = pTarget->GetForceList();
    ASSERT_EQ(pForces->GetCount(), 2);
    EXPECT_FLOAT_EQ(pForces->GetAt(0)->GetFieldFloat(CStalKonsentrertKraft::fldForce), 120.0f);
    EXPECT_FLOAT_EQ(pForces->GetAt(1)->GetFieldFloat(CStalKonsentrertKraft::fldForce), 250.0f);
    // One undo takes the whole paste back.
    other->GetUndoList()->Undo();
    EXPECT_EQ(pForces->GetCount(), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldSs), 0.0f);

    // Cut off inside the forces: nothing of the load changes either.
    Paste(pTarget, *Truncated(*pData, CStanalClipboard::formatKonsLast, 40));
    EXPECT_EQ(responder.GetCount(), 1);
    EXPECT_EQ(pForces->GetCount(), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldA), 0.0f);
}

TEST_F(StanalClipboardTest, ABrokenBlockOfForceSetsLeavesTheSetsAndTheirFactors)
{
    for (const float n : {-100.0f, 50.0f})
        AddSet({n, 1, 2, 3, 4});
    std::unique_ptr<COleDataSource> pData(Run()->GetForceSets()->CopyToClipboard());
    ASSERT_TRUE(pData);

    CStalAnalyseQvRec* pTarget = other->GetRun();
    for (int i = 0; i < 3; ++i)
        pTarget->GetForceSets()->AddTail();
    const int nUndo = other->GetUndoList()->GetUndoCount();
    std::vector<BYTE> bytes;
    COleDataObject object;
    object.AttachSource(*pData);
    ASSERT_TRUE(object.GetData(CStanalClipboard::Format(CStanalClipboard::formatForceSets), bytes, 1 << 20));
    // Cut off inside the second set, and inside the first.
    for (const std::size_t nBytes : {bytes.size() - 6, std::size_t(12)}) {
        responder.ClearRecords();
        auto* pSets = pTarget->GetForceSets();
        COleDataObject brokenObject;
        std::unique_ptr<COleDataSource> pBroken = Truncated(*pData, CStanalClipboard::formatForceSets, nBytes);
        brokenObject.AttachSource(*pBroken);
        pSets->PasteFromClipboard(&brokenObject);
        EXPECT_EQ(responder.GetCount(), 1) << nBytes;
        EXPECT_EQ(pSets->GetCount(), 3) << nBytes;
        EXPECT_EQ(pTarget->GetMemberCapacities()->GetCount(), 3) << nBytes;
        EXPECT_FLOAT_EQ(pSets->GetAt(0)->GetFieldFloat(CStaalKapSnittRec::fldN), 0.0f) << nBytes;
        EXPECT_EQ(other->GetUndoList()->GetUndoCount(), nUndo) << nBytes;
    }
}
