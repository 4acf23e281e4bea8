/*
 * Keeps the drawn objects of one figure, their selection and the mapping between figure
 * coordinates, the view's world and client pixels. A paint runs PrepareDraw, which sets the pixel
 * scale and the clip test, then Draw, and DrawTrackers for the selection marks. Selection changes
 * go through Select or SelectObjectsInRect, which redraw under the view's redraw lock and then
 * tell the grid behind the figure. Dragging works on the selection in the order BeginDrag,
 * MoveSelection, EndDrag. When contents outgrow the world, ExtendWorldRect records the new range
 * and GrowToFitContents enlarges the extents while the shown point stays in place.
 */
#include "drawing/graphics/QvFigure.h"

#include "drawing/QvDrawing.h"
#include "drawing/graphics/FigureDCDrawing.h"
#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigureObject.h"
#include "drawing/graphics/RoundToDevice.h"
#include "framework/app/QvWinApp.h"
#include "framework/binding/QvFigDestination.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/MessageResponder.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/gfx/GdiObject.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

IMPLEMENT_DYNAMIC(CQvFigure, CObject)

CQvFigure::CQvFigure() = default;

CQvFigure::~CQvFigure()
{
    // Set before anything is torn down: from here on DeselectObject returns at once, so a call
    // made while the objects are destroyed touches neither the selection nor the view.
    m_bDestroying = TRUE;
    CQvFigDestination::RemoveFigure(this);
    m_selection.clear();
    m_pCurrent = nullptr;
    RemoveAllObjects();
}

void CQvFigure::SetView(CQvDrawView* pView)
{
    m_pView = pView;
    // SetSpreadInfo makes the same check, so view and spread info may be set in either order. A
    // window that the spread info already has is kept.
    if (m_pView && m_pSpreadInfo && !m_pSpreadInfo->GetWindow())
        m_pSpreadInfo->SetWindow(m_pView);
}

CQmtDocument* CQvFigure::GetDocument() const
{
    return m_pView ? m_pView->GetQmtDocument() : m_pFallbackDocument;
}

// The figure owns pInfo from now on, and the previous one is let go. Null just leaves the figure
// without a grid.
void CQvFigure::SetSpreadInfo(CQvSpreadInfo* pInfo)
{
    m_pSpreadInfo.reset(pInfo);
    if (!pInfo)
        return;
    pInfo->SetDestination(new CQvFigDestination(this));
    if (m_pView && !pInfo->GetWindow())
        pInfo->SetWindow(m_pView);
}

// Only empties the figure; no new objects are made here.
void CQvFigure::Rebuild()
{
    RemoveAllObjects();
}

void CQvFigure::OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination)
{
    for (const auto& pObject : m_objects)
        pObject->OnCellChanged(pCell, pDestination);
}

void CQvFigure::OnRowInserted(CQvRecordRow*)
{
    // The figure itself is not changed here. Closing the scope lowers the redraw lock again, which
    // repaints the view if no outer scope still holds it.
    CQvDrawView::CUpdateScope update(m_pView);
}

void CQvFigure::OnRowsRemoved(CQvRecordRange*)
{
    CQvDrawView::CUpdateScope update(m_pView);
}

void CQvFigure::OnLinkedInfo(LPARAM)
{
    // The lock covers the whole rebuild, so the view is not painted while the objects are gone.
    CQvDrawView::CUpdateScope update(m_pView);
    Rebuild();
}

// Drawing

void CQvFigure::PrepareDraw(CQvDrawing* pDrawing)
{
    // The output stays set until the end of Draw, which clears it even when the figure is not
    // drawn.
    m_pOutput = pDrawing;
    m_bPaintClipped = FALSE;
    if (!m_pView)
        return;
    RECT client;
    m_pView->GetClientRect(&client);
    // At least 1 pixel, because a minimised or not yet sized window has an empty client area and
    // the scales below divide by this.
    const float w = float(std::max<LONG>(1, client.right));
    const float h = float(std::max<LONG>(1, client.bottom));
    const CQvRect& v = m_pView->GetVisibleRect();
    m_visibleCorner = CQvPoint(v.p1.x, v.p1.y);
    const float dx = std::fabs(v.p2.x - v.p1.x);
    const float dy = std::fabs(v.p1.y - v.p2.y);
    // World units per pixel: 1000 visible units across 500 pixels give 2. A visible range of 1
    // unit or less counts as 1, so the scale never becomes 0.
    m_fScaleX = (dx > 1 ? dx : 1.0f) / w;
    m_fScaleY = (dy > 1 ? dy : 1.0f) / h;
    if (!pDrawing->HasDC())
        return;
    // Objects outside the part being painted are left out, unless the
    // mapping changed since their bounds were taken.
    if (dynamic_cast<CFigureDCDrawing*>(pDrawing) && pDrawing->GetDC()) {
        pDrawing->GetDC()->GetClipBox(&m_rcPaint);
        // The comparison must come before the stamp is stored, or it would be true after a mapping
        // change too. The first paint after such a change therefore leaves no object out, and the
        // next one with the same stamp may.
        m_bPaintClipped = m_nDrawnStamp == m_pView->GetMappingStamp();
        m_nDrawnStamp = m_pView->GetMappingStamp();
    }
    if (m_pView->IsGridShown() && pDrawing->GetDC())
        DrawGrid(pDrawing->GetDC());
}

void CQvFigure::Draw(CQvDrawing* pDrawing)
{
    if (IsDrawn())
        for (const auto& pObject : m_objects)
            pObject->Draw(pDrawing);
    // Ends what PrepareDraw began; the drawing belongs to the caller and must not be used after
    // this.
    m_pOutput = nullptr;
}

BOOL CQvFigure::IsOutsidePaint(const RECT& rect) const
{
    // An empty rectangle is never reported as outside. That covers bounds not yet taken, and also
    // a purely horizontal or vertical line, whose bounds have no height or width and which
    // IntersectRect would treat as no overlap.
    if (!m_bPaintClipped || IsRectEmpty(&rect))
        return FALSE;
    RECT widened = rect;
    // One pixel more on each side lets an object that just touches the painted part count as
    // inside: bounds ending at 20 reach 21 and so overlap a part that starts at 20.
    InflateRect(&widened, 1, 1);
    RECT overlap;
    return !IntersectRect(&overlap, &widened, &m_rcPaint);
}

void CQvFigure::DrawTrackers(CQvDrawing* pDrawing)
{
    // Trackers reach beyond the object's bounds, so the clip test on those bounds is switched off
    // here. It stays off until the next PrepareDraw.
    m_bPaintClipped = FALSE;
    if (!pDrawing->HasDC() || !pDrawing->GetDC() || !IsDrawn())
        return;
    for (CQvDrawObject* pObject : m_selection)
        pObject->DrawTracker(pDrawing->GetDC());
}

// Works in client pixels: the device context is switched to MM_TEXT with its origin at 0, and the
// grid positions are scaled from the visible rectangle by hand.
void CQvFigure::DrawGrid(CDC* pDC)
{
    if (!m_pView)
        return;
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    CPen pen(PS_DOT, 1, pApp ? pApp->GetGridColour() : RGB(0, 0, 0));
    RECT client;
    m_pView->GetClientRect(&client);
    const CQvRect r = ViewToFigureRect(m_pView->GetVisibleRect());
    const float left = r.p1.x;
    const float top = r.p1.y;
    const float right = r.p2.x;
    const float bottom = r.p2.y;
    const double g = m_pView->GetGridStep();
    if (g <= 0)
        return;
    const int nSaved = pDC->SaveDC();
    pDC->SelectObject(&pen);
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    const DWORD flags = m_pView->GetViewFlags();
    if ((flags & CQvDrawView::kGridX) && right != left) {
        // The tenth of a step absorbs the rounding that builds up as x is increased. With step 100
        // and a visible range of 130 to 520, lines run from 200 up to the limit 510, so the one at
        // 500 is drawn even if x has drifted slightly past it.
        const double last = std::floor(right / g) * g + 0.1 * g;
        for (double x = std::ceil(left / g) * g; x <= last; x += g) {
            const int px = RoundToDevice((x - left) * client.right / std::fabs(right - left));
            pDC->MoveTo(px, 0);
            pDC->LineTo(px, client.bottom);
        }
    }
    if ((flags & CQvDrawView::kGridY) && top != bottom) {
        // Here the values fall from top to bottom, so the tolerance is subtracted. With step 100,
        // top 520 and bottom 130, y runs from 600 down to 100 against a limit of 90; the lines at
        // 600 and 100 fall outside the client area and do not show.
        const double last = std::floor(bottom / g) * g - 0.1 * g;
        for (double y = std::ceil(top / g) * g; y >= last; y -= g) {
            const int py = RoundToDevice((top - y) * client.bottom / std::fabs(top - bottom));
            pDC->MoveTo(0, py);
            pDC->LineTo(client.right, py);
        }
    }
    // Also takes the pen out of the device context, which must happen before the local pen is
    // destroyed.
    pDC->RestoreDC(nSaved);
}

// Figure objects

void CQvFigure::AddFigureObject(CQvFigureObject* pObject)
{
    m_objects.emplace_back(pObject);
    pObject->SetFigure(this);
}

// Hands ownership back to the caller, or returns null if the object is not in this figure. The
// selection is not touched here.
CQvFigureObject* CQvFigure::RemoveFigureObject(CQvFigureObject* pObject)
{
    for (auto it = m_objects.begin(); it != m_objects.end(); ++it)
        if (it->get() == pObject) {
            // Without the release, erasing the entry would delete the object that is about to be
            // returned.
            it->release();
            m_objects.erase(it);
            return pObject;
        }
    return nullptr;
}

void CQvFigure::RemoveAllObjects()
{
    // The objects leave the selection as they go.
    while (!m_objects.empty()) {
        // Moving the pointer out leaves a null entry at the end while the object is destroyed.
        // During that time IndexOf gives -1 for it, and the size drops only afterwards.
        std::unique_ptr<CQvFigureObject> pLast = std::move(m_objects.back());
        pLast.reset();
        m_objects.pop_back();
    }
}

CQvFigureObject* CQvFigure::FindFigureObject(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_objects.size()) ? m_objects[std::size_t(nIndex)].get() : nullptr;
}

int CQvFigure::IndexOf(const CQvFigureObject* pObject) const
{
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].get() == pObject)
            return int(i);
    return -1;
}

// Selection

CQvDrawObject* CQvFigure::GetSelected(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_selection.size()) ? m_selection[std::size_t(nIndex)] : nullptr;
}

// With bAdding the object joins the selection, otherwise it replaces it; either way it becomes the
// current object. A null object without bAdding clears the selection. An object of another kind
// than those selected is refused with a message, and nothing changes.
void CQvFigure::Select(CQvDrawObject* pObject, BOOL bAdding, BOOL bNotify)
{
    if (pObject && bAdding && !IsSameKind(pObject)) {
        // Ends the mouse action in progress before the message.
        if (m_pView) {
            const RECT& b = pObject->GetBounds();
            m_pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD((b.left + b.right) / 2), WORD((b.top + b.bottom) / 2)));
        }
        AfxMessageBox(IDS_MIXED_SELECTION, MB_OK);
        return;
    }
    // Nothing to add, or nothing to clear: return before the view is repainted and the grid is
    // told.
    if (!pObject && (bAdding || m_selection.empty()))
        return;
    {
        CQvDrawView::CUpdateScope update(m_pView);
        if (!bAdding) {
            // Invalidated while still selected, because InvalidateObject adds the room for the
            // tracker only then. After Deselect the old marks would stay on the screen.
            for (CQvDrawObject* pOld : std::vector<CQvDrawObject*>(m_selection))
                InvalidateObject(pOld);
            Deselect(nullptr);
        }
        if (pObject) {
            m_pCurrent = pObject;
            // An object that is already selected becomes the current one without a second entry or
            // another Activate.
            if (!IsSelected(pObject)) {
                m_selection.push_back(pObject);
                pObject->Activate();
            }
            InvalidateObject(pObject);
        }
    }
    // The scope above has closed by now, so the redraw lock is released before the grid is told.
    if (bNotify)
        NotifyGridSelection(bAdding);
}

// Changes only the lists and redraws nothing; that is left to the callers. Null clears everything.
// Removing the current object leaves no current one, even if others remain selected.
void CQvFigure::Deselect(CQvDrawObject* pObject)
{
    if (!pObject) {
        m_selection.clear();
        m_pCurrent = nullptr;
        return;
    }
    m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), pObject), m_selection.end());
    if (m_pCurrent == pObject)
        m_pCurrent = nullptr;
}

void CQvFigure::DeselectObject(CQvDrawObject* pObject)
{
    if (m_bDestroying)
        return;
    // An object that goes never stays in the selection, with or without a
    // view: nothing may point at it afterwards.
    Deselect(pObject);
    if (m_pView)
        InvalidateObject(pObject);
}

BOOL CQvFigure::IsSelected(const CQvDrawObject* pObject) const
{
    return std::find(m_selection.begin(), m_selection.end(), pObject) != m_selection.end();
}

// An empty selection accepts any object; otherwise the clone class of the first selected object
// decides.
BOOL CQvFigure::IsSameKind(const CQvDrawObject* pObject) const
{
    if (m_selection.empty())
        return TRUE;
    return m_selection.front()->GetCloneClass() == pObject->GetCloneClass();
}

// Without bAdding the old selection is dropped first, and then each figure object picks what it
// has inside rect. The grid is told only after the redraw lock has been released.
void CQvFigure::SelectObjectsInRect(const RECT& rect, BOOL bAdding, BOOL bNotify)
{
    {
        CQvDrawView::CUpdateScope update(m_pView);
        if (!bAdding) {
            for (CQvDrawObject* pOld : std::vector<CQvDrawObject*>(m_selection))
                InvalidateObject(pOld);
            Deselect(nullptr);
        }
        for (const auto& pObject : m_objects)
            pObject->SelectIntersecting(rect, TRUE);
    }
    if (bNotify)
        NotifyGridSelection(bAdding);
}

void CQvFigure::SelectRecord(CQvRecord* pRecord)
{
    CQvDrawObject* pObject = FindRecordObject(pRecord);
    if (!pObject) {
        // A record without an object here clears the selection, and the grid is not told, just as
        // when the object is found.
        Select(nullptr, FALSE, FALSE);
        return;
    }
    // Its announcement is held back while it is selected for another pane.
    const auto activating = pObject->ActivatingScope();
    Select(pObject, FALSE, FALSE);
}

void CQvFigure::NotifyGridSelection(BOOL bAdding)
{
    if (!m_pSpreadInfo)
        return;
    if (m_selection.empty()) {
        // Row 0 and column 0 stand for no selection; both the first and the last mark are set
        // because this is the only call.
        m_pSpreadInfo->NotifySelection(0, 0, bAdding, 1, 1);
        return;
    }
    // The loop runs over a copy, so a change of m_selection during the calls does not upset it.
    const std::vector<CQvDrawObject*> selection = m_selection;
    for (std::size_t i = 0; i < selection.size(); ++i) {
        CQvFigureObject* pOwner = selection[i]->GetFigureObject();
        const int nRow = pOwner ? pOwner->GetIndex() : -1;
        // The calls form one sequence. For three objects without bAdding, the adding flag is
        // FALSE, TRUE, TRUE, the first mark is set on the first call and the last mark on the
        // third. An object without an owner is reported with row -1.
        m_pSpreadInfo->NotifySelection(nRow, 1, bAdding || i > 0, i == 0, i + 1 == selection.size());
    }
}

// Among the objects under the point, the one whose centre is nearest wins, so a small object on a
// large one can be reached. At (50, 50), bounds of 0 to 200 on both axes have their centre about
// 71 pixels away, while bounds of 40 to 60 have it at 0. On equal distances the first one
// collected is kept.
CQvDrawObject* CQvFigure::HitTest(POINT point) const
{
    if (!IsDrawn())
        return nullptr;
    std::vector<CQvDrawObject*> hits;
    for (const auto& pObject : m_objects)
        pObject->CollectHits(point, hits);
    if (hits.empty())
        return nullptr;
    CQvDrawObject* pNearest = nullptr;
    double best = DBL_MAX;
    for (CQvDrawObject* pHit : hits) {
        const RECT& b = pHit->GetBounds();
        const double cx = (b.left + b.right) / 2.0 - point.x;
        const double cy = (b.top + b.bottom) / 2.0 - point.y;
        const double d = std::sqrt(cx * cx + cy * cy);
        if (d < best) {
            best = d;
            pNearest = pHit;
        }
    }
    return pNearest;
}

// The current object goes before the point: while there is one, the position is not looked at.
CQvDrawObject* CQvFigure::GetObjectAt(POINT point) const
{
    return m_pCurrent ? m_pCurrent : HitTest(point);
}

CQvDrawObject* CQvFigure::GetObjectAtCursor() const
{
    return m_pView ? GetObjectAt(m_pView->GetLastMousePoint()) : m_pCurrent;
}

// The search begins in the figure object that holds pAfter, since that may have further selectable
// parts. Objects of other figures count as not given. Null means that nothing was found, and the
// caller can go on to another figure.
CQvDrawObject* CQvFigure::FindNextSelectable(CQvDrawObject* pAfter, CQvDrawObject* pStop, BOOL bWrap)
{
    const int n = int(m_objects.size());
    if (n == 0)
        return nullptr;
    if (pAfter && pAfter->GetFigure() != this)
        pAfter = nullptr;
    if (pStop && pStop->GetFigure() != this)
        pStop = nullptr;
    const int nStart = pAfter ? pAfter->GetFigureObject()->GetIndex() : 0;
    for (int i = nStart; i < n; ++i)
        if (CQvDrawObject* pFound = m_objects[std::size_t(i)]->FindNextSelectable(pAfter, pStop, FALSE))
            return pFound;
    if (!bWrap)
        return nullptr;
    // The wrapped part includes the starting object again, for what lies before pAfter in it. With
    // five objects and pAfter in number 3, the order is 3, 4, then 0, 1, 2, 3.
    for (int i = 0; i <= nStart && i < n; ++i)
        if (CQvDrawObject* pFound = m_objects[std::size_t(i)]->FindNextSelectable(pAfter, pStop, FALSE))
            return pFound;
    return nullptr;
}

// The mirror of FindNextSelectable: with five objects and pBefore in number 1, the order is 1, 0,
// then 4, 3, 2, 1. Without pBefore it starts at the last object.
CQvDrawObject* CQvFigure::FindPreviousSelectable(CQvDrawObject* pBefore, CQvDrawObject* pStop, BOOL bWrap)
{
    const int n = int(m_objects.size());
    if (n == 0)
        return nullptr;
    if (pBefore && pBefore->GetFigure() != this)
        pBefore = nullptr;
    if (pStop && pStop->GetFigure() != this)
        pStop = nullptr;
    const int nStart = pBefore ? pBefore->GetFigureObject()->GetIndex() : n - 1;
    for (int i = nStart; i >= 0; --i)
        if (CQvDrawObject* pFound = m_objects[std::size_t(i)]->FindPreviousSelectable(pBefore, pStop, FALSE))
            return pFound;
    if (!bWrap)
        return nullptr;
    for (int i = n - 1; i >= nStart && i >= 0; --i)
        if (CQvDrawObject* pFound = m_objects[std::size_t(i)]->FindPreviousSelectable(pBefore, pStop, FALSE))
            return pFound;
    return nullptr;
}

void CQvFigure::InvalidateObject(CQvDrawObject* pObject)
{
    if (!m_pView || !pObject || !m_pView->GetSafeHwnd())
        return;
    RECT r = pObject->GetBounds();
    // A selected object's tracker reaches beyond its bounds.
    if (IsSelected(pObject)) {
        r.left -= 4;
        r.top -= 5;
        r.right += 5;
        r.bottom += 4;
    }
    // For a selected object with bounds (100, 100, 140, 120), the tracker room gives (96, 95, 145,
    // 124) and this step (95, 94, 146, 125).
    InflateRect(&r, 1, 1);
    m_pView->InvalidateRect(&r, FALSE);
}

// Editing

BOOL CQvFigure::CanInsertObject(int nRow)
{
    if (m_pSpreadInfo && !m_pSpreadInfo->CanInsertRow(nRow))
        return FALSE;
    // An empty figure takes its first object without a selection; after that something must be
    // selected.
    return m_objects.empty() || !m_selection.empty();
}

// FALSE does not have to mean an empty selection: the grid may also refuse to remove the row.
BOOL CQvFigure::HasSelection(int nRow)
{
    if (m_pSpreadInfo && !m_pSpreadInfo->CanRemoveRow(nRow))
        return FALSE;
    return !m_selection.empty();
}

// Removes the records of the selected objects as one undo action, under one redraw lock. The tree
// views get a begin and an end message around the whole batch, and this view is left out of both.
void CQvFigure::DeleteSelection()
{
    if (m_selection.empty())
        return;
    CQvDrawView::CUpdateScope update(m_pView);
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_DELETE_SELECTED);
    if (m_pView)
        m_pView->NotifyViews(QVM_BEGINCHANGE, 0, QV_VIEWMASK_TREE, FALSE);
    // The first selected object afresh each time: a removal may rebuild
    // the objects, so no pointer is kept across it.
    while (!m_selection.empty()) {
        const std::size_t nBefore = m_selection.size();
        CQvDrawObject* pFirst = m_selection.front();
        // Taken out of the selection before its record goes, because the removal may destroy the
        // object.
        Deselect(pFirst);
        InvalidateObject(pFirst);
        CQvFigure* pOwner = pFirst->GetFigure() ? pFirst->GetFigure() : this;
        pOwner->RemoveObjectRecord(pFirst);
        // If the removal itself has selected objects again, the selection does not shrink and the
        // loop might not end. Leaving only the loop still sends the end message and commits what
        // was done.
        if (m_selection.size() >= nBefore)
            break;
    }
    if (m_pView)
        m_pView->NotifyViews(QVM_ENDCHANGE, 0, QV_VIEWMASK_TREE, FALSE);
    action.Commit();
}

void CQvFigure::BeginRubberBand(BOOL bAdding)
{
    // Remembered for SelectInRect, which gets only the rectangle.
    m_bRubberBandAdding = bAdding;
    if (!bAdding)
        Select(nullptr, FALSE, TRUE);
}

void CQvFigure::SelectInRect(const RECT& rect)
{
    // Without adding, each call starts from an empty selection, so objects that a shrinking band
    // no longer touches drop out again.
    SelectObjectsInRect(rect, m_bRubberBandAdding, TRUE);
}

// Objects that move at once just get their starting rectangle stored; for the others the rectangle
// is shown, and they stay where they are until EndDrag.
void CQvFigure::BeginDrag(CQvDrawObject*, BOOL)
{
    for (CQvDrawObject* pObject : std::vector<CQvDrawObject*>(m_selection)) {
        if (pObject->GetFlags() & CQvDrawObject::kMoveAtOnce)
            pObject->SetFocusRect(pObject->GetBounds());
        else
            pObject->ShowFocusRect(pObject->GetBounds());
    }
}

void CQvFigure::MoveSelection(CQvDrawObject*, SIZE offset)
{
    int dx = offset.cx;
    int dy = offset.cy;
    for (CQvDrawObject* pObject : std::vector<CQvDrawObject*>(m_selection)) {
        RECT q = pObject->GetFocusRect();
        const DWORD flags = pObject->GetFlags();
        const bool bAtOnce = (flags & CQvDrawObject::kMoveAtOnce) != 0;
        // Called with the old rectangle before the new one below. Together with BeginDrag and
        // EndDrag this gives a pair of calls for each rectangle shown.
        if (!bAtOnce)
            pObject->ShowFocusRect(q);
        // The flags say in which directions an object may go. An offset of (5, -3) on an object
        // without kMoveUp becomes (5, 0); y grows downwards here.
        if ((dx > 0 && !(flags & CQvDrawObject::kMoveRight)) || (dx < 0 && !(flags & CQvDrawObject::kMoveLeft)))
            dx = 0;
        if ((dy > 0 && !(flags & CQvDrawObject::kMoveDown)) || (dy < 0 && !(flags & CQvDrawObject::kMoveUp)))
            dy = 0;
        OffsetRect(&q, dx, dy);
        if (bAtOnce) {
            // MoveBy is given the new top left corner, not the offset. The stored rectangle
            // follows, so the next step starts from the new place.
            pObject->MoveBy(POINT{q.left, q.top});
            pObject->SetFocusRect(q);
        } else {
            pObject->ShowFocusRect(q);
        }
    }
}

void CQvFigure::EndDrag(CQvDrawObject*, SIZE)
{
    for (CQvDrawObject* pObject : std::vector<CQvDrawObject*>(m_selection)) {
        // These objects were already moved at each step of MoveSelection.
        if (pObject->GetFlags() & CQvDrawObject::kMoveAtOnce)
            continue;
        const RECT q = pObject->GetFocusRect();
        pObject->ShowFocusRect(q);
        pObject->MoveBy(POINT{q.left, q.top});
    }
}

void CQvFigure::ResizeObject(CQvDrawObject* pObject, int nHandle, POINT point)
{
    if (pObject)
        pObject->DragHandleTo(nHandle, point);
}

BOOL CQvFigure::HasProperties()
{
    return m_pCurrent && m_pCurrent->HasProperties();
}

// Uses the current object if there is one, and only otherwise the object under the last mouse
// position.
void CQvFigure::ShowObjectProperties()
{
    if (CQvDrawObject* pObject = GetObjectAtCursor())
        pObject->ShowProperties();
}

// Mapping

CQvPoint CQvFigure::FigureToView(const CQvPoint& p) const
{
    return CQvPoint((p.x + m_origin.x) * m_viewExtent.cx / m_worldExtent.cx + m_viewOrigin.x,
                    (p.y + m_origin.y) * m_viewExtent.cy / m_worldExtent.cy + m_viewOrigin.y);
}

CQvPoint CQvFigure::ViewToFigure(const CQvPoint& p) const
{
    return CQvPoint((p.x - m_viewOrigin.x) * m_worldExtent.cx / m_viewExtent.cx - m_origin.x,
                    (p.y - m_viewOrigin.y) * m_worldExtent.cy / m_viewExtent.cy - m_origin.y);
}

CQvPoint CQvFigure::DeviceToFigure(POINT point) const
{
    // Without a view, pixels and figure units are taken as the same; FigureToDevice does likewise.
    if (!m_pView)
        return CQvPoint(float(point.x), float(point.y));
    return ViewToFigure(m_pView->DeviceToWorld(point));
}

POINT CQvFigure::FigureToDevice(const CQvPoint& point) const
{
    if (!m_pView)
        return POINT{RoundToDevice(point.x), RoundToDevice(point.y)};
    return m_pView->WorldToDevice(FigureToView(point));
}

// The corners are mapped as given and not sorted, so bottom can be less than top. A caller that
// needs an ordered rectangle must sort it.
RECT CQvFigure::FigureRectToDevice(const CQvRect& rect) const
{
    const POINT a = FigureToDevice(rect.p1);
    const POINT b = FigureToDevice(rect.p2);
    return RECT{a.x, a.y, b.x, b.y};
}

SIZE CQvFigure::FigureSizeToDevice(const CQvSize& size) const
{
    // Mapping two corners lets the origins cancel out in the difference. The signs are kept, so a
    // side can be negative.
    const RECT r = FigureRectToDevice(CQvRect(0, 0, size.cx, size.cy));
    return SIZE{r.right - r.left, r.bottom - r.top};
}

CQvRect CQvFigure::ViewToFigureRect(const CQvRect& rect) const
{
    return CQvRect(ViewToFigure(rect.p1), ViewToFigure(rect.p2));
}

// Growing the world

void CQvFigure::ExtendWorldRect(float fMinX, float fMaxX, float fMinY, float fMaxY, BOOL bYUp)
{
    if (!m_pView)
        return;
    const CQvRect old = m_content;
    m_content.p1.x = std::min(m_content.p1.x, fMinX);
    m_content.p2.x = std::max(m_content.p2.x, fMaxX);
    if (bYUp) {
        // The content range has y with the opposite sign, so the limits change places: 10 to 50
        // upwards is stored as -50 to -10.
        m_content.p1.y = std::min(m_content.p1.y, -fMaxY);
        m_content.p2.y = std::max(m_content.p2.y, -fMinY);
    } else {
        m_content.p1.y = std::min(m_content.p1.y, fMinY);
        m_content.p2.y = std::max(m_content.p2.y, fMaxY);
    }
    const bool bChanged = old.p1.x != m_content.p1.x || old.p2.x != m_content.p2.x || old.p1.y != m_content.p1.y ||
                          old.p2.y != m_content.p2.y;
    const CQvRect& v = m_pView->GetVisibleRect();
    if (bChanged && std::fabs(v.p2.x - v.p1.x) > 0) {
        GrowToFitContents();
        m_pView->Invalidate();
    }
}

void CQvFigure::GrowToFitContents()
{
    if (!m_pView)
        return;
    // References to the members: each assignment below changes the figure's mapping at once, so
    // the order of the steps matters.
    float& ox = m_origin.x;
    float& oy = m_origin.y;
    float& W = m_worldExtent.cx;
    float& H = m_worldExtent.cy;
    float& Wv = m_viewExtent.cx;
    float& Hv = m_viewExtent.cy;
    const float x1 = m_content.p1.x;
    const float y1 = m_content.p1.y;
    const float x2 = m_content.p2.x;
    const float y2 = m_content.p2.y;
    // A limit that passes the old edge gets a tenth of its own value as margin. With origin 0,
    // width 1000 and content from -100 to 1200, the new edges are about -110 and 1320.
    const float newLeft = std::min(-ox, 1.1f * x1);
    const float newRight = std::max(W - ox, 1.1f * x2);
    const float newBottom = std::min(oy - H, -1.1f * y2);
    const float newTop = std::max(oy, -1.1f * y1);
    const CQvRect& v = m_pView->GetVisibleRect();
    const bool bShown = std::fabs(v.p2.x - v.p1.x) > 0;
    CQvPoint topLeft;
    if (bShown) {
        // Takes the figure point now at the top left corner while the old extents still hold, so
        // that it can be scrolled back there at the end.
        const float c = m_pView->GetScale() / m_pView->GetZoom();
        const POINT scroll = m_pView->GetScrollPosition();
        topLeft.x = (c * float(scroll.x) - m_viewOrigin.x) * W / Wv - ox;
        topLeft.y = (c * float(scroll.y) + Hv - m_viewOrigin.y) * H / Hv - oy;
    }
    bool bChanged = false;
    if (newRight - newLeft > W) {
        // The view extent grows by the same factor, which keeps the scale of the figure. It must
        // be computed before W is overwritten: in the example above W goes from 1000 to 1430 and a
        // view extent of 500 to 715.
        Wv = (newRight - newLeft) * Wv / W;
        W = newRight - newLeft;
        bChanged = true;
    }
    if (newTop - newBottom > H) {
        Hv = (newTop - newBottom) * Hv / H;
        H = newTop - newBottom;
        bChanged = true;
    }
    if (-newLeft > ox) {
        ox = -newLeft;
        bChanged = true;
    }
    if (newTop > oy) {
        oy = newTop;
        bChanged = true;
    }
    if (!bChanged)
        return;
    // The view must have its new size before the scroll below, since ScrollToPoint works from the
    // view's total size.
    GrowViewExtents();
    if (bShown)
        ScrollToPoint(topLeft, 0);
}

void CQvFigure::GrowViewExtents()
{
    if (m_pView)
        m_pView->GrowExtents(m_viewExtent.cx, m_viewExtent.cy);
}

// Scrolls so that the point lands at a chosen place in the window: 0 top left, 1 top right, 2
// bottom left, 3 bottom right, 4 the centre.
void CQvFigure::ScrollToPoint(const CQvPoint& point, int nPlacement)
{
    if (!m_pView)
        return;
    const SIZE total = m_pView->GetTotalSize();
    const double tw = total.cx;
    const double th = total.cy;
    int l = RoundToDevice(((point.x + m_origin.x) * m_viewExtent.cx / m_worldExtent.cx + m_viewOrigin.x) * tw / m_viewExtent.cx);
    int t = RoundToDevice(((point.y + m_origin.y) * m_viewExtent.cy / m_worldExtent.cy + m_viewOrigin.y) * th / m_viewExtent.cy);
    // Scroll positions are 0 at the top of the world and negative below it. With a total height of
    // 2000, a point at 1500 gives -500; placement 2 with a client height of 400 then scrolls to
    // -100, which puts the point on the bottom edge.
    t -= int(th);
    const SIZE client = m_pView->GetClientExtent();
    switch (nPlacement) {
    case 1: l -= client.cx; break;
    case 2: t += client.cy; break;
    case 3:
        l -= client.cx;
        t += client.cy;
        break;
    case 4:
        l -= client.cx / 2;
        t += client.cy / 2;
        break;
    default: break;
    }
    m_pView->ScrollToPosition(POINT{l, t});
}

// The sender names this figure and the column as the source of the change and lives only for this
// call. kPutFlags is added to whatever the caller passes, and without a spread info the result is
// FALSE. PutFloat and PutRecord work the same way.
BOOL CQvFigure::PutInt(CQvSpreadInfo* pInfo, int nValue, int nColumn, int nRow, DWORD dwPutFlags)
{
    CQvFigDestination sender(this, nColumn);
    return pInfo ? pInfo->PutCellInt(nValue, dwPutFlags | kPutFlags, &sender, nColumn, nRow) : FALSE;
}

BOOL CQvFigure::PutFloat(CQvSpreadInfo* pInfo, float fValue, int nColumn, int nRow, DWORD dwPutFlags)
{
    CQvFigDestination sender(this, nColumn);
    return pInfo ? pInfo->PutCellFloat(fValue, dwPutFlags | kPutFlags, &sender, nColumn, nRow) : FALSE;
}

BOOL CQvFigure::PutRecord(CQvSpreadInfo* pInfo, CQvRecord* pRecord, int nColumn, int nRow, DWORD dwPutFlags)
{
    CQvFigDestination sender(this, nColumn);
    return pInfo ? pInfo->PutCellPointer(pRecord, dwPutFlags | kPutFlags, &sender, nColumn, nRow) : FALSE;
}
