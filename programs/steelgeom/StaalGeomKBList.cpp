/*
 * Creates, pastes, copies and prints the geometries of a cross-section list, with steel records
 * treated apart from those of the base class. New and pasted records enter through AddTail inside
 * an undo action that is committed only on success. What a new record becomes depends on the
 * program kind of the run that owns the list. After a record is replaced, the tree images of the
 * steel geometries are set again.
 */
#include "programs/steelgeom/StaalGeomKBList.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoItem.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/ole/OleDataSource.h"
#include "programs/steelgeom/StalGeomKBRec.h"
#include "programs/steelgeom/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/results/ResultLists.h"

#include <vector>

IMPLEMENT_SERIAL(CStaalGeomKBList, CTverrGeomKBList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kBlockStep = 4096;
constexpr int kArchiveBuffer = 4096;
constexpr int kPlainGeometry = 0;

// The kind of the next new record for the scope's life, then none again.
class CNewKindScope {
public:
    // The kind is state in the list itself, read when it creates a record; the destructor sets -1
    // on every way out, so that a later insertion does not inherit it.
    CNewKindScope(CTverrGeomKBList& rList, int nKind) : m_rList(rList) { m_rList.SetNewGeomType(nKind); }
    ~CNewKindScope() { m_rList.SetNewGeomType(-1); }
    CNewKindScope(const CNewKindScope&) = delete;
    CNewKindScope& operator=(const CNewKindScope&) = delete;

private:
    CTverrGeomKBList& m_rList;
};

} // namespace

CTGeomQvRec* CStaalGeomKBList::NewGeometry()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetOwnerRecord());
    // A list without a beam run as owner is treated as one of the statics program.
    const int nProgramKind = pRun ? pRun->GetProgramKind() : kindStatics;
    if (nProgramKind != kindStatics && nProgramKind != kindSteel)
        return CTverrGeomKBList::NewGeometry();
    const int nKind = nProgramKind == kindSteel ? int(CStalGeomShapes::shapeNone) : kPlainGeometry;
    const CNewKindScope kind(*this, nKind);
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_INSERT);
    // No record is passed in, so the list makes one itself, of the kind set by the scope above.
    const POSITION position = AddTail(nullptr, QVP_USERENTRY | QVP_EDIT);
    auto* pGeometry = dynamic_cast<CTGeomQvRec*>(position ? GetRecordAt(position) : nullptr);
    if (pGeometry)
        action.Commit();
    return pGeometry;
}

BOOL CStaalGeomKBList::PasteGeometry(COleDataObject* pDataObject)
{
    const UINT nFormat = CStalGeomKBRec::GetClipboardFormat();
    std::vector<BYTE> bytes;
    if (!pDataObject || !pDataObject->IsDataAvailable(nFormat))
        return FALSE;
    // Data that is offered but cannot be fetched within the size limit gives a message, while a
    // missing format above returns quietly.
    if (!pDataObject->GetData(nFormat, bytes, CQvRecordClipboard::kMaxBlockBytes)) {
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_PASTE);
    try {
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        int32_t nShape = 0;
        ar >> nShape;
        CStalGeomKBRec* pGeometry = CStalGeomKBRec::CreateByShape(int(nShape));
        if (!pGeometry)
            AfxThrowArchiveException(CArchiveException::badClass);
        // The list owns the record from here.
        AddTail(pGeometry, QVP_USERENTRY);
        // Read into a record that is already in the list, so a read that fails here needs the
        // rollback below to take the insertion back.
        pGeometry->ReadClipboard(ar);
    } catch (const CException&) {
        action.RollBack();
        CQvSpreadInfo::ShowPasteFailure();
        return FALSE;
    }
    action.Commit();
    return TRUE;
}

COleDataSource* CStaalGeomKBList::CopyAllToClipboard()
{
    CMemFile file(kBlockStep);
    {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        std::vector<CStalGeomKBRec*> geometries;
        // Records of other classes are left out, so the count written below is that of the
        // collected vector and not GetCount().
        for (int i = 0; i < GetCount(); ++i)
            if (auto* pGeometry = dynamic_cast<CStalGeomKBRec*>(GetAt(i)))
                geometries.push_back(pGeometry);
        ar << int32_t(geometries.size());
        for (CStalGeomKBRec* pGeometry : geometries) {
            ar << int32_t(pGeometry->GetFieldInt(CTGeomQvRec::fldKind));
            pGeometry->WriteClipboard(ar);
        }
        // Closing flushes the archive's buffer into the file; without it Detach could hand over
        // incomplete data.
        ar.Close();
    }
    auto* pData = new COleDataSource;
    pData->CacheGlobalData(CStalGeomKBRec::GetClipboardFormat(), file.Detach());
    return pData;
}

void CStaalGeomKBList::OnSourceNotify(CQvUndoItem* pItem, int nItemKind)
{
    CTverrGeomKBList::OnSourceNotify(pItem, nItemKind);
    if (nItemKind != QV_UNDO_REPLACE_RECORD)
        return;
    // Goes through the whole list, whichever record was replaced.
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
