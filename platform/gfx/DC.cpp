/*
 * Holds the drawing state of a device context and turns logical drawing calls into device calls.
 * Shapes and text are mapped by ToDevice or LPtoDP, which scale, add the viewport origin and
 * clamp; the device then gets device coordinates together with the state or a brush. The current
 * position is kept in logical units and mapped when it is used, so a change of mapping also moves
 * where the next line starts. Text is measured in device pixels, and results are mapped back with
 * DPtoLP. SaveDC and RestoreDC copy the whole state, including selections, mapping and current
 * position.
 */
#include "platform/gfx/DC.h"

#include "platform/gfx/ArcGeometry.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Answers 0 for a handle without data; SelectHandle then finds no data either and refuses it.
int SelectTypeOf(HGDIOBJ hObject)
{
    const QvGdiObjectDataPtr data = CGdiObject::GetData(hObject);
    return data ? data->nType : 0;
}

// The text as DrawText shows it: prefix characters resolved, tabs expanded.
std::string PrepareDrawText(std::string_view text, UINT nFormat)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '&' && !(nFormat & DT_NOPREFIX)) {
            // A doubled prefix gives one '&', and a single one is dropped: "&Cut && Paste" becomes
            // "Cut & Paste".
            if (i + 1 < text.size() && text[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        if (ch == '\t' && (nFormat & DT_EXPANDTABS)) {
            // Fills up to the next multiple of 8 characters in the output: after "ab" a tab adds 6
            // blanks, and exactly at a stop it adds 8.
            out.append(8 - out.size() % 8, ' ');
            continue;
        }
        out += ch;
    }
    return out;
}

} // namespace

int CDC::ClampCoordinate(long long v)
{
    return int(std::clamp<long long>(v, -kMaxCoordinate, kMaxCoordinate));
}

// Starts without a device. A derived class has to call SetDevice before anything that draws,
// measures or asks for device capabilities, since those calls use the pointer unchecked.
CDC::CDC() : CDC(nullptr) {}

CDC::CDC(std::unique_ptr<CDCDevice> pDevice) : m_pDevice(std::move(pDevice))
{
    // Selecting touches only the state, so this works while the device is still null.
    SelectHandle(CGdiObject::GetStockHandle(BLACK_PEN), OBJ_PEN);
    SelectHandle(CGdiObject::GetStockHandle(WHITE_BRUSH), OBJ_BRUSH);
    SelectHandle(CGdiObject::GetStockHandle(SYSTEM_FONT), OBJ_FONT);
}

CDC::~CDC() = default;

// Replaces the handle and its data together, so the state never pairs a new handle with old data.
// A handle without data or of another type answers 0 and leaves the selection as it was.
HGDIOBJ CDC::SelectHandle(HGDIOBJ hObject, int nType)
{
    QvGdiObjectDataPtr data = CGdiObject::GetData(hObject);
    if (!data || data->nType != nType)
        return 0;
    HGDIOBJ* pHandle = nType == OBJ_PEN ? &m_state.hPen : nType == OBJ_BRUSH ? &m_state.hBrush : &m_state.hFont;
    QvGdiObjectDataPtr* pData = nType == OBJ_PEN ? &m_state.pen : nType == OBJ_BRUSH ? &m_state.brush : &m_state.font;
    const HGDIOBJ hOld = *pHandle;
    *pHandle = hObject;
    *pData = std::move(data);
    return hOld;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return pPen ? CPen::FromHandle(SelectHandle(pPen->GetSafeHandle(), OBJ_PEN)) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return pBrush ? CBrush::FromHandle(SelectHandle(pBrush->GetSafeHandle(), OBJ_BRUSH)) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return pFont ? CFont::FromHandle(SelectHandle(pFont->GetSafeHandle(), OBJ_FONT)) : nullptr;
}

// Goes by handle, so the type stored with the object decides what is replaced, not the static type
// of the pointer.
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return pObject ? CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle())) : nullptr;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    return SelectHandle(hObject, SelectTypeOf(hObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectObject(CGdiObject::GetStockHandle(nIndex)));
}

// An unknown mode is ignored, and the answer is the current mode either way; a caller has to read
// the mode back to learn whether it was taken.
int CDC::SetMapMode(int nMapMode)
{
    const int old = m_state.nMapMode;
    if (nMapMode >= MM_TEXT && nMapMode <= MM_TWIPS)
        m_state.nMapMode = nMapMode;
    return old;
}

// The origin is stored as given; the limit is applied when points are mapped.
POINT CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_state.ptViewportOrg, POINT{x, y});
}

UINT CDC::SetTextAlign(UINT nFlags) { return std::exchange(m_state.nTextAlign, nFlags); }
COLORREF CDC::SetTextColor(COLORREF crColor) { return std::exchange(m_state.crText, crColor & 0xFFFFFF); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return std::exchange(m_state.crBk, crColor & 0xFFFFFF); }

int CDC::SetBkMode(int nBkMode)
{
    const int old = m_state.nBkMode;
    if (nBkMode == TRANSPARENT || nBkMode == OPAQUE)
        m_state.nBkMode = nBkMode;
    return old;
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    const int old = m_state.nPolyFillMode;
    if (nPolyFillMode == ALTERNATE || nPolyFillMode == WINDING)
        m_state.nPolyFillMode = nPolyFillMode;
    return old;
}

int CDC::SetROP2(int nDrawMode)
{
    const int old = m_state.nROP2;
    if (nDrawMode >= R2_BLACK && nDrawMode <= R2_WHITE)
        m_state.nROP2 = nDrawMode;
    return old;
}

int CDC::SetArcDirection(int nArcDirection)
{
    const int old = m_state.nArcDirection;
    if (nArcDirection == AD_COUNTERCLOCKWISE || nArcDirection == AD_CLOCKWISE)
        m_state.nArcDirection = nArcDirection;
    return old;
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    // Negative levels count back from the top: with three states saved, -1 means level 3 and -3
    // means level 1. Level 0 is refused below.
    const int level = nSavedDC < 0 ? int(m_saved.size()) + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > int(m_saved.size()))
        return FALSE;
    m_state = m_saved[std::size_t(level - 1)];
    // The restored level is removed along with those above it, so going back to level 1 empties
    // the stack and a level can be restored only once.
    m_saved.resize(std::size_t(level - 1));
    return TRUE;
}

// One inch is 25.4 mm, hence 254 units of 0.1 mm or 2540 of 0.01 mm; the English modes count
// hundredths and thousandths of an inch.
int CDC::UnitsPerInch() const
{
    switch (m_state.nMapMode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
    }
}

// Scales first and adds the origin afterwards, because the origin is in device units. With
// MM_LOENGLISH, 96 dots per inch and origin (10, 200), the point (50, 100) becomes (48 + 10, -96 +
// 200) = (58, 104). The sums are made in long long and clamped before they go back into the point.
void CDC::LPtoDP(POINT* pPoints, int nCount) const
{
    const int upi = UnitsPerInch();
    for (int i = 0; i < nCount; ++i) {
        POINT& p = pPoints[i];
        long long x = p.x, y = p.y;
        if (upi != 0) {
            x = MulDiv(p.x, GetDeviceCaps(LOGPIXELSX), upi);
            y = -static_cast<long long>(MulDiv(p.y, GetDeviceCaps(LOGPIXELSY), upi));
        }
        p.x = ClampCoordinate(x + m_state.ptViewportOrg.x);
        p.y = ClampCoordinate(y + m_state.ptViewportOrg.y);
    }
}

void CDC::LPtoDP(RECT* pRect) const
{
    // Relies on RECT being laid out as two points, left-top and right-bottom. The corners are not
    // put in order, so a metric mode can leave top greater than bottom; ToDevice does the
    // ordering.
    LPtoDP(reinterpret_cast<POINT*>(pRect), 2);
}

// Undoes LPtoDP in the reverse order: the origin comes off before the scaling and the turn of y.
// Scaling works in whole numbers, so a round trip in a metric mode may not give back the exact
// point.
void CDC::DPtoLP(POINT* pPoints, int nCount) const
{
    const int upi = UnitsPerInch();
    for (int i = 0; i < nCount; ++i) {
        POINT& p = pPoints[i];
        p.x = ClampCoordinate(static_cast<long long>(p.x) - m_state.ptViewportOrg.x);
        p.y = ClampCoordinate(static_cast<long long>(p.y) - m_state.ptViewportOrg.y);
        if (upi != 0) {
            p.x = MulDiv(p.x, upi, GetDeviceCaps(LOGPIXELSX));
            p.y = -MulDiv(p.y, upi, GetDeviceCaps(LOGPIXELSY));
        }
    }
}

void CDC::DPtoLP(RECT* pRect) const
{
    DPtoLP(reinterpret_cast<POINT*>(pRect), 2);
}

POINT CDC::ToDevice(int x, int y) const
{
    POINT p{x, y};
    LPtoDP(&p);
    return p;
}

RECT CDC::ToDevice(int x1, int y1, int x2, int y2) const
{
    RECT r{x1, y1, x2, y2};
    LPtoDP(&r);
    // Device rectangles are normalised; the metric modes turn y over.
    if (r.left > r.right)
        std::swap(r.left, r.right);
    // In MM_LOENGLISH at 96 dots per inch with origin 0, top 0 and bottom 100 map to 0 and -96,
    // and are swapped to -96 and 0.
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* pMetrics) const
{
    if (!pMetrics)
        return FALSE;
    m_pDevice->GetTextMetrics(m_state.Font(), *pMetrics);
    return TRUE;
}

SIZE CDC::GetTextExtent(const char* pszText, int nCount) const
{
    SIZE size;
    GetTextExtentPoint32(pszText, nCount, &size);
    return size;
}

BOOL CDC::GetTextExtentPoint32(const char* pszText, int nCount, SIZE* pSize) const
{
    if (!pSize)
        return FALSE;
    TEXTMETRIC tm;
    m_pDevice->GetTextMetrics(m_state.Font(), tm);
    // A null text or a negative count is measured as an empty text; the height is still that of
    // the font.
    const std::string_view text(pszText ? pszText : "", pszText ? std::size_t(std::max(nCount, 0)) : 0);
    pSize->cx = m_pDevice->GetTextWidth(m_state.Font(), text);
    pSize->cy = tm.tmHeight;
    return TRUE;
}

POINT CDC::MoveTo(int x, int y)
{
    return std::exchange(m_state.ptCurrent, POINT{x, y});
}

POINT CDC::GetCurrentPosition() const
{
    return m_state.ptCurrent;
}

BOOL CDC::LineTo(int x, int y)
{
    // Both ends are mapped here with the present mapping, while the position stored afterwards
    // stays logical.
    const POINT from = ToDevice(m_state.ptCurrent.x, m_state.ptCurrent.y);
    m_pDevice->Line(m_state, from, ToDevice(x, y));
    m_state.ptCurrent = POINT{x, y};
    return TRUE;
}

BOOL CDC::Polyline(const POINT* pPoints, int nCount)
{
    if (!pPoints || nCount < 2)
        return FALSE;
    // The mapping overwrites its points, so it works on a copy and leaves the caller's array
    // alone.
    std::vector<POINT> points(pPoints, pPoints + nCount);
    LPtoDP(points.data(), nCount);
    m_pDevice->Polyline(m_state, points.data(), nCount);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* pPoints, int nCount)
{
    // The address of the count serves as a list of one polygon, so the checks of PolyPolygon apply
    // here too.
    return PolyPolygon(pPoints, &nCount, 1);
}

BOOL CDC::PolyPolygon(const POINT* pPoints, const int* pCounts, int nPolygons)
{
    if (!pPoints || !pCounts || nPolygons < 1)
        return FALSE;
    long long total = 0;
    // All counts are checked before a point is read, so one polygon with fewer than two points
    // refuses the whole call and nothing is drawn.
    for (int i = 0; i < nPolygons; ++i) {
        if (pCounts[i] < 2)
            return FALSE;
        total += pCounts[i];
    }
    std::vector<POINT> points(pPoints, pPoints + total);
    LPtoDP(points.data(), int(total));
    m_pDevice->PolyPolygon(m_state, points.data(), pCounts, nPolygons);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    m_pDevice->Rectangle(m_state, ToDevice(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    // The corner size is mapped as a rectangle from the logical origin, and taking differences
    // removes the viewport origin again. In MM_TEXT with origin (100, 50), a corner of 10 by 20
    // maps to 100..110 and 50..70, which gives 10 by 20.
    const RECT corner = ToDevice(0, 0, x3, y3);
    m_pDevice->RoundRect(m_state, ToDevice(x1, y1, x2, y2),
                         POINT{corner.right - corner.left, corner.bottom - corner.top});
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    m_pDevice->Ellipse(m_state, ToDevice(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::ArcCall(CDCDevice::ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The device gets a copy of the state whose current position is in device units, like the
    // other points of the call; the context's own position must stay logical.
    QvDCState state = m_state;
    state.ptCurrent = ToDevice(m_state.ptCurrent.x, m_state.ptCurrent.y);
    const RECT rect = ToDevice(x1, y1, x2, y2);
    const POINT start = ToDevice(x3, y3), end = ToDevice(x4, y4);
    m_pDevice->Arc(state, kind, rect, start, end);
    if (kind == CDCDevice::ArcKind::arcTo) {
        // The end is worked out from the same device rectangle, points and direction that the
        // device was given, then mapped back. The radial point itself would not do, since it need
        // not lie on the ellipse.
        POINT last = QvArcGeometry::From(rect, start, end, m_state.nArcDirection).EndPoint();
        DPtoLP(&last);
        m_state.ptCurrent = last;
    }
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcCall(CDCDevice::ArcKind::arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcCall(CDCDevice::ArcKind::chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcCall(CDCDevice::ArcKind::pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcCall(CDCDevice::ArcKind::arcTo, x1, y1, x2, y2, x3, y3, x4, y4);
}

int CDC::GetClipBox(RECT* pRect) const
{
    RECT r{};
    // A device that reports no clip box counts as fully drawable.
    if (!m_pDevice->GetClipBox(r))
        r = RECT{0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES)};
    *pRect = r;
    DPtoLP(pRect);
    // Emptiness is judged on the device rectangle, because in the metric modes the logical one has
    // its bottom below its top in value even when it is not empty.
    return r.right > r.left && r.bottom > r.top ? SIMPLEREGION : NULLREGION;
}

void CDC::DrawFocusRect(const RECT* pRect)
{
    // The pen, brush and drawing mode set below are undone by RestoreDC, which runs before the
    // local pen is destroyed, so the context does not keep it selected.
    const int nSaved = SaveDC();
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    SelectObject(&pen);
    // Without this the selected brush would invert the inside as well as the frame.
    SelectStockObject(NULL_BRUSH);
    SetROP2(R2_NOT);
    Rectangle(pRect);
    RestoreDC(nSaved);
}

void CDC::FillRect(const RECT* pRect, CBrush* pBrush)
{
    LOGBRUSH brush;
    // The brush goes straight to the device, so the selected one is neither used nor changed. A
    // null argument or a brush without a description draws nothing.
    if (pRect && pBrush && pBrush->GetLogBrush(&brush))
        m_pDevice->FillRect(ToDevice(pRect->left, pRect->top, pRect->right, pRect->bottom), brush);
}

void CDC::FillSolidRect(const RECT* pRect, COLORREF crColor)
{
    if (pRect)
        m_pDevice->FillRect(ToDevice(pRect->left, pRect->top, pRect->right, pRect->bottom),
                            LOGBRUSH{BS_SOLID, crColor & 0xFFFFFF, 0});
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // The far corner is added in long long, since x + cx could overflow an int.
    const RECT rect{x, y, ClampCoordinate(static_cast<long long>(x) + cx), ClampCoordinate(static_cast<long long>(y) + cy)};
    FillSolidRect(&rect, crColor);
}

BOOL CDC::TextOut(int x, int y, const char* pszText, int nCount)
{
    if (!pszText || nCount < 0)
        return FALSE;
    const std::string_view text(pszText, std::size_t(nCount));
    const bool bUpdate = (m_state.nTextAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y arguments are ignored and the text starts at the current
    // position.
    const POINT ref = bUpdate ? ToDevice(m_state.ptCurrent.x, m_state.ptCurrent.y) : ToDevice(x, y);
    m_pDevice->TextOut(m_state, ref, text, nullptr);
    if (bUpdate) {
        const int width = m_pDevice->GetTextWidth(m_state.Font(), text);
        const UINT horz = m_state.nTextAlign & TA_HORZMASK;
        // The width is in device pixels, so it is added to the mapped point before going back to
        // logical units. From 100 with width 30, left-aligned text moves on to 130 and
        // right-aligned text back to 70; centred text stays. Only x is stored, so y picks up no
        // rounding.
        POINT end{ClampCoordinate(static_cast<long long>(ref.x) + (horz == TA_LEFT ? width : horz == TA_RIGHT ? -width : 0)),
                  ref.y};
        DPtoLP(&end);
        m_state.ptCurrent.x = end.x;
    }
    return TRUE;
}

// Prepares the text, splits it into lines, then either measures them for DT_CALCRECT or places and
// draws them. All layout is in device pixels, and so is the height returned, whatever the map
// mode.
int CDC::DrawText(const char* pszText, int nCount, RECT* pRect, UINT nFormat)
{
    if (!pszText || !pRect)
        return 0;
    const std::string_view raw(pszText, nCount < 0 ? std::char_traits<char>::length(pszText) : std::size_t(nCount));
    const std::string text = PrepareDrawText(raw, nFormat);
    const LOGFONT& font = m_state.Font();
    TEXTMETRIC tm;
    m_pDevice->GetTextMetrics(font, tm);
    const RECT box = ToDevice(pRect->left, pRect->top, pRect->right, pRect->bottom);
    const int boxWidth = box.right - box.left;

    // The lines: at line breaks (unless single line), and at blanks where a
    // line is wider than the rectangle (word break).
    std::vector<std::string> lines;
    // Fills lines greedily: if five characters fit, "aa bb cc" gives "aa bb" and "cc". A word
    // wider than the rectangle is not split; it gets a line to itself and runs over.
    auto addLine = [&](std::string line) {
        if (!(nFormat & DT_WORDBREAK)) {
            lines.push_back(std::move(line));
            return;
        }
        std::string current;
        std::size_t pos = 0;
        // The test includes the end of the line, so an empty line passes once and still yields one
        // empty entry, which keeps its height.
        while (pos <= line.size()) {
            std::size_t blank = line.find(' ', pos);
            if (blank == std::string::npos)
                blank = line.size();
            const std::string word = line.substr(pos, blank - pos);
            const std::string candidate = current.empty() ? word : current + ' ' + word;
            if (!current.empty() && m_pDevice->GetTextWidth(font, candidate) > boxWidth) {
                lines.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            pos = blank + 1;
        }
        lines.push_back(current);
    };
    if (nFormat & DT_SINGLELINE) {
        std::string single;
        // Line breaks are removed, not turned into blanks: "a\r\nb" becomes "ab". Word break has
        // no effect here, since addLine is not called.
        std::remove_copy_if(text.begin(), text.end(), std::back_inserter(single),
                            [](char ch) { return ch == '\r' || ch == '\n'; });
        lines.push_back(single);
    } else {
        std::size_t pos = 0;
        // An empty text counts as one line, and "a\n" as two, the second empty.
        while (pos <= text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            addLine(std::move(line));
            pos = end + 1;
        }
    }

    const int lineHeight = tm.tmHeight;
    const int height = ClampCoordinate(static_cast<long long>(lineHeight) * static_cast<long long>(lines.size()));
    // Nothing is drawn and alignment plays no part; the left and top of the caller's rectangle
    // stay as they are.
    if (nFormat & DT_CALCRECT) {
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, m_pDevice->GetTextWidth(font, line));
        RECT result{box.left, box.top, ClampCoordinate(static_cast<long long>(box.left) + widest),
                    ClampCoordinate(static_cast<long long>(box.top) + height)};
        DPtoLP(&result);
        pRect->right = result.right;
        pRect->bottom = result.bottom;
        return height;
    }

    long long y = box.top;
    // Vertical placement applies to a single line only, and centring wins over bottom. In a box
    // from 10 to 50 a line of 16 starts at 10 + (40 - 16) / 2 = 22, or at 34 for the bottom.
    if (nFormat & DT_SINGLELINE) {
        if (nFormat & DT_VCENTER)
            y = box.top + (static_cast<long long>(box.bottom) - box.top - lineHeight) / 2;
        else if (nFormat & DT_BOTTOM)
            y = static_cast<long long>(box.bottom) - lineHeight;
    }
    QvDCState state = m_state;
    // The positions below are top left corners, so the caller's alignment is replaced in a copy;
    // the context keeps its own alignment and current position.
    state.nTextAlign = TA_LEFT | TA_TOP;
    for (const std::string& line : lines) {
        const long long width = m_pDevice->GetTextWidth(font, line);
        long long x = box.left;
        // A line wider than the box starts left of it: width 120 in a box from 0 to 100 gives x =
        // -10. Unless DT_NOCLIP is set, the box goes along to the device as the clip.
        if (nFormat & DT_CENTER)
            x = box.left + (boxWidth - width) / 2;
        else if (nFormat & DT_RIGHT)
            x = box.right - width;
        if (!line.empty())
            m_pDevice->TextOut(state, POINT{ClampCoordinate(x), ClampCoordinate(y)}, line,
                               (nFormat & DT_NOCLIP) ? nullptr : &box);
        y += lineHeight;
    }
    return height;
}

// The path is held by the device, and these calls answer TRUE without a result from it. Filling
// and stroking pass the state of that moment, so the pen and brush selected then are the ones
// handed over, not those selected when the path was begun.
BOOL CDC::BeginPath() { m_pDevice->BeginPath(); return TRUE; }
BOOL CDC::EndPath() { m_pDevice->EndPath(); return TRUE; }
BOOL CDC::AbortPath() { m_pDevice->AbortPath(); return TRUE; }
BOOL CDC::FlattenPath() { m_pDevice->FlattenPath(); return TRUE; }
BOOL CDC::FillPath() { m_pDevice->FillPath(m_state); return TRUE; }
BOOL CDC::StrokePath() { m_pDevice->StrokePath(m_state); return TRUE; }
BOOL CDC::StrokeAndFillPath() { m_pDevice->StrokeAndFillPath(m_state); return TRUE; }
