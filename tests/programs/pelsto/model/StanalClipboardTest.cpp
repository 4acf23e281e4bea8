// The program's records on the clipboard: the material, the cross-section
// geometry with its profile and lengths, and the concentrated load with its
// forces copy from one document to another; a block that breaks off changes
// nothing and says so, for the sets of section forces and the geometry as
// well, also inside the paste action of the tree.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "tests/framework/tree/ClipboardBlockTestSupport.h"

#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "framework/tree/QvChangeView.h"
#include "framework/undo/QvUndoActionScope.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalGeomAnalList.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/member/StalKonsentrertKraft.h"
#include "steel/profiles/StlProfil_L.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

// Each test copies from the run of the base fixture's document, Run(), and pastes into the run of
// a second document, other, so a value found in the target can only have come through the block.
// The copy is a COleDataSource handed straight to a COleDataObject. Truncated cuts such a copy
// down to its first bytes for the refused pastes. Those tests then look at two things together:
// responder must hold one message, and the target must be as it was before.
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
        // A fatal assertion needs a void function, so a failed read is recorded here and the
        // helper goes on with the bytes it has.
        EXPECT_TRUE(object.GetData(CStanalClipboard::Format(nFormat), bytes, 1 << 20));
        // The smaller of the two sizes is taken, so a count beyond the end leaves the block whole
        // and does not pad it with zeros.
        bytes.resize(std::min(bytes.size(), nBytes));
        CMemFile file(16);
        file.Write(bytes.data(), UINT(bytes.size()));
        auto pData = std::make_unique<COleDataSource>();
        // Detach takes the buffer out of the file, so the bytes outlive the local file and go on
        // with the data source.
        pData->CacheGlobalData(CStanalClipboard::Format(nFormat), file.Detach());
        return pData;
    }

    // A fresh target for each test, with an undo list of its own, so the edits made to the source
    // add no steps to the counts read from it.
    DocumentPtr<CQvStalanaDoc> other = Open(nullptr);
};

TEST_F(StanalClipboardTest, TheFormatsAreRegisteredInTheProgramsOrder)
{
    // The index in this array is the format number. The loop below runs to formatCount, so a new
    // format needs its name added here, or the loop reads past the end.
    const char* names[] = {"QMTW Stålanalyse Materialdata", "QMTW Stålanalyse En I-profil-geometri",
                           "QMTW Stålanalyse Snittkrefter", "QMTW Stålanalyse Konsentrerte"};
    for (int n = 0; n < CStanalClipboard::formatCount; ++n) {
        EXPECT_STREQ(CStanalClipboard::FormatName(n), names[n]);
        // Asking twice must give the same id, since the copying side and the pasting side each ask
        // for it separately.
        EXPECT_EQ(CStanalClipboard::Format(n), CStanalClipboard::Format(n));
    }
    EXPECT_NE(CStanalClipboard::Format(CStanalClipboard::formatMaterial),
              CStanalClipboard::Format(CStanalClipboard::formatKonsLast));
}

TEST_F(StanalClipboardTest, TheMaterialPastesIntoAnotherDocument)
{
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    // The grade and the yield are moved away from what the target holds, grade 1 and yield 235, so
    // both a paste that did nothing and a partial one can be told from a complete one.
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
    // Had the broken block come through, the yield would be 300 and the grade 0.
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStaalMatQvRec::fldYield), 235.0f);
    EXPECT_EQ(pTarget->GetFieldInt(CStaalMatQvRec::fldGrade), 1);

    Paste(pTarget, *pData);
    // The ids belong to different classes, and the int conversions give the braced list one
    // element type. Fields not set above, such as the modulus and the weight, are compared with
    // the source too, so the whole material is covered.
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
        // AddTail returns the position of the new record, which GetRecordAt turns into the record
        // itself, so the forces stand in the order 120, 250.
        pForces->GetRecordAt(pForces->AddTail())->SetFieldFloat(ff, CStalKonsentrertKraft::fldForce);
    }
    EXPECT_TRUE(pLoad->IsCopyable());
    std::unique_ptr<COleDataSource> pData(pLoad->CopyToClipboard());

    CStalAnalKonsentrertLast* pTarget = other->GetRun()->GetKonsLast();
    // The target gets one force of its own. Replacing gives two forces after the paste, while
    // appending would give three.
    pTarget->GetForceList()->AddTail();
    EXPECT_TRUE(pTarget->IsViewAvailable(nullptr));
    Paste(pTarget, *pData);
    EXPECT_EQ(pTarget->GetFieldInt(CStalKonsentrertLast::fldBetweenStiffeners), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldA), 300.0f);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldSs), 80.0f);
    // The forces replace those that were there.
    CQvRecordList* pForces = pTarget->GetForceList();
    // A shorter list stops the test here, before GetAt(1) asks for a record that is not there.
    ASSERT_EQ(pForces->GetCount(), 2);
    EXPECT_FLOAT_EQ(pForces->GetAt(0)->GetFieldFloat(CStalKonsentrertKraft::fldForce), 120.0f);
    EXPECT_FLOAT_EQ(pForces->GetAt(1)->GetFieldFloat(CStalKonsentrertKraft::fldForce), 250.0f);
    // One undo takes the whole paste back.
    other->GetUndoList()->Undo();
    // The list is back to the target's single force. The pointer fetched before the undo is used
    // again, so paste and undo must change the contents of this list and not put another list in
    // its place.
    EXPECT_EQ(pForces->GetCount(), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldSs), 0.0f);

    // Cut off inside the forces: nothing of the load changes either.
    Paste(pTarget, *Truncated(*pData, CStanalClipboard::formatKonsLast, 40));
    // The messages have not been cleared since the test began, so a count of one also shows that
    // the complete paste and its undo said nothing.
    EXPECT_EQ(responder.GetCount(), 1);
    EXPECT_EQ(pForces->GetCount(), 1);
    EXPECT_FLOAT_EQ(pTarget->GetFieldFloat(CStalAnalKonsentrertLast::fldA), 0.0f);
}

// A refused paste changes nothing, not even the sign of a zero: the load's
// zeros come with the block, and a break in its forces takes them back.
TEST_F(StanalClipboardTest, ARefusedPasteOfTheConcentratedLoadLeavesTheSignsOfItsZeros)
{
    using L = CStalAnalKonsentrertLast;
    CStalAnalKonsentrertLast* pLoad = Run()->GetKonsLast();
    // The source's zeros are negative and the target's are positive. The two compare equal, so an
    // ordinary comparison of values would not notice a negative zero left behind.
    for (const int nFieldId : {L::fldC, L::fldA, L::fldSs})
        pLoad->SetFieldFloat(-0.0f, nFieldId);
    CQvRecordList* pForces = pLoad->GetForceList();
    for (const float ff : {120.0f, 250.0f})
        pForces->GetRecordAt(pForces->AddTail())->SetFieldFloat(ff, CStalKonsentrertKraft::fldForce);
    std::unique_ptr<COleDataSource> pData(pLoad->CopyToClipboard());

    CStalAnalKonsentrertLast* pTarget = other->GetRun()->GetKonsLast();
    // At 40 bytes the load's own fields have been read and the break comes among the forces, so
    // the refusal has to take back values already read.
    Paste(pTarget, *Truncated(*pData, CStanalClipboard::formatKonsLast, 40));
    EXPECT_EQ(responder.GetCount(), 1);
    for (const int nFieldId : {L::fldC, L::fldA, L::fldSs}) {
        CString text;
        // The formatted text goes into the failure message, to show how the field would look to
        // the user.
        pTarget->FormatField(text, nFieldId, 0, 0);
        // signbit tells -0.0 from 0.0, which EXPECT_FLOAT_EQ does not. Putting back the old value
        // only where it compares unequal would fail here.
        EXPECT_FALSE(std::signbit(pTarget->GetFieldFloat(nFieldId))) << nFieldId << " " << text.c_str();
    }
}

TEST_F(StanalClipboardTest, ABrokenBlockOfForceSetsLeavesTheSetsAndTheirFactors)
{
    for (const float n : {-100.0f, 50.0f})
        AddSet({n, 1, 2, 3, 4});
    std::unique_ptr<COleDataSource> pData(Run()->GetForceSets()->CopyToClipboard());
    ASSERT_TRUE(pData);

    CStalAnalyseQvRec* pTarget = other->GetRun();
    // Three sets against the two in the block, so a replaced or partly filled list shows in the
    // count alone.
    for (int i = 0; i < 3; ++i)
        pTarget->GetForceSets()->AddTail();
    // Counted after the three sets are added, so their own undo steps are part of the starting
    // point.
    const int nUndo = other->GetUndoList()->GetUndoCount();
    std::vector<BYTE> bytes;
    COleDataObject object;
    object.AttachSource(*pData);
    ASSERT_TRUE(object.GetData(CStanalClipboard::Format(CStanalClipboard::formatForceSets), bytes, 1 << 20));
    // Cut off inside the second set, and inside the first.
    for (const std::size_t nBytes : {bytes.size() - 6, std::size_t(12)}) {
        // Both cuts share one responder, so it is emptied to let each cut be checked for exactly
        // one message.
        responder.ClearRecords();
        auto* pSets = pTarget->GetForceSets();
        COleDataObject brokenObject;
        // The broken source has a name, so it lives until the paste through brokenObject is done.
        std::unique_ptr<COleDataSource> pBroken = Truncated(*pData, CStanalClipboard::formatForceSets, nBytes);
        brokenObject.AttachSource(*pBroken);
        pSets->PasteFromClipboard(&brokenObject);
        EXPECT_EQ(responder.GetCount(), 1) << nBytes;
        EXPECT_EQ(pSets->GetCount(), 3) << nBytes;
        // The member capacities follow the force sets one for one here, so they too must still be
        // three after the refusal.
        EXPECT_EQ(pTarget->GetMemberCapacities()->GetCount(), 3) << nBytes;
        // The target's new sets have a zero axial force. The first set of the block would have
        // brought -100.
        EXPECT_FLOAT_EQ(pSets->GetAt(0)->GetFieldFloat(CStaalKapSnittRec::fldN), 0.0f) << nBytes;
        EXPECT_EQ(other->GetUndoList()->GetUndoCount(), nUndo) << nBytes;
    }
}

namespace {

// What the user sees of a run's cross-section.
struct SGeometryState {
    // The class is kept beside the values because a change of shape can replace the geometry
    // record by one of another class. There is one CRuntimeClass object for each class, so
    // comparing the pointers is enough.
    const CRuntimeClass* pClass;
    CString name;
    // The names are held as strings and not through the records, so a state taken before a paste
    // can still be compared after the records have been replaced.
    CString profile;
    int nShape;
    float fSpan;
    int nBucklingY;
    float fLengthY;
    int nUV;

    // Compares all the fields, the floats exactly, since a copied length has to arrive unchanged.
    // A field added to the struct is compared without further work, but PrintTo and StateOf must
    // be extended by hand.
    bool operator==(const SGeometryState&) const = default;
};

// GoogleTest finds this by its name and argument type when EXPECT_EQ fails, so it has to stay in
// the namespace of the struct.
void PrintTo(const SGeometryState& s, std::ostream* pOut)
{
    *pOut << s.pClass->m_lpszClassName << " '" << s.name.c_str() << "' profile '" << s.profile.c_str() << "' shape "
          << s.nShape << " L " << s.fSpan << " y " << s.nBucklingY << " Lky " << s.fLengthY << " uv " << s.nUV;
}

SGeometryState StateOf(CStalAnalyseQvRec& rRun)
{
    // The values come from two records, the geometry and the member, because a geometry paste also
    // writes the span and the buckling length.
    CStalGeomAnalRec* pGeometry = rRun.GetGeometry();
    CStalAnalStavElem* pMember = rRun.GetMember();
    CProLibProfil* pProfil = pGeometry->GetProfil();
    return {pGeometry->GetRuntimeClass(),
            pGeometry->GetFieldString(CTGeomQvRec::fldName),
            pProfil ? pProfil->GetFieldString(CProLibProfil::fldName) : CString(),
            pGeometry->GetFieldInt(CTGeomQvRec::fldKind),
            pMember->GetFieldFloat(CStavQvElem::fldLength),
            pMember->GetFieldInt(CStalStavQvElem::fldBracedBuckling),
            pMember->GetFieldFloat(CStalStavQvElem::fldBracedLength),
            pGeometry->GetFieldInt(CStalGeomQvRec::fldFlag)};
}

} // namespace

// Adds the cross-section cases to the clipboard fixture. Copy and paste go through the run's
// geometry list and not through the record in it, because pasting another shape replaces that
// record. CopyHea prepares and copies the source, UseAngle gives the target something different to
// lose, and StateOf takes the values to compare before and after.
class StalGeomAnalListTest : public StanalClipboardTest {
protected:
    CStalGeomAnalList* Geometries(CStalAnalyseQvRec& rRun)
    {
        return static_cast<CStalGeomAnalList*>(rRun.GetGeometryList());
    }
    // The run on the angle, its principal axes used.
    void UseAngle(CStalAnalyseQvRec& rRun)
    {
        // The shape is chosen before the profile, so the angle is given to a geometry of its own
        // shape. The record is fetched again for each step, so none relies on the one from before
        // the change of shape.
        rRun.GetGeometry()->PutFieldInt(CStalGeomShapes::shapeL, QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
        // A failed ASSERT leaves this helper but not the test that called it, so the test would
        // run on without the angle.
        ASSERT_TRUE(rRun.GetGeometry()->SetProfil(angle));
        rRun.GetGeometry()->SetFieldInt(1, CStalGeomQvRec::fldFlag);
    }
    // The source run on HEA 220 with a span and a length about y.
    std::unique_ptr<COleDataSource> CopyHea()
    {
        UseHea(1);
        CStalAnalStavElem* pMember = Run()->GetMember();
        // The span of 6000 and the length of 4500 about y differ, so a paste that mixed them up
        // would show in the state.
        pMember->PutFieldFloat(6000.0f, QVP_VALIDATEAFTER, nullptr, CStavQvElem::fldLength);
        pMember->PutFieldInt(1, QVP_VALIDATEAFTER, nullptr, CStalStavQvElem::fldBracedBuckling);
        pMember->PutFieldFloat(4500.0f, QVP_VALIDATEAFTER, nullptr, CStalStavQvElem::fldBracedLength);
        EXPECT_TRUE(Geometries(*Run())->IsCopyable());
        return std::unique_ptr<COleDataSource>(Geometries(*Run())->CopyToClipboard());
    }
    // This hides the Paste of the base fixture within these tests. It takes the run and finds the
    // list anew for each paste.
    void Paste(CStalAnalyseQvRec& rRun, const COleDataSource& source)
    {
        COleDataObject object;
        object.AttachSource(source);
        Geometries(rRun)->PasteFromClipboard(&object);
    }

    CStlProfil_L* angle = table.Add<CStlProfil_L>("L 100x100x10");
};

TEST_F(StalGeomAnalListTest, AGeometryPastesWithItsProfileAndLengthsInOneUndoStep)
{
    std::unique_ptr<COleDataSource> pData = CopyHea();
    ASSERT_TRUE(pData);
    const SGeometryState copied = StateOf(*Run());
    CStalAnalyseQvRec& rTarget = *other->GetRun();
    // Taken before the paste for the comparison after Undo. The copied state above is what the
    // target must show in between.
    const SGeometryState before = StateOf(rTarget);
    const int nUndo = other->GetUndoList()->GetUndoCount();

    Paste(rTarget, *pData);
    EXPECT_EQ(responder.GetCount(), 0);
    EXPECT_EQ(StateOf(rTarget), copied);
    // Zero means the geometry has no complaint about its input. Without a profile the same call
    // returns IDS_STANAL_NO_PROFILE.
    EXPECT_EQ(rTarget.GetGeometry()->CheckOwnInput(), 0U);
    EXPECT_TRUE(Geometries(rTarget)->IsViewAvailable(nullptr));
    // The profile is the target run's own copy.
    EXPECT_EQ(rTarget.GetGeometry()->GetProfil()->GetList(), rTarget.GetChildListById(CStalAnalyseQvRec::listProfilCopies));
    // The paste sets shape, profile and member lengths, yet they must form one step, or a single
    // Undo would leave a mixture of the two cross-sections.
    EXPECT_EQ(other->GetUndoList()->GetUndoCount(), nUndo + 1);
    EXPECT_EQ(other->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_PASTE));

    other->GetUndoList()->Undo();
    EXPECT_EQ(StateOf(rTarget), before) << "one undo takes the whole paste back";
}

TEST_F(StalGeomAnalListTest, APasteOfAnotherShapeReplacesTheRecordAndItsImage)
{
    std::unique_ptr<COleDataSource> pData = CopyHea();
    CStalAnalyseQvRec& rTarget = *other->GetRun();
    UseAngle(rTarget);
    CQvChangeView* pView = Geometries(rTarget)->GetChangeView(0);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetImage(), CStalGeomAnalRec::ListImageOf(CStalGeomShapes::shapeL));
    EXPECT_EQ(pView->GetAlfaView(), CRuntimeClass::FromName("CStalGeometriView"));
    EXPECT_TRUE(pView->CanCopy());
    // The address is kept to follow the record's identity: it must differ after the paste and be
    // the same again after Undo, so the undo list has to keep the replaced record alive.
    CStalGeomAnalRec* pAngleRecord = rTarget.GetGeometry();

    Paste(rTarget, *pData);
    EXPECT_NE(rTarget.GetGeometry(), pAngleRecord);
    EXPECT_TRUE(rTarget.GetGeometry()->IsKindOf(RUNTIME_CLASS(CStalGeom_I_AnalRec)));
    EXPECT_EQ(rTarget.GetGeometry()->GetFieldString(CTGeomQvRec::fldName), "HEA 220");
    // The target's flag was 1 with the angle. The HEA brings 0, so the old setting must not
    // survive the change of shape.
    EXPECT_EQ(rTarget.GetGeometry()->GetFieldInt(CStalGeomQvRec::fldFlag), 0);
    // The view fetched before the paste is asked again, so it must follow the new record and not
    // hold on to the angle's image.
    EXPECT_EQ(pView->GetImage(), CStalGeomAnalRec::ListImageOf(CStalGeomShapes::shapeI));

    other->GetUndoList()->Undo();
    EXPECT_EQ(rTarget.GetGeometry(), pAngleRecord) << "the angle's record is back";
    EXPECT_EQ(pView->GetImage(), CStalGeomAnalRec::ListImageOf(CStalGeomShapes::shapeL));
    Geometries(rTarget)->RemoveAllChangeViews(true); // no tree owns it here
}

TEST_F(StalGeomAnalListTest, AGeometryWithoutAProfileCopiesAsNoShapeChosen)
{
    // The source is left as opened, with no shape chosen. That is still a valid thing to copy, and
    // the block must carry it.
    std::unique_ptr<COleDataSource> pData(Geometries(*Run())->CopyToClipboard());
    CStalAnalyseQvRec& rTarget = *other->GetRun();
    // The target starts with an angle, so the empty geometry has something to clear away.
    UseAngle(rTarget);
    Paste(rTarget, *pData);
    EXPECT_EQ(responder.GetCount(), 0);
    EXPECT_EQ(rTarget.GetGeometry()->GetFieldInt(CTGeomQvRec::fldKind), CStalGeomShapes::shapeNone);
    EXPECT_EQ(rTarget.GetGeometry()->GetProfil(), nullptr);
    EXPECT_EQ(rTarget.GetGeometry()->CheckOwnInput(), UINT(IDS_STANAL_NO_PROFILE));
}

TEST_F(StalGeomAnalListTest, ABlockCutShortAtAnyByteChangesNothingAndSaysSo)
{
    std::unique_ptr<COleDataSource> pData = CopyHea();
    std::vector<BYTE> bytes;
    COleDataObject object;
    object.AttachSource(*pData);
    ASSERT_TRUE(object.GetData(CStanalClipboard::Format(CStanalClipboard::formatGeometry), bytes, 1 << 20));
    CStalAnalyseQvRec& rTarget = *other->GetRun();
    UseAngle(rTarget);
    const SGeometryState before = StateOf(rTarget);
    const int nUndo = other->GetUndoList()->GetUndoCount();
    // The lengths run from an empty block to one byte short of the whole. The full length is left
    // out because that block is valid. One target serves all the cuts, as each must leave it
    // unchanged.
    for (std::size_t nBytes = 0; nBytes < bytes.size(); ++nBytes) {
        // Every other cut is pasted from the tree, inside its own action.
        const bool bInTreeAction = nBytes % 2 == 1;
        responder.ClearRecords();
        std::unique_ptr<COleDataSource> pBroken = Truncated(*pData, CStanalClipboard::formatGeometry, nBytes);
        {
            // Even lengths pass a null list and so paste outside an outer action, while odd
            // lengths, such as 1 and 3, paste inside one.
            CQvUndoActionScope treeAction(bInTreeAction ? other->GetUndoList() : nullptr, IDS_ACTION_PASTE);
            Paste(rTarget, *pBroken);
            // The outer action is committed even though the paste was refused. It then holds no
            // change, and the count below checks that it leaves no empty step behind.
            treeAction.Commit();
        }
        EXPECT_EQ(responder.GetCount(), 1) << nBytes;
        EXPECT_EQ(StateOf(rTarget), before) << nBytes;
        EXPECT_EQ(other->GetUndoList()->GetUndoCount(), nUndo) << nBytes;
    }
}

TEST_F(StalGeomAnalListTest, AShapeCodeOfNoGeometryIsRefused)
{
    CMemFile file(16);
    {
        // The archive buffers what it writes, so it is closed, and its scope ended, before Detach
        // takes the bytes from the file.
        CArchive ar(&file, CArchive::store);
        // The block holds nothing but a shape code that belongs to no geometry, so the refusal has
        // to come from the value read.
        ar << int32_t(99);
        ar.Close();
    }
    COleDataSource data;
    data.CacheGlobalData(CStanalClipboard::Format(CStanalClipboard::formatGeometry), file.Detach());
    const SGeometryState before = StateOf(*other->GetRun());
    Paste(*other->GetRun(), data);
    EXPECT_EQ(responder.GetCount(), 1);
    EXPECT_EQ(StateOf(*other->GetRun()), before);
}

// Every format refuses a block one byte short and a block one byte over the
// largest that is read: the user is told, and the run and its undo steps
// stay as they were.
TEST_F(StanalClipboardTest, EveryFormatRefusesABlockOneByteShortOrOverTheLargest)
{
    UseHea(1);
    AddSet({-100, 1, 2, 3, 4});
    // With the profile, the set and this force, the source has contents for each of the formats.
    // The target stays as opened, so anything let through would change its blocks.
    Run()->GetKonsLast()->GetForceList()->AddTail();
    struct SCase {
        int nFormat;
        // The run is an argument, so the same function picks the record to copy from in the source
        // and the one to paste onto in the target. The lambdas capture nothing and therefore
        // convert to this plain pointer.
        CQvDataSource* (*pick)(CStalAnalyseQvRec& rRun);
    };
    const SCase cases[] = {
        {CStanalClipboard::formatMaterial, [](CStalAnalyseQvRec& r) -> CQvDataSource* { return r.GetMaterial(); }},
        {CStanalClipboard::formatGeometry, [](CStalAnalyseQvRec& r) -> CQvDataSource* { return r.GetGeometryList(); }},
        {CStanalClipboard::formatForceSets, [](CStalAnalyseQvRec& r) -> CQvDataSource* { return r.GetForceSets(); }},
        {CStanalClipboard::formatKonsLast, [](CStalAnalyseQvRec& r) -> CQvDataSource* { return r.GetKonsLast(); }},
    };
    CStalAnalyseQvRec& rTarget = *other->GetRun();
    // What the target holds of every format: the blocks it copies.
    const auto state = [&rTarget, &cases] {
        // Comparing blocks as bytes covers whatever a format writes, without a list of fields, and
        // tells a negative zero from a positive one.
        std::vector<std::vector<BYTE>> blocks;
        for (const SCase& c : cases) {
            const std::unique_ptr<COleDataSource> pCopy(c.pick(rTarget)->CopyToClipboard());
            // When there is no copy, or no block of this format in it, an empty block stands in
            // its place, so the positions still match those of the cases.
            const std::vector<BYTE>* pBlock = pCopy ? pCopy->GetBlock(CStanalClipboard::Format(c.nFormat)) : nullptr;
            blocks.push_back(pBlock ? *pBlock : std::vector<BYTE>());
        }
        return blocks;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(CStanalClipboard::FormatName(c.nFormat));
        const std::unique_ptr<COleDataSource> pData(c.pick(*Run())->CopyToClipboard());
        ASSERT_TRUE(pData);
        const UINT nFormat = CStanalClipboard::Format(c.nFormat);
        const std::vector<BYTE> block = *pData->GetBlock(nFormat);
        for (const std::vector<BYTE>& bad : {OneByteShort(block), OneByteOverTheLargest(block)}) {
            SCOPED_TRACE(bad.size());
            // Taken anew for each bad block, so a failure is reported for the block that caused it
            // and not again for those after it.
            const std::vector<std::vector<BYTE>> before = state();
            const int nUndo = other->GetUndoList()->GetUndoCount();
            responder.ClearRecords();
            PasteBytes(nFormat, bad, [&](COleDataObject* pObject) { c.pick(rTarget)->PasteFromClipboard(pObject); });
            // The whole list of texts is compared, so a missing message, a second one or another
            // wording fails.
            EXPECT_EQ(responder.GetTexts(), std::vector<CString>{"Dette gikk til @&* @@£$!"});
            // All four formats are compared after each paste, so a refused block of one kind that
            // disturbed another part of the run would be seen as well.
            EXPECT_EQ(state(), before);
            EXPECT_EQ(other->GetUndoList()->GetUndoCount(), nUndo);
        }
    }
}
