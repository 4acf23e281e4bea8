/*
 * Keeps the beam's cross-section geometries and settles which kind, and so which record class, a
 * new one gets. The kind travels through m_nNewKind: NewGeometry and ReadGeometry set it for a
 * scope, AddTail then asks for a record without naming a kind, and CreateRecord fills the kind in.
 * The choice dialog hands its answer back through the same member. Pasting goes through
 * ReadGeometry for one geometry and for a whole list, and the run is told only once the paste has
 * succeeded.
 */
#include "statics/beam/geometry/TverrGeomKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/ole/OleDataSource.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/geometry/GeomKindChoice.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/model/ProgramKind.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <cstdint>
#include <memory>

IMPLEMENT_SERIAL(CTverrGeomKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

CTGeomQvRec* CTverrGeomKBList::FindGeometryOfKind(int nKind)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* pGeometry = dynamic_cast<CTGeomQvRec*>(GetAt(i));
            pGeometry && pGeometry->GetFieldInt(CTGeomQvRec::fldKind) == nKind)
            return pGeometry;
    return nullptr;
}

CQvRecord* CTverrGeomKBList::CreateRecord(int nKindValue, int nFieldId)
{
    // Both arguments at -1 mean that the caller named no kind; a kind that is named wins over the
    // remembered one.
    if (nKindValue == -1 && nFieldId == -1 && m_nNewKind != -1)
        return CQvRecordList::CreateRecord(m_nNewKind, CTGeomQvRec::fldKind);
    return CQvRecordList::CreateRecord(nKindValue, nFieldId);
}

int CTverrGeomKBList::NewGeometryKind()
{
    // A list without a run counts as plain statics and gets kind 0. A negative result means that
    // no geometry is to be made.
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    const EProgramKind programKind = pRun ? pRun->GetProgramKind() : EProgramKind::statics;
    return programKind == EProgramKind::statics ? 0
           : programKind == EProgramKind::walls ? 3
           : programKind == EProgramKind::steel ? kSteelNewKind
                                                : ChooseGeometryKind();
}

CTGeomQvRec* CTverrGeomKBList::NewGeometry()
{
    const int nKind = NewGeometryKind();
    if (nKind < 0)
        return nullptr;
    // The kind has to be in place before AddTail, since CreateRecord reads it there; the scope
    // puts the earlier value back on every return below.
    CValueScope<int> kind(m_nNewKind, nKind);
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_INSERT);
    POSITION position = AddTail(nullptr, QVP_USERENTRY | QVP_EDIT);
    auto* pGeometry = dynamic_cast<CTGeomQvRec*>(position ? GetRecordAt(position) : nullptr);
    if (!pGeometry)
        return nullptr;
    // Reached only when a geometry of the expected class was really added; the early return above
    // leaves the action uncommitted.
    action.Commit();
    return pGeometry;
}

int CTverrGeomKBList::ChooseGeometryKind()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    const EProgramKind programKind = pRun ? pRun->GetProgramKind() : EProgramKind::statics;
    // These programs have a fixed kind in NewGeometryKind, so a direct call here gives -1 without
    // a dialog. A missing run is treated as statics and ends here too.
    if (programKind == EProgramKind::statics || programKind == EProgramKind::walls || programKind == EProgramKind::steel)
        return -1;
    // The dialog is created by its class name, which keeps this code free of the view classes;
    // where the name yields no CGeomKindChoice, the answer is as for a cancelled choice.
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject(kKindChoiceDialog));
    auto* pChoice = dynamic_cast<CGeomKindChoice*>(pObject.get());
    if (!pChoice)
        return -1;
    const int nAnswer = pChoice->ChooseKind(this, kInitialChoiceKind);
    // The dialog has stored the kind through SetNewGeomType, so it must be read before the reset
    // below. Without the reset, a later CreateRecord with no kind would still produce the chosen
    // one.
    const int nKind = nAnswer == IDOK ? m_nNewKind : -1;
    m_nNewKind = -1;
    return nKind;
}

BOOL CTverrGeomKBList::HasViewData()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    return pRun && pRun->CheckInput(CBeamRunLink::checkGeometries, 0);
}

CQvChangeView* CTverrGeomKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    const auto setup = [this](CQvChangeView* pView) {
        SetupBeamChangeView(pView, "CGenGeomListView", 0, "CKnuteOpplKBGrafFrame", kBeamGraphicFlags);
        if (CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord()))
            pRun->AddTverrGeomClipFormats(pView);
    };
    const auto get = [&](BOOL bQuery) { return CQvRecordList::GetChangeView(nKind, bQuery); };
    return BeamChangeViewOf(get, bQueryOnly, setup);
}

CQmtTreeNode* CTverrGeomKBList::CreateTreeNode(void* pArgument)
{
    return new CQmtListNode;
}

COleDataSource* CTverrGeomKBList::CopyToClipboard()
{
    return CBeamClipboard::WriteList(CBeamClipboard::allGeometries, this, [](CArchive& ar, CQvRecord* pRecord) {
               if (auto* pGeometry = dynamic_cast<CTGeomKBRec*>(pRecord))
                   pGeometry->WriteClipboardBlock(ar);
           })
        .release();
}

void CTverrGeomKBList::ReadGeometry(CArchive& ar)
{
    std::int32_t nKind = 0;
    ar >> nKind;
    // A negative kind cannot select a class, and -1 would read as "no kind set" in CreateRecord.
    if (nKind < 0)
        AfxThrowArchiveException(CArchiveException::genericException);
    CValueScope<int> kind(m_nNewKind, nKind);
    POSITION position = AddTail();
    auto* pGeometry = dynamic_cast<CTGeomKBRec*>(position ? GetRecordAt(position) : nullptr);
    // The row can only be read by a CTGeomKBRec, so a kind that leads to another class ends the
    // paste by exception.
    if (!pGeometry)
        AfxThrowArchiveException(CArchiveException::badClass);
    // The row follows the kind in the archive, so the kind is consumed and stored first and
    // ReadClipboard starts at the row.
    pGeometry->SetFieldInt(nKind, CTGeomQvRec::fldKind);
    pGeometry->ReadClipboard(ar);
}

void CTverrGeomKBList::PasteFromClipboard(COleDataObject* pDataObject)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    BOOL bAll = FALSE;
    // GetTverrGeomClipData also sets bAll, which tells PasteList whether the block replaces the
    // list or is appended. Without a run there is no block and nothing happens.
    if (const auto block = pRun ? pRun->GetTverrGeomClipData(pDataObject, bAll) : std::nullopt)
        if (CBeamClipboard::PasteList(this, *block, bAll, [this](CArchive& ar) { ReadGeometry(ar); }))
            pRun->OnGeometriesPasted();
}

BOOL CTverrGeomKBList::PasteOneGeometry(const std::vector<BYTE>& block)
{
    if (!CBeamClipboard::PasteList(this, block, FALSE, [this](CArchive& ar) { ReadGeometry(ar); }))
        return FALSE;
    if (CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord()))
        pRun->OnGeometriesPasted();
    return TRUE;
}

BOOL CTverrGeomKBList::CanRemoveRecord(CQvRecord* pRecord)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    auto* pGeometry = dynamic_cast<CTGeomQvRec*>(pRecord);
    // The base class is asked first, so the user gets no question about a geometry that cannot go
    // anyway. Without a run, or for a record that is no geometry, the base class decides alone.
    return CQvRecordList::CanRemoveRecord(pRecord) && (!pRun || !pGeometry || pRun->ConfirmDeleteGeometri(pGeometry));
}

void CTverrGeomKBList::PrintGeometries(CQmtPrintFile* pFile)
{
    PrintListHeading(pFile, IDS_PRINT_GEOMETRIES);
    for (CQvRecord* pRecord : RecordsOf(this))
        PrintGeometry(pFile, pRecord);
}

void CTverrGeomKBList::PrintGeometry(CQmtPrintFile* pFile, CQvRecord* pGeometry)
{
    // Records of other geometry classes are passed over here; a derived list overrides this method
    // to print them.
    if (auto* pBeamGeometry = dynamic_cast<CTGeomKBRec*>(pGeometry))
        pBeamGeometry->Print(pFile);
}
