#pragma once
// CAvsnittDrawObject: the rectangle of a segment. It is moved and resized
// by the framework while dragged, and writes its record at every step, so
// that the other views follow the drag.

#include "drawing/graphics/RectDrawObject.h"

class CAvsnittFigObj;
class CAvsnittFigure;

class CAvsnittDrawObject : public CRectDrawObject {
    DECLARE_DYNAMIC(CAvsnittDrawObject)
public:
    CAvsnittDrawObject(const CQvRect& rect, int nPlace);

    // The framework's move and resize, not the rectangle's empty ones.
    void MoveBy(POINT point) override { CQvDrawObject::MoveBy(point); }
    void ResizeTo(const RECT& rect) override { CQvDrawObject::ResizeTo(rect); }
    void OnMoved(const CQvSize& size) override;
    void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) override;
    CQvRecord* GetSourceRecord() const override;
    const CRuntimeClass* GetCloneClass() const override { return RUNTIME_CLASS(CAvsnittDrawObject); }
    CQvDrawObject* CreateEmpty() const override;

private:
    CAvsnittFigObj* GetSegment() const;
    CAvsnittFigure* GetSegmentFigure() const;
    int m_nPlace;
};
