/*
 * Feeds the support grid from the run's node list and holds the rules for its cells and rows.
 * SetRootSource must come first: it makes the node list the main source, which NodeAt, the lock
 * rules and the row rules read. The static rules take the node list as an argument so that another
 * info can use them too. Inserting a row may exchange the supports of two nodes, and a column
 * geometry can be put into a node by its name.
 */
#include "statics/beam/spans/KnuteOpplVKBInfo.h"

#include "framework/grid/SpreadControl.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"

#include <utility>

namespace {

using Node = CKnuteOpplKBElem;
constexpr DWORD kValidated = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;
// Put flags of a name chosen in a grid cell.
constexpr DWORD kGridPut = QVP_GRID | QVP_USERENTRY | kValidated;

// Both values are read before either is written, otherwise the second node would get its own value
// back. The puts run with validation before and after, like other changes to the fields.
template <class T, class Get, class Put>
void Swap(CQvRecord* pFirst, CQvRecord* pSecond, int nFieldId, Get get, Put put)
{
    const T first = (pFirst->*get)(nFieldId);
    const T second = (pSecond->*get)(nFieldId);
    (pFirst->*put)(second, kValidated, nullptr, nFieldId);
    (pSecond->*put)(first, kValidated, nullptr, nFieldId);
}

} // namespace

CBeamRunLink* CKnuteOpplVKBInfo::GetRun() const
{
    // A root that is not a record yields no run, and the callers then bind or find nothing.
    CQvDataSource* pRoot = GetRootSource();
    return pRoot && pRoot->IsRecord() ? CBeamRunLink::Of(pRoot) : nullptr;
}

CKnuteOpplKBElem* CKnuteOpplVKBInfo::NodeAt(int nRow) const
{
    // Rows outside 0 to count - 1 give nullptr, so callers can ask for a neighbouring row without
    // checking the range first.
    CQvDataSource* pNodes = GetMainSource();
    return pNodes && nRow >= 0 && nRow < pNodes->GetCount() ? dynamic_cast<Node*>(pNodes->GetAt(nRow)) : nullptr;
}

CQvDataSource* CKnuteOpplVKBInfo::SetRootSource(CQvDataSource* pSource)
{
    // The base call stores the root that GetRun reads on the next line. If the root is no run, the
    // info is left without the bindings below.
    CQvSpreadInfo::SetRootSource(pSource);
    CBeamRunLink* pRun = GetRun();
    if (!pRun)
        return pSource;
    CQvRecordList* pColumns = pRun->List(QVL_COLUMNS);
    SetMainSource(pRun->List(QVL_NODES));
    SetColumn(colX, CKnuteQvElem::fldX);
    SetColumn(colSupportType, Node::fldKind);
    // The picture is a field of the release record, not of the node; GetRowSource supplies that
    // record for this column.
    SetColumn(colReleases, -1, CKBYtreFriRec::fldPicture);
    // The two column fields are bound twice: here with -2 as the choices from the column list, and
    // below with -1 as the plain references in columns 8 and 9.
    SetColumn(colColumnBelow, Node::fldColumnBelow, -2, pColumns);
    SetColumn(colColumnAbove, Node::fldColumnAbove, -2, pColumns);
    SetColumn(colWidth, Node::fldWidth);
    SetColumn(colDeviation, Node::fldOffset);
    SetColumn(colRightMember, Node::fldRightMember, -1, pRun->List(QVL_MEMBERS));
    SetColumn(colColumnBelowRef, Node::fldColumnBelow, -1, pColumns);
    SetColumn(colColumnAboveRef, Node::fldColumnAbove, -1, pColumns);
    return pSource;
}

CQvRecord* CKnuteOpplVKBInfo::GetRowSource(int nColumn, CQvRecord* pRowRecord)
{
    auto* pNode = dynamic_cast<Node*>(pRowRecord);
    return pNode && nColumn == colReleases ? pNode->GetReleases() : nullptr;
}

// The shared rules.

int CKnuteOpplVKBInfo::SupportTypeAt(CQvDataSource* pNodes, int nRow)
{
    // The null and range checks let the lock rules run on the empty row after the last node, where
    // the type is -1.
    CQvRecord* pNode = pNodes && nRow >= 0 && nRow < pNodes->GetCount() ? pNodes->GetAt(nRow) : nullptr;
    return pNode ? pNode->GetFieldInt(Node::fldKind) : -1;
}

BOOL CKnuteOpplVKBInfo::IsSupportCellLocked(CQvDataSource* pNodes, int nColumn, int nRow)
{
    const int nType = SupportTypeAt(pNodes, nRow);
    switch (nColumn) {
    case colColumnBelow:
        // The cell below is open for a support with a column below or with both columns. The cell
        // above follows the mirrored rule.
        return nType != Node::kindColumnBelow && nType != Node::kindColumns;
    case colColumnAbove:
        return nType != Node::kindColumnAbove && nType != Node::kindColumns;
    case colWidth:
        return nType == Node::kindCantilever;
    case colDeviation: {
        // The deviation needs an end node and one of the listed types. With four nodes, rows 0 and
        // 3 can be open while rows 1 and 2 are locked whatever their type.
        const int nCount = pNodes ? pNodes->GetCount() : 0;
        const bool bEnd = nRow == 0 || nRow == nCount - 1;
        const bool bType = nType == Node::kindSimple || nType == Node::kindColumnBelow
                           || nType == Node::kindColumnAbove || nType == Node::kindColumns
                           || nType == Node::kindFixed;
        return !(bEnd && bType);
    }
    default:
        return FALSE;
    }
}

BOOL CKnuteOpplVKBInfo::CanInsertNode(CQvDataSource* pNodes, int nRow)
{
    // Row 0 is refused so that the beam keeps its first node; for other rows the list itself
    // decides.
    return nRow != 0 && pNodes && pNodes->CanInsertAt(nRow);
}

BOOL CKnuteOpplVKBInfo::CanRemoveNode(CQvDataSource* pNodes, int nRow)
{
    // With four nodes row 3 cannot go, while row 0 is left to the list's own rule.
    return pNodes && nRow != pNodes->GetCount() - 1 && pNodes->CanRemoveAt(nRow);
}

BOOL CKnuteOpplVKBInfo::CanInsertRow(int nRow)
{
    return CanInsertNode(GetMainSource(), nRow);
}

BOOL CKnuteOpplVKBInfo::CanRemoveRow(int nRow)
{
    return CanRemoveNode(GetMainSource(), nRow);
}

BOOL CKnuteOpplVKBInfo::IsCellLocked(int nColumn, int nRow)
{
    return nColumn == colX || IsSupportCellLocked(GetMainSource(), nColumn, nRow);
}

BOOL CKnuteOpplVKBInfo::InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender)
{
    CQvDataSource* pNodes = GetMainSource();
    if (!pNodes || !CanInsertRow(nRow))
        return FALSE;
    const bool bBeforeEnd = nRow < pNodes->GetCount();
    // Inserting at row 1 puts the new node at row 2, and then nodes 1 and 2 swap supports. The new
    // support appears at row 1, the old one moves down to row 2, and node 1 keeps its place and
    // its span.
    if (nColumn == -1 && bBeforeEnd && dynamic_cast<CSpreadControl*>(pSender)) {
        if (!CQvSpreadInfo::InsertRow(nColumn, nRow + 1, dwPutFlags, pSender))
            return FALSE;
        ExchangeSupports(NodeAt(nRow), NodeAt(nRow + 1));
        return TRUE;
    }
    // A whole row reaches this point when it is added at the end or does not come from a spread
    // control. Other columns report success without inserting, so a caller must not read TRUE as a
    // new row.
    if (nColumn == -1 || nColumn == colSupportType || nColumn == colWidth || nColumn == colDeviation)
        return CQvSpreadInfo::InsertRow(nColumn, nRow, dwPutFlags, pSender);
    return TRUE;
}

void CKnuteOpplVKBInfo::ExchangeSupports(CKnuteOpplKBElem* pFirst, CKnuteOpplKBElem* pSecond)
{
    if (!pFirst || !pSecond)
        return;
    // A new support field on the node has to be added to one of these three loops by its value
    // type, or it stays behind when the supports are swapped.
    for (const int nFieldId : {int(Node::fldKind), int(Node::fldFlag3), int(Node::fldFlag4)})
        Swap<int>(pFirst, pSecond, nFieldId, &CQvRecord::GetFieldInt, &CQvRecord::PutFieldInt);
    for (const int nFieldId : {int(Node::fldSpring), int(Node::fldOffset), int(Node::fldWidth)})
        Swap<float>(pFirst, pSecond, nFieldId, &CQvRecord::GetFieldFloat, &CQvRecord::PutFieldFloat);
    for (const int nFieldId : {int(Node::fldColumnBelow), int(Node::fldColumnAbove)})
        Swap<CQvRecord*>(pFirst, pSecond, nFieldId, &CQvRecord::GetFieldRecord, &CQvRecord::PutFieldRecord);
    // The releases go with the support, so that each support keeps its
    // restraints.
    CKBYtreFriRec* pFirstReleases = pFirst->GetReleases();
    CKBYtreFriRec* pSecondReleases = pSecond->GetReleases();
    // The loop walks the field numbers from fldAlong to fldRotVertical, so a flag numbered outside
    // that range would not move. If either node lacks releases, no flags are swapped.
    if (pFirstReleases && pSecondReleases)
        for (int nFlag = CYtreFriRec::fldAlong; nFlag <= CYtreFriRec::fldRotVertical; ++nFlag)
            Swap<int>(pFirstReleases, pSecondReleases, nFlag, &CQvRecord::GetFieldInt, &CQvRecord::PutFieldInt);
}

// Columns by name.

CQvRecord* CKnuteOpplVKBInfo::FindColumnByName(const char* pszName)
{
    CBeamRunLink* pRun = GetRun();
    CQvRecordList* pColumns = pRun ? pRun->List(QVL_COLUMNS) : nullptr;
    // The first exact match wins, so of two geometries with the same name only the earlier one can
    // be found.
    for (int i = 0; pColumns && pszName && i < pColumns->GetCount(); ++i)
        if (CQvRecord* pColumn = pColumns->GetAt(i); pColumn && pColumn->GetFieldString(CSoylOpplQvElem::fldName) == pszName)
            return pColumn;
    return nullptr;
}

int CKnuteOpplVKBInfo::PutColumnByName(int nColumn, const char* pszName, int nRow, CObject* pSender)
{
    // Emptying the cell does not clear the reference; the node keeps its column.
    if (!pszName || !*pszName)
        return -1;
    CQvRecord* pColumn = FindColumnByName(pszName);
    if (CKnuteOpplKBElem* pNode = pColumn ? NodeAt(nRow) : nullptr)
        pNode->PutFieldRecord(pColumn, kGridPut, pSender,
                              nColumn == colColumnBelow ? Node::fldColumnBelow : Node::fldColumnAbove);
    return -1;
}

void CKnuteOpplVKBInfo::GetColumnName(int nFieldId, int nRow, CString& rText)
{
    // Cleared first, so the caller never sees an old text when the row or the column is absent.
    rText.Empty();
    CKnuteOpplKBElem* pNode = NodeAt(nRow);
    if (CQvRecord* pColumn = pNode ? pNode->GetFieldRecord(nFieldId) : nullptr)
        rText = pColumn->GetFieldString(CSoylOpplQvElem::fldName);
}
