#pragma once
// The support symbols, one class per support kind. Sizes are world units;
// a filled shape is a polygon in the current brush.

#include "beamviews/editor/SupportDrawObject.h"

// Kind 0, a free end: nothing visible, but a clickable area under the node.
class CNoSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CNoSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 1: a triangle under the node.
class CSimpleSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CSimpleSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 7: a triangle on two rollers.
class CRollerSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CRollerSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 8: a roller upside down above the beam's top, joined to it.
class CSideSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CSideSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 9: a circle with a face.
class CUserSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CUserSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 6: a wall with its hatch outside the beam: left of the first
// support, right of any other.
class CFixedSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CFixedSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Columns below and above the beam.
class CColumnSupportDrawObject : public CSupportDrawObject {
    DECLARE_DYNAMIC(CColumnSupportDrawObject)
public:
    using CSupportDrawObject::CSupportDrawObject;
    void DrawLowerColumn(CQvDrawing* pDrawing, BOOL bBoth);
    void DrawUpperColumn(CQvDrawing* pDrawing, BOOL bBoth);
};

// Kind 3.
class CColumnUSupportDrawObject : public CColumnSupportDrawObject {
    DECLARE_DYNAMIC(CColumnUSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 4.
class CColumnOSupportDrawObject : public CColumnSupportDrawObject {
    DECLARE_DYNAMIC(CColumnOSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};

// Kind 5.
class CColumnOUSupportDrawObject : public CColumnSupportDrawObject {
    DECLARE_DYNAMIC(CColumnOUSupportDrawObject)
public:
    using CColumnSupportDrawObject::CColumnSupportDrawObject;
    void DrawShape(CQvDrawing* pDrawing) override;
};
