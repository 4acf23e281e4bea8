/*
 * Shows one span of the beam, with its end supports and segments, and passes edits of the segments
 * on to their records through m_pSegmentInfo. CreateSpreadInfos makes that binding and has to run
 * before ShowMember, which returns FALSE without it. BuildObjects turns the records into objects
 * in a fixed order, start support, end support, then segments, and the index queries rest on that
 * order. The editing methods write to the records first and let FollowSegments bring the objects
 * after them, while notices come in through OnCellChanged, OnRowInserted and OnRowsRemoved. Figure
 * x is counted from the start of the span, not of the beam.
 */
#include "beamviews/editor/AvsnittFigure.h"

#include "beamviews/editor/AvsnittDrawObject.h"
#include "beamviews/editor/AvsnittFigObj.h"
#include "beamviews/figures/DeviceModeScope.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/segments/AvsnittProp.h"
#include "beamviews/segments/StavAvsVariabInfo.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvFigDestination.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordRange.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/String.h"
#include "platform/core/ValueScope.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CAvsnittFigure, CBeamOgAvsnFigure)

namespace {

using Node = CKnuteOpplKBElem;
using Segment = CStavAvsVariabRec;

// The two heights give 6825 / 682.5 = 10 world units to a view unit in y.
constexpr float kViewHeight = 682.5f;
constexpr float kWorldHeight = 6825.0f;
constexpr float kOriginY = 1875.0f;
// BindSegmentInfo binds columns 0 to 5, so a column that OnCellChanged is to hear of must lie in
// that range.
constexpr int kSegmentColumns = 6;
// The supports and the segments after them.
constexpr int kFirstSegment = 2;

// A segment without geometry counts as kind 0.
int KindOf(CQvRecord* pGeometry)
{
    return pGeometry ? pGeometry->GetFieldInt(CTGeomQvRec::fldKind) : 0;
}

// A node that is missing, or is not a CKnuteOpplKBElem, is drawn as a simple support.
int NodeKind(CQvRecord* pNode)
{
    auto* pSupport = dynamic_cast<Node*>(pNode);
    return pSupport ? pSupport->GetSupportKind() : int(Node::kindSimple);
}

} // namespace

CAvsnittFigure::CAvsnittFigure(float fViewWidth, float fWorldWidth, float fOriginX)
{
    SetViewExtent(CQvSize{fViewWidth, kViewHeight});
    SetWorldExtent(CQvSize{fWorldWidth, kWorldHeight});
    SetOrigin(CQvPoint(fOriginX, kOriginY));
}

// The objects go before the bindings they read.
CAvsnittFigure::~CAvsnittFigure()
{
    // The selection and the current object point at draw objects that RemoveAllObjects is about to
    // take away, so they are emptied first.
    m_selection.clear();
    m_pCurrent = nullptr;
    RemoveAllObjects();
}

// Binding

void CAvsnittFigure::CreateSpreadInfos()
{
    // The base class goes first, since GetNodeInfo is asked for its binding on the next line.
    CBeamOgAvsnFigure::CreateSpreadInfos();
    BindNodeInfo(GetNodeInfo());
    auto* pInfo = new CStavAvsVariabInfo;
    // The figure starts on the span with index 0; ShowMember changes it later. The member is then
    // read back from the binding, so that both name the same span.
    pInfo->SetMemberByIndex(GetRun(), 0);
    m_pSegmentInfo = pInfo;
    SetSpreadInfo(pInfo);
    m_pMember = pInfo->GetMember();
    BindSegmentInfo();
    m_fSymbolScale = kSymbolScale;
}

void CAvsnittFigure::BindNodeInfo(CKnuteOpplVKBInfo* pInfo)
{
    if (!pInfo)
        return;
    pInfo->SetDestination(new CQvFigDestination(this));
    pInfo->SetColumnDestination(CKnuteOpplVKBInfo::colSupportType,
                                new CQvFigDestination(this, CKnuteOpplVKBInfo::colSupportType));
    // Support type and x get destinations with their own column id, which is how OnCellChanged
    // tells a new support kind from a moved node.
    pInfo->SetColumnDestination(CKnuteOpplVKBInfo::colX, new CQvFigDestination(this, CKnuteOpplVKBInfo::colX));
}

void CAvsnittFigure::BindSegmentInfo()
{
    // Without a main source there are no records to bind to, and BuildObjects stops on the same
    // condition.
    if (!m_pSegmentInfo || !m_pSegmentInfo->GetMainSource())
        return;
    // Each destination carries its column number as id, and the switch in OnCellChanged picks the
    // change to make from it.
    for (int nColumn = 0; nColumn < kSegmentColumns; ++nColumn)
        m_pSegmentInfo->SetColumnDestination(nColumn, new CQvFigDestination(this, nColumn));
}

BOOL CAvsnittFigure::SetMember(CQvChangeView* pChangeView)
{
    return pChangeView && ShowMember(dynamic_cast<CStavQvElem*>(pChangeView->GetDataSource()));
}

BOOL CAvsnittFigure::ShowMember(CStavQvElem* pMember)
{
    if (!m_pSegmentInfo)
        return FALSE;
    CQvDrawView::CUpdateScope update(m_pView);
    // The order matters: BuildObjects reads the segments from m_pMember but refuses to build
    // unless the binding has a source, so both are moved to the new span before it runs. With a
    // null member it builds nothing.
    m_pMember = pMember;
    m_pSegmentInfo->SetMember(GetRun(), pMember);
    // The columns find their records in the new span's list.
    BindSegmentInfo();
    BuildObjects();
    return TRUE;
}

// Building

void CAvsnittFigure::BuildObjects()
{
    CQvRecordList* pNodes = GetNodes();
    CQvRecordList* pMembers = GetMembers();
    CQvRecordList* pSegments = m_pMember ? m_pMember->GetChildListById(QVL_SEGMENTS) : nullptr;
    // A chain of spans has one node more than it has members, so 3 spans need 4 nodes. While the
    // lists don't fit together, as in the middle of a change, the method returns before it touches
    // the objects already there.
    if (!m_pSegmentInfo || !m_pSegmentInfo->GetMainSource() || !pSegments || !pNodes || !pMembers ||
        pNodes->GetCount() < 2 || pNodes->GetCount() != pMembers->GetCount() + 1)
        return;
    // Deselecting comes before the removal, as the selection holds pointers to the objects that
    // go.
    Select(nullptr, FALSE, FALSE);
    RemoveAllObjects();
    const float length = GetMemberLength();
    m_pStartNode = m_pMember->GetStartNode();
    m_pEndNode = m_pMember->GetEndNode();
    const float y = -kBeamDepth;
    // The supports have to be added first: they are objects 0 and 1, and kFirstSegment counts on
    // exactly these two. The start support stands at x 0 and the end support at the span's length.
    AddFigureObject(new CSupportFigObj(this, CQvPoint(0.0f, y), NodeKind(m_pStartNode), FALSE));
    AddFigureObject(new CSupportFigObj(this, CQvPoint(length, y), NodeKind(m_pEndNode), FALSE));
    const int n = pSegments->GetCount();
    for (int i = 0; i < n; ++i) {
        auto* pSegment = dynamic_cast<Segment*>(pSegments->GetAt(i));
        if (!pSegment)
            continue;
        // A single segment is tested for first, since its index 0 would otherwise make it
        // placeFirst. With 3 segments the indices 0, 1 and 2 give placeFirst, placeMiddle and
        // placeLast.
        const int nPlace = n == 1 ? CAvsnittFigObj::placeOnly
                           : i == 0 ? CAvsnittFigObj::placeFirst
                           : i == n - 1 ? CAvsnittFigObj::placeLast
                                        : CAvsnittFigObj::placeMiddle;
        AddFigureObject(new CAvsnittFigObj(pSegment->GetStart(), pSegment->GetLength(),
                                           KindOf(pSegment->GetStartGeometry()),
                                           pSegment->GetFieldInt(Segment::fldHinge), nPlace));
    }
}

// Queries

float CAvsnittFigure::GetMemberLength() const
{
    return m_pMember ? m_pMember->GetLength() : 0.0f;
}

// Gives -1 when no span is shown or there is no member list.
int CAvsnittFigure::GetMemberIndex() const
{
    CQvRecordList* pMembers = GetMembers();
    return pMembers && m_pMember ? pMembers->IndexOf(m_pMember) : -1;
}

BOOL CAvsnittFigure::IsFirstObject(const CQvFigureObject* pObject) const
{
    CQvRecordList* pNodes = GetNodes();
    // Being the start support of this span is not enough: its node must also be the first of the
    // whole beam. In the second span object 0 is an inner support and the answer is FALSE.
    return pObject && pObject == FindFigureObject(0) && pNodes && pNodes->IndexOf(m_pStartNode) == 0;
}

BOOL CAvsnittFigure::IsLastObject(const CQvFigureObject* pObject) const
{
    CQvRecordList* pNodes = GetNodes();
    // The same test at the other end: with 4 nodes the end node must have index 3.
    return pObject && pObject == FindFigureObject(1) && pNodes &&
           pNodes->IndexOf(m_pEndNode) == pNodes->GetCount() - 1;
}

int CAvsnittFigure::GetSegmentCount() const
{
    // An empty figure would give 0 - 2 = -2, hence the lower limit of 0.
    return std::max(0, GetFigureObjectCount() - kFirstSegment);
}

int CAvsnittFigure::GetSegmentIndex(const CQvFigureObject* pObject) const
{
    const int nIndex = IndexOf(pObject);
    // Object 4 is segment 2. The supports, and objects that are not in the figure, give -1.
    return nIndex >= kFirstSegment && dynamic_cast<const CAvsnittFigObj*>(pObject) ? nIndex - kFirstSegment : -1;
}

CAvsnittFigObj* CAvsnittFigure::GetSegmentAt(int nIndex) const
{
    return nIndex >= 0 ? dynamic_cast<CAvsnittFigObj*>(FindFigureObject(nIndex + kFirstSegment)) : nullptr;
}

// The type is read from the record in the binding, not from the figure object, so it also holds
// for a row whose object has not been updated. A row without a segment gives 0.
int CAvsnittFigure::GetSectionType(int nRow) const
{
    auto* pSegment =
        m_pSegmentInfo ? dynamic_cast<Segment*>(m_pSegmentInfo->GetRecordAt(CStavAvsVariabInfo::colGeometry, nRow)) : nullptr;
    return pSegment ? KindOf(pSegment->GetStartGeometry()) : 0;
}

void CAvsnittFigure::DrawSegmentSymbol(int nRow, CQvDrawing* pDrawing, float x, float y)
{
    // The second size follows the symbol scale: with kSymbolScale 0.3 it is 250 * 0.3 = 75.
    const float size = 250.0f;
    if (CStatBjelkQvRec* pRun = GetRun())
        pRun->DrawAvsnittGeometri(GetMemberIndex(), pDrawing, x, y, size, size * m_fSymbolScale, nRow);
}

BOOL CAvsnittFigure::GetSegmentName(int nRow, CString& rText) const
{
    // The text is emptied first so that the result tells whether this call found a name, not what
    // the caller had in the string.
    rText.Empty();
    if (m_pSegmentInfo)
        m_pSegmentInfo->GetGeometryName(nRow, Segment::fldGeometry, rText);
    return !rText.IsEmpty();
}

float CAvsnittFigure::SnapX(float x) const
{
    // Snapping needs both the view's snap and its x grid; otherwise x comes back unchanged.
    if (m_pView && m_pView->IsSnapOn() && (m_pView->GetViewFlags() & CQvDrawView::kGridX))
        return m_pView->SnapToGrid(x);
    return x;
}

BOOL CAvsnittFigure::LocatePoint(POINT point, float& rBeamX, float& rMemberX) const
{
    CQvPoint p = DeviceToFigure(point);
    if (m_pView)
        p = m_pView->SnapPoint(p);
    rMemberX = p.x;
    // Left of the span's start, or with no objects built, both results are set to 0 and the caller
    // gets FALSE. There is no upper limit: a point past the span's end still gives TRUE.
    if (p.x < 0.0f || GetFigureObjectCount() == 0) {
        rBeamX = 0.0f;
        rMemberX = 0.0f;
        return FALSE;
    }
    // The start node's place in the beam is added to the place in the span: a node at 5000 and a
    // point at 1200 give beam x 6200 and member x 1200.
    rBeamX = p.x + (m_pStartNode ? m_pStartNode->GetFieldFloat(CKnuteQvElem::fldX) : 0.0f);
    return TRUE;
}

// Editing

void CAvsnittFigure::SplitAt(float x, DWORD dwPutFlags, CObject* pSender, BOOL bHinge)
{
    // The caller's flags are kept and kPutFlags added to them. The cut is made at the snapped x,
    // so it can lie beside the x passed in.
    if (m_pSegmentInfo)
        m_pSegmentInfo->SplitAt(SnapX(x), dwPutFlags | kPutFlags, pSender, bHinge);
    FollowSegments();
}

// Unlike SplitAt this does not snap x. Without a binding the answer is -1.
int CAvsnittFigure::FindSegmentAt(float x)
{
    return m_pSegmentInfo ? m_pSegmentInfo->FindSegmentAt(x) : -1;
}

void CAvsnittFigure::NormalizeSegments(CQvRecord* pSegment)
{
    CQvRecordList* pSegments = m_pMember ? m_pMember->GetChildListById(QVL_SEGMENTS) : nullptr;
    // The binding wants an index, so the record is looked up in the list of the span shown.
    if (m_pSegmentInfo && pSegments && pSegment)
        m_pSegmentInfo->NormalizeSegments(pSegments->IndexOf(pSegment));
    FollowSegments();
}

BOOL CAvsnittFigure::PutSegmentStart(int nRow, float x1)
{
    // A moved edge can change the neighbouring segment too, so all the objects are brought after
    // the records, not just this row's.
    const BOOL bDone = PutFloat(m_pSegmentInfo, x1, CStavAvsVariabInfo::colStart, nRow, 0);
    FollowSegments();
    return bDone;
}

BOOL CAvsnittFigure::PutSegmentEnd(int nRow, float x2)
{
    const BOOL bDone = PutFloat(m_pSegmentInfo, x2, CStavAvsVariabInfo::colEnd, nRow, 0);
    FollowSegments();
    return bDone;
}

void CAvsnittFigure::FollowSegments()
{
    // The figure hears nothing of what it wrote, neither of the
    // neighbours the list moved with it.
    CQvRecordList* pSegments = m_pMember ? m_pMember->GetChildListById(QVL_SEGMENTS) : nullptr;
    // Records and objects are paired by index, which means nothing while their numbers differ, as
    // after a cut whose new object has not been built. Such a change is left to BuildObjects.
    if (!pSegments || pSegments->GetCount() != GetSegmentCount())
        return;
    for (int i = 0; i < pSegments->GetCount(); ++i) {
        auto* pSegment = dynamic_cast<Segment*>(pSegments->GetAt(i));
        CAvsnittFigObj* pObject = GetSegmentAt(i);
        if (!pSegment || !pObject)
            continue;
        // The difference is record minus object: a record start of 2000 and an object start of
        // 1800 move the edge by 200. An object already in place moves by 0, so calling this again
        // does no harm.
        MoveSegmentEdge(pObject, pSegment->GetStart() - pObject->GetStartX(), 1);
        MoveSegmentEdge(pObject, pSegment->GetEnd() - pObject->GetEndX(), 2);
        pObject->SetHinge(pSegment->GetFieldInt(Segment::fldHinge));
    }
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

void CAvsnittFigure::MoveSegmentEdge(CAvsnittFigObj* pSegment, float dx, int nEdge)
{
    if (!pSegment)
        return;
    // Any edge number but 1 moves the end. The y offset is 0, so the height of the body stays as
    // it is.
    if (nEdge == 1)
        pSegment->GetBody()->MoveFirstCorner(CQvSize{dx, 0.0f});
    else
        pSegment->GetBody()->MoveSecondCorner(CQvSize{dx, 0.0f});
}

// Drawing

void CAvsnittFigure::Draw(CQvDrawing* pDrawing)
{
    // The objects map the world to pixels themselves, each drawn once.
    CDeviceModeScope device(pDrawing);
    CQvFigure::Draw(pDrawing);
}

// Notices

void CAvsnittFigure::OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination)
{
    if (!pCell)
        return;
    CValueScope<BOOL> notice(m_bInNotice, TRUE);
    CQvDrawView::CUpdateScope update(m_pView);
    // Without a destination the id is -1, which is no bound segment column.
    const int nId = pDestination ? pDestination->m_nId : -1;
    CQvRecord* pRecord = pCell->GetRecord();
    // The record's type is settled before the id is looked at, because segment and node columns
    // are numbered separately and the same id can mean different things.
    if (auto* pSegment = dynamic_cast<Segment*>(pRecord)) {
        CQvRecordList* pSegments = m_pMember ? m_pMember->GetChildListById(QVL_SEGMENTS) : nullptr;
        CAvsnittFigObj* pObject = pSegments ? GetSegmentAt(pSegments->IndexOf(pSegment)) : nullptr;
        if (pObject) {
            switch (nId) {
            case CStavAvsVariabInfo::colGeometry: pObject->SetSectionType(KindOf(pSegment->GetStartGeometry())); break;
            case CStavAvsVariabInfo::colStart:
                MoveSegmentEdge(pObject, pSegment->GetStart() - pObject->GetStartX(), 1);
                break;
            case CStavAvsVariabInfo::colEnd: MoveSegmentEdge(pObject, pSegment->GetEnd() - pObject->GetEndX(), 2); break;
            case CStavAvsVariabInfo::colHinge: pObject->SetHinge(pSegment->GetFieldInt(Segment::fldHinge)); break;
            default: break;
            }
        }
    } else if (pRecord && (pRecord == m_pStartNode || pRecord == m_pEndNode)) {
        // Object 0 belongs to the start node and object 1 to the end node, as BuildObjects added
        // them.
        auto* pSupport = dynamic_cast<CSupportFigObj*>(FindFigureObject(pRecord == m_pStartNode ? 0 : 1));
        if (pSupport && nId == CKnuteOpplVKBInfo::colSupportType)
            pSupport->SetKind(NodeKind(pRecord));
        auto* pEnd = dynamic_cast<CSupportFigObj*>(FindFigureObject(1));
        if (pEnd && nId == CKnuteOpplVKBInfo::colX && m_pStartNode && m_pEndNode) {
            // The start support stays at x 0 whichever node moves, so only the end support is
            // shifted. With nodes at 3000 and 8000 it stands at 5000; if the start node goes to
            // 3500 it belongs at 4500 and is moved by -500.
            const float x = m_pEndNode->GetFieldFloat(CKnuteQvElem::fldX) - m_pStartNode->GetFieldFloat(CKnuteQvElem::fldX);
            pEnd->OffsetWorld(CQvSize{x - pEnd->GetX(), 0.0f});
        }
    }
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

void CAvsnittFigure::OnRowInserted(CQvRecordRow*)
{
    CQvDrawView::CUpdateScope update(m_pView);
    // BuildObjects deselects as well, but only after its checks; here the selection is cleared
    // even if it returns early.
    Select(nullptr, FALSE, FALSE);
    BuildObjects();
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

void CAvsnittFigure::OnRowsRemoved(CQvRecordRange* pRange)
{
    CQvDrawView::CUpdateScope update(m_pView);
    CQvRecordList* pSegments = m_pMember ? m_pMember->GetChildListById(QVL_SEGMENTS) : nullptr;
    // Rows from other lists leave the segment objects alone. The same index is used each round
    // because the later objects move down: removing 2 rows from row 1 takes out the objects that
    // were 1 and 2. The unique_ptr deletes the object that RemoveFigureObject hands back.
    if (pRange && pSegments && pRange->m_pList == pSegments)
        for (int i = 0; i < pRange->m_nCount; ++i)
            if (CAvsnittFigObj* pObject = GetSegmentAt(pRange->m_nFirst))
                std::unique_ptr<CQvFigureObject> gone(RemoveFigureObject(pObject));
    // A rebuild would clear the selection, so it is done only when nothing is selected any more.
    if (GetSelectionCount() == 0)
        BuildObjects();
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

// The loop runs over a copy of the selection, since DeselectObject changes m_selection. With
// offset.cx 0 the whole selection is passed on.
void CAvsnittFigure::MoveSelection(CQvDrawObject* pObject, SIZE offset)
{
    // A sideways drag moves the dragged segment alone.
    if (GetSelectionCount() > 1 && offset.cx != 0)
        for (CQvDrawObject* pSelected : std::vector<CQvDrawObject*>(m_selection))
            if (pSelected != pObject)
                DeselectObject(pSelected);
    CBeamOgAvsnFigure::MoveSelection(pObject, offset);
}

BOOL CAvsnittFigure::DeleteObject(CQvDrawObject* pObject)
{
    const int nRow = GetSegmentIndex(pObject ? pObject->GetFigureObject() : nullptr);
    CQvRecordList* pSegments = m_pMember ? m_pMember->GetChildListById(QVL_SEGMENTS) : nullptr;
    // The supports have no segment index and are refused here, and so is the last segment, so this
    // method never leaves a span without segments.
    if (nRow < 0 || !pSegments || GetSegmentCount() < 2)
        return FALSE;
    // Only the record is removed here; the figure object is left to the handling of removed rows.
    pSegments->RemoveAtIndex(nRow, kPutFlags, this);
    return TRUE;
}

void CAvsnittFigure::ShowObjectProperties()
{
    // The current object goes before the one under the cursor.
    CQvDrawObject* pObject = GetCurrentDrawObject() ? GetCurrentDrawObject() : GetObjectAtCursor();
    auto* pSegment = pObject && m_pMember ? dynamic_cast<Segment*>(pObject->GetSourceRecord()) : nullptr;
    // Both the record and the object must be a segment's, which keeps the supports out.
    if (!pSegment || !dynamic_cast<CAvsnittFigObj*>(pObject->GetFigureObject()))
        return;
    CQvDrawView::CUpdateScope update(m_pView);
    Segment* const segments[] = {pSegment};
    ShowSegmentProperties(segments, m_pView);
}
