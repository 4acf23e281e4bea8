#pragma once
// CQvDrawObject: one interactive element of a figure. It draws itself
// through the drawing interface, keeps the device rectangle its last
// drawing covered (for hit tests and invalidation without recomputing any
// geometry), and offers the editing mechanics: eight resize handles and a
// move handle, their cursors, a tracker, a focus rectangle for drag
// feedback, and moves and resizes in device units handed to the derived
// object in figure units (snapped to the grid when asked).

#include "drawing/QvGeometry.h"
#include "platform/core/Object.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/mouse/Cursor.h"

class CDC;
class CQvDrawView;
class CQvDrawing;
class CQvFigure;
class CQvFigureObject;
class CQvRecord;

class CQvDrawObject : public CObject {
    DECLARE_DYNAMIC(CQvDrawObject)
public:
    // Flags.
    enum : DWORD {
        kHandleMask = 0xff,     // handles 0 to 7 may be dragged
        kMoveLeft = 0x100,
        kMoveRight = 0x200,
        kMoveUp = 0x400,
        kMoveDown = 0x800,
        kMoveMask = 0xf00,      // any of them makes the body (handle 8) draggable
        kSelectable = 0x1000,
        kMoveAtOnce = 0x2000,   // moved while dragged, without a focus rectangle
    };
    // Snap flags.
    enum : DWORD {
        kSnapMoveX = 0x1,
        kSnapResizeX = 0x4,
        kSnapResizeY = 0x8,
    };
    static constexpr int kBodyHandle = 8;

    CQvDrawObject(DWORD dwFlags, DWORD dwSnapFlags);
    // Leaves its figure's selection.
    ~CQvDrawObject() override;

    // The top-left corner of the handle's square; handle 0's for others.
    virtual POINT GetHandle(int nHandle) const;
    virtual HCURSOR GetHandleCursor(int nHandle) const;
    // Puts a float into the field of the column at the object's row.
    virtual BOOL PutGridValue(float fValue, int nColumn, BOOL bMoreFollow);
    virtual void Draw(CQvDrawing* pDrawing);
    virtual void DrawShape(CQvDrawing* pDrawing) {}
    virtual void DrawTracker(CDC* pDC);
    // Inverts the focus rectangle on the device context.
    virtual void DrawFocus(CDC* pDC);
    // The rectangle becomes the focus rectangle and is inverted on the view.
    virtual void ShowFocusRect(const RECT& rect);
    // The new top-left corner of the bounds.
    virtual void MoveBy(POINT point);
    virtual void ResizeTo(const RECT& rect);
    virtual void OffsetWorld(const CQvSize& size);
    virtual void Offset(SIZE offset);
    // The move and the resize in figure units.
    virtual void OnMoved(const CQvSize& size) {}
    virtual void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) {}
    // -1, a handle 0 to 7, or 8 for the body.
    virtual int HitTest(POINT point, BOOL bHandles) const;
    virtual BOOL Intersects(const RECT& rect) const;
    virtual BOOL PtInObject(POINT point) const;
    virtual void DragHandleTo(int nHandle, POINT point);
    virtual BOOL HasProperties() const { return FALSE; }
    virtual void ShowProperties();
    // Tells the other panes that the object's record is current.
    virtual void Activate();
    virtual CQvRecord* GetSourceRecord() const;
    // A new object of the same class with the same bounds.
    virtual CQvDrawObject* Clone(CQvFigureObject* pTarget);
    virtual CQvDrawObject* CreateEmpty() const;
    // The class that decides the object's kind for the selection.
    virtual const CRuntimeClass* GetCloneClass() const { return RUNTIME_CLASS(CQvDrawObject); }

    BOOL IsHandleAllowed(int nHandle) const;
    RECT GetHandleRect(int nHandle) const;
    BOOL SetHandleCursor(int nHandle) const;
    BOOL SetCursorAt(POINT point) const;
    void SetFocusRect(const RECT& rect) { m_rcFocus = rect; }
    const RECT& GetFocusRect() const { return m_rcFocus; }
    const RECT& GetBounds() const { return m_rcBounds; }
    void SetBounds(const RECT& rect) { m_rcBounds = rect; }
    int GetIndex() const;
    CQvFigure* GetFigure() const;
    CQvDrawView* GetView() const;
    CQvFigureObject* GetFigureObject() const { return m_pFigureObject; }
    void SetFigureObject(CQvFigureObject* pOwner) { m_pFigureObject = pOwner; }
    void ExtendFigureWorld(float fMinX, float fMaxX, float fMinY, float fMaxY, BOOL bYUp);
    DWORD GetFlags() const { return m_dwFlags; }
    DWORD GetSnapFlags() const { return m_dwSnapFlags; }
    BOOL IsActivating() const { return m_bActivating; }
    // The object is activating for the scope's life: its announcement to
    // the other panes is held back.
    CValueScope<BOOL> ActivatingScope() { return {m_bActivating, TRUE}; }
    // The rectangle with left <= right and top <= bottom.
    static RECT Normalized(RECT rect);
    // The handle size in pixels, shared by all objects.
    static int GetHandleSize();

protected:
    DWORD m_dwFlags;
    DWORD m_dwSnapFlags;
    RECT m_rcBounds{};
    RECT m_rcFocus{};

private:
    CQvFigureObject* m_pFigureObject = nullptr;
    BOOL m_bActivating = FALSE;
};
