/*
 * Shows a beam as a row of figure objects, support, span, support and so on, and lets the user
 * edit it there. The node and member record lists hold the data: BuildObjects lays the objects out
 * from the summed member lengths, and record notices keep them up to date through the bindings set
 * at creation. Edits run the other way: they move objects first, then write a length or support
 * kind to the records, and the notice that comes back must not be taken for a new edit. A drag
 * stays pending in the figure until CommitPendingEdit writes it. Rebuilding deletes the objects,
 * so pointers to them must not be kept across a row insertion or removal.
 */
#include "beamviews/editor/BeamFigure.h"

#include "beamviews/editor/BeamDrawObject.h"
#include "beamviews/editor/BeamFigObj.h"
#include "beamviews/figures/DeviceModeScope.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/lists/GenGeomListInfo.h"
#include "beamviews/properties/BeamProperties.h"
#include "beamviews/properties/FriheterDlg.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvFigDestination.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordRange.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ValueScope.h"
#include "resources/beameditor_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/beam/spans/StavKBInfo.h"
#include "statics/beam/spans/StavKBList.h"
#include "statics/beam/topology/SpanSplit.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include "statics/model/BeamProgram.h"

#include <cmath>
#include <optional>
#include <vector>

IMPLEMENT_DYNAMIC(CBeamFigure, CBeamOgAvsnFigure)

namespace {

using Node = CKnuteOpplKBElem;

// The figure's band: view height, world height and y origin; the steel
// beam program's band is lower, having no segment symbols.
struct SBand {
    float viewHeight, worldHeight, originY;
};
// Both bands map 10 world units to one view unit (2275 / 227.5 and 1850 / 185) and leave 400 world
// units beyond the origin (2275 - 1875 and 1850 - 1450). A changed band must keep that ratio, or
// symbols will differ in size between the two.
constexpr SBand kBand{227.5f, 2275.0f, 1875.0f};
constexpr SBand kOnePlaneBand{185.0f, 1850.0f, 1450.0f};
constexpr float kSupportY = -CBeamOgAvsnFigure::kBeamDepth;
// Shorter spans are refused.
constexpr float kMinSpanLength = 0.01f;
// A support has no right neighbour to stop at.
constexpr float kNoLimit = 9999999.0f;
// The symbols of a printed beam grow with its length.
constexpr float kLengthScale = 0.0001f;
// The node columns the figure follows, besides the rows.
constexpr int kNodeColumns[] = {CKnuteOpplVKBInfo::colSupportType, CKnuteOpplVKBInfo::colWidth,
                                CKnuteOpplVKBInfo::colDeviation, CKnuteOpplVKBInfo::colRightMember,
                                CKnuteOpplVKBInfo::colColumnBelowRef, CKnuteOpplVKBInfo::colColumnAboveRef};
// Member columns 0 to 5 get a destination. A column that OnCellChanged is to react to must lie in
// this range.
constexpr int kMemberColumns = 6;

// Tells removed nodes from removed members by the identity of the list. A missing range or list
// matches nothing, so two null lists do not count as equal.
BOOL IsNoticeOf(const CQvRecordRange* pRange, const CQvRecordList* pList)
{
    return pRange && pList && pRange->m_pList == pList;
}

} // namespace

CBeamFigure::CBeamFigure(const CBeamProgram& program, float fViewWidth, float fWorldWidth, float fOriginX,
                         BOOL bLengthScale)
    : m_bLengthScale(bLengthScale)
{
    const SBand& band = program.GetPlaneCount() == 1 ? kOnePlaneBand : kBand;
    SetViewExtent(CQvSize{fViewWidth, band.viewHeight});
    SetWorldExtent(CQvSize{fWorldWidth, band.worldHeight});
    SetOrigin(CQvPoint(fOriginX, band.originY));
}

// The objects go before the bindings they read.
CBeamFigure::~CBeamFigure()
{
    // The selection and the current object point at draw objects of the figure, so they are
    // cleared before those objects are deleted.
    m_selection.clear();
    m_pCurrent = nullptr;
    RemoveAllObjects();
}

// Binding

void CBeamFigure::CreateSpreadInfos()
{
    CBeamOgAvsnFigure::CreateSpreadInfos();
    BindNodeInfo(GetNodeInfo());
    CStatBjelkQvRec* pRun = GetRun();
    m_pMemberInfo = std::make_unique<CStavKBInfo>();
    m_pGeometryInfo = std::make_unique<CGenGeomListInfo>();
    // Without a run the two infos still exist and get their destinations, but have no source to
    // read from.
    if (pRun) {
        m_pMemberInfo->SetRootSource(pRun);
        m_pGeometryInfo->SetRootSource(pRun);
    }
    BindMemberInfo(m_pMemberInfo.get());
    BindGeometryListInfo(m_pGeometryInfo.get());
    // Taken from the lengths at binding time: a total of 10000 gives scale 1, 25000 gives 2.5. It
    // comes from the member records, since the figure's objects need not be built yet.
    m_fSymbolScale = m_bLengthScale ? GetTotalLength() * kLengthScale : 1.0f;
}

// Each destination carries its column number as its id. OnCellChanged reads that id back to learn
// which column changed.
void CBeamFigure::BindNodeInfo(CKnuteOpplVKBInfo* pInfo)
{
    if (!pInfo)
        return;
    AdoptNodeInfo();
    for (int nColumn : kNodeColumns)
        pInfo->SetColumnDestination(nColumn, new CQvFigDestination(this, nColumn));
}

// One destination stands for the list as a whole, and one per column tells the columns apart by
// id.
void CBeamFigure::BindMemberInfo(CStavKBInfo* pInfo)
{
    if (!pInfo)
        return;
    pInfo->SetDestination(new CQvFigDestination(this));
    for (int nColumn = 0; nColumn < kMemberColumns; ++nColumn)
        pInfo->SetColumnDestination(nColumn, new CQvFigDestination(this, nColumn));
}

void CBeamFigure::BindGeometryListInfo(CGenGeomListInfo* pInfo)
{
    if (!pInfo)
        return;
    pInfo->SetDestination(new CQvFigDestination(this));
    pInfo->SetColumnDestination(CGenGeomListInfo::colName, new CQvFigDestination(this, CGenGeomListInfo::colName));
}

// Building

BOOL CBeamFigure::IsModelChain() const
{
    // A chain has one node more than it has members, so 3 nodes with 2 members pass, and so does a
    // single node with none. While rows are inserted or removed one list can be ahead of the
    // other, say 3 nodes and 1 member, and nothing may be built from that state. Empty lists are
    // no chain.
    CQvRecordList* pNodes = GetNodes();
    CQvRecordList* pMembers = GetMembers();
    return pNodes && pMembers && pNodes->GetCount() > 0 && pNodes->GetCount() == pMembers->GetCount() + 1;
}

// Throws all objects away and lays them out anew, support i at object index 2i and span i at 2i +
// 1. Members of 5000 and 3000 give supports at x = 0, 5000 and 8000 with the spans between them.
// If the records form no chain, the existing objects are left untouched.
void CBeamFigure::BuildObjects()
{
    if (!IsModelChain())
        return;
    CQvRecordList* pNodes = GetNodes();
    CQvRecordList* pMembers = GetMembers();
    // The pending pointers and the selection refer to objects deleted just below, so they go
    // first. A drag that was not yet committed is dropped without being written.
    m_pPendingSpan = nullptr;
    m_pPendingSupport = nullptr;
    Select(nullptr, FALSE, FALSE);
    RemoveAllObjects();
    // A node of another class is shown as a simple support. IsInStepWithModel skips the kind
    // comparison for such nodes.
    const auto kindOf = [&](int nIndex) {
        auto* pNode = dynamic_cast<Node*>(pNodes->GetAt(nIndex));
        return pNode ? pNode->GetSupportKind() : int(Node::kindSimple);
    };
    // The first support stands outside the loop because each round adds a span and the support
    // that closes it.
    auto* pLast = new CSupportFigObj(this, CQvPoint(0.0f, kSupportY), kindOf(0), TRUE);
    AddFigureObject(pLast);
    float x = 0.0f;
    for (int i = 0; i + 1 < pNodes->GetCount(); ++i) {
        auto* pMember = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i));
        const float length = pMember ? pMember->GetLength() : 0.0f;
        auto* pSpan = new CBeamFigObj(x, length);
        AddFigureObject(pSpan);
        // Spans and supports are linked in both directions. Moving and removing objects follow
        // these links rather than the object indexes, so both sides must be set.
        pSpan->SetStartSupport(pLast);
        pLast->SetRightSpan(pSpan);
        x += length;
        pLast = new CSupportFigObj(this, CQvPoint(x, kSupportY), kindOf(i + 1), TRUE);
        AddFigureObject(pLast);
        pSpan->SetEndSupport(pLast);
        pLast->SetLeftSpan(pSpan);
    }
    ExtendWorldRect(0.0f, x, 0.0f, 0.0f, TRUE);
    AnnounceRebuilt();
}

// Compares the objects with what BuildObjects would make of the records, changing nothing: first
// the count, then kinds, positions, lengths and links along the beam. Without a chain, an empty
// figure is the one that matches.
BOOL CBeamFigure::IsInStepWithModel() const
{
    if (!IsModelChain())
        return GetFigureObjectCount() == 0;
    // A drag shows lengths that its release writes.
    if (m_pPendingSpan || m_pPendingSupport)
        return TRUE;
    CQvRecordList* pNodes = GetNodes();
    CQvRecordList* pMembers = GetMembers();
    // Two members need five objects: three supports and two spans. Past this test the indexes 2i
    // and 2i + 1 used below are within range.
    if (GetFigureObjectCount() != 2 * pMembers->GetCount() + 1)
        return FALSE;
    float x = 0.0f;
    for (int i = 0; i < pNodes->GetCount(); ++i) {
        CSupportFigObj* pSupport = dynamic_cast<CSupportFigObj*>(FindFigureObject(2 * i));
        auto* pNode = dynamic_cast<Node*>(pNodes->GetAt(i));
        // The positions summed as the objects were built, within a drag's
        // round-off.
        const float tolerance = 0.01f + 1e-5f * std::abs(x);
        if (!pSupport || (pNode && pNode->GetSupportKind() != pSupport->GetKind())
            || std::abs(pSupport->GetX() - x) > tolerance)
            return FALSE;
        // The last support has no span after it, and there is no member at this index.
        if (i + 1 == pNodes->GetCount())
            break;
        auto* pSpan = dynamic_cast<CBeamFigObj*>(FindFigureObject(2 * i + 1));
        auto* pMember = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i));
        const float length = pMember ? pMember->GetLength() : 0.0f;
        if (!pSpan || pSpan->GetStartSupport() != pSupport || pSupport->GetRightSpan() != pSpan
            || std::abs(pSpan->GetStartX() - x) > tolerance || std::abs(pSpan->GetLength() - length) > tolerance)
            return FALSE;
        auto* pEnd = dynamic_cast<CSupportFigObj*>(FindFigureObject(2 * i + 2));
        if (!pEnd || pSpan->GetEndSupport() != pEnd || pEnd->GetLeftSpan() != pSpan)
            return FALSE;
        x += length;
    }
    return TRUE;
}

// Rebuilds when the comparison finds a difference, so a call with nothing changed keeps the
// selection. A rebuild here does not restore it.
void CBeamFigure::FollowModel()
{
    if (IsInStepWithModel())
        return;
    CQvDrawView::CUpdateScope update(m_pView);
    if (IsModelChain()) {
        BuildObjects();
    } else {
        // BuildObjects returns early when there is no chain, so the clearing is done here,
        // pointers before objects as there.
        m_pPendingSpan = nullptr;
        m_pPendingSupport = nullptr;
        Select(nullptr, FALSE, FALSE);
        RemoveAllObjects();
    }
    RebuildLoadFigure();
    Invalidate();
}

// Remembers the selection as records, because the draw objects themselves do not outlive a
// rebuild. SelectRecords turns them back into objects.
std::vector<CQvRecord*> CBeamFigure::GetSelectedRecords() const
{
    std::vector<CQvRecord*> records;
    for (int i = 0; i < GetSelectionCount(); ++i)
        if (CQvRecord* pRecord = GetSelected(i) ? GetSelected(i)->GetSourceRecord() : nullptr)
            records.push_back(pRecord);
    return records;
}

// A record that has no object in the rebuilt figure is passed over.
void CBeamFigure::SelectRecords(const std::vector<CQvRecord*>& records)
{
    for (CQvRecord* pRecord : records)
        if (CQvDrawObject* pObject = FindRecordObject(pRecord))
            Select(pObject, TRUE, FALSE);
}

void CBeamFigure::AnnounceRebuilt()
{
    // The other panes learn that the beam figure changed.
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->SendMessageToViews(QVM_VALUESTORED, 0, 0);
}

void CBeamFigure::RebuildLoadFigure()
{
    if (m_pLoadFigure)
        m_pLoadFigure->Rebuild();
}

void CBeamFigure::Invalidate()
{
    // A figure without a view, or with a view that has no window, has nothing to repaint.
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

// Queries

BOOL CBeamFigure::IsEditable() const
{
    // Without a view there are no flags to forbid editing, so the figure counts as editable.
    return !m_pView || (m_pView->GetViewFlags() & kBeamGeometryEditable) != 0;
}

// Sums the records rather than the objects, which makes it usable before the objects are built. A
// member of another class adds nothing.
float CBeamFigure::GetTotalLength() const
{
    CQvRecordList* pMembers = GetMembers();
    float total = 0.0f;
    for (int i = 0; pMembers && i < pMembers->GetCount(); ++i)
        if (auto* pMember = dynamic_cast<CStavQvElem*>(pMembers->GetAt(i)))
            total += pMember->GetLength();
    return total;
}

int CBeamFigure::GetSpanCount() const
{
    int n = 0;
    for (int i = 0; i < GetFigureObjectCount(); ++i)
        n += dynamic_cast<CBeamFigObj*>(FindFigureObject(i)) ? 1 : 0;
    return n;
}

// Whatever is not a span counts as a support here, so a third class of figure object would upset
// this count and the checks that use it.
int CBeamFigure::GetSupportCount() const
{
    return GetFigureObjectCount() - GetSpanCount();
}

// Returns the span's place among the spans, which is also its row in the member list, or -1 for
// null and for a support.
int CBeamFigure::GetSpanIndex(const CQvFigureObject* pObject) const
{
    int n = 0;
    for (int i = 0; i < GetFigureObjectCount(); ++i) {
        const CQvFigureObject* pCandidate = FindFigureObject(i);
        if (!dynamic_cast<const CBeamFigObj*>(pCandidate))
            continue;
        if (pCandidate == pObject)
            return n;
        ++n;
    }
    return -1;
}

namespace {

// The nIndex-th object of the class among the figure's objects, counted
// as the records of its list are: while rows go one by one, the objects
// of the rows still there keep their records' places.
template <class TObject>
TObject* NthObject(const CQvFigure& rFigure, int nIndex)
{
    // The counter advances on objects of the wanted class alone. In support, span, support, span,
    // support, index 1 gives the second support or the second span. If the first support is gone
    // already, span 0 is still found, where the index 2i + 1 would miss it. A negative index, as
    // from a failed search, gives null.
    for (int i = 0, n = 0; nIndex >= 0 && i < rFigure.GetFigureObjectCount(); ++i)
        if (auto* pObject = dynamic_cast<TObject*>(rFigure.FindFigureObject(i)); pObject && n++ == nIndex)
            return pObject;
    return nullptr;
}

} // namespace

CBeamFigObj* CBeamFigure::GetSpanAt(int nIndex) const
{
    return NthObject<CBeamFigObj>(*this, nIndex);
}

CSupportFigObj* CBeamFigure::GetSupportAt(int nIndex) const
{
    return NthObject<CSupportFigObj>(*this, nIndex);
}

CStavQvElem* CBeamFigure::GetMember(int nSpan) const
{
    CQvRecordList* pMembers = GetMembers();
    return pMembers && nSpan >= 0 && nSpan < pMembers->GetCount() ? dynamic_cast<CStavQvElem*>(pMembers->GetAt(nSpan))
                                                                  : nullptr;
}

BOOL CBeamFigure::IsFirstObject(const CQvFigureObject* pObject) const
{
    return pObject && GetFigureObjectCount() > 0 && FindFigureObject(0) == pObject;
}

BOOL CBeamFigure::IsLastObject(const CQvFigureObject* pObject) const
{
    return pObject && GetFigureObjectCount() > 0 && FindFigureObject(GetFigureObjectCount() - 1) == pObject;
}

// The first support marks x = 0, from which the other positions are summed, so it stays put.
BOOL CBeamFigure::CanMove(CQvFigureObject* pObject)
{
    return pObject && !IsFirstObject(pObject);
}

BOOL CBeamFigure::CanDeleteSupport(const CSupportFigObj* pSupport) const
{
    return pSupport && !IsFirstObject(pSupport) && GetSupportCount() >= 2;
}

// Splits a device point into a position along the beam and one within a span. With spans of 5000
// and 3000, x = 6000 gives 1000 and TRUE. Past the end, x = 9000 gives FALSE and 1000, the
// distance beyond the last span; before the start, x = -200 gives FALSE and -200. A point exactly
// on an inner support belongs to the span on its left.
BOOL CBeamFigure::LocatePoint(POINT point, float& rBeamX, float& rSpanX) const
{
    CQvPoint p = DeviceToFigure(point);
    if (m_pView)
        p = m_pView->SnapPoint(p);
    const float x = p.x;
    rBeamX = x;
    float visited = 0.0f;
    if (x >= 0.0f && GetFigureObjectCount() > 0) {
        // Spans stand at the odd indexes, so the supports are stepped over.
        for (int i = 1; i < GetFigureObjectCount(); i += 2) {
            auto* pSpan = dynamic_cast<CBeamFigObj*>(FindFigureObject(i));
            if (!pSpan)
                continue;
            if (pSpan->GetStartX() <= x && x <= pSpan->GetEndX()) {
                rSpanX = x - pSpan->GetStartX();
                return TRUE;
            }
            visited += pSpan->GetLength();
        }
    }
    rSpanX = x - visited;
    return FALSE;
}

// Finds the object by the record's place in its list, then checks that the object really shows
// that record. While rows are being inserted or removed the two can disagree, and then null is
// returned rather than a neighbour.
CQvDrawObject* CBeamFigure::FindRecordObject(CQvRecord* pRecord)
{
    CQvRecordList* pNodes = GetNodes();
    CQvRecordList* pMembers = GetMembers();
    CQvFigureObject* pObject = nullptr;
    if (dynamic_cast<Node*>(pRecord) && pNodes)
        pObject = GetSupportAt(pNodes->IndexOf(pRecord));
    else if (dynamic_cast<CStavQvElem*>(pRecord) && pMembers)
        pObject = GetSpanAt(pMembers->IndexOf(pRecord));
    CQvDrawObject* pDraw = pObject ? pObject->FindDrawObject(0) : nullptr;
    return pDraw && pDraw->GetSourceRecord() == pRecord ? pDraw : nullptr;
}

int CBeamFigure::GetSectionType(int nSpan) const
{
    CStatBjelkQvRec* pRun = GetRun();
    return pRun ? pRun->GetMemberGeometryKind(nSpan) : 0;
}

void CBeamFigure::DrawSectionSymbols(int nSpan, CQvDrawing* pDrawing, float x, float y)
{
    const float size = 250.0f;
    if (CStatBjelkQvRec* pRun = GetRun())
        pRun->DrawAvsnittGeometri(nSpan, pDrawing, x, y, size, size * m_fSymbolScale, -1);
}

BOOL CBeamFigure::GetSectionName(int nSpan, CString& rText) const
{
    // Emptied first, so that the caller's old text is not taken for a name when there is no member
    // info.
    rText.Empty();
    if (m_pMemberInfo)
        m_pMemberInfo->GetGeometryName(nSpan, rText);
    return !rText.IsEmpty();
}

// Drawing

void CBeamFigure::Draw(CQvDrawing* pDrawing)
{
    // The objects map the world to pixels themselves, each drawn once.
    CDeviceModeScope device(pDrawing);
    CQvFigure::Draw(pDrawing);
}

void CBeamFigure::EnsureVisible(const RECT& rect)
{
    const CQvPoint centre((rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f);
    const CQvSize& view = GetViewExtent();
    const CQvSize& world = GetWorldExtent();
    const CQvPoint& position = GetViewOrigin();
    const CQvPoint& origin = GetOrigin();
    // The centre of the rectangle is mapped to figure coordinates: the view origin is taken off,
    // the rest scaled and the figure's origin subtracted. In the higher band a centre 187.5 below
    // the view origin gives 187.5 * 10 - 1875 = 0.
    ScrollToPoint(CQvPoint((centre.x - position.x) * world.cx / view.cx - origin.x,
                           (centre.y - position.y) * world.cy / view.cy - origin.y),
                  4);
}

// Record notices

void CBeamFigure::OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination)
{
    // Notices that arrive while the topology is rederiving nodes are dropped, so the figure does
    // not follow that change from here.
    CStatBjelkQvRec* pRun = GetRun();
    if (!pCell || (pRun && pRun->Topology().IsRederivingNodes()))
        return;
    bool bLengthChanged = false;
    {
        // Marks the object moves below as coming from the records. Without it SetSpanEnd would
        // register a pending drag, and the next commit would write the same length back.
        CValueScope<BOOL> notice(m_bInNotice, TRUE);
        {
            CQvDrawView::CUpdateScope update(m_pView);
            // With no destination the id is -1, which matches neither of the columns tested below,
            // and the notice ends in a plain repaint.
            const int nId = pDestination ? pDestination->m_nId : -1;
            CQvRecord* pRecord = pCell->GetRecord();
            if (auto* pMember = dynamic_cast<CStavQvElem*>(pRecord)) {
                CQvRecordList* pMembers = GetMembers();
                CBeamFigObj* pSpan = pMembers ? GetSpanAt(pMembers->IndexOf(pMember)) : nullptr;
                if (nId == CStavKBInfo::colLength && pSpan) {
                    // FALSE, because the record already holds the value. A span starting at 5000
                    // whose length becomes 4000 gets its end at 9000, and what follows moves
                    // along.
                    SetSpanEnd(pSpan, pSpan->GetStartX() + pMember->GetLength(), FALSE);
                    RebuildLoadFigure();
                    bLengthChanged = true;
                }
            } else if (auto* pNode = dynamic_cast<Node*>(pRecord)) {
                CQvRecordList* pNodes = GetNodes();
                // Without validation the symbol just takes over the record's kind: no message, no
                // write and no dialog.
                if (nId == CKnuteOpplVKBInfo::colSupportType && pNodes)
                    SetSupportKind(GetSupportAt(pNodes->IndexOf(pNode)), pNode->GetSupportKind(), FALSE);
            }
            Invalidate();
        }
        // Sent after the inner block has closed the view's update scope, but with the notice mark
        // still set, so that work the other views start in reply still counts as part of this
        // notice.
        if (bLengthChanged)
            AnnounceRebuilt();
    }
}

// A single insertion may leave nodes and members out of step. BuildObjects then changes nothing,
// and the notice that completes the chain does the rebuild.
void CBeamFigure::OnRowInserted(CQvRecordRow*)
{
    CQvDrawView::CUpdateScope update(m_pView);
    BuildObjects();
    RebuildLoadFigure();
    Invalidate();
}

void CBeamFigure::OnRowsRemoved(CQvRecordRange* pRange)
{
    CQvDrawView::CUpdateScope update(m_pView);
    // The same index is removed each time, as the following objects close up. For first row 1 and
    // count 2 this takes away what were objects 1 and 2 of their kind.
    if (IsNoticeOf(pRange, GetNodes()))
        for (int i = 0; i < pRange->m_nCount; ++i)
            RemoveSupportObject(pRange->m_nFirst);
    else if (IsNoticeOf(pRange, GetMembers()))
        for (int i = 0; i < pRange->m_nCount; ++i)
            RemoveSpanObject(pRange->m_nFirst);
    // Once the nodes and members form a chain again, the objects are built
    // from them; what was selected stays selected, so that a deletion of
    // several selected objects goes on with the next one.
    if (IsModelChain()) {
        // Collected before BuildObjects, which clears the selection.
        const std::vector<CQvRecord*> selected = GetSelectedRecords();
        BuildObjects();
        SelectRecords(selected);
        RebuildLoadFigure();
    }
    Invalidate();
}

// Both neighbouring spans and the pending edit let go of the support before it is deleted, so none
// of them keeps a pointer to it.
void CBeamFigure::RemoveSupportObject(int nIndex)
{
    CSupportFigObj* pSupport = GetSupportAt(nIndex);
    if (!pSupport)
        return;
    if (CBeamFigObj* pLeft = pSupport->GetLeftSpan())
        pLeft->SetEndSupport(nullptr);
    if (CBeamFigObj* pRight = pSupport->GetRightSpan())
        pRight->SetStartSupport(nullptr);
    if (m_pPendingSupport == pSupport)
        m_pPendingSupport = nullptr;
    // The figure gives the object up, and it is deleted at the end of this scope.
    std::unique_ptr<CQvFigureObject> gone(RemoveFigureObject(pSupport));
}

void CBeamFigure::RemoveSpanObject(int nIndex)
{
    CBeamFigObj* pSpan = GetSpanAt(nIndex);
    if (!pSpan)
        return;
    const float length = pSpan->GetLength();
    // Done while the span is still in the figure, since its index tells where the following spans
    // begin. With the span from 5000 to 8000 removed, the next one at 8000 to 12000 goes to 5000
    // to 9000.
    ShiftFollowingSpans(pSpan, -length);
    // The support after the span now closes the previous one.
    CSupportFigObj* pStart = pSpan->GetStartSupport();
    CSupportFigObj* pEnd = pSpan->GetEndSupport();
    CBeamFigObj* pPrevious = pStart ? pStart->GetLeftSpan() : nullptr;
    if (pEnd)
        pEnd->SetLeftSpan(pPrevious);
    if (pPrevious)
        pPrevious->SetEndSupport(pEnd);
    if (pStart)
        pStart->SetRightSpan(nullptr);
    if (m_pPendingSpan == pSpan)
        m_pPendingSpan = nullptr;
    std::unique_ptr<CQvFigureObject> gone(RemoveFigureObject(pSpan));
}

// Editing

BOOL CBeamFigure::CheckSpanLength(float start, float end)
{
    // An end before the start gives a negative length and is refused with the same message.
    if (end - start >= kMinSpanLength)
        return TRUE;
    AfxMessageBox(IDS_KB_BAD_SPAN_LENGTH, MB_OK);
    return FALSE;
}

// Cantilever and fixed supports may stand at the ends of the beam alone. Beyond the last support a
// new one would make that last one an inner support, so its kind decides; at or before it the new
// one would be inner, so the new kind decides. With a simple last support at 8000, a fixed one is
// accepted at 9000 and refused at 6000. With fewer than two supports there is nothing to protect.
BOOL CBeamFigure::CanAddSpanAt(float x, int nKind)
{
    if (GetSupportCount() < 2)
        return TRUE;
    CSupportFigObj* pLast = GetSupportAt(GetSupportCount() - 1);
    if (!pLast)
        return FALSE;
    const bool bEndKind = nKind == Node::kindCantilever || nKind == Node::kindFixed;
    const bool bLastEnd = pLast->GetKind() == Node::kindCantilever || pLast->GetKind() == Node::kindFixed;
    if ((x > pLast->GetX() && bLastEnd) || (x <= pLast->GetX() && bEndKind)) {
        AfxMessageBox(IDS_KB_NO_SPAN_BEYOND_END, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CBeamFigure::AddSpanOrSupport(float x, int nKind)
{
    float start = 0.0f;
    if (GetFigureObjectCount() == 0) {
        // Checked before the first node is inserted, so a refused length leaves the beam empty
        // instead of with a lone support.
        if (!CheckSpanLength(0.0f, x))
            return;
        GetNodeInfo()->InsertRow(CKnuteOpplVKBInfo::colWidth, 0, 0, this);
    } else if (GetFigureObjectCount() > 1) {
        auto* pMembers = dynamic_cast<CStavKBList*>(GetMembers());
        float offset = 0.0f;
        // A position inside an existing member splits it. Otherwise the new span starts at the end
        // of the beam.
        const int nSpan = pMembers ? pMembers->FindStavAt(x, offset) : -1;
        if (nSpan >= 0) {
            SplitSpan(nKind, x, offset, nSpan);
            return;
        }
        start = GetTotalLength();
    }
    if (CheckSpanLength(start, x))
        AppendSpan(nKind, x);
}

void CBeamFigure::AppendSpan(int nKind, float endX)
{
    CQvDrawView::CUpdateScope update(m_pView);
    CQvRecordList* pMembers = GetMembers();
    if (!pMembers || !m_pMemberInfo)
        return;
    const int n = pMembers->GetCount();
    if (!m_pMemberInfo->InsertRow(CStavKBInfo::colLength, n, 0, this))
        return;
    // Span and support are looked up after the insertion, because a rebuild replaces the objects.
    // Both setters accept null if the lookup finds nothing.
    SetSpanEnd(GetSpanAt(n), endX, TRUE);
    SetSupportKind(GetSupportAt(n + 1), nKind, TRUE);
}

void CBeamFigure::SplitSpan(int nKind, float x, float offset, int nSpan)
{
    CQvDrawView::CUpdateScope update(m_pView);
    CBeamFigObj* pSpan = GetSpanAt(nSpan);
    if (!pSpan)
        return;
    // Kept as numbers, since the insertion rebuilds the figure and pSpan is not valid after it.
    const float start = pSpan->GetStartX();
    const float end = pSpan->GetEndX();
    // The span becomes the part after the cut; what it carries is laid
    // onto both parts once their lengths are set.
    CStatBjelkQvRec* pRun = GetRun();
    std::optional<CSpanSplit> split;
    if (pRun)
        split.emplace(*pRun, dynamic_cast<CStavQvElem*>(GetMembers() ? GetMembers()->GetAt(nSpan) : nullptr));
    const BOOL bInserted = pRun ? pRun->Topology().InsertNode(*GetNodeInfo(), CKnuteOpplVKBInfo::colSupportType,
                                                              nSpan + 1, SplitBy::Caller, this)
                                : GetNodeInfo()->InsertRow(CKnuteOpplVKBInfo::colSupportType, nSpan + 1, 0, this);
    if (!bInserted)
        return;
    CSupportFigObj* pNew = GetSupportAt(nSpan + 1);
    if (!pNew)
        return;
    // A user-defined support asks for its releases once the spans are set.
    if (nKind != Node::kindUser)
        SetSupportKind(pNew, nKind, TRUE);
    // The left part goes first, because setting its end also shifts everything after it; setting
    // the right end afterwards brings the rest of the beam back into place. Cutting a span from
    // 5000 to 8000 at offset 1000 gives 5000 to 6000 and 6000 to 8000, lengths 1000 and 2000.
    SetSpanEnd(pNew->GetLeftSpan(), start + offset, TRUE);
    // nSpan is now the part before the cut, which is the new member and so needs a section.
    ApplyStandardSection(nSpan);
    if (CBeamFigObj* pRight = pNew->GetRightSpan())
        SetSpanEnd(pRight, end, TRUE);
    if (split && GetMembers())
        split->Apply(dynamic_cast<CStavQvElem*>(GetMembers()->GetAt(nSpan)));
    if (nKind == Node::kindUser)
        SetSupportKind(pNew, nKind, TRUE);
}

// Cantilever and fixed are accepted at an end support alone, other kinds anywhere. A refusal shows
// its message here, so callers just stop.
BOOL CBeamFigure::CanHaveSupportKind(const CSupportFigObj* pSupport, int nKind)
{
    if ((nKind != Node::kindCantilever && nKind != Node::kindFixed) || IsEndSupport(pSupport))
        return TRUE;
    AfxMessageBox(IDS_SUPPORT_NOT_HERE, MB_OK);
    return FALSE;
}

// Serves two directions. With bValidate the user has chosen the kind: it is checked, shown and
// stored in the node. Without it the kind comes from the node, and just the symbol changes.
void CBeamFigure::SetSupportKind(CSupportFigObj* pSupport, int nKind, BOOL bValidate)
{
    if (!pSupport || (bValidate && !CanHaveSupportKind(pSupport, nKind)))
        return;
    const int nOld = pSupport->GetKind();
    pSupport->SetKind(nKind);
    Invalidate();
    // An unchanged kind is not written again, which also means that choosing user-defined twice
    // does not reopen the releases dialog.
    if (!bValidate || nOld == nKind)
        return;
    const int nRow = GetSupportIndex(pSupport);
    if (!PutInt(GetNodeInfo(), nKind, CKnuteOpplVKBInfo::colSupportType, nRow, 0)) {
        // The node refused: the symbol shows what the record holds.
        pSupport->SetKind(nOld);
        return;
    }
    // A support made user-defined by the user asks for its releases, in
    // the same undo step.
    auto* pNode = dynamic_cast<Node*>(GetNodeInfo()->GetRecordAt(CKnuteOpplVKBInfo::colX, nRow));
    if (nKind == Node::kindUser && pNode && pNode->GetReleases())
        CFriheterDlg(pNode->GetReleases(), FALSE, m_pView).DoModal();
}

// Moves the rectangles after pSpan, each with its end support. A start support is the previous
// span's end support, so moving it as well would shift it twice. The support that closes pSpan
// itself is left to the caller. A span that is not in the figure moves nothing.
void CBeamFigure::ShiftFollowingSpans(CBeamFigObj* pSpan, float dx)
{
    const CQvSize offset{dx, 0.0f};
    const int nFrom = IndexOf(pSpan);
    for (int i = nFrom + 1; nFrom >= 0 && i < GetFigureObjectCount(); ++i)
        if (auto* pNext = dynamic_cast<CBeamFigObj*>(FindFigureObject(i)))
            pNext->MoveBy(offset, 2);
}

// Changes one span's length and keeps the lengths of the others. Moving the end of a span from
// 5000 to 6000 shifts its end support and all later spans by 1000, so the whole beam grows.
// Compare MoveSupport, which leaves the rest in place.
void CBeamFigure::SetSpanEnd(CBeamFigObj* pSpan, float x, BOOL bCommit)
{
    if (!pSpan)
        return;
    // An end before the start leaves the rectangle as it is; a commit then writes the length it
    // still has.
    if (x >= pSpan->GetStartX()) {
        const float dx = x - pSpan->GetEndX();
        if (dx != 0.0f) {
            pSpan->GetBody()->MoveSecondCorner(CQvSize{dx, 0.0f});
            if (CSupportFigObj* pEnd = pSpan->GetEndSupport())
                pEnd->OffsetWorld(CQvSize{dx, 0.0f});
            ShiftFollowingSpans(pSpan, dx);
            Invalidate();
        }
    }
    // An uncommitted change is remembered as a drag for CommitPendingEdit, unless a record notice
    // caused it.
    if (bCommit)
        WriteSpanLength(pSpan);
    else if (!m_bInNotice)
        m_pPendingSpan = pSpan;
}

// Shifts one support between its neighbours, so that one span gains what the other loses. With
// spans of 5000 and 3000, moving the middle support to 6000 gives 6000 and 2000, and the total
// stays 8000. A last support has no right neighbour and changes the left span alone.
void CBeamFigure::MoveSupport(CQvFigureObject* pObject, float x)
{
    auto* pSupport = dynamic_cast<CSupportFigObj*>(pObject);
    if (!pSupport)
        return;
    CBeamFigObj* pLeft = pSupport->GetLeftSpan();
    CBeamFigObj* pRight = pSupport->GetRightSpan();
    const float b = pLeft ? pLeft->GetStartX() : 0.0f;
    const float c = pRight ? pRight->GetEndX() : kNoLimit;
    // Both limits are excluded, since reaching one would leave a span of zero length. Such a move
    // is ignored and the support stays where it was.
    if (!(b < x && x < c))
        return;
    const CQvSize offset{x - pSupport->GetX(), 0.0f};
    pSupport->OffsetWorld(offset);
    if (pLeft)
        pLeft->GetBody()->MoveSecondCorner(offset);
    if (pRight)
        pRight->GetBody()->MoveFirstCorner(offset);
    Invalidate();
    if (!m_bInNotice)
        m_pPendingSupport = pSupport;
}

// Writes what a drag has changed: one length for a span end, up to two for a support. The figure
// already shows the new lengths, so the notices these writes cause find next to nothing left to
// move.
void CBeamFigure::CommitPendingEdit()
{
    if (CBeamFigObj* pSpan = m_pPendingSpan) {
        // Cleared before the write, so that a commit made during it does not write the span again,
        // and IsInStepWithModel stops treating the figure as being dragged.
        m_pPendingSpan = nullptr;
        WriteSpanLength(pSpan);
    } else if (CSupportFigObj* pSupport = m_pPendingSupport) {
        m_pPendingSupport = nullptr;
        CBeamFigObj* pRight = pSupport->GetRightSpan();
        if (CBeamFigObj* pLeft = pSupport->GetLeftSpan())
            WriteSpanLength(pLeft);
        if (pRight)
            WriteSpanLength(pRight);
    }
}

void CBeamFigure::WriteSpanLength(CBeamFigObj* pSpan)
{
    // The length is the difference of two summed float positions, so the record can receive a
    // small rounding error, which the tolerance in IsInStepWithModel allows for.
    if (pSpan)
        PutMemberFloat(pSpan->GetLength(), CStavKBInfo::colLength, GetSpanIndex(pSpan), 0);
}

void CBeamFigure::ApplyStandardSection(int nSpan)
{
    if (CStatBjelkQvRec* pRun = GetRun())
        pRun->ApplyStandardGeometri(nSpan);
}

BOOL CBeamFigure::PutMemberInt(int nValue, int nColumn, int nRow, DWORD dwPutFlags)
{
    return PutInt(m_pMemberInfo.get(), nValue, nColumn, nRow, dwPutFlags);
}

BOOL CBeamFigure::PutMemberFloat(float fValue, int nColumn, int nRow, DWORD dwPutFlags)
{
    return PutFloat(m_pMemberInfo.get(), fValue, nColumn, nRow, dwPutFlags);
}

// Deleting

BOOL CBeamFigure::HasSelection(int nRow)
{
    if (!CQvFigure::HasSelection(nRow))
        return FALSE;
    // Several selected objects count as deletable without a closer look; DeleteObject still
    // decides for each of them. A single support is tested here.
    if (GetSelectionCount() > 1)
        return TRUE;
    CQvDrawObject* pCurrent = GetCurrentDrawObject();
    CQvFigureObject* pOwner = pCurrent ? pCurrent->GetFigureObject() : nullptr;
    if (auto* pSupport = dynamic_cast<CSupportFigObj*>(pOwner))
        return CanDeleteSupport(pSupport);
    return dynamic_cast<CBeamFigObj*>(pOwner) != nullptr;
}

BOOL CBeamFigure::DeleteObject(CQvDrawObject* pObject)
{
    CQvFigureObject* pOwner = pObject ? pObject->GetFigureObject() : nullptr;
    if (auto* pSupport = dynamic_cast<CSupportFigObj*>(pOwner)) {
        if (!CanDeleteSupport(pSupport))
            return FALSE;
        CQvDrawView::CUpdateScope update(m_pView);
        // Index and lengths are read before the node is removed, because pSupport is deleted with
        // it.
        const int nIndex = GetSupportIndex(pSupport);
        const bool bRight = pSupport->GetRightSpan() != nullptr;
        const float joined = (pSupport->GetLeftSpan() ? pSupport->GetLeftSpan()->GetLength() : 0.0f) +
                             (bRight ? pSupport->GetRightSpan()->GetLength() : 0.0f);
        CQvRecordList* pNodes = GetNodes();
        if (!pNodes)
            return FALSE;
        pNodes->RemoveAtIndex(nIndex, CQvFigure::kPutFlags, this);
        // The member before the removed node takes over the length of both. Deleting the support
        // between spans of 5000 and 3000 leaves one of 8000. For the last support there is nothing
        // on the right to join.
        if (nIndex > 0 && bRight)
            PutMemberFloat(joined, CStavKBInfo::colLength, nIndex - 1, 0);
        return TRUE;
    }
    auto* pSpan = dynamic_cast<CBeamFigObj*>(pOwner);
    CQvRecordList* pMembers = GetMembers();
    const int nSpan = GetSpanIndex(pSpan);
    // The span's loads go with it after one question; Cancel keeps all.
    CStatBjelkQvRec* pRun = GetRun();
    // The question comes last in the chain of tests, so the user is not asked about loads when the
    // span cannot be removed anyway.
    if (!pSpan || !pMembers || !m_pMemberInfo || !m_pMemberInfo->CanRemoveRow(nSpan)
        || (pRun && !pRun->ConfirmDeleteFromLoadCases(pMembers->GetAt(nSpan))))
        return FALSE;
    CQvDrawView::CUpdateScope update(m_pView);
    // The removal notice deletes the span object, so pSpan must not be used after this.
    pMembers->RemoveAtIndex(nSpan, CQvFigure::kPutFlags, this);
    return TRUE;
}

// Properties

BOOL CBeamFigure::HasProperties()
{
    // A single object, or none, passes. Several must all be supports.
    if (GetSelectionCount() < 2)
        return TRUE;
    for (int i = 0; i < GetSelectionCount(); ++i)
        if (!dynamic_cast<CSupportFigObj*>(GetSelected(i)->GetFigureObject()))
            return FALSE;
    return TRUE;
}

void CBeamFigure::ShowObjectProperties()
{
    CQvDrawObject* pObject = GetCurrentDrawObject() ? GetCurrentDrawObject() : GetObjectAtCursor();
    if (!pObject || !IsEditable())
        return;
    CQvDrawView::CUpdateScope update(m_pView);
    // The object shown first, then the other selected ones of its kind.
    std::vector<CQvDrawObject*> objects{pObject};
    // The shown object is already first in the list and is left out here, so it does not appear
    // twice.
    for (int i = 0; i < GetSelectionCount(); ++i)
        if (GetSelected(i) != pObject)
            objects.push_back(GetSelected(i));
    if (dynamic_cast<CSupportFigObj*>(pObject->GetFigureObject())) {
        std::vector<Node*> nodes;
        // The records are chosen by class, so a span selected together with supports drops out,
        // and the other way round below.
        for (CQvDrawObject* pSelected : objects)
            if (auto* pNode = dynamic_cast<Node*>(pSelected->GetSourceRecord()))
                nodes.push_back(pNode);
        ShowSupportProperties(nodes, m_pView);
    } else if (dynamic_cast<CBeamFigObj*>(pObject->GetFigureObject())) {
        std::vector<CStavQvElem*> members;
        for (CQvDrawObject* pSelected : objects)
            if (auto* pMember = dynamic_cast<CStavQvElem*>(pSelected->GetSourceRecord()))
                members.push_back(pMember);
        ShowSpanProperties(members, m_pView);
    }
}
