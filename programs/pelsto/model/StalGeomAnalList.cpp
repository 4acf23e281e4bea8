/*
 * Serves the run's geometry list as a node with a view, a clipboard format and a refresh after
 * undo, working on the first record of the list. CopyToClipboard writes the shape and then the
 * geometry's rows, and PasteFromClipboard reads them in that order, switching the record's shape
 * before the rows go in. Because a change of shape can replace the record, the methods fetch it
 * with GetGeometry when needed instead of keeping a pointer.
 */
#include "programs/pelsto/model/StalGeomAnalList.h"

#include "framework/document/QmtDocument.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/undo/QvUndoItem.h"
#include "platform/ui/ole/OleDataSource.h"
#include "platform/core/Archive.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "steel/geometry/StalGeomShapes.h"
#include "steel/tables/ProLibOpenTables.h"

#include <cstdint>

IMPLEMENT_SERIAL(CStalGeomAnalList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

CStalGeomAnalRec* CStalGeomAnalList::GetGeometry()
{
    return GetCount() > 0 ? dynamic_cast<CStalGeomAnalRec*>(GetAt(0)) : nullptr;
}

CQvChangeView* CStalGeomAnalList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The geometry sets up a view only when it has just been created; an existing one is returned
    // untouched.
    CQvChangeView* pView = CQvRecordList::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CQvRecordList::GetChangeView(nKind, FALSE);
    if (CStalGeomAnalRec* pGeometry = pView && nKind == 0 ? GetGeometry() : nullptr)
        pGeometry->SetupChangeView(pView, TRUE);
    return pView;
}

BOOL CStalGeomAnalList::IsCopyable()
{
    return GetGeometry() != nullptr;
}

COleDataSource* CStalGeomAnalList::CopyToClipboard()
{
    CStalGeomAnalRec* pGeometry = GetGeometry();
    if (!pGeometry)
        return nullptr;
    return CQvRecordClipboard::CopyArchive(CStanalClipboard::Format(CStanalClipboard::formatGeometry),
                                           [pGeometry](CArchive& ar) {
                                               // A geometry without a profile has no shape chosen yet.
                                               const int32_t nShape = pGeometry->GetProfil()
                                                                          ? pGeometry->GetFieldInt(CTGeomQvRec::fldKind)
                                                                          : CStalGeomShapes::shapeNone;
                                               ar << nShape;
                                               // The rows follow the shape, because the paste must
                                               // have a record of that shape before it can read
                                               // them.
                                               pGeometry->CopyRows(ar);
                                           })
        .release();
}

void CStalGeomAnalList::PasteFromClipboard(COleDataObject* pDataObject)
{
    const UINT nFormat = CStanalClipboard::Format(CStanalClipboard::formatGeometry);
    const BOOL bPasted = CQvRecordClipboard::PasteArchive(pDataObject, nFormat, GetDocument(), [this](CArchive& ar) {
        int32_t nShape = 0;
        ar >> nShape;
        CStalGeomAnalRec* pGeometry = GetGeometry();
        // The number comes from the clipboard, so it is held to the range of shapes, both ends
        // included, before it is used as a kind.
        if (!pGeometry || nShape < CStalGeomShapes::shapeNone || nShape > CStalGeomShapes::shapeGEN)
            AfxThrowArchiveException(CArchiveException::badClass);
        // Another shape replaces the record by one of that shape.
        pGeometry->PutFieldInt(int(nShape), QVP_VALIDATEAFTER, nullptr, CTGeomQvRec::fldKind);
        // The old pointer may refer to a record that has been replaced, so it is fetched again. If
        // the shape did not take, the paste stops before rows are read into the wrong kind of
        // record.
        pGeometry = GetGeometry();
        if (!pGeometry || pGeometry->GetFieldInt(CTGeomQvRec::fldKind) != nShape)
            AfxThrowArchiveException(CArchiveException::badClass);
        pGeometry->PasteRows(ar);
    });
    // A pasted profile may be in no open table.
    if (CProLibOpenTables* pTables = bPasted ? CProLibOpenTables::Get() : nullptr)
        pTables->CheckDocumentAgainstTables(GetDocument());
}

BOOL CStalGeomAnalList::IsViewAvailable(CQvChangeView* /*pView*/)
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetRootRecord());
    // Asks for the geometry part of the input check, so a buckling check that lacks its length
    // makes the view incomplete as well, not just a missing profile.
    return pRun && pRun->CheckInput(CStalAnalyseQvRec::checkGeometry);
}

void CStalGeomAnalList::OnSourceNotify(CQvUndoItem* pItem, int nItemKind)
{
    CQvRecordList::OnSourceNotify(pItem, nItemKind);
    // When the undo item replaces the record, the one now in the list has to be given its image
    // again and announce its profile field as changed. For other item kinds the base class's work
    // is enough.
    CStalGeomAnalRec* pGeometry = nItemKind == QV_UNDO_REPLACE_RECORD ? GetGeometry() : nullptr;
    if (!pGeometry)
        return;
    pGeometry->SetListImage();
    pGeometry->NotifyChange(pGeometry, 0, nullptr, CStalGeomQvRec::fldProfil, -1, FALSE);
}
