#pragma once
// The support symbols, one class per support kind. Sizes are world units;
// a filled shape is a polygon in the current brush.

#include "beamviews/editor/SupportDrawObject.h"

// A support symbol: a runtime class of its own that draws its shape.
#define QV_SUPPORT_SYMBOL(Class, Base)                                                                                 \
    class Class : public Base {                                                                                        \
        DECLARE_DYNAMIC(Class)                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        void DrawShape(CQvDrawing* pDrawing) override;                                                                 \
    };

// Kind 0, a free end: nothing visible, but a clickable area under the node.
QV_SUPPORT_SYMBOL(CNoSupportDrawObject, CSupportDrawObject)
// Kind 1: a triangle under the node.
QV_SUPPORT_SYMBOL(CSimpleSupportDrawObject, CSupportDrawObject)
// Kind 7: a triangle on two rollers.
QV_SUPPORT_SYMBOL(CRollerSupportDrawObject, CSupportDrawObject)
// Kind 8: a roller upside down above the beam's top, joined to it.
QV_SUPPORT_SYMBOL(CSideSupportDrawObject, CSupportDrawObject)
// Kind 9: a circle with a face.
QV_SUPPORT_SYMBOL(CUserSupportDrawObject, CSupportDrawObject)
// Kind 6: a wall with its hatch outside the beam: left of the first
// support, right of any other.
QV_SUPPORT_SYMBOL(CFixedSupportDrawObject, CSupportDrawObject)

// Columns below and above the beam.
class CColumnSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CColumnSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawLowerColumn(CQvDrawing* pDrawing, BOOL bBoth);
    void DrawUpperColumn(CQvDrawing* pDrawing, BOOL bBoth);
};

// Kind 3.
QV_SUPPORT_SYMBOL(CColumnUSupportDrawObject, CColumnSupportDrawObject)
// Kind 4.
QV_SUPPORT_SYMBOL(CColumnOSupportDrawObject, CColumnSupportDrawObject)
// Kind 5.
QV_SUPPORT_SYMBOL(CColumnOUSupportDrawObject, CColumnSupportDrawObject)

#undef QV_SUPPORT_SYMBOL
