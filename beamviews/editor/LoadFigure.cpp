/*
 * Shows one load case's single loads as symbols over the beam and writes edits back to their
 * records. SetLoadCase binds the case through a spread info and BuildObjects makes one draw object
 * per load, so a row number names the record, its cells and its object alike; this order must hold
 * after an insertion or removal. Edits go from the Put methods into a cell and then to RefreshRow,
 * which changes made elsewhere reach through OnCellChanged. m_layout, worked out from the largest
 * load values, gives the symbols their common scale and lanes.
 */
#include "beamviews/editor/LoadFigure.h"

#include "beamviews/figures/DeviceModeScope.h"
#include "beamviews/editor/LoadDrawObjects.h"
#include "beamviews/editor/LoadFigObj.h"
#include "beamviews/loads/EnkLastKBInfo.h"
#include "beamviews/loads/LoadProperties.h"
#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "framework/binding/QvDataCell.h"
#include "framework/binding/QvFigDestination.h"
#include "framework/document/QmtDocument.h"
#include "framework/frame/QvStatusBar.h"
#include "framework/records/QvRecordList.h"
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ValueScope.h"
#include "resources/beamloadfigure_resourcesIds.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

IMPLEMENT_DYNAMIC(CLoadFigure, CQvFigure)
IMPLEMENT_DYNAMIC(CLoadFigObj, CQvFigureObject)

namespace {

using L = CEnkLastQvRec;
using Info = CEnkLastKBInfo;

// The world: 3 lanes of 1000 with their gaps above the origin.
constexpr float kLaneHeight = 1000.0f;
constexpr float kWorldTop = 4200.0f;
// The columns the figure follows.
constexpr int kColumns[] = {Info::colKind, Info::colSpan, Info::colPosition, Info::colDirection,
                            Info::colExtent, Info::colValue, Info::colValue2};
// The status bar's pane of lengths.
constexpr int kLengthPane = 5;
// A click without a drag gives a trapezoid to the member's end.
constexpr float kClickExtent = 1.0f;
// The value of a load placed where no load gives one.
constexpr float kDefaultValue = 10.0f;
// A new load record's value.
constexpr float kNewRecordValue = 0.0f;
// Up to this size the second value of the last trapezoid counts as none when PlaceLoad chooses the
// first value of a new one.
constexpr float kSmallValue2 = 0.01f;
// Device room around a symbol for its labels and arrow heads.
constexpr int kLabelMarginX = 60;
constexpr int kLabelMarginY = 30;

} // namespace

// Values per kind

float CLoadFigure::SMaxValues::Overall() const
{
    return std::max({point, moment, uniform, trapezoid, normal});
}

// Sizes are compared without their sign, so a load of -12 asks for as much room as one of 12. A
// null load, which a failed cast in the callers gives, changes nothing.
void CLoadFigure::SMaxValues::Add(CEnkLastQvRec* pLoad)
{
    if (!pLoad)
        return;
    const float q1 = std::fabs(pLoad->GetFieldFloat(L::fldValue));
    switch (pLoad->GetKind()) {
    case L::kindUniform: uniform = std::max(uniform, q1); break;
    case L::kindPoint: point = std::max(point, q1); break;
    case L::kindMoment: moment = std::max(moment, q1); break;
    case L::kindNormalForce: normal = std::max(normal, q1); break;
    case L::kindTrapezoid: {
        const float q2 = std::fabs(pLoad->GetFieldFloat(L::fldValue2));
        // With ends of opposite sign the symbol spans both sides of its base line: 5 and -3 need a
        // height of 8, more than either end alone.
        const float change = std::fabs(pLoad->GetFieldFloat(L::fldValue) - pLoad->GetFieldFloat(L::fldValue2));
        trapezoid = std::max({trapezoid, change, q1, q2});
        break;
    }
    default: break;
    }
}

// Construction and binding

CLoadFigure::CLoadFigure(float fViewWidth, float fWorldWidth, float fOriginX)
{
    // The view gets a tenth of the world's height; SetWorldHeight keeps the same ratio.
    SetViewExtent(CQvSize{fViewWidth, GetWorldHeight() / 10.0f});
    SetWorldExtent(CQvSize{fWorldWidth, GetWorldHeight()});
    SetOrigin(CQvPoint(fOriginX, GetOriginY()));
}

// The objects go before the binding they read.
CLoadFigure::~CLoadFigure()
{
    // The selection is emptied first so that it never holds an object that RemoveAllObjects has
    // taken away.
    m_selection.clear();
    m_pCurrent = nullptr;
    RemoveAllObjects();
}

CStatBjelkQvRec* CLoadFigure::GetRun() const
{
    CQmtDocument* pDocument = GetDocument();
    return pDocument ? CStatBjelkQvRec::ToStatBjelkRec(pDocument->GetRootRecord()) : nullptr;
}

// Makes the info but does not install it: until a load case gives it a main source it waits in
// m_pPendingInfo, which owns it, and GetInfo hands out that one.
void CLoadFigure::CreateSpreadInfos()
{
    m_pPendingInfo = std::make_unique<Info>();
    if (CStatBjelkQvRec* pRun = GetRun())
        m_pPendingInfo->SetRootSource(pRun);
    m_bInstalled = FALSE;
}

// An info without a main source is ignored. Each destination carries its column number, by which
// OnCellChanged later tells which column a changed cell belongs to.
void CLoadFigure::SetSpreadInfo(CQvSpreadInfo* pInfo)
{
    if (!pInfo || !pInfo->GetMainSource())
        return;
    CQvFigure::SetSpreadInfo(pInfo);
    for (int nColumn : kColumns)
        pInfo->SetColumnDestination(nColumn, new CQvFigDestination(this, nColumn));
}

// m_bInstalled tells where the info is held. It is set only after SetLoadCase has passed the
// pending Info to SetSpreadInfo, and the static cast relies on that.
Info* CLoadFigure::GetInfo() const
{
    return m_bInstalled ? static_cast<Info*>(GetSpreadInfo()) : m_pPendingInfo.get();
}

// May be called again for another case or for none. The info is made at the first call and
// installed at the first case that gives it a main source; the draw objects are built anew each
// time.
void CLoadFigure::SetLoadCase(CQvRecord* pLoadCase)
{
    if (!GetInfo())
        CreateSpreadInfos();
    CQvDrawView::CUpdateScope update(m_pView);
    Info* pInfo = GetInfo();
    // Must be read before the new case is set, as it tells a change from one case to another from
    // a case that follows none.
    const BOOL bHadSource = pInfo->GetMainSource() != nullptr;
    pInfo->SetLoadCase(GetRun(), pLoadCase);
    if (!m_bInstalled && pInfo->GetMainSource()) {
        SetSpreadInfo(m_pPendingInfo.release());
        m_bInstalled = TRUE;
    } else if (m_bInstalled && !bHadSource) {
        // The info is already installed but had no source until now, so its columns are registered
        // again instead of being given new destinations.
        for (int nColumn : kColumns)
            pInfo->RegisterColumn(nColumn);
    }
    BuildObjects();
}

CQvRecord* CLoadFigure::GetLoadCase() const
{
    Info* pInfo = GetInfo();
    return pInfo ? pInfo->GetLoadCase() : nullptr;
}

// Queries

BOOL CLoadFigure::IsEditable() const
{
    // Without a view the figure counts as editable and shown; with one, both the view's flag and a
    // load case are needed.
    return !m_pView || ((m_pView->GetViewFlags() & kBeamLoadsEditable) && GetLoadCase());
}

BOOL CLoadFigure::IsShown() const
{
    return !m_pView || ((m_pView->GetViewFlags() & kBeamLoadsShown) && GetLoadCase());
}

CQvRecordList* CLoadFigure::GetLoads() const
{
    CQvRecord* pLoadCase = GetLoadCase();
    return pLoadCase ? pLoadCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
}

CQvRecordList* CLoadFigure::GetMembers() const
{
    CStatBjelkQvRec* pRun = GetRun();
    return pRun ? pRun->List(QVL_MEMBERS) : nullptr;
}

int CLoadFigure::GetLoadCount() const
{
    CQvRecordList* pLoads = GetLoads();
    return pLoads ? pLoads->GetCount() : 0;
}

CEnkLastQvRec* CLoadFigure::GetLoadAt(int nRow) const
{
    CQvRecordList* pLoads = GetLoads();
    // A row out of range gives null, as does a record of another class, so callers can pass an
    // unchecked row but must check the result.
    return pLoads && nRow >= 0 && nRow < pLoads->GetCount() ? dynamic_cast<L*>(pLoads->GetAt(nRow)) : nullptr;
}

CLoadFigObj* CLoadFigure::GetFigObj() const
{
    return dynamic_cast<CLoadFigObj*>(FindFigureObject(0));
}

CLoadDrawObject* CLoadFigure::GetLoadObject(int nRow) const
{
    CLoadFigObj* pOwner = GetFigObj();
    return pOwner ? dynamic_cast<CLoadDrawObject*>(pOwner->FindDrawObject(nRow)) : nullptr;
}

int CLoadFigure::GetMemberCount() const
{
    CQvRecordList* pMembers = GetMembers();
    return pMembers ? pMembers->GetCount() : 0;
}

CStavQvElem* CLoadFigure::GetMemberAt(int nIndex) const
{
    CQvRecordList* pMembers = GetMembers();
    return pMembers && nIndex >= 0 && nIndex < pMembers->GetCount() ? dynamic_cast<CStavQvElem*>(pMembers->GetAt(nIndex))
                                                                    : nullptr;
}

int CLoadFigure::GetMemberIndex(CStavQvElem* pMember) const
{
    CQvRecordList* pMembers = GetMembers();
    return pMembers && pMember ? pMembers->IndexOf(pMember) : -1;
}

float CLoadFigure::GetMemberStartX(CStavQvElem* pMember)
{
    CKnuteQvElem* pNode = pMember ? pMember->GetStartNode() : nullptr;
    return pNode ? pNode->GetFieldFloat(CKnuteQvElem::fldX) : 0.0f;
}

float CLoadFigure::GetMemberEndX(CStavQvElem* pMember)
{
    return GetMemberStartX(pMember) + (pMember ? pMember->GetLength() : 0.0f);
}

// A missing member counts as 1000 long here, whereas GetMemberEndX gives it no length.
float CLoadFigure::GetMemberLength(CStavQvElem* pMember)
{
    return pMember ? pMember->GetLength() : kLaneHeight;
}

CStavQvElem* CLoadFigure::GetRowMember(int nRow) const
{
    CEnkLastQvRec* pLoad = GetLoadAt(nRow);
    return pLoad ? pLoad->GetMember() : nullptr;
}

int CLoadFigure::GetRowMemberIndex(int nRow) const
{
    return GetMemberIndex(GetRowMember(nRow));
}

// Both ends belong to a member, so at a common node the one that comes first in the list wins:
// with members from 0 to 4000 and 4000 to 7000, x = 4000 gives member 0 and a distance of 4000.
// Left of 0 or off all members the result is -1 and the distance 0.
int CLoadFigure::FindMemberAt(float x, float& rDistance) const
{
    rDistance = 0.0f;
    if (x < 0.0f)
        return -1;
    for (int i = 0; i < GetMemberCount(); ++i) {
        CStavQvElem* pMember = GetMemberAt(i);
        const float start = GetMemberStartX(pMember);
        if (start <= x && x <= GetMemberEndX(pMember)) {
            rDistance = x - start;
            return i;
        }
    }
    return -1;
}

// Carries a position that has left its member over to the neighbour. With lengths 4000 and 3000,
// 5000 on member 0 becomes 1000 on member 1, and -500 on member 1 becomes 3500 on member 0. Beyond
// the first or last member rX stays outside the member's range, which the caller has to deal with;
// a negative member comes back unchanged.
int CLoadFigure::PassAlongMembers(int nMember, float& rX) const
{
    const int nCount = GetMemberCount();
    while (nMember >= 0 && nMember + 1 < nCount && rX > GetMemberLength(GetMemberAt(nMember))) {
        rX -= GetMemberLength(GetMemberAt(nMember));
        ++nMember;
    }
    while (nMember > 0 && rX < 0.0f) {
        --nMember;
        rX += GetMemberLength(GetMemberAt(nMember));
    }
    return nMember;
}

// The last member in the list is taken as the beam's right end. Without members the index is -1,
// the member null and the end 0.
float CLoadFigure::GetBeamEnd() const
{
    return GetMemberEndX(GetMemberAt(GetMemberCount() - 1));
}

float CLoadFigure::SnapX(float x) const
{
    return m_pView ? m_pView->SnapPoint(CQvPoint(x, 0.0f)).x : x;
}

float CLoadFigure::GetMouseX() const
{
    return m_pView ? DeviceToFigure(m_pView->GetLastMousePoint()).x : 0.0f;
}

// The row alone is not enough: the object found there must also have this record as its source,
// else the result is null.
CQvDrawObject* CLoadFigure::FindRecordObject(CQvRecord* pRecord)
{
    CQvRecordList* pLoads = GetLoads();
    CLoadDrawObject* pObject = pLoads && pRecord ? GetLoadObject(pLoads->IndexOf(pRecord)) : nullptr;
    return pObject && pObject->GetSourceRecord() == pRecord ? pObject : nullptr;
}

// Building

CLoadDrawObject* CLoadFigure::CreateLoadDrawObject(int nRow) const
{
    // A row without a usable load gets type -1 and so a placeholder. No row may go without an
    // object, or the objects behind it would stand for the wrong loads.
    CEnkLastQvRec* pLoad = GetLoadAt(nRow);
    const int nType = pLoad ? pLoad->GetKind() : -1;
    const int nDirection = pLoad ? pLoad->GetFieldInt(L::fldDirection) : 0;
    const float x1 = pLoad ? pLoad->GetFieldFloat(L::fldPosition) : 0.0f;
    const float q1 = pLoad ? pLoad->GetFieldFloat(L::fldValue) : 0.0f;
    switch (nType) {
    case L::kindUniform: return new CJevnLastDrawObject(q1, nDirection);
    case L::kindPoint: return new CPunktLastDrawObject(x1, q1, nDirection);
    case L::kindMoment: return new CMomentLastDrawObject(x1, q1, nDirection);
    case L::kindTrapezoid:
        return new CTrapesLastDrawObject(x1, pLoad->GetFieldFloat(L::fldExtent), q1, pLoad->GetFieldFloat(L::fldValue2),
                                         nDirection);
    case L::kindNormalForce: return new CNormalKraftDrawObject(x1, q1);
    default: return CLoadDrawObject::CreatePlaceholder(nType);
    }
}

// Each object keeps its own row number, which DeleteObject and SetLoadType use to find the record.
// Call this after every insertion or removal, before anything uses those numbers.
void CLoadFigure::NumberRows()
{
    CLoadFigObj* pOwner = GetFigObj();
    for (int i = 0; pOwner && i < pOwner->GetDrawObjectCount(); ++i)
        if (auto* pObject = dynamic_cast<CLoadDrawObject*>(pOwner->FindDrawObject(i)))
            pObject->SetRow(i);
}

void CLoadFigure::BuildObjects()
{
    CQvDrawView::CUpdateScope update(m_pView);
    // The selection must let go of the old objects before they are removed.
    Select(nullptr, FALSE, FALSE);
    RemoveAllObjects();
    if (!GetLoads())
        return;
    // A case without loads still gets its empty figure object; AddLoad takes a figure without one
    // as having no load case.
    auto* pOwner = new CLoadFigObj;
    AddFigureObject(pOwner);
    const int n = GetLoadCount();
    for (int i = 0; i < n; ++i)
        pOwner->AddDrawObject(CreateLoadDrawObject(i));
    NumberRows();
    UpdateLayout();
    ExtendWorldRect(0.0f, GetBeamEnd(), 0.0f, 0.0f, TRUE);
    Invalidate();
}

void CLoadFigure::Invalidate()
{
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->Invalidate(FALSE);
}

// Repaints only the area of one symbol. The box is gathered from the symbol's strokes in figure
// coordinates, so it fits the object's present values and not the place where it was drawn before.
void CLoadFigure::InvalidateSymbol(CLoadDrawObject* pObject)
{
    if (!m_pView || !m_pView->GetSafeHwnd() || !pObject)
        return;
    const CLoadSymbol symbol = pObject->GetSymbol();
    if (symbol.empty())
        return;
    CQvRect box(symbol.front().a, symbol.front().a);
    const auto add = [&box](const CQvPoint& p) {
        box.p1.x = std::min(box.p1.x, p.x);
        box.p1.y = std::min(box.p1.y, p.y);
        box.p2.x = std::max(box.p2.x, p.x);
        box.p2.y = std::max(box.p2.y, p.y);
    };
    for (const SLoadStroke& stroke : symbol) {
        add(stroke.a);
        // Of a label only the anchor point is taken; its text is covered by the margins added
        // below.
        if (stroke.op != SLoadStroke::opLabel)
            add(stroke.b);
        if (stroke.op == SLoadStroke::opArc) {
            add(stroke.box.p1);
            add(stroke.box.p2);
        }
    }
    // The corners can come out swapped, since the figure's y axis may run against the device's.
    // They are put in order first because InflateRect would shrink a reversed rectangle.
    RECT r = CQvDrawObject::Normalized(FigureRectToDevice(box));
    // Room for the value labels above and beside the points, and the heads.
    InflateRect(&r, kLabelMarginX, kLabelMarginY);
    m_pView->InvalidateRect(&r, FALSE);
}

// Layout

CLoadFigure::SMaxValues CLoadFigure::GetOwnMaxValues() const
{
    SMaxValues values;
    CQvRecordList* pLoads = GetLoads();
    for (int i = 0; pLoads && i < pLoads->GetCount(); ++i)
        values.Add(dynamic_cast<L*>(pLoads->GetAt(i)));
    return values;
}

// Looks through all load cases of the run, where GetOwnMaxValues sees the current one only. The
// references take the largest value per kind, the result is the largest of these; all are 0
// without a run.
float CLoadFigure::GetMaxLoadValues(float& rPoint, float& rMoment, float& rUniform, float& rTrapezoid,
                                    float& rNormal) const
{
    SMaxValues values;
    CStatBjelkQvRec* pRun = GetRun();
    CQvRecordList* pCases = pRun ? pRun->List(QVL_LOADCASES) : nullptr;
    for (int c = 0; pCases && c < pCases->GetCount(); ++c) {
        CQvRecordList* pLoads = pCases->GetAt(c)->GetChildListById(QVL_SINGLELOADS);
        for (int i = 0; pLoads && i < pLoads->GetCount(); ++i)
            values.Add(dynamic_cast<L*>(pLoads->GetAt(i)));
    }
    rPoint = values.point;
    rMoment = values.moment;
    rUniform = values.uniform;
    rTrapezoid = values.trapezoid;
    rNormal = values.normal;
    return values.Overall();
}

// Stacks the lanes upwards: uniform loads from 0, then trapezoids, then point loads and moments on
// a common base. The overall value maps to 1000: at 20 the scale is 50, so a uniform load of 10 is
// 500 high and the trapezoids start at 500 plus the gap, provided that 500 is not below the
// smallest symbol.
void CLoadFigure::ComputeLayout(float fOverall, float fPoint, float fMoment, float fUniform, float fTrapezoid,
                                float fNormal, BOOL bRecompute)
{
    const float S = kSmallestSymbol;
    const float G = kLaneGap;
    // Without any value the scale is 0, which avoids a division by zero.
    const float scale = fOverall > 0.0f ? kLaneHeight / fOverall : 0.0f;
    m_layout.scale = scale;
    m_layout.contentHeight = 0.0f;
    // The lanes then fit this case's own loads while the scale still follows the overall value
    // passed in, so a case of small loads can be drawn to the scale of a larger one.
    if (bRecompute) {
        const SMaxValues own = GetOwnMaxValues();
        fPoint = own.point;
        fMoment = own.moment;
        fUniform = own.uniform;
        fTrapezoid = own.trapezoid;
        fNormal = own.normal;
    }
    // Small loads are raised to the smallest symbol so that they can still be seen. A height of 0
    // stays 0, and with it an empty lane takes up no room.
    const auto raised = [S](float h) { return h > 0.0f ? std::max(h, S) : h; };
    m_layout.uniformBase = 0.0f;
    float h = raised(fUniform * scale);
    if (fUniform > 0.0f)
        h += G;
    // An empty lane adds neither height nor gap, so the next one starts at the same base.
    m_layout.trapezoidBase = std::max(0.0f, h);

    h = raised(fTrapezoid * scale) + m_layout.trapezoidBase;
    if (fTrapezoid > 0.0f)
        h += G;
    m_layout.pointBase = std::max(m_layout.trapezoidBase, h);
    m_layout.momentBase = m_layout.pointBase;

    // A normal force lies along the member, so its value does not count here; that there is one is
    // enough to reserve the smallest symbol's height.
    h = fPoint * scale;
    if (h > 0.0f || fNormal > 0.0f)
        h = std::max(h, S);
    h += m_layout.pointBase;
    if (fPoint > 0.0f)
        h += G;
    const float t = std::max(m_layout.pointBase, h);

    h = raised(fMoment * scale) + m_layout.pointBase;
    if (fMoment > 0.0f)
        h += G;
    // Point loads and moments stand side by side on one base, so the taller of the two sets the
    // height.
    m_layout.contentHeight = std::max(t, h);
}

// Uses this case's own largest value for the scale, so its largest load is drawn 1000 high.
void CLoadFigure::UpdateLayout()
{
    const SMaxValues own = GetOwnMaxValues();
    ComputeLayout(own.Overall(), own.point, own.moment, own.uniform, own.trapezoid, own.normal, FALSE);
}

// The content's height replaces the standard 4200, and what h has beyond that is kept: with a
// content of 1500, an h of 4200 gives 1500 and an h of 5000 gives 2300. The view's extent follows
// at a tenth, so the ratio between the two does not change.
void CLoadFigure::SetWorldHeight(float h)
{
    const float height = h - kWorldTop + m_layout.contentHeight;
    SetWorldExtent(CQvSize{GetWorldExtent().cx, height});
    SetViewExtent(CQvSize{GetViewExtent().cx, height / 10.0f});
}

// The length is shown without decimals and stays in its pane until EndResize empties it.
void CLoadFigure::ShowLength(float fLength)
{
    if (!m_pHostFrame || !m_pHostFrame->IsStatusBarVisible() || !m_pHostFrame->GetStatusBar())
        return;
    char text[32];
    std::snprintf(text, sizeof(text), "%.0f", double(fLength));
    m_pHostFrame->GetStatusBar()->SetPaneText(kLengthPane, text);
}

// Drawing

BOOL CLoadFigure::IsDrawn() const
{
    Info* pInfo = GetInfo();
    return pInfo && GetLoadCase() && pInfo->GetColumnCount() > 0 && (IsEditable() || IsShown());
}

void CLoadFigure::Draw(CQvDrawing* pDrawing)
{
    // A view that neither edits nor shows loads draws none: the loads of
    // the case shown last would seem editable there.
    if (!IsDrawn()) {
        CQvFigure::Draw(pDrawing);
        return;
    }
    // The objects map the world to pixels themselves, each drawn once.
    CDeviceModeScope device(pDrawing);
    CQvFigure::Draw(pDrawing);
}

void CLoadFigure::EnsureVisible(CQvDrawObject* pObject)
{
    if (!pObject)
        return;
    const RECT& r = pObject->GetBounds();
    const CQvPoint centre = DeviceToFigure(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ScrollToPoint(centre, 4);
}

// Record notices

void CLoadFigure::RefreshRow(int nRow, BOOL bLayout)
{
    // Brings one row's object in line with its record, both after the figure's own edits and after
    // changes from outside. A row that lacks its object or its load is left alone.
    CLoadFigObj* pOwner = GetFigObj();
    CLoadDrawObject* pObject = GetLoadObject(nRow);
    CEnkLastQvRec* pLoad = GetLoadAt(nRow);
    if (!pOwner || !pObject || !pLoad)
        return;
    // Where it was drawn last.
    InvalidateObject(pObject);
    if (pLoad->GetKind() != pObject->GetType()) {
        // Another type is another symbol: a new object in the row's place.
        const BOOL bSelected = IsSelected(pObject);
        // The old object's selection was asked for above because it goes with the replacement; the
        // new object starts unselected.
        CLoadDrawObject* pNew = CreateLoadDrawObject(nRow);
        pNew->SetRow(nRow);
        pOwner->ReplaceDrawObject(nRow, pNew);
        if (bSelected && (pNew->GetFlags() & CQvDrawObject::kSelectable))
            Select(pNew, TRUE, FALSE);
        // From here on only the new object stands for the row, and the old pointer must not be
        // used.
        pObject = pNew;
        // A change of kind can fill one lane and empty another, so the layout is worked out again
        // whatever the caller asked for.
        bLayout = TRUE;
    } else {
        pObject->ReadFrom(pLoad);
    }
    // UpdateLayout overwrites m_layout in place, so the old state is copied first. The comparison
    // goes byte by byte, which takes in any field added to SLayout later as long as it is plain
    // data.
    const SLayout before = m_layout;
    if (bLayout)
        UpdateLayout();
    // New lanes move every symbol; otherwise only this one moved.
    if (std::memcmp(&before, &m_layout, sizeof(SLayout)) != 0)
        Invalidate();
    else
        InvalidateSymbol(pObject);
}

void CLoadFigure::OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination)
{
    CQvRecordList* pLoads = GetLoads();
    if (!pCell || !pLoads || !pCell->GetRecord() || pCell->GetRecord()->GetList() != pLoads)
        return;
    // The flag stands for the whole refresh and gets its earlier value back on leaving, also when
    // calls are nested.
    CValueScope<BOOL> updating(m_bUpdating, TRUE);
    CQvDrawView::CUpdateScope update(m_pView);
    // Only the two values can change a height, so a new position or extent leaves the layout as it
    // is. A new kind needs no test here, since RefreshRow notices it.
    const int nColumn = pDestination ? pDestination->m_nId : -1;
    const BOOL bLayout = nColumn == Info::colValue || nColumn == Info::colValue2;
    RefreshRow(pLoads->IndexOf(pCell->GetRecord()), bLayout);
}

// The record is already in the list when this runs, so its index there is the place for its
// object. Inserted at 1 among three objects, it pushes the old 1 and 2 to 2 and 3, which
// NumberRows then records.
void CLoadFigure::OnRowInserted(CQvRecordRow* pRow)
{
    CQvRecordList* pLoads = GetLoads();
    CLoadFigObj* pOwner = GetFigObj();
    if (!pRow || !pLoads || !pRow->m_pRecord || pRow->m_pRecord->GetList() != pLoads) {
        CQvFigure::OnRowInserted(pRow);
        return;
    }
    if (!pOwner) {
        // Building covers the new row too, so nothing may be inserted after it.
        BuildObjects();
        return;
    }
    CQvDrawView::CUpdateScope update(m_pView);
    const int nRow = pLoads->IndexOf(pRow->m_pRecord);
    pOwner->InsertDrawObject(std::clamp(nRow, 0, pOwner->GetDrawObjectCount()), CreateLoadDrawObject(nRow));
    NumberRows();
    UpdateLayout();
    Invalidate();
}

void CLoadFigure::OnRowsRemoved(CQvRecordRange* pRange)
{
    CLoadFigObj* pOwner = GetFigObj();
    if (!pRange || !pOwner || pRange->m_pList != GetLoads()) {
        CQvFigure::OnRowsRemoved(pRange);
        return;
    }
    CQvDrawView::CUpdateScope update(m_pView);
    // The index stays at the first row because the objects behind it move up after each removal:
    // first 2 and count 3 take out the objects that stood at 2, 3 and 4.
    for (int i = 0; i < pRange->m_nCount && pRange->m_nFirst < pOwner->GetDrawObjectCount(); ++i)
        pOwner->RemoveDrawObject(pRange->m_nFirst);
    NumberRows();
    UpdateLayout();
    Invalidate();
}

// Editing

BOOL CLoadFigure::DeleteObject(CQvDrawObject* pObject)
{
    // Removes the record, not the draw object; objects of removed rows are taken out in
    // OnRowsRemoved. The row is checked against the list first, as an object without a valid row
    // has no record to remove.
    auto* pLoad = dynamic_cast<CLoadDrawObject*>(pObject);
    CQvRecordList* pLoads = GetLoads();
    if (!pLoad || !pLoads || pLoad->GetRow() < 0 || pLoad->GetRow() >= pLoads->GetCount())
        return FALSE;
    CQvDrawView::CUpdateScope update(m_pView);
    pLoads->RemoveAtIndex(pLoad->GetRow(), kRowFlags, this);
    return TRUE;
}

template <typename T>
BOOL CLoadFigure::PutLoadField(int nRow, int nColumn, T value, BOOL bLayout)
{
    // Integers go through PutInt, any other type through PutFloat, so a caller must pass the value
    // in exactly the type its column needs.
    BOOL bPut = FALSE;
    if constexpr (std::is_same_v<T, int>)
        bPut = PutInt(GetInfo(), value, nColumn, nRow, 0);
    else
        bPut = PutFloat(GetInfo(), value, nColumn, nRow, 0);
    // Also runs when the value was refused, so that the symbol shows what the record really holds.
    RefreshRow(nRow, bLayout);
    return bPut;
}

BOOL CLoadFigure::PutLoadType(int nRow, int nType)
{
    return PutLoadField(nRow, Info::colKind, nType, TRUE);
}

BOOL CLoadFigure::PutLoadDirection(int nRow, int nDirection)
{
    return PutLoadField(nRow, Info::colDirection, nDirection, FALSE);
}

BOOL CLoadFigure::PutLoadMember(int nRow, int nMember)
{
    // The span column takes the member's place in the list, from 1.
    if (nMember < 0 || nMember >= GetMemberCount())
        return FALSE;
    return PutLoadField(nRow, Info::colSpan, nMember + 1, FALSE);
}

BOOL CLoadFigure::PutLoadX1(int nRow, float x1)
{
    return PutLoadField(nRow, Info::colPosition, x1, FALSE);
}

BOOL CLoadFigure::PutLoadExtent(int nRow, float fExtent)
{
    return PutLoadField(nRow, Info::colExtent, fExtent, FALSE);
}

BOOL CLoadFigure::PutLoadValue1(int nRow, float q1)
{
    return PutLoadField(nRow, Info::colValue, q1, TRUE);
}

BOOL CLoadFigure::PutLoadValue2(int nRow, float q2)
{
    return PutLoadField(nRow, Info::colValue2, q2, TRUE);
}

// Changes the kind of a load and keeps what it puts on the beam as far as the new kind allows.
// Everything needed from the old record is read before PutLoadType; nothing happens if the load
// already has the type.
void CLoadFigure::SetLoadType(CQvDrawObject* pObject, int nType)
{
    auto* pLoad = dynamic_cast<CLoadDrawObject*>(pObject);
    if (!pLoad || pLoad->GetType() == nType)
        return;
    // The row is kept because pLoad itself does not outlast the change: RefreshRow puts a new
    // object in its place.
    const int nRow = pLoad->GetRow();
    CEnkLastQvRec* pOld = GetLoadAt(nRow);
    if (!pOld)
        return;
    // What the load puts on its span: a uniform load covers it from its
    // start; a load without a second intensity has its first at both ends.
    const int nOldKind = pOld->GetKind();
    const float length = GetMemberLength(GetRowMember(nRow));
    const bool bOldUniform = nOldKind == L::kindUniform;
    const bool bOldTrapezoid = nOldKind == L::kindTrapezoid;
    const float x1 = bOldUniform ? 0.0f : pOld->GetPosition();
    const float q1 = pOld->GetFieldFloat(L::fldValue);
    const float q2 = bOldTrapezoid ? pOld->GetFieldFloat(L::fldValue2) : q1;
    CQvDrawView::CUpdateScope update(m_pView);
    // The new record takes the fields its kind has (the position of all
    // but a uniform load, the first intensity).
    PutLoadType(nRow, nType);
    // The row may hold another record after the change, so it is fetched again and pOld must not
    // be used any more.
    CEnkLastQvRec* pNew = GetLoadAt(nRow);
    if (!pNew || pNew->GetKind() != nType)
        return;
    // A kind of one intensity takes the second where the first is none.
    if (q1 == 0.0f && q2 != 0.0f)
        PutLoadValue1(nRow, q2);
    if (nType != L::kindTrapezoid)
        return;
    // A trapezoid covers what a uniform load covered, else it reaches from
    // the load's position to the span's end (the whole span from a load at
    // its end); a load beyond its span stays there for the input check.
    float start = x1;
    // On a span of 5000, a load at 2000 gives an extent of 3000. One at 5000 leaves no extent, so
    // the trapezoid covers 0 to 5000. One at 6000 gives -1000: it keeps its position, and the
    // extent is not written below.
    float fExtent = bOldUniform ? length : length - x1;
    if (!bOldUniform && fExtent < kClickExtent && x1 <= length) {
        start = 0.0f;
        fExtent = length;
    }
    if (start != pNew->GetPosition())
        PutLoadX1(nRow, start);
    if (fExtent >= kClickExtent)
        PutLoadExtent(nRow, fExtent);
    // The old kind had one intensity, so q2 equals q1 here and the trapezoid starts out level.
    PutLoadValue2(nRow, q2);
}

// Places a load at a click, or over a drag when xb is not negative. Both ends are snapped and put
// in order, so a drag from 3000 to 1000 works like one from 1000 to 3000. The start alone chooses
// the member; off the beam nothing is placed.
void CLoadFigure::PlaceLoad(int nType, float xa, float xb)
{
    float start = SnapX(xa);
    float end = start;
    if (xb >= 0.0f) {
        const float b = SnapX(xb);
        end = std::max(start, b);
        start = std::min(start, b);
    }
    float distance = 0.0f;
    const int nMember = FindMemberAt(start, distance);
    if (nMember < 0)
        return;
    // The value of the last load of the type, else of the last load, else 10.
    float v = kNewRecordValue;
    float last = 0.0f;
    float lastQ2 = 0.0f;
    bool bTypeFound = false;
    bool bTrapezoidFound = false;
    // Runs from the newest load back and stops once a load of the type and a trapezoid are found.
    // After a point load of 5 and a uniform load of 12, a new point load gets 5 and a new moment,
    // having no forerunner, gets 12.
    for (int i = GetLoadCount() - 1; i >= 0; --i) {
        CEnkLastQvRec* pLoad = GetLoadAt(i);
        if (!pLoad)
            continue;
        if (i == GetLoadCount() - 1)
            last = pLoad->GetFieldFloat(L::fldValue);
        if (!bTypeFound && pLoad->GetKind() == nType) {
            v = pLoad->GetFieldFloat(L::fldValue);
            bTypeFound = true;
        }
        if (!bTrapezoidFound && pLoad->GetKind() == L::kindTrapezoid) {
            lastQ2 = pLoad->GetFieldFloat(L::fldValue2);
            bTrapezoidFound = true;
        }
        if (bTypeFound && bTrapezoidFound)
            break;
    }
    float q1 = v != 0.0f ? v : (last != 0.0f ? last : kDefaultValue);
    const float x1 = nType == L::kindUniform ? 0.0f : distance;
    float fExtent = 0.0f;
    float q2 = 0.0f;
    if (nType == L::kindTrapezoid) {
        fExtent = end - start;
        // A click at 2000 on a member of 5000 gives an extent of 3000.
        if (fExtent < kClickExtent)
            fExtent = GetMemberLength(GetMemberAt(nMember)) - x1;
        q2 = lastQ2;
        // With a real second value the first is taken as it was, even if 0: after a trapezoid from
        // 0 to 8 the next also runs from 0 to 8, where the fallback would have put the last load's
        // value or 10 at its start.
        if (std::fabs(q2) > kSmallValue2)
            q1 = v;
    }
    AddLoad(nMember, nType, x1, fExtent, q1, q2, 0);
}

// Appends a row and fills it cell by cell. FALSE means that no row was added; TRUE says only that
// the row is there, as the results of the single puts are not passed on.
BOOL CLoadFigure::AddLoad(int nMember, int nType, float x1, float fExtent, float q1, float q2, int nDirection)
{
    Info* pInfo = GetInfo();
    CQvRecordList* pLoads = GetLoads();
    if (GetFigureObjectCount() == 0 || !pInfo || !pLoads) {
        AfxMessageBox(IDS_KB_NO_LOAD_CASE, MB_OK);
        return FALSE;
    }
    CQvDrawView::CUpdateScope update(m_pView);
    const int nRow = pLoads->GetCount();
    // The count is compared as well, because the puts below write to row nRow and need exactly one
    // new record there.
    if (!pInfo->InsertRow(Info::colKind, nRow, kRowFlags, this) || pLoads->GetCount() != nRow + 1)
        return FALSE;
    // The kind comes first, since it decides which fields the record has for the values that
    // follow.
    PutLoadType(nRow, nType);
    PutLoadMember(nRow, nMember);
    PutLoadValue1(nRow, q1);
    // With 0, as PlaceLoad passes it, the direction the new record came with stays.
    if (nDirection > 0)
        PutLoadDirection(nRow, nDirection);
    if (nType != L::kindUniform)
        PutLoadX1(nRow, x1);
    if (nType == L::kindTrapezoid) {
        PutLoadExtent(nRow, fExtent);
        PutLoadValue2(nRow, q2);
    }
    return TRUE;
}

// Resizing

void CLoadFigure::BeginResize(CQvDrawObject* pObject)
{
    if (auto* pLoad = dynamic_cast<CLoadDrawObject*>(pObject))
        pLoad->OnBeginResize();
}

void CLoadFigure::EndResize(CQvDrawObject* pObject, int nHandle, POINT point)
{
    // The base ends the resize before the pane is emptied, so a length shown during that last step
    // does not stay behind.
    CQvFigure::EndResize(pObject, nHandle, point);
    if (m_pHostFrame && m_pHostFrame->IsStatusBarVisible() && m_pHostFrame->GetStatusBar())
        m_pHostFrame->GetStatusBar()->SetPaneText(kLengthPane, "");
}

// Properties

BOOL CLoadFigure::HasProperties()
{
    return IsEditable() && GetSelectionCount() > 0;
}

void CLoadFigure::ShowObjectProperties()
{
    CQvDrawObject* pObject = GetObjectAtCursor();
    auto* pShown = dynamic_cast<CLoadDrawObject*>(pObject);
    if (!pShown || !IsEditable())
        return;
    CQvDrawView::CUpdateScope update(m_pView);
    // The load under the cursor first, then the other selected ones.
    std::vector<L*> loads{GetLoadAt(pShown->GetRow())};
    // The load under the cursor is skipped here, being in the list already: with the cursor on row
    // 2 and rows 0, 2 and 3 selected, the order is 2, 0, 3.
    for (int i = 0; i < GetSelectionCount(); ++i)
        if (auto* pSelected = dynamic_cast<CLoadDrawObject*>(GetSelected(i)); pSelected && pSelected != pShown)
            loads.push_back(GetLoadAt(pSelected->GetRow()));
    if (!loads.front())
        return;
    ShowLoadProperties(loads, m_pView);
}
