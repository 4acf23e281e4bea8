#pragma once
// CQvFigureObject: an ordered group of draw objects of a figure, usually
// the objects that show one record (one row of the figure's binding).

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "drawing/QvGeometry.h"

#include <memory>
#include <vector>

class CQmtDocument;
class CQvDataCell;
class CQvDataDestination;
class CQvDrawObject;
class CQvDrawView;
class CQvDrawing;
class CQvFigure;

class CQvFigureObject : public CObject {
    DECLARE_DYNAMIC(CQvFigureObject)
public:
    CQvFigureObject() = default;
    ~CQvFigureObject() override;
    CQvFigureObject(const CQvFigureObject&) = delete;
    CQvFigureObject& operator=(const CQvFigureObject&) = delete;

    // Its position in the owner figure; -1 when it has none.
    virtual int GetIndex() const;
    virtual void OnRebuild() {}
    virtual void OnCellChanged(CQvDataCell* pCell, CQvDataDestination* pDestination) {}
    virtual void Draw(CQvDrawing* pDrawing);
    // Moves the group so that its bounds start at the point.
    virtual void MoveTo(POINT point);
    // Resizes the group to the rectangle by the difference of its edges.
    virtual void SetRect(const RECT& rect);
    virtual void OffsetWorld(const CQvSize& size);
    virtual void Offset(SIZE offset);
    // An empty group of the same kind, cloned objects in it, appended to
    // the owner figure.
    virtual CQvFigureObject* Clone();
    virtual CQvFigureObject* CreateEmpty() const { return new CQvFigureObject; }
    // The first hit of its objects (-1 none, 0 to 8 a handle or the body).
    virtual int HitTest(POINT point, BOOL bHandles) const;
    virtual BOOL Intersects(const RECT& rect) const;

    void AddDrawObject(CQvDrawObject* pObject);
    void InsertDrawObject(int nIndex, CQvDrawObject* pObject);
    void ReplaceDrawObject(int nIndex, CQvDrawObject* pObject);
    void RemoveDrawObject(int nIndex);
    CQvDrawObject* FindDrawObject(int nIndex) const;
    int IndexOf(const CQvDrawObject* pObject) const;
    int GetDrawObjectCount() const { return int(m_objects.size()); }
    void RemoveAllDrawObjects();
    CQvDrawView* GetView() const;
    CQmtDocument* GetDocument() const;
    CQvFigure* GetFigure() const { return m_pFigure; }
    void SetFigure(CQvFigure* pFigure) { m_pFigure = pFigure; }
    void CollectHits(POINT point, std::vector<CQvDrawObject*>& rHits) const;
    void SelectIntersecting(const RECT& rect, BOOL bAdding);
    CQvDrawObject* FindNextSelectable(CQvDrawObject* pAfter, CQvDrawObject* pStop, BOOL bWrap);
    CQvDrawObject* FindPreviousSelectable(CQvDrawObject* pBefore, CQvDrawObject* pStop, BOOL bWrap);
    // The union of the objects' bounds.
    RECT GetBounds() const;

private:
    CQvDrawObject* FindSelectable(CQvDrawObject* pFrom, CQvDrawObject* pStop, BOOL bWrap, bool bForward);

    CQvFigure* m_pFigure = nullptr;
    std::vector<std::unique_ptr<CQvDrawObject>> m_objects;
};
