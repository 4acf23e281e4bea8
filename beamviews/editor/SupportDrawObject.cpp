/*
 * Turns a support kind into its symbol object and holds what the symbols share: anchor, size,
 * colour, hit test and the way back to the node's record. Create looks up size and colour, scales
 * the width and hands both to the class of the kind. Neighbour spans and the record are reached
 * through the owning CSupportFigObj, so without one they come back as FALSE or null.
 */
#include "beamviews/editor/SupportDrawObject.h"

#include "beamviews/editor/BeamOgAvsnFigure.h"
#include "beamviews/editor/SupportDrawObjects.h"
#include "beamviews/editor/SupportFigObj.h"
#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/KnuteOpplVKBInfo.h"
#include "statics/model/BeamProgram.h"

#include <vector>

IMPLEMENT_DYNAMIC(CSupportDrawObject, CQvDrawObject)

namespace {

using Node = CKnuteOpplKBElem;

struct SSymbol {
    float fWidth; // scaled by the figure's symbol scale
    float fHeight;
    int nColour;
};

// The default row gives the user-defined support its size; it also answers for kinds that Create
// then makes no object for.
SSymbol SymbolOf(int nKind)
{
    switch (nKind) {
    case Node::kindCantilever: return {200.0f, 200.0f, colourSectionOutline};
    case Node::kindSimple: return {200.0f, 200.0f, colourSupport};
    case Node::kindColumnBelow:
    case Node::kindColumnAbove:
    case Node::kindColumns: return {150.0f, 400.0f, colourSupport};
    case Node::kindFixed: return {100.0f, 150.0f, colourSupport};
    case Node::kindRoller: return {200.0f, 300.0f, colourSupport};
    case Node::kindLateral: return {200.0f, 400.0f, colourSupport};
    default: return {300.0f, 300.0f, colourSupport};
    }
}

} // namespace

CSupportDrawObject::CSupportDrawObject(float x, float y, float fWidth, float fHeight, int nColour)
    : CQvDrawObject(kFlags, 0), m_anchor(x, y), m_size{fWidth, fHeight}, m_nColour(nColour)
{
}

CSupportDrawObject* CSupportDrawObject::Create(int nKind, const CQvPoint& anchor, float fScale,
                                               const CBeamProgram& program)
{
    const SSymbol symbol = SymbolOf(nKind);
    // Only the width follows the figure's scale: at 0.5 a column of 150 by 400 becomes 75 wide and
    // stays 400 high.
    const float w = symbol.fWidth * fScale;
    const float h = symbol.fHeight;
    const float x = anchor.x, y = anchor.y;
    const int c = symbol.nColour;
    // The steel beam program has no roller, side or user-defined supports.
    if (!program.HasSpatialSupports()
        && (nKind == Node::kindRoller || nKind == Node::kindLateral || nKind == Node::kindUser))
        return nullptr;
    // The caller gets a bare new object to take over, and must expect null as a normal answer, for
    // instance for a spring.
    switch (nKind) {
    case Node::kindCantilever: return new CNoSupportDrawObject(x, y, w, h, c);
    case Node::kindSimple: return new CSimpleSupportDrawObject(x, y, w, h, c);
    case Node::kindColumnBelow: return new CColumnUSupportDrawObject(x, y, w, h, c);
    case Node::kindColumnAbove: return new CColumnOSupportDrawObject(x, y, w, h, c);
    case Node::kindColumns: return new CColumnOUSupportDrawObject(x, y, w, h, c);
    case Node::kindFixed: return new CFixedSupportDrawObject(x, y, w, h, c);
    case Node::kindRoller: return new CRollerSupportDrawObject(x, y, w, h, c);
    case Node::kindLateral: return new CSideSupportDrawObject(x, y, w, h, c);
    case Node::kindUser: return new CUserSupportDrawObject(x, y, w, h, c);
    default: return nullptr;
    }
}

void CSupportDrawObject::FillPolygon(CQvDrawing* pDrawing, std::initializer_list<CQvPoint> points)
{
    const std::vector<CQvPoint> corners(points);
    pDrawing->Polygon(corners.data(), int(corners.size()));
}

void CSupportDrawObject::Draw(CQvDrawing* pDrawing)
{
    // The brush must be set before the base class draws, because the shapes fill with the current
    // brush and choose none themselves.
    CQvDrawingStateScope brush(pDrawing);
    brush.SolidBrush(BeamColour(m_nColour));
    CQvDrawObject::Draw(pDrawing);
}

void CSupportDrawObject::OffsetWorld(const CQvSize& size)
{
    // Moving the anchor is enough, since the shapes work out their corners from it at each
    // drawing.
    m_anchor.x += size.cx;
    m_anchor.y += size.cy;
}

BOOL CSupportDrawObject::PtInObject(POINT point) const
{
    // The left edge counts and the right one does not: with bounds from 100 to 140, x = 100 hits
    // and x = 140 misses. Symbols that merely share an edge are therefore not both hit there.
    return point.x >= m_rcBounds.left && point.x < m_rcBounds.right;
}

CSupportFigObj* CSupportDrawObject::GetSupport() const
{
    // Null both without an owner and with an owner of another class, so callers have to test the
    // result.
    return dynamic_cast<CSupportFigObj*>(GetFigureObject());
}

BOOL CSupportDrawObject::HasLeftSpan() const
{
    CSupportFigObj* pSupport = GetSupport();
    return pSupport && pSupport->GetLeftSpan();
}

BOOL CSupportDrawObject::HasRightSpan() const
{
    CSupportFigObj* pSupport = GetSupport();
    return pSupport && pSupport->GetRightSpan();
}

CQvRecord* CSupportDrawObject::GetSourceRecord() const
{
    CSupportFigObj* pSupport = GetSupport();
    CBeamOgAvsnFigure* pFigure = pSupport ? pSupport->GetBeamFigure() : nullptr;
    if (!pFigure || !pFigure->GetNodeInfo())
        return nullptr;
    // The support's index in the figure serves as the row in the node binding, so supports and
    // rows must keep the same order.
    return pFigure->GetNodeInfo()->GetRecordAt(CKnuteOpplVKBInfo::colX, pFigure->GetSupportIndex(pSupport));
}
