/*
 * Joins a beam node with its right-hand span, releases, geometry and statics object into one table
 * row. Contents are numbered for the layout with releases, and ContentOf and ColumnOf convert
 * between them and the columns of the program at hand; the methods that get a column convert it
 * before they compare. SetRootSource has to run first, since it supplies the node list and the run
 * that the rest look up. Locks and row insertion are matched, so that a length typed at the last
 * node makes the beam grow.
 */
#include "statics/beam/spans/KnuteOpplKBInfo.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoList.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/model/BeamProgram.h"

int CKnuteOpplKBInfo::ColumnOf(const CBeamProgram& program, int nContent)
{
    // Without spatial supports the contents after the releases move down by one: content 3 is
    // column 2 and content 14 is column 13, while content 2 has no column and gives -1.
    if (program.HasSpatialSupports() || nContent < colReleases)
        return nContent;
    return nContent == colReleases ? -1 : nContent - 1;
}

int CKnuteOpplKBInfo::ContentOf(const CBeamProgram& program, int nColumn)
{
    // The inverse of ColumnOf: without spatial supports column 2 is content 3, so no column ever
    // leads to the releases.
    return !program.HasSpatialSupports() && nColumn >= colReleases ? nColumn + 1 : nColumn;
}

int CKnuteOpplKBInfo::ColumnOf(int nContent) const
{
    return ColumnOf(ProgramOfRun(*GetRootSource()), nContent);
}

int CKnuteOpplKBInfo::ContentOf(int nColumn) const
{
    return ContentOf(ProgramOfRun(*GetRootSource()), nColumn);
}

CQvDataSource* CKnuteOpplKBInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvSpreadInfo::SetRootSource(pSource);
    // A source that is not a run is still stored as the root, but no columns are bound and the
    // main source is left alone.
    CBeamRunLink* pRun = pSource && pSource->IsRecord() ? CBeamRunLink::Of(pSource) : nullptr;
    if (!pRun)
        return pSource;
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    CQvRecordList* pColumns = pRun->List(QVL_COLUMNS);
    using N = CKnuteOpplKBElem;
    SetMainSource(pRun->List(QVL_NODES));
    // Takes contents, not columns, and skips one that the program does not show. A row field of -1
    // goes with the cells whose record GetRowSource finds, so a new binding of that kind needs a
    // branch there.
    const auto bind = [this](int nContent, int nRowField, int nLinkedField = -1, CQvDataSource* pChoices = nullptr) {
        const int nColumn = ColumnOf(nContent);
        if (nColumn >= 0)
            SetColumn(nColumn, nRowField, nLinkedField, pChoices);
    };
    bind(colSpanLength, N::fldRightMember, CStavQvElem::fldLength, pMembers);
    bind(colSupportType, N::fldKind);
    bind(colReleases, -1, CKBYtreFriRec::fldPicture);
    bind(colColumnBelow, N::fldColumnBelow, 0, pColumns);
    bind(colColumnAbove, N::fldColumnAbove, 0, pColumns);
    bind(colWidth, N::fldWidth);
    bind(colDeviation, N::fldOffset);
    bind(colGeometryType, -1, CTGeomQvRec::fldKind);
    bind(colGeometryName, -1, CTGeomQvRec::fldName);
    bind(colAxisDistance, -1, 0);
    bind(colInertia, -1, CTGeomQvRec::fldInertia);
    bind(colArea, -1, CTGeomQvRec::fldArea);
    bind(colSpan, N::fldRightMember, -2, pMembers);
    bind(colColumnBelowRef, N::fldColumnBelow, -2, pColumns);
    bind(colColumnAboveRef, N::fldColumnAbove, -2, pColumns);
    return pSource;
}

CQvRecord* CKnuteOpplKBInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(pRowRecord);
    if (!pNode)
        return nullptr;
    nColumn = ContentOf(nColumn);
    if (nColumn == colReleases)
        return pNode->GetReleases();
    // The releases belong to the node itself and are answered above. What follows hangs on the
    // span, so the last node, which has none, gets null.
    CStavQvElem* pSpan = pNode->GetRightMember();
    if (!pSpan)
        return nullptr;
    if (nColumn == colAxisDistance) {
        CQvRecordList* pStatics = pSpan->GetChildListById(QVL_STATICS);
        CQvRecord* pObject = pStatics ? pStatics->GetAt(0) : nullptr;
        // Only a statics object that keeps the distance shows it.
        return pObject && pObject->GetFieldType(0) >= 0 ? pObject : nullptr;
    }
    if (nColumn == colGeometryType || nColumn == colGeometryName || nColumn == colInertia || nColumn == colArea) {
        CQvRecordList* pSegments = pSpan->GetChildListById(QVL_SEGMENTS);
        auto* pSegment = dynamic_cast<CStavAvsVariabRec*>(pSegments ? pSegments->GetAt(0) : nullptr);
        return pSegment ? pSegment->GetStartGeometry() : nullptr;
    }
    return nullptr;
}

CBeamRunLink* CKnuteOpplKBInfo::GetRun() const
{
    CQvDataSource* pRoot = GetRootSource();
    return pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
}

CQvRecord* CKnuteOpplKBInfo::CreateRowSource(int nColumn)
{
    nColumn = ContentOf(nColumn);
    // Answered before the run is looked up, because a statics object belongs to a span and not to
    // one of the run's lists.
    if (nColumn == colAxisDistance)
        return new CStatikkStavKB;
    int nListId = -1;
    switch (nColumn) {
    case colSpanLength:
        nListId = QVL_MEMBERS;
        break;
    case colColumnBelow:
    case colColumnAbove:
        nListId = QVL_COLUMNS;
        break;
    case colGeometryType:
    case colGeometryName:
    case colInertia:
    case colArea:
        nListId = QVL_GEOMETRIES;
        break;
    default:
        return nullptr;
    }
    CBeamRunLink* pRun = GetRun();
    return pRun ? pRun->Record().CreateChildRecord(pRun->List(nListId), -1, -1) : nullptr;
}

BOOL CKnuteOpplKBInfo::CanInsertRow(int nRow)
{
    return CKnuteOpplVKBInfo::CanInsertNode(GetMainSource(), nRow);
}

BOOL CKnuteOpplKBInfo::CanRemoveRow(int nRow)
{
    return CKnuteOpplVKBInfo::CanRemoveNode(GetMainSource(), nRow);
}

BOOL CKnuteOpplKBInfo::IsCellLocked(int nColumn, int nRow)
{
    // Row nCount is the new row below the nodes. With 4 nodes the length is locked from row 4 on,
    // but geometry name and axis distance already from row 3, the last node. Its length cell stays
    // open because InsertRow appends a span from there.
    const int nCount = GetMainSource() ? GetMainSource()->GetCount() : 0;
    nColumn = ContentOf(nColumn);
    switch (nColumn) {
    case colSpanLength:
        return nRow >= nCount;
    case colColumnBelow:
    case colColumnAbove:
    case colWidth:
    case colDeviation:
        return CKnuteOpplVKBInfo::IsSupportCellLocked(GetMainSource(), nColumn, nRow);
    case colGeometryType:
    case colInertia:
    case colArea:
        return TRUE;
    case colGeometryName:
    case colAxisDistance:
        return nRow >= nCount - 1;
    default:
        return FALSE;
    }
}

BOOL CKnuteOpplKBInfo::InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender)
{
    CQvDataSource* pNodes = GetMainSource();
    if (!pNodes)
        return FALSE;
    // A column of -1 stands for a whole row and must not be converted as if it were a column.
    const int nContent = nColumn == -1 ? -1 : ContentOf(nColumn);
    // With 4 nodes, a length typed in row 3 inserts at row 4, behind the last node, and not in
    // front of it.
    if (nContent == colSpanLength && nRow == pNodes->GetCount() - 1)
        return CQvSpreadInfo::InsertRow(nColumn, pNodes->GetCount(), dwPutFlags, pSender);
    if (nContent == -1 || nContent == colSupportType || nContent == colWidth || nContent == colDeviation)
        return CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender);
    return FALSE;
}

void CKnuteOpplKBInfo::OnColumnsChanged(CQvRecordList* pList, BOOL bInserted)
{
    CBeamRunLink* pRun = GetRun();
    if (!pRun || !pList)
        return;
    if (pList == pRun->List(QVL_NODES)) {
        // Only a removal that empties the list goes further. The insertion made by AddTail below
        // would return here at once, so the refill does not repeat itself.
        if (bInserted || pList->GetCount() > 0)
            return;
        // Undo, redo and a paste bring their own nodes.
        CQmtDocument* pDocument = pRun->Record().GetDocument();
        CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr;
        const bool bReplaying = pUndo && (pUndo->GetState() == CQvUndoList::undoing
                                          || pUndo->GetState() == CQvUndoList::redoing);
        auto* pMembers = dynamic_cast<CStavKBList*>(pRun->List(QVL_MEMBERS));
        // A node added during a replay or a paste would stand beside those being brought back,
        // leaving one too many.
        if (!bReplaying && !(pMembers && pMembers->IsPasting()))
            pList->AddTail();
        return;
    }
    // The hook is tested first because calling an empty std::function throws.
    if (m_itemsChanged && (pList == pRun->List(QVL_COLUMNS) || pList == pRun->List(QVL_GEOMETRIES)))
        m_itemsChanged(pRun->Record().GetChildListId(pList));
}
