/*
 * Works out the symbols of the load kinds and what a drag does to them. Sizes are value times
 * layout scale, measured from the base of the kind's lane, with a smallest height so that small
 * loads stay visible. Trapezoidal and uniform loads share DrawDistributed, which places the base
 * line and leaves the arrows to DrawArrows. Drags work with an x relative to a member, which is
 * turned into a beam x for comparing with the beam's ends and written to the load's row through
 * the figure.
 */
#include "beamviews/editor/LoadDrawObjects.h"

#include "beamviews/editor/LoadFigure.h"
#include "beamviews/figures/BeamColours.h"
#include "drawing/QvDrawing.h"
#include "drawing/graphics/QvDrawView.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CPunktLastDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CNormalKraftDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CMomentLastDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CTrapesLastDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CJevnLastDrawObject, CTrapesLastDrawObject)

namespace {

using L = CEnkLastQvRec;

constexpr float S = CLoadFigure::kSmallestSymbol;
// A small circle marks a load across the beam (direction Y).
constexpr DWORD kCircleMark = QV_ARROW_CIRCLE;
constexpr int kDirectionZ = 2;
constexpr int kDirectionY = 3;
// Distributed loads longer than this get arrows between their ends, one
// for every 250 world units.
constexpr float kArrowsFrom = 500.0f;
constexpr float kArrowsPerUnit = 0.004f;

// |v| x s, raised to the smallest symbol when it is not 0.
float SymbolSize(float v, float s)
{
    const float d = std::fabs(v) * s;
    return d > 0.0f ? std::max(d, S) : d;
}

DWORD MarkOf(int nDirection)
{
    return nDirection == kDirectionY ? kCircleMark : 0;
}

} // namespace

// Point load

CPunktLastDrawObject::CPunktLastDrawObject(float x1, float p, int nDirection)
    : CLoadDrawObject(L::kindPoint, colourPointLoad, x1, 0, p, 0, nDirection)
{
}

void CPunktLastDrawObject::AppendStrokes(CLoadSymbol& rSymbol) const
{
    if (m_fQ1 == 0.0f)
        return;
    const float X = GetStartX();
    const float base = GetLaneBase();
    const float d = SymbolSize(m_fQ1, GetScale());
    // A positive load points down at the lane base and a negative one up from it; both fill the
    // same stretch from base to base + d, so the label fits either.
    if (m_fQ1 > 0.0f)
        AddArrow(rSymbol, CQvPoint(X, base + d), CQvPoint(X, base), MarkOf(m_nDirection));
    else
        AddArrow(rSymbol, CQvPoint(X, base), CQvPoint(X, base + d), MarkOf(m_nDirection));
    AddLabel(rSymbol, CQvPoint(X, base + d), m_fQ1);
}

// Normal force

CNormalKraftDrawObject::CNormalKraftDrawObject(float x1, float n)
    : CLoadDrawObject(L::kindNormalForce, colourPointLoad, x1, 0, n, 0, 1)
{
}

void CNormalKraftDrawObject::AppendStrokes(CLoadSymbol& rSymbol) const
{
    if (m_fQ1 == 0.0f)
        return;
    const float X = GetStartX();
    const float base = GetLaneBase();
    const float l = SymbolSize(m_fQ1, GetScale());
    // The head is at X either way: a positive force comes from the left, a negative one from the
    // right.
    const float from = m_fQ1 > 0.0f ? X - l : X + l;
    AddArrow(rSymbol, CQvPoint(from, base), CQvPoint(X, base), 0);
    AddLabel(rSymbol, CQvPoint(X, base), m_fQ1);
}

// Moment

CMomentLastDrawObject::CMomentLastDrawObject(float x1, float m, int nDirection)
    : CLoadDrawObject(L::kindMoment, colourMomentLoad, x1, 0, m, 0, nDirection)
{
}

void CMomentLastDrawObject::AppendStrokes(CLoadSymbol& rSymbol) const
{
    if (m_fQ1 == 0.0f)
        return;
    const float X = GetStartX();
    const float base = GetLaneBase();
    const float h = SymbolSize(m_fQ1, GetScale());
    const float w = std::fabs(m_fQ1) * GetScale() / 2.0f;
    const float T = base + h;
    SLoadStroke arc;
    arc.op = SLoadStroke::opArc;
    arc.box = CQvRect(X - w, T, X + w, base);
    // GDI draws an arc counterclockwise by default, so from the bottom point to the top one it
    // takes the right half of the box.
    arc.a = CQvPoint(X, base);
    arc.b = CQvPoint(X, T);
    rSymbol.push_back(arc);
    // For moments the circle goes with direction 2, unlike MarkOf, which sets it for direction 3.
    const DWORD dwHead = QV_ARROW_NO_SHAFT | (m_nDirection == kDirectionZ ? kCircleMark : 0);
    if (m_fQ1 > 0.0f)
        AddArrow(rSymbol, CQvPoint(X + w, base + 0.875f * h), CQvPoint(X, T), dwHead);
    else
        AddArrow(rSymbol, CQvPoint(X + w, base + 0.125f * h), CQvPoint(X, base), dwHead);
    AddLabel(rSymbol, CQvPoint(X, T), m_fQ1);
}

void CMomentLastDrawObject::Draw(CQvDrawing* pDrawing)
{
    CLoadDrawObject::Draw(pDrawing);
    // The left half of the arc's box is empty, so it is cut from the bounds: left 100 and right
    // 140 give a new left of 120.
    m_rcBounds.left = (m_rcBounds.left + m_rcBounds.right) / 2;
}

// Trapezoidal load

CTrapesLastDrawObject::CTrapesLastDrawObject(float x1, float fExtent, float q1, float q2, int nDirection)
    : CTrapesLastDrawObject(L::kindTrapezoid, colourTrapezoidLoad, x1, fExtent, q1, q2, nDirection)
{
}

CTrapesLastDrawObject::CTrapesLastDrawObject(int nType, int nColour, float x1, float fExtent, float q1, float q2,
                                             int nDirection)
    : CLoadDrawObject(nType, nColour, x1, fExtent, q1, q2, nDirection, kFlags | kEdgeHandles)
{
}

float CTrapesLastDrawObject::GetLaneBase() const
{
    CLoadFigure* pFigure = GetLoadFigure();
    return pFigure ? pFigure->GetLayout().trapezoidBase : 0.0f;
}

void CTrapesLastDrawObject::AppendStrokes(CLoadSymbol& rSymbol) const
{
    DrawDistributed(rSymbol, m_fQ1, m_fQ2, TRUE);
}

void CTrapesLastDrawObject::DrawDistributed(CLoadSymbol& rSymbol, float q1, float q2, BOOL bFromX1) const
{
    if (q1 == 0.0f && q2 == 0.0f)
        return;
    const float s = GetScale();
    const float X0 = GetMemberStart() + (bFromX1 ? m_fX1 : 0.0f);
    const float L = GetLength();
    const float X1 = X0 + L;
    float base = GetLaneBase();
    float h1 = q1 * s;
    float h2 = q2 * s;
    const bool bSignChange = q1 != 0.0f && q2 != 0.0f && q1 * q2 < 0.0f;
    float F = 0.0f;
    if (bSignChange) {
        // The distance from X0 to the point where the load is 0, by similar triangles: q1 = 2, q2
        // = -6 and L = 4000 give 4000 x 2 / 8 = 1000. The signs differ, so the divisor is not 0.
        F = L * std::fabs(q1 / (q2 - q1));
        const float span = std::fabs(h1 - h2);
        // One factor for both ends, so that the zero point stays where it is.
        const float factor = span > 0.0f ? std::max(span, S) / span : 1.0f;
        h1 *= factor;
        h2 *= factor;
        // The lowest point then lies on the lane's base: with h1 = 20 and h2 = -60 the base line
        // rises by 60.
        base -= std::min(h1, h2);
    } else {
        // Each end is raised by itself here and keeps its sign; an end of 0 stays 0, so a
        // triangular load keeps its point.
        const auto raised = [](float h) { return h != 0.0f && std::fabs(h) < S ? std::copysign(S, h) : h; };
        h1 = raised(h1);
        h2 = raised(h2);
        // Negative loads hang down from a raised base into their lane.
        if (h1 < 0.0f && h2 < 0.0f)
            base -= std::min(h1, h2);
    }
    AddLine(rSymbol, CQvPoint(X0, base), CQvPoint(X1, base));
    AddLine(rSymbol, CQvPoint(X0, base + h1), CQvPoint(X1, base + h2));
    if (bSignChange) {
        // The zero point gets height 0 from both halves, so no arrow is drawn there.
        DrawArrows(rSymbol, X0, base, F, h1, 0.0f);
        DrawArrows(rSymbol, X0 + F, base, L - F, 0.0f, h2);
    } else {
        DrawArrows(rSymbol, X0, base, L, h1, h2);
    }
    // The local float L does not hide the alias here: before :: C++ looks for types and namespaces
    // only, so this still names CEnkLastQvRec.
    if (m_nType == L::kindTrapezoid) {
        AddLabel(rSymbol, CQvPoint(X0, base + h1), q1);
        AddLabel(rSymbol, CQvPoint(X1, base + h2), q2);
    } else {
        AddLabel(rSymbol, CQvPoint((X0 + X1) / 2.0f, base + h1), q1);
    }
}

void CTrapesLastDrawObject::DrawArrows(CLoadSymbol& rSymbol, float x, float base, float length, float hs,
                                       float he) const
{
    const DWORD dwFlags = MarkOf(m_nDirection);
    if (hs != 0.0f)
        AddArrow(rSymbol, CQvPoint(x, base + hs), CQvPoint(x, base), dwFlags);
    if (he != 0.0f)
        AddArrow(rSymbol, CQvPoint(x + length, base + he), CQvPoint(x + length, base), dwFlags);
    if (length <= kArrowsFrom)
        return;
    // Rounded down, so the arrows stand 250 apart or a little more: a length of 1100 gives n = 4
    // and inner arrows at 275, 550 and 825. The loop leaves out 0 and n, which are the two ends
    // handled above.
    const int n = int(std::floor(kArrowsPerUnit * length));
    for (int k = 1; k < n; ++k) {
        const float at = x + float(k) * length / float(n);
        AddArrow(rSymbol, CQvPoint(at, base + hs + float(k) * (he - hs) / float(n)), CQvPoint(at, base), dwFlags);
    }
}

void CTrapesLastDrawObject::OnMoved(const CQvSize& size)
{
    CLoadFigure* pFigure = GetLoadFigure();
    if (!pFigure || size.cx == 0.0f)
        return;
    int nMember = pFigure->GetRowMemberIndex(m_nRow);
    if (nMember < 0)
        return;
    const int nOwn = nMember;
    float x = pFigure->SnapX(m_fX1 + size.cx);
    const float start = CLoadFigure::GetMemberStartX(pFigure->GetMemberAt(nMember));
    // The whole load stays on the beam.
    if (start + x < 0.0f || start + x > pFigure->GetBeamEnd() - m_fExtent)
        return;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    nMember = pFigure->PassAlongMembers(nMember, x);
    const int nRow = m_nRow;
    if (nMember != nOwn)
        pFigure->PutLoadMember(nRow, nMember);
    pFigure->PutLoadX1(nRow, std::max(x, 0.0f));
}

void CTrapesLastDrawObject::OnResized(const CQvSize& topLeft, const CQvSize& bottomRight)
{
    CLoadFigure* pFigure = GetLoadFigure();
    int nMember = pFigure ? pFigure->GetRowMemberIndex(m_nRow) : -1;
    if (nMember < 0)
        return;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    const int nRow = m_nRow;
    const float start = CLoadFigure::GetMemberStartX(pFigure->GetMemberAt(nMember));
    if (topLeft.cx != 0.0f) {
        float x = pFigure->SnapX(m_fX1 + topLeft.cx);
        // The right end as a beam x, which must not move while the left edge does. With start
        // 3000, position 500 and extent 1000 it is 4500; a left edge dragged to 2800 lands in the
        // member before, and the extent becomes 4500 - 2800 = 1700.
        const float E = start + m_fX1 + m_fExtent;
        if (start + x >= 0.0f && start + x < E) {
            const int nOwn = nMember;
            nMember = pFigure->PassAlongMembers(nMember, x);
            x = std::max(x, 0.0f);
            if (nMember != nOwn)
                pFigure->PutLoadMember(nRow, nMember);
            pFigure->PutLoadX1(nRow, x);
            const float newStart = CLoadFigure::GetMemberStartX(pFigure->GetMemberAt(nMember)) + x;
            pFigure->PutLoadExtent(nRow, std::max(E - newStart, 0.0f));
        }
    }
    if (bottomRight.cx != 0.0f) {
        const float end = pFigure->SnapX(m_fX1 + m_fExtent + bottomRight.cx);
        if (end > m_fX1) {
            // Both ends are taken as beam x, so the load may reach over later members but not past
            // the beam: from 3500 to a wanted 7000 on a beam ending at 6000 the extent becomes
            // 2500.
            const float absoluteStart = CLoadFigure::GetMemberStartX(pFigure->GetMemberAt(nMember)) + m_fX1;
            const float absoluteEnd = std::min(CLoadFigure::GetMemberStartX(pFigure->GetMemberAt(nMember)) + end,
                                               pFigure->GetBeamEnd());
            pFigure->PutLoadExtent(nRow, std::max(absoluteEnd - absoluteStart, 0.0f));
        }
    }
    pFigure->ShowLength(m_fExtent);
}

// Uniform load

CJevnLastDrawObject::CJevnLastDrawObject(float q, int nDirection)
    : CTrapesLastDrawObject(L::kindUniform, colourUniformLoad, 0, 0, q, q, nDirection)
{
}

float CJevnLastDrawObject::GetLength() const
{
    // Asked from the member each time, so the load follows a change of the span; m_fExtent plays
    // no part.
    CStavQvElem* pMember = GetMember();
    return pMember ? CLoadFigure::GetMemberLength(pMember) : 0.0f;
}

float CJevnLastDrawObject::GetLaneBase() const
{
    CLoadFigure* pFigure = GetLoadFigure();
    return pFigure ? pFigure->GetLayout().uniformBase : 0.0f;
}

void CJevnLastDrawObject::AppendStrokes(CLoadSymbol& rSymbol) const
{
    // The first value serves both ends, so m_fQ2 does not matter, and FALSE starts the load at the
    // member's start whatever its position field holds.
    if (GetMember())
        DrawDistributed(rSymbol, m_fQ1, m_fQ1, FALSE);
}

void CJevnLastDrawObject::OnMoved(const CQvSize&)
{
    CLoadFigure* pFigure = GetLoadFigure();
    if (!pFigure)
        return;
    float distance = 0.0f;
    // The mouse decides, not the size of the move: the load changes member once the mouse is over
    // another one, and no position is written.
    const int nMember = pFigure->FindMemberAt(pFigure->GetMouseX(), distance);
    if (nMember < 0 || nMember == pFigure->GetRowMemberIndex(m_nRow))
        return;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    pFigure->PutLoadMember(m_nRow, nMember);
}

void CJevnLastDrawObject::OnBeginResize()
{
    CLoadFigure* pFigure = GetLoadFigure();
    // Counting the load's own member as copied already keeps the drag from adding a second load
    // there at its start.
    m_nLastCopied = pFigure ? pFigure->GetRowMemberIndex(m_nRow) : -1;
}

void CJevnLastDrawObject::OnResized(const CQvSize& topLeft, const CQvSize& bottomRight)
{
    CLoadFigure* pFigure = GetLoadFigure();
    // Only stretched: the left edge not to the right, the right edge not to the left.
    if (!pFigure || topLeft.cx > 0.0f || bottomRight.cx < 0.0f)
        return;
    const int nOwn = pFigure->GetRowMemberIndex(m_nRow);
    const float x = pFigure->GetMouseX();
    float distance = 0.0f;
    const int nMember = pFigure->FindMemberAt(x, distance);
    if (nOwn < 0 || nMember < 0 || nMember == m_nLastCopied)
        return;
    CStavQvElem* pTarget = pFigure->GetMemberAt(nMember);
    // A member gets its copy when the mouse has passed its middle: for one from 3000 to 7000,
    // beyond 5000 when stretching to the right and before 5000 when stretching to the left.
    const float middle = (CLoadFigure::GetMemberStartX(pTarget) + CLoadFigure::GetMemberEndX(pTarget)) / 2.0f;
    const bool bRight = bottomRight.cx > 0.0f && nOwn + 1 < pFigure->GetMemberCount() && x > middle;
    const bool bLeft = topLeft.cx < 0.0f && nOwn > 0 && x < middle;
    if (!bRight && !bLeft)
        return;
    CQvDrawView::CUpdateScope update(pFigure->GetView());
    // The copy acts as the load does: the same direction either way.
    if (pFigure->AddLoad(nMember, L::kindUniform, 0, 0, m_fQ1, 0, m_nDirection))
        m_nLastCopied = nMember;
}
