/*
 * Keeps an ordered, owned group of draw objects and passes drawing, moving, hit testing and
 * selection on to them one by one. The group reaches its view, document, selection and mapping
 * only through its figure, so without one it can still hold and move objects but cannot select
 * them or convert world sizes. Each object added gets a pointer back to the group, and objects are
 * destroyed while the group is still intact, because leaving the selection depends on that
 * pointer. Indexes follow the order in the vector, which is also the drawing and search order.
 */
#include "drawing/graphics/QvFigureObject.h"

#include "drawing/graphics/QvDrawObject.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "framework/document/QmtDocument.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvFigureObject, CObject)

CQvFigureObject::~CQvFigureObject()
{
    // Emptied here and not by the vector's own destruction, so that each object's destructor still
    // finds a whole group and its figure.
    RemoveAllDrawObjects();
}

int CQvFigureObject::GetIndex() const
{
    return m_pFigure ? m_pFigure->IndexOf(this) : -1;
}

void CQvFigureObject::Draw(CQvDrawing* pDrawing)
{
    for (const auto& pObject : m_objects)
        pObject->Draw(pDrawing);
}

RECT CQvFigureObject::GetBounds() const
{
    // An empty group gives an all-zero rectangle. Otherwise the union starts from the first
    // object, so the point 0,0 is not drawn into it.
    if (m_objects.empty())
        return RECT{};
    RECT united = m_objects.front()->GetBounds();
    for (const auto& pObject : m_objects)
        united = UnitedRect(united, pObject->GetBounds());
    return united;
}

void CQvFigureObject::MoveTo(POINT point)
{
    // Taken once before the loop, since the bounds change as the objects move. With bounds
    // starting at x 10 and a target of 50, dx is 40, and an object at 20 is passed 60: its own new
    // corner, not the distance.
    const RECT bounds = GetBounds();
    const int dx = point.x - bounds.left;
    const int dy = point.y - bounds.top;
    for (const auto& pObject : m_objects)
        pObject->MoveBy(POINT{pObject->GetBounds().left + dx, pObject->GetBounds().top + dy});
    if (CQvDrawView* pView = GetView())
        pView->Invalidate(FALSE);
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->SetModifiedFlag(TRUE);
}

void CQvFigureObject::SetRect(const RECT& rect)
{
    const RECT bounds = GetBounds();
    for (const auto& pObject : m_objects) {
        RECT r = pObject->GetBounds();
        // Each edge shifts by as much as the same edge of the group; nothing is scaled. If the
        // group goes from 0..100 to 10..130, an object at 20..40 becomes 30..70.
        r.left += rect.left - bounds.left;
        r.top += rect.top - bounds.top;
        r.right += rect.right - bounds.right;
        r.bottom += rect.bottom - bounds.bottom;
        pObject->ResizeTo(r);
    }
    if (CQvDrawView* pView = GetView())
        pView->Invalidate(FALSE);
    if (CQmtDocument* pDocument = GetDocument())
        pDocument->SetModifiedFlag(TRUE);
}

void CQvFigureObject::OffsetWorld(const CQvSize& size)
{
    // Without a figure there is no scale to convert with, so nothing moves.
    if (m_pFigure)
        Offset(m_pFigure->FigureSizeToDevice(size));
}

void CQvFigureObject::Offset(SIZE offset)
{
    // A small world size can convert to zero pixels. Unlike MoveTo, this method itself neither
    // repaints the view nor marks the document modified.
    if (offset.cx == 0 && offset.cy == 0)
        return;
    for (const auto& pObject : m_objects)
        pObject->Offset(offset);
}

CQvFigureObject* CQvFigureObject::Clone()
{
    CQvFigureObject* pClone = CreateEmpty();
    // The returned copy is not used here, so each object has to put its copy into pClone itself.
    for (const auto& pObject : m_objects)
        pObject->Clone(pClone);
    // With a figure, the figure owns the clone and the returned pointer is only a reference;
    // without one, the caller owns it.
    if (m_pFigure)
        m_pFigure->AddFigureObject(pClone);
    return pClone;
}

int CQvFigureObject::HitTest(POINT point, BOOL bHandles) const
{
    // The first object that reports a hit decides. The result does not tell which object it was.
    for (const auto& pObject : m_objects) {
        const int nHit = pObject->HitTest(point, bHandles);
        if (nHit != -1)
            return nHit;
    }
    return -1;
}

BOOL CQvFigureObject::Intersects(const RECT& rect) const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [&](const auto& p) { return p->Intersects(rect); });
}

void CQvFigureObject::AddDrawObject(CQvDrawObject* pObject)
{
    // The group takes ownership, so the caller must not delete the object, and it must not be
    // null.
    m_objects.emplace_back(pObject);
    pObject->SetFigureObject(this);
}

void CQvFigureObject::InsertDrawObject(int nIndex, CQvDrawObject* pObject)
{
    // An index outside the group, including one equal to the count, appends.
    if (nIndex < 0 || nIndex >= int(m_objects.size())) {
        AddDrawObject(pObject);
        return;
    }
    m_objects.emplace(m_objects.begin() + nIndex, pObject);
    pObject->SetFigureObject(this);
}

void CQvFigureObject::ReplaceDrawObject(int nIndex, CQvDrawObject* pObject)
{
    if (nIndex < 0 || nIndex >= int(m_objects.size())) {
        AddDrawObject(pObject);
        return;
    }
    // The old object leaves the selection while it still belongs here.
    std::unique_ptr<CQvDrawObject> pOld = std::move(m_objects[std::size_t(nIndex)]);
    // The emptied slot stays in the vector while the destructor runs, so the other indexes hold.
    // pObject must not be the object already in this slot, or it would be deleted here and then
    // stored.
    pOld.reset();
    m_objects[std::size_t(nIndex)].reset(pObject);
    pObject->SetFigureObject(this);
}

void CQvFigureObject::RemoveDrawObject(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(m_objects.size()))
        return;
    std::unique_ptr<CQvDrawObject> pOld = std::move(m_objects[std::size_t(nIndex)]);
    pOld.reset();
    // Erased only after the destructor has finished; later objects then move down by one index.
    m_objects.erase(m_objects.begin() + nIndex);
}

CQvDrawObject* CQvFigureObject::FindDrawObject(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_objects.size()) ? m_objects[std::size_t(nIndex)].get() : nullptr;
}

int CQvFigureObject::IndexOf(const CQvDrawObject* pObject) const
{
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].get() == pObject)
            return int(i);
    return -1;
}

void CQvFigureObject::RemoveAllDrawObjects()
{
    // Each object leaves the selection while it still belongs here.
    while (!m_objects.empty())
        RemoveDrawObject(int(m_objects.size()) - 1);
}

CQvDrawView* CQvFigureObject::GetView() const
{
    return m_pFigure ? m_pFigure->GetView() : nullptr;
}

CQmtDocument* CQvFigureObject::GetDocument() const
{
    return m_pFigure ? m_pFigure->GetDocument() : nullptr;
}

void CQvFigureObject::CollectHits(POINT point, std::vector<CQvDrawObject*>& rHits) const
{
    // Hits are appended and the list is not cleared, so one list can gather the hits of several
    // groups.
    for (const auto& pObject : m_objects)
        if (pObject->PtInObject(point))
            rHits.push_back(pObject.get());
}

void CQvFigureObject::SelectIntersecting(const RECT& rect, BOOL bAdding)
{
    if (!m_pFigure)
        return;
    // The kind is checked anew for each object, after earlier matches have joined the selection.
    // Matches are added without notification, which is left to the caller.
    for (const auto& pObject : m_objects)
        if ((pObject->GetFlags() & CQvDrawObject::kSelectable) && pObject->Intersects(rect) && m_pFigure->IsSameKind(pObject.get()))
            m_pFigure->Select(pObject.get(), TRUE, FALSE);
    (void)bAdding;
}

CQvDrawObject* CQvFigureObject::FindNextSelectable(CQvDrawObject* pAfter, CQvDrawObject* pStop, BOOL bWrap)
{
    return FindSelectable(pAfter, pStop, bWrap, true);
}

CQvDrawObject* CQvFigureObject::FindPreviousSelectable(CQvDrawObject* pBefore, CQvDrawObject* pStop, BOOL bWrap)
{
    return FindSelectable(pBefore, pStop, bWrap, false);
}

// Finding an object also selects it alone, with notification. The search starts at pFrom, or at
// the first object in the search direction when there is none, and ends with null on reaching
// pStop.
CQvDrawObject* CQvFigureObject::FindSelectable(CQvDrawObject* pFrom, CQvDrawObject* pStop, BOOL bWrap, bool bForward)
{
    const int n = int(m_objects.size());
    if (n == 0 || !m_pFigure)
        return nullptr;
    // Objects of other groups count as not given, so the search then covers this group from its
    // end or has no stop.
    if (pFrom && pFrom->GetFigureObject() != this)
        pFrom = nullptr;
    if (pStop && pStop->GetFigureObject() != this)
        pStop = nullptr;
    const int step = bForward ? 1 : -1;
    const int first = bForward ? 0 : n - 1;
    const int nStart = pFrom ? IndexOf(pFrom) : first;
    const auto tryAt = [&](int i) -> CQvDrawObject* {
        CQvDrawObject* pObject = m_objects[std::size_t(i)].get();
        // pFrom is where the search starts, never its result.
        if (pObject == pFrom || !(pObject->GetFlags() & CQvDrawObject::kSelectable))
            return nullptr;
        m_pFigure->Select(pObject, FALSE, TRUE);
        return pObject;
    };
    for (int i = nStart; i >= 0 && i < n; i += step) {
        if (m_objects[std::size_t(i)].get() == pStop)
            return nullptr;
        if (CQvDrawObject* pFound = tryAt(i))
            return pFound;
    }
    // Without pFrom the first pass has already covered the whole group.
    if (!bWrap || !pFrom)
        return nullptr;
    // Covers the part before the start. With four objects and pFrom at 1, forward tries 2, 3, then
    // 0; backward tries 0, then 3, 2.
    for (int i = first; i != nStart; i += step) {
        if (m_objects[std::size_t(i)].get() == pStop)
            return nullptr;
        if (CQvDrawObject* pFound = tryAt(i))
            return pFound;
    }
    return nullptr;
}
