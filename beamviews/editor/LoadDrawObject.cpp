/*
 * Keeps a copy of one load record's fields and turns it into strokes in world units, which
 * DrawShape then plays to the drawing. Subclasses supply the strokes through AppendStrokes, using
 * the scale and lane base of the figure's layout and the beam x of the member's start. Record and
 * member are found through the figure by m_nRow, so the row must be set before they are asked for.
 * A move writes member and position through the figure and leaves the fields here alone.
 */
#include "beamviews/editor/LoadDrawObject.h"

#include "beamviews/editor/LoadFigure.h"
#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/QvDrawingStateScope.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigureObject.h"
#include "framework/settings/QvCountrySettings.h"
#include "platform/gfx/GdiDefs.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CLoadDrawObject, CQvDrawObject)

void FormatLoadValue(float fValue, char* pBuffer, int nSize)
{
    // One decimal is kept, so 12.34 is written as 12.3 and 0.04 as 0.0 before the decimal sign is
    // swapped. A text too long for nSize is cut.
    std::snprintf(pBuffer, std::size_t(nSize), "%.1f", double(fValue));
    QvCountrySettings().SwapDecimalSign(pBuffer, TRUE);
}

CLoadDrawObject::CLoadDrawObject(int nType, int nColour, float x1, float fExtent, float q1, float q2, int nDirection,
                                 DWORD dwFlags)
    : CQvDrawObject(dwFlags, 0), m_nType(nType), m_nColour(nColour), m_fX1(x1), m_fExtent(fExtent), m_fQ1(q1),
      m_fQ2(q2), m_nDirection(nDirection)
{
}

CLoadDrawObject* CLoadDrawObject::CreatePlaceholder(int nType)
{
    // With flags of 0 it is not selectable, and the base AppendStrokes adds nothing, yet it still
    // takes up its row's place among the objects.
    return new CLoadDrawObject(nType, colourOtherText, 0, 0, 0, 0, 0, 0);
}

void CLoadDrawObject::ReadFrom(CEnkLastQvRec* pLoad)
{
    // Without a record the old fields stay. The colour is not read below, so it remains the one
    // given at construction.
    if (!pLoad)
        return;
    m_nType = pLoad->GetKind();
    m_nDirection = pLoad->GetFieldInt(CEnkLastQvRec::fldDirection);
    m_fX1 = pLoad->GetFieldFloat(CEnkLastQvRec::fldPosition);
    m_fExtent = pLoad->GetFieldFloat(CEnkLastQvRec::fldExtent);
    m_fQ1 = pLoad->GetFieldFloat(CEnkLastQvRec::fldValue);
    m_fQ2 = pLoad->GetFieldFloat(CEnkLastQvRec::fldValue2);
}

CLoadFigure* CLoadDrawObject::GetLoadFigure() const
{
    return dynamic_cast<CLoadFigure*>(GetFigure());
}

CQvRecord* CLoadDrawObject::GetSourceRecord() const
{
    CLoadFigure* pFigure = GetLoadFigure();
    CEnkLastQvRec* pLoad = pFigure ? pFigure->GetLoadAt(m_nRow) : nullptr;
    return pLoad;
}

CStavQvElem* CLoadDrawObject::GetMember() const
{
    CLoadFigure* pFigure = GetLoadFigure();
    return pFigure ? pFigure->GetRowMember(m_nRow) : nullptr;
}

float CLoadDrawObject::GetMemberStart() const
{
    return CLoadFigure::GetMemberStartX(GetMember());
}

float CLoadDrawObject::GetScale() const
{
    CLoadFigure* pFigure = GetLoadFigure();
    return pFigure ? pFigure->GetLayout().scale : 1.0f;
}

float CLoadDrawObject::GetLaneBase() const
{
    CLoadFigure* pFigure = GetLoadFigure();
    if (!pFigure)
        return 0.0f;
    // Point loads and normal forces share one lane; the distributed loads override this with lanes
    // of their own.
    return m_nType == CEnkLastQvRec::kindMoment ? pFigure->GetLayout().momentBase : pFigure->GetLayout().pointBase;
}

CLoadSymbol CLoadDrawObject::GetSymbol() const
{
    CLoadSymbol symbol;
    // Built anew at each call, so a change of the layout or the fields shows at the next drawing.
    AppendStrokes(symbol);
    return symbol;
}

void CLoadDrawObject::AddLabel(CLoadSymbol& rSymbol, const CQvPoint& at, float fValue)
{
    SLoadStroke stroke;
    stroke.op = SLoadStroke::opLabel;
    stroke.a = at;
    stroke.fValue = fValue;
    rSymbol.push_back(stroke);
}

void CLoadDrawObject::AddArrow(CLoadSymbol& rSymbol, const CQvPoint& from, const CQvPoint& to, DWORD dwFlags)
{
    SLoadStroke stroke;
    stroke.op = SLoadStroke::opArrow;
    stroke.a = from;
    stroke.b = to;
    stroke.dwFlags = dwFlags;
    rSymbol.push_back(stroke);
}

void CLoadDrawObject::AddLine(CLoadSymbol& rSymbol, const CQvPoint& from, const CQvPoint& to)
{
    SLoadStroke stroke;
    stroke.op = SLoadStroke::opLine;
    stroke.a = from;
    stroke.b = to;
    rSymbol.push_back(stroke);
}

void CLoadDrawObject::Draw(CQvDrawing* pDrawing)
{
    CQvDrawingStateScope pen(pDrawing);
    pen.Pen(PS_SOLID, 0, BeamColour(m_nColour));
    CQvDrawObject::Draw(pDrawing);
}

void CLoadDrawObject::DrawShape(CQvDrawing* pDrawing)
{
    for (const SLoadStroke& s : GetSymbol()) {
        switch (s.op) {
        case SLoadStroke::opLine:
            pDrawing->MoveTo(s.a.x, s.a.y);
            pDrawing->LineTo(s.b.x, s.b.y);
            break;
        case SLoadStroke::opArrow:
            pDrawing->DrawArrow(s.a.x, s.a.y, s.b.x, s.b.y, s.dwFlags);
            break;
        case SLoadStroke::opArc:
            pDrawing->Arc(s.box.p1.x, s.box.p1.y, s.box.p2.x, s.box.p2.y, s.a.x, s.a.y, s.b.x, s.b.y);
            break;
        case SLoadStroke::opLabel: {
            char text[64];
            FormatLoadValue(s.fValue, text, int(sizeof(text)));
            CQvDrawingStateScope label(pDrawing);
            // TA_BOTTOM with TA_CENTER puts the text above the point, centred on it.
            label.TextColor(BeamColour(colourOtherText)).TextAlign(TA_BOTTOM | TA_CENTER).BkMode(TRANSPARENT);
            pDrawing->TextOut(s.a.x, s.a.y, text);
            break;
        }
        }
    }
}

void CLoadDrawObject::OnMoved(const CQvSize& size)
{
    CLoadFigure* pFigure = GetLoadFigure();
    if (!pFigure || size.cx == 0.0f)
        return;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    const int nOwn = pFigure->GetRowMemberIndex(m_nRow);
    float x = pFigure->SnapX(m_fX1 + size.cx);
    // Into the neighbour members until x lies on one; the beam's ends stop it.
    const int nMember = pFigure->PassAlongMembers(nOwn, x);
    const float length = CLoadFigure::GetMemberLength(pFigure->GetMemberAt(nMember));
    // Past the beam's end x is still larger than the member: 3200 on a last member of 3000 becomes
    // 3000, and -50 on the first becomes 0.
    x = x < 0.0f ? 0.0f : (x > length ? length : x);
    // Kept in a local, so that both writes go to the same row even if the first makes the figure
    // renumber its objects.
    const int nRow = m_nRow;
    if (nMember != nOwn && nMember >= 0)
        pFigure->PutLoadMember(nRow, nMember);
    pFigure->PutLoadX1(nRow, x);
}
