#pragma once
// CBeamDrawObject: the rectangle of a span, y from 0 to the beam's
// underside, with its segments drawn into it. The framework neither moves
// nor resizes it: the select tool drags the span's end itself.

#include "drawing/graphics/RectDrawObject.h"

class CStavAvsVariabList;

class CBeamDrawObject : public CRectDrawObject {
    DECLARE_DYNAMIC(CBeamDrawObject)
public:
    explicit CBeamDrawObject(const CQvRect& rect) : CRectDrawObject(rect, 0) {}

    void Draw(CQvDrawing* pDrawing) override;
    CQvRecord* GetSourceRecord() const override;
    const CRuntimeClass* GetCloneClass() const override { return RUNTIME_CLASS(CBeamDrawObject); }
    // The member's segment dimension lines at y (only with several).
    virtual void DrawSegmentDimensions(CQvDrawing* pDrawing, float y);

private:
    CStavAvsVariabList* GetSegments() const;
};
