/*
 * Holds a rectangle with a key and lets code, not the mouse, change it: MoveBy and ResizeTo do
 * nothing, while the world and device offsets and the setters move the corners.
 */
#pragma once
// CRectDrawObject: a ready-made rectangle in figure coordinates, selectable
// with its right edge handle.

#include "drawing/graphics/QvDrawObject.h"

class CRectDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CRectDrawObject)
public:
    CRectDrawObject() : CQvDrawObject(kSelectable | 0x08, 0) {}
    CRectDrawObject(const CQvRect& rect, int nKey) : CQvDrawObject(kSelectable | 0x08, 0), m_nKey(nKey), m_rect(rect) {}

    void Draw(CQvDrawing* pDrawing) override;
    void MoveBy(POINT) override {}
    void ResizeTo(const RECT&) override {}
    void OffsetWorld(const CQvSize& size) override;
    void Offset(SIZE offset) override;
    CQvDrawObject* CreateEmpty() const override;

    // OffsetWorld moves through these two, so an override changes it as well; Offset writes the
    // corners directly.
    virtual void MoveFirstCorner(const CQvSize& size);
    virtual void MoveSecondCorner(const CQvSize& size);

    void SetRect(const CQvRect& rect) { m_rect = rect; }
    void SetSecondCorner(const CQvPoint& point) { m_rect.p2 = point; }
    const CQvRect& GetRect() const { return m_rect; }
    int GetKey() const { return m_nKey; }

protected:
    // Lets CreateEmpty pass on the flags, corners and key of an existing object.
    CRectDrawObject(DWORD dwFlags, DWORD dwSnapFlags, const CQvRect& rect, int nKey)
        : CQvDrawObject(dwFlags, dwSnapFlags), m_nKey(nKey), m_rect(rect)
    {
    }

    int m_nKey = 0;
    // The corners may stand in any order, since nothing here sorts them.
    CQvRect m_rect;
};
