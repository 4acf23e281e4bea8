/*
 * Holds the part of the drawing interface that needs no device: it works out geometry and passes
 * the results to the virtual drawing operations. The oriented calls turn their coordinates by the
 * quarter turns in m_nOrientation, then draw through the ordinary operation, so a sketch is coded
 * for one position only. Arcs and fillets also depend on m_nArcDirection, which swaps their start
 * and end. Apart from this, a bounding rectangle in integer coordinates is gathered from points
 * and rectangles until ResetBounds clears it.
 */
#include "drawing/QvDrawing.h"

#include "framework/settings/QvCountrySettings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

IMPLEMENT_DYNAMIC(CQvDrawing, CObject)

namespace {

constexpr std::size_t kMaxLabel = 40;

// The end of a floating-point conversion starting at p (its '%'), or
// null when none starts there.
const char* FloatConversionEnd(const char* p)
{
    ++p;
    // strchr also finds the terminating zero, so *p is tested first; without that the scan would
    // run past the end of the format.
    while (*p && std::strchr("-+ #0", *p))
        ++p;
    // A third digit refuses the conversion, so "%99f" passes and "%100f" does not.
    for (int digits = 0; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if (++digits > 2)
            return nullptr;
    if (*p == '.') {
        ++p;
        for (int digits = 0; std::isdigit(static_cast<unsigned char>(*p)); ++p)
            if (++digits > 2)
                return nullptr;
    }
    // Anything but a floating-point letter here, such as "d", "s", "*" or a length prefix, is
    // refused, because the one argument passed to snprintf is a double.
    return *p && std::strchr("eEfFgG", *p) ? p + 1 : nullptr;
}

// The text of the format with the number for its one conversion; false
// when the format does not hold exactly one.
bool WriteNumberText(const char* pszFormat, double dValue, std::string& rText)
{
    int conversions = 0;
    for (const char* p = pszFormat; *p;) {
        if (*p != '%') {
            rText += *p++;
            continue;
        }
        if (p[1] == '%') {
            rText += '%';
            p += 2;
            continue;
        }
        const char* end = FloatConversionEnd(p);
        // The text may be half written at this point; NumberText clears it before falling back.
        if (!end || ++conversions > 1)
            return false;
        const std::string conversion(p, end);
        // snprintf cuts a longer number to 40 characters, for instance 1e60 with "%.0f".
        char number[kMaxLabel + 1];
        std::snprintf(number, sizeof(number), conversion.c_str(), dValue);
        // Only the number goes through the swap, so a dot in the surrounding label text stays as
        // it is.
        QvCountrySettings().SwapDecimalSign(number, TRUE);
        rText += number;
        p = end;
    }
    return conversions == 1;
}

} // namespace

CString CQvDrawing::NumberText(const char* pszFormat, double dValue)
{
    std::string text;
    if (!pszFormat || !WriteNumberText(pszFormat, dValue, text)) {
        text.clear();
        WriteNumberText("%.0f", dValue, text);
    }
    return CString(text.substr(0, kMaxLabel));
}

CQvDrawing::CQvDrawing()
{
    // The plain stores, not the virtual ones: a print file records these.
    CQvDrawing::SetTextHeight(-1);
    CQvDrawing::SetLineWidth(-1);
    m_rcScratch = RECT{};
    ResetBounds();
}

CQvDrawing::~CQvDrawing() = default;

// These defaults do nothing or return zero or null. WorldRectToDevice and DeviceRectToWorld rest
// on the four conversions, so they give zeros until an implementation overrides them.
void CQvDrawing::Serialize(CArchive&) {}
int CQvDrawing::WorldToDeviceX(float) const { return 0; }
int CQvDrawing::WorldToDeviceY(float) const { return 0; }
float CQvDrawing::DeviceToWorldX(int) const { return 0.0f; }
float CQvDrawing::DeviceToWorldY(int) const { return 0.0f; }
CDC* CQvDrawing::GetDC() const { return nullptr; }
void CQvDrawing::AttachDC(CDC*, BOOL) {}
BOOL CQvDrawing::HasDC() const { return FALSE; }
void CQvDrawing::BeginPicture(int, int, int, int, float, float, float, float, DWORD) {}
void CQvDrawing::EndPicture() {}

BOOL CQvDrawing::GetWorldOrigin(CQvPoint& rOrigin) const
{
    // Set even though the result is FALSE: TextOutRelative ignores the result and subtracts this
    // origin.
    rOrigin = CQvPoint(0, 0);
    return FALSE;
}

void CQvDrawing::SetLineWidth(int nSize)
{
    // The value kept is the tick size; no pen is changed. Only -1 selects the default, and 0 or
    // other negative values are stored as given.
    m_nTickSize = nSize == -1 ? 20 : nSize;
}

void CQvDrawing::SetTextHeight(int nSize)
{
    m_nArrowSize = nSize == -1 ? 10 : nSize;
}

void CQvDrawing::DrawColoredLineObject(const CQvLine& line, COLORREF crColor, int nSize)
{
    DrawColoredLine(line.p1.x, line.p1.y, line.p2.x, line.p2.y, crColor, nSize);
}

COLORREF CQvDrawing::FilletColour() const
{
    return 0xFFFFFF;
}

// As a pie, the sector is drawn with the current pen and brush. Otherwise the quarter's square is
// filled first and the disc painted over it: centre (10, 10), radius 2, quadrant 0 fills x 10 to
// 12, y 10 to 12, and what remains is the piece by (12, 12).
void CQvDrawing::DrawRoundedCorner(float cx, float cy, float r, int nQuadrant, BOOL bAsPie)
{
    const QuarterArcPoints g = QuarterArcGeometry(cx, cy, r, nQuadrant);
    const float left = g.box.p1.x, top = g.box.p1.y, right = g.box.p2.x, bottom = g.box.p2.y;
    if (bAsPie) {
        Pie(left, top, right, bottom, g.start.x, g.start.y, g.end.x, g.end.y);
        return;
    }
    switch (nQuadrant) {
    case 0: Rectangle(cx, top, right, cy); break;
    case 1: Rectangle(left, top, cx, cy); break;
    case 2: Rectangle(left, cy, cx, bottom); break;
    case 3: Rectangle(cx, cy, right, bottom); break;
    default: Rectangle(left, top, right, bottom); break;
    }
    // The quarter disc is painted over, leaving the corner outside the circle.
    const COLORREF colour = FilletColour();
    // The pen takes the fill colour too, so the pie leaves no outline. Both are pushed, and the
    // pops below give the caller's pen and brush back.
    SelectPen(PS_SOLID, -1, colour, TRUE);
    SelectSolidBrush(colour, TRUE);
    Pie(left, top, right, bottom, g.start.x, g.start.y, g.end.x, g.end.y);
    PopBrush();
    PopPen();
}

int CQvDrawing::QuadrantAfterOrientation(int nQuadrant) const
{
    // The second "+ 4) % 4" is for negative sums, as % keeps the sign in C++: -1 becomes 3.
    // Orientation 3 with quadrant 2 gives 1.
    return ((m_nOrientation + nQuadrant) % 4 + 4) % 4;
}

void CQvDrawing::OrientedRoundedCorner(float cx, float cy, float r, int nQuadrant, BOOL bAsPie)
{
    // The centre is turned in place; when no orientation is set it stays put, and the quadrant
    // must then stay too.
    if (OrientPoint(cx, cy))
        nQuadrant = QuadrantAfterOrientation(nQuadrant);
    DrawRoundedCorner(cx, cy, r, nQuadrant, bAsPie);
}

void CQvDrawing::ResetBounds()
{
    // The limits are inside out so that the first point replaces all four through min and max,
    // with no special case in AddPointToBounds.
    m_rcBounds = RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    m_bBoundsEmpty = TRUE;
}

RECT CQvDrawing::GetBounds() const
{
    return m_bBoundsEmpty ? RECT{} : m_rcBounds;
}

void CQvDrawing::AddRectToBounds(int left, int top, int right, int bottom)
{
    m_rcScratch = RECT{left, top, right, bottom};
    UnionBounds(m_rcScratch);
}

void CQvDrawing::UnionBounds(const RECT& rect)
{
    // The first rectangle is taken as it is, since the inside-out limits are no real rectangle to
    // unite with.
    if (m_bBoundsEmpty) {
        m_rcBounds = rect;
        m_bBoundsEmpty = FALSE;
        return;
    }
    m_rcBounds = UnitedRect(m_rcBounds, rect);
}

void CQvDrawing::AddPointToBounds(int x, int y)
{
    m_rcBounds.left = std::min<LONG>(m_rcBounds.left, x);
    // Right and bottom are exclusive: a first point (5, 7) gives 5, 7, 6, 8. INT_MAX is kept as it
    // is because adding 1 would overflow.
    m_rcBounds.right = std::max<LONG>(m_rcBounds.right, x == INT_MAX ? x : x + 1);
    m_rcBounds.top = std::min<LONG>(m_rcBounds.top, y);
    m_rcBounds.bottom = std::max<LONG>(m_rcBounds.bottom, y == INT_MAX ? y : y + 1);
    m_bBoundsEmpty = FALSE;
}

RECT CQvDrawing::WorldRectToDevice(const CQvRect& rect) const
{
    return RECT{WorldToDeviceX(rect.p1.x), WorldToDeviceY(rect.p1.y), WorldToDeviceX(rect.p2.x),
                WorldToDeviceY(rect.p2.y)};
}

CQvRect CQvDrawing::DeviceRectToWorld(const RECT& rect) const
{
    return CQvRect(DeviceToWorldX(rect.left), DeviceToWorldY(rect.top), DeviceToWorldX(rect.right),
                   DeviceToWorldY(rect.bottom));
}

CQvDrawing::QuarterArcPoints CQvDrawing::QuarterArcGeometry(float cx, float cy, float r, int nQuadrant) const
{
    QuarterArcPoints g;
    g.box = CQvRect(cx - r, cy + r, cx + r, cy - r);
    // Quadrants count counter-clockwise from the upper right, y up, and each arc runs
    // counter-clockwise from start to end; direction 2 swaps the ends below.
    switch (nQuadrant) {
    case 0: g.start = {cx + r, cy}, g.end = {cx, cy + r}; break;
    case 1: g.start = {cx, cy + r}, g.end = {cx - r, cy}; break;
    case 2: g.start = {cx - r, cy}, g.end = {cx, cy - r}; break;
    case 3: g.start = {cx, cy - r}, g.end = {cx + r, cy}; break;
    default: g.start = g.box.p1, g.end = g.box.p2; break;
    }
    if (m_nArcDirection == 2)
        std::swap(g.start, g.end);
    return g;
}

void CQvDrawing::QuarterArc(float cx, float cy, float r, int nQuadrant, double angle)
{
    const double quarter = std::numbers::pi / 2;
    double a = nQuadrant * quarter;
    double step = 0.2 * quarter;
    // Clockwise starts at the quarter's far end and steps back: quadrant 0 visits 72, 54, 36, 18
    // and 0 degrees instead of 18 to 90.
    if (m_nArcDirection == 2) {
        a += quarter;
        step = -step;
    }
    // The starting point itself is not drawn, so the caller must already have moved there, with
    // the same angle applied.
    for (int i = 1; i <= 5; ++i) {
        const double t = a + i * step;
        CQvPoint p(float(cx + r * std::cos(t)), float(cy + r * std::sin(t)));
        if (angle != 0)
            p.Rotate(angle);
        LineTo(p.x, p.y);
    }
}

BOOL CQvDrawing::OrientPoint(float& x, float& y) const
{
    // Both old values are saved because x is overwritten before y is computed. The turn is
    // counter-clockwise about the origin: orientation 1 takes (3, 1) to (-1, 3).
    const float ox = x, oy = y;
    switch (m_nOrientation) {
    case 0: return TRUE;
    case 1: x = -oy, y = ox; return TRUE;
    case 2: x = -ox, y = -oy; return TRUE;
    case 3: x = oy, y = -ox; return TRUE;
    default: return FALSE;
    }
}

BOOL CQvDrawing::OrientPointObject(CQvPoint& point) const
{
    return OrientPoint(point.x, point.y);
}

BOOL CQvDrawing::OrientLine(CQvLine& line) const
{
    // Both ends are turned before the results are combined; a direct && could skip the second
    // point.
    const BOOL first = OrientPointObject(line.p1);
    const BOOL second = OrientPointObject(line.p2);
    return first && second;
}

BOOL CQvDrawing::OrientRect(float& left, float& top, float& right, float& bottom) const
{
    // The sides are reassigned, not just turned, so that left stays below right and top above
    // bottom: orientation 1 takes 1, 4, 3, 2 (left, top, right, bottom) to -4, 3, -2, 1.
    const float l = left, t = top, r = right, b = bottom;
    switch (m_nOrientation) {
    case 0: return TRUE;
    case 1: left = -t, top = r, right = -b, bottom = l; return TRUE;
    case 2: left = -r, top = -b, right = -l, bottom = -t; return TRUE;
    case 3: left = b, top = -l, right = t, bottom = -r; return TRUE;
    default: return FALSE;
    }
}

void CQvDrawing::OrientedBeginPicture(int w, int h, int mx, int my, float ox, float oy, float ww, float wh,
                                      DWORD dwFlags)
{
    // The offsets follow the turned window. With offsets 10 and 5 and a world of 100 by 40,
    // orientation 1 passes offsets 35 and 10 and a world of 40 by 100: y from -5 to 35 becomes x
    // from -35 to 5. Physical size and margins swap along with it.
    switch (m_nOrientation) {
    case 1: BeginPicture(h, w, my, mx, wh - oy, ox, wh, ww, dwFlags); break;
    case 2: BeginPicture(w, h, mx, my, ww - ox, wh - oy, ww, wh, dwFlags); break;
    case 3: BeginPicture(h, w, my, mx, oy, ww - ox, wh, ww, dwFlags); break;
    default: BeginPicture(w, h, mx, my, ox, oy, ww, wh, dwFlags); break;
    }
}

void CQvDrawing::OrientedMoveTo(float x, float y)
{
    OrientPoint(x, y);
    MoveTo(x, y);
}

void CQvDrawing::OrientedLineTo(float x, float y)
{
    OrientPoint(x, y);
    LineTo(x, y);
}

void CQvDrawing::OrientedMoveToRotated(const CQvPoint& point, double angle)
{
    // Works on a copy: the quarter turn is applied first, then the free angle, and the caller's
    // point is left alone.
    CQvPoint p = point;
    OrientPointObject(p);
    if (angle != 0)
        p.Rotate(angle);
    MoveTo(p.x, p.y);
}

void CQvDrawing::OrientedLineToRotated(const CQvPoint& point, double angle)
{
    CQvPoint p = point;
    OrientPointObject(p);
    if (angle != 0)
        p.Rotate(angle);
    LineTo(p.x, p.y);
}

void CQvDrawing::OrientedEllipse(float x1, float y1, float x2, float y2)
{
    OrientRect(x1, y1, x2, y2);
    Ellipse(x1, y1, x2, y2);
}

void CQvDrawing::OrientedDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat,
                                   DWORD dwFlags)
{
    OrientPoint(x1, y1);
    OrientPoint(x2, y2);
    // The value is passed on unturned, so the dimension's figure does not depend on the
    // orientation.
    DrawDimension(x1, y1, x2, y2, fValue, pszFormat, dwFlags);
}

void CQvDrawing::OrientedDimensionRotated(const CQvLine& line, float fValue, const char* pszFormat, DWORD dwFlags,
                                          double angle)
{
    CQvLine l = line;
    OrientLine(l);
    if (angle != 0)
        l.Rotate(angle);
    DrawDimension(l.p1.x, l.p1.y, l.p2.x, l.p2.y, fValue, pszFormat, dwFlags);
}

void CQvDrawing::OrientedLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags)
{
    OrientPoint(x1, y1);
    OrientPoint(x2, y2);
    DrawLabel(x1, y1, x2, y2, pszText, dwFlags);
}

void CQvDrawing::OrientedLabelRotated(const CQvLine& line, const char* pszText, DWORD dwFlags, double angle)
{
    CQvLine l = line;
    OrientLine(l);
    if (angle != 0)
        l.Rotate(angle);
    DrawLabel(l.p1.x, l.p1.y, l.p2.x, l.p2.y, pszText, dwFlags);
}

void CQvDrawing::OrientedQuarterArc(float cx, float cy, float r, int nQuadrant, double angle)
{
    // Centre and quadrant turn together, as for the rounded corner; the start must be reached
    // through an oriented move to match.
    if (OrientPoint(cx, cy))
        nQuadrant = QuadrantAfterOrientation(nQuadrant);
    QuarterArc(cx, cy, r, nQuadrant, angle);
}

void CQvDrawing::TextOutRelative(float x, float y, const char* pszText)
{
    CQvPoint origin;
    GetWorldOrigin(origin);
    // The window begins at minus the offset, so subtracting it makes the position relative: with
    // offset (10, 5), (2, 3) is drawn at (-8, -2).
    TextOut(x - origin.x, y - origin.y, pszText);
}
