/*
 * Adds, pastes and prints the geometries of a beam, choosing the record class by the program of
 * the run or by the shape number in the clipboard block. Both ways of adding put the record in the
 * list through AddTail, and a paste fills it afterwards.
 */
#include "steel/geometry/StaalGeomKBList.h"

#include "framework/tree/QvRecordClipboard.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoItem.h"
#include "platform/core/Archive.h"
#include "platform/ui/ole/OleDataSource.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/results/ResultLists.h"

IMPLEMENT_SERIAL(CStaalGeomKBList, CTverrGeomKBList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr int kPlainGeometry = 0;

} // namespace

CTGeomQvRec* CStaalGeomKBList::NewGeometry()
{
    // An owner without a run link counts as the statics program and gets a plain geometry.
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    const EProgramKind programKind = pRun ? pRun->GetProgramKind() : EProgramKind::statics;
    if (programKind != EProgramKind::statics && programKind != EProgramKind::steel)
        return CTverrGeomKBList::NewGeometry();
    const int nKind = programKind == EProgramKind::steel ? int(CStalGeomShapes::shapeNone) : kPlainGeometry;
    // AddTail is given no record, so the list makes one itself. The kind must therefore be set
    // before the call and stay in force during it.
    const auto kind = NewGeomTypeScope(nKind);
    CQvUndoActionScope action(GetSink(), IDS_ACTION_INSERT);
    const POSITION position = AddTail(nullptr, QVP_USERENTRY | QVP_EDIT);
    // The action is committed only when the insert gave a geometry; otherwise the result is null.
    auto* pGeometry = dynamic_cast<CTGeomQvRec*>(position ? GetRecordAt(position) : nullptr);
    if (pGeometry)
        action.Commit();
    return pGeometry;
}

BOOL CStaalGeomKBList::PasteGeometry(COleDataObject* pDataObject)
{
    const UINT nFormat = CStalGeomKBRec::GetClipboardFormat();
    const BOOL bPasted = CQvRecordClipboard::PasteArchive(pDataObject, nFormat, GetDocument(), [this](CArchive& ar) {
        // The shape number stands first in the block, as CopyToClipboard writes it, because it
        // decides which class reads the rest. An unknown number gives no record and ends the paste
        // with an archive exception.
        int32_t nShape = 0;
        ar >> nShape;
        CStalGeomKBRec* pGeometry = CStalGeomKBRec::CreateByShape(int(nShape));
        if (!pGeometry)
            AfxThrowArchiveException(CArchiveException::badClass);
        // The list owns the record from here.
        AddTail(pGeometry, QVP_USERENTRY);
        pGeometry->ReadClipboard(ar);
    });
    if (!bPasted)
        return FALSE;
    // The run is told once the whole block has been read, so it meets the geometry with its values
    // and profile in place.
    if (CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord()))
        pRun->OnGeometriesPasted();
    return TRUE;
}

void CStaalGeomKBList::OnSourceNotify(CQvUndoItem* pItem, int nItemKind)
{
    CTverrGeomKBList::OnSourceNotify(pItem, nItemKind);
    if (nItemKind != QV_UNDO_REPLACE_RECORD)
        return;
    // The images of all steel geometries in the list are set again, without finding out which one
    // was replaced. Plain geometries fail the cast and keep theirs.
    for (CQvRecord* pRecord : RecordsOf(this))
        if (auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(pRecord))
            pGeometry->SetTreeImage(CStalGeomKBRec::TreeImageOf(pGeometry->GetClassKind()));
}

void CStaalGeomKBList::PrintGeometry(CQmtPrintFile* pFile, CQvRecord* pGeometry)
{
    if (auto* pSteel = dynamic_cast<CStalGeomKBRec*>(pGeometry))
        pSteel->PrintGeometry(pFile);
    else
        CTverrGeomKBList::PrintGeometry(pFile, pGeometry);
}
