/*
 * Draws on an attached device context by turning world coordinates into device coordinates,
 * growing the drawing's bounds and calling the matching CDC function. AttachDC has to come first,
 * since state changes and selections are dropped without a context. Pens, fonts and brushes pass
 * through SelectOwned and PopOwned, which share the set m_ownedObjects, while plain device values
 * have their own stacks and PopValue. The dimension, arrow, label and axis symbols build on
 * DeviceSegment, which cuts a line to a physical length, and AnnotationText, which writes with a
 * temporary font. Shape methods hand their rectangle on in m_rcScratch, so it holds just the
 * latest one.
 */
#include "drawing/DCDrawing.h"

#include "platform/gfx/DC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

IMPLEMENT_DYNAMIC(CDCDrawing, CQvDrawing)

namespace {

// Rounded and held within the device's coordinates.
int RoundHalf(double v)
{
    // NaN compares false with both limits, so the clamp would let it through to a conversion to
    // int that is undefined.
    if (std::isnan(v))
        return 0;
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    const double r = std::floor(v + 0.5);
    // The clamp works on the double, because a value outside the range of int must not reach the
    // conversion.
    return int(std::clamp<double>(r, -CDC::kMaxCoordinate, CDC::kMaxCoordinate));
}

// A plain pop of a value stack: no effect when nothing was pushed.
template <class T, class Apply>
void PopValue(std::vector<T>& stack, Apply apply)
{
    if (stack.empty())
        return;
    // The value leaves the stack even if apply then finds no device context, so the depth follows
    // the pops and not the device.
    const T value = stack.back();
    stack.pop_back();
    apply(value);
}

} // namespace

CDCDrawing::CDCDrawing() = default;

CDCDrawing::~CDCDrawing()
{
    DetachDC();
}

// A null pDC means detach. With bOwns set, DetachDC later deletes the context, so the caller must
// not delete it as well.
void CDCDrawing::AttachDC(CDC* pDC, BOOL bOwns)
{
    if (!pDC) {
        DetachDC();
        return;
    }
    // Another context may only replace the old one after that got its objects back. Attaching the
    // same context again keeps stacks and selections and just refreshes the ownership flag and the
    // capabilities.
    if (m_pDC && m_pDC != pDC)
        DetachDC();
    m_pDC = pDC;
    m_bOwnsDC = bOwns;
    // Size in millimetres and resolution in pixels are cached here; MmToPixelsX, MmToPixelsY and
    // DeviceSegment derive their physical sizes from them.
    m_nHorzSize = pDC->GetDeviceCaps(HORZSIZE);
    m_nHorzRes = pDC->GetDeviceCaps(HORZRES);
    m_nVertSize = pDC->GetDeviceCaps(VERTSIZE);
    m_nVertRes = pDC->GetDeviceCaps(VERTRES);
    // This runs after m_pDC is set, because CreateAnnotationFont reads the device's resolution. A
    // font that already exists is still selected, so it is not made twice.
    if (!m_pAnnotationFont) {
        m_pAnnotationFont = CreateAnnotationFont(0);
        if (m_pAnnotationFont) {
            CFont* pOld = m_pDC->SelectObject(m_pAnnotationFont.get());
            // Kept as a handle so that DetachDC can select the device's earlier font again.
            m_hReplacedFont = pOld ? pOld->GetSafeHandle() : 0;
        }
    }
}

// The order matters: first whatever this drawing made is deselected, then the handles are deleted,
// and last the context itself if it is owned. A GDI object must not be deleted while a context
// still has it selected.
void CDCDrawing::DetachDC()
{
    if (m_pDC) {
        // Pushed selections are unwound, so that what this drawing made is
        // deselected and freed; the device gets its own objects back.
        while (!m_penStack.IsEmpty())
            PopPen();
        while (!m_brushStack.IsEmpty())
            PopBrush();
        while (!m_fontStack.IsEmpty())
            PopFont();
        // The stacks cover pushed selections only. A pen or brush selected without bPush has no
        // saved predecessor, so a stock object takes its place.
        const QvDCState& state = m_pDC->GetState();
        if (m_ownedObjects.count(state.hPen))
            m_pDC->SelectStockObject(BLACK_PEN);
        if (m_ownedObjects.count(state.hBrush))
            m_pDC->SelectStockObject(WHITE_BRUSH);
        if (m_hReplacedFont)
            m_pDC->SelectObject(m_hReplacedFont);
        // The state is read again, since the line above may have changed the font. An owned font
        // is still selected here if there was no replaced font to go back to.
        if (m_ownedObjects.count(m_pDC->GetState().hFont))
            m_pDC->SelectStockObject(SYSTEM_FONT);
    }
    m_hReplacedFont = 0;
    m_pAnnotationFont.reset();
    // What is left are objects that no pop or replacement has deleted, such as a pen selected
    // without bPush.
    for (HGDIOBJ h : m_ownedObjects)
        CGdiObject::DeleteHandle(h);
    m_ownedObjects.clear();
    m_hCurrentPen = m_hCurrentFont = m_hCurrentBrush = 0;
    if (m_bOwnsDC)
        delete m_pDC;
    m_pDC = nullptr;
    m_bOwnsDC = FALSE;
}

// The setters down to SetPolyFillMode share this pattern: CDC returns the value it replaces, and
// bPush saves that one, not the new one, for the matching pop. Without bPush the old value is not
// kept.
void CDCDrawing::SetMapMode(int nMapMode, BOOL bPush)
{
    if (!m_pDC)
        return;
    const int old = m_pDC->SetMapMode(nMapMode);
    if (bPush)
        m_mapModes.push_back(UINT(old));
}

void CDCDrawing::PopMapMode()
{
    // The mode was stored as UINT and goes back through int, which returns the original value.
    PopValue(m_mapModes, [this](UINT v) { if (m_pDC) m_pDC->SetMapMode(int(v)); });
}

void CDCDrawing::SetViewportOrg(int x, int y, BOOL bPush)
{
    if (!m_pDC)
        return;
    const POINT old = m_pDC->SetViewportOrg(x, y);
    if (bPush)
        m_viewportOrigins.push_back(old);
}

void CDCDrawing::PopViewportOrg()
{
    PopValue(m_viewportOrigins, [this](POINT p) { if (m_pDC) m_pDC->SetViewportOrg(p); });
}

void CDCDrawing::SetTextAlign(UINT nFlags, BOOL bPush)
{
    if (!m_pDC)
        return;
    const UINT old = m_pDC->SetTextAlign(nFlags);
    if (bPush)
        m_textAligns.push_back(old);
}

void CDCDrawing::PopTextAlign()
{
    PopValue(m_textAligns, [this](UINT v) { if (m_pDC) m_pDC->SetTextAlign(v); });
}

// With black set, SetTextColor(red, TRUE) stores black, and PopTextColor brings black back. Each
// kind of value has its own stack, so pops of different kinds need not be nested.
void CDCDrawing::SetTextColor(COLORREF crColor, BOOL bPush)
{
    if (!m_pDC)
        return;
    const COLORREF old = m_pDC->SetTextColor(crColor);
    if (bPush)
        m_textColours.push_back(old);
}

void CDCDrawing::PopTextColor()
{
    PopValue(m_textColours, [this](COLORREF v) { if (m_pDC) m_pDC->SetTextColor(v); });
}

void CDCDrawing::SetBkColor(COLORREF crColor, BOOL bPush)
{
    if (!m_pDC)
        return;
    const COLORREF old = m_pDC->SetBkColor(crColor);
    if (bPush)
        m_bkColours.push_back(old);
}

void CDCDrawing::PopBkColor()
{
    PopValue(m_bkColours, [this](COLORREF v) { if (m_pDC) m_pDC->SetBkColor(v); });
}

void CDCDrawing::SetBkMode(int nBkMode, BOOL bPush)
{
    if (!m_pDC)
        return;
    const int old = m_pDC->SetBkMode(nBkMode);
    if (bPush)
        m_bkModes.push_back(UINT(old));
}

void CDCDrawing::PopBkMode()
{
    PopValue(m_bkModes, [this](UINT v) { if (m_pDC) m_pDC->SetBkMode(int(v)); });
}

void CDCDrawing::SetPolyFillMode(int nMode, BOOL bPush)
{
    if (!m_pDC)
        return;
    const int old = m_pDC->SetPolyFillMode(nMode);
    if (bPush)
        m_fillModes.push_back(UINT(old));
}

void CDCDrawing::PopPolyFillMode()
{
    PopValue(m_fillModes, [this](UINT v) { if (m_pDC) m_pDC->SetPolyFillMode(int(v)); });
}

// Selects the object and takes its handle over from the wrapper. With bPush the previous handle is
// saved for PopOwned; without it the object selected before through this drawing is deleted.
void CDCDrawing::SelectOwned(CGdiObject& object, HGDIOBJ& hCurrent, CQvHandleStack& stack, BOOL bPush)
{
    if (!m_pDC || object.GetSafeHandle() == 0)
        return;
    const HGDIOBJ hOld = m_pDC->SelectObject(object.GetSafeHandle());
    if (hOld == 0)
        return; // not selected: the object goes with its wrapper
    // Both branches run after the new object is selected, so the old one is free to be deleted. If
    // hCurrent is 0, the device's own object was selected, and DeleteOwned leaves it alone.
    if (bPush)
        stack.Push(hOld);
    else
        DeleteOwned(hCurrent);
    // Detach keeps the caller's local wrapper from deleting the handle when it goes out of scope;
    // from here on m_ownedObjects answers for it.
    hCurrent = object.Detach();
    m_ownedObjects.insert(hCurrent);
}

// Selects the saved handle first and only then deletes the one it replaces. Pushing A and then B
// over the device's pen D stacks D, A; the first pop selects A and deletes B, the second selects D
// and deletes A.
void CDCDrawing::PopOwned(HGDIOBJ& hCurrent, CQvHandleStack& stack)
{
    if (!m_pDC || stack.IsEmpty())
        return;
    const HGDIOBJ h = stack.Pop();
    m_pDC->SelectObject(h);
    DeleteOwned(hCurrent);
    // The last saved handle can be the device's own object, so it is not recorded as current.
    hCurrent = stack.IsEmpty() ? 0 : h;
}

// Erasing from the set decides: a handle that this drawing did not create is not in it and stays
// alive.
void CDCDrawing::DeleteOwned(HGDIOBJ hObject)
{
    if (hObject != 0 && m_ownedObjects.erase(hObject))
        CGdiObject::DeleteHandle(hObject);
}

// A null description or a failed creation changes neither the selection nor the stack.
void CDCDrawing::SelectPenIndirect(const LOGPEN* pLogPen, BOOL bPush)
{
    CPen pen;
    if (pLogPen && pen.CreatePenIndirect(pLogPen))
        SelectOwned(pen, m_hCurrentPen, m_penStack, bPush);
}

void CDCDrawing::SelectPen(int nStyle, int nWidth, COLORREF crColor, BOOL bPush)
{
    LOGPEN pen;
    pen.lopnStyle = UINT(nStyle);
    // GDI takes a pen's width from the x member and ignores y.
    pen.lopnWidth = POINT{nWidth, 0};
    pen.lopnColor = crColor;
    SelectPenIndirect(&pen, bPush);
}

void CDCDrawing::PopPen()
{
    PopOwned(m_hCurrentPen, m_penStack);
}

void CDCDrawing::SelectFontIndirect(const LOGFONT* pLogFont, BOOL bPush)
{
    CFont font;
    if (pLogFont && font.CreateFontIndirect(pLogFont))
        SelectOwned(font, m_hCurrentFont, m_fontStack, bPush);
}

void CDCDrawing::SelectFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                            BYTE bUnderline, BYTE bStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                            BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName,
                            BOOL bPush)
{
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = bStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // A null or empty face name falls back to Arial.
    std::strncpy(lf.lfFaceName, pszFaceName && *pszFaceName ? pszFaceName : "Arial", LF_FACESIZE - 1);
    SelectFontIndirect(&lf, bPush);
}

void CDCDrawing::PopFont()
{
    PopOwned(m_hCurrentFont, m_fontStack);
}

void CDCDrawing::SelectSolidBrush(COLORREF crColor, BOOL bPush)
{
    SelectHatchBrush(-1, crColor, bPush);
}

// A hatch of -1 stands for a solid brush, which is how SelectSolidBrush shares this path. If the
// brush cannot be made, the old one stays selected.
void CDCDrawing::SelectHatchBrush(int nHatch, COLORREF crColor, BOOL bPush)
{
    CBrush brush;
    const BOOL made = nHatch == -1 ? brush.CreateSolidBrush(crColor) : brush.CreateHatchBrush(nHatch, crColor);
    if (made)
        SelectOwned(brush, m_hCurrentBrush, m_brushStack, bPush);
}

void CDCDrawing::PopBrush()
{
    PopOwned(m_hCurrentBrush, m_brushStack);
}

// Writes with the font, colours and alignment that the device has now, unlike AnnotationText, and
// adds nothing to the bounds.
void CDCDrawing::TextOut(float x, float y, const char* pszText)
{
    if (m_pDC && pszText)
        m_pDC->TextOut(WorldToDeviceX(x), WorldToDeviceY(y), CString(pszText));
}

void CDCDrawing::DrawText(const char* pszText, float x1, float y1, float x2, float y2, UINT nFormat)
{
    if (!m_pDC || !pszText)
        return;
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    // DrawText gets a copy, because a format such as DT_CALCRECT makes it write to the rectangle.
    RECT rect = m_rcScratch;
    m_pDC->DrawText(CString(pszText), &rect, nFormat);
}

// The bounds grow even without a context, so a drawing can be measured without being drawn. The
// same holds for DeviceLineTo and the shape methods.
void CDCDrawing::DeviceMoveTo(int x, int y)
{
    AddPointToBounds(x, y);
    if (m_pDC)
        m_pDC->MoveTo(x, y);
}

void CDCDrawing::DeviceLineTo(int x, int y)
{
    AddPointToBounds(x, y);
    if (m_pDC)
        m_pDC->LineTo(x, y);
}

void CDCDrawing::MoveTo(float x, float y)
{
    DeviceMoveTo(WorldToDeviceX(x), WorldToDeviceY(y));
}

void CDCDrawing::LineTo(float x, float y)
{
    DeviceLineTo(WorldToDeviceX(x), WorldToDeviceY(y));
}

void CDCDrawing::Rectangle(float x1, float y1, float x2, float y2)
{
    // GDI leaves out the right and bottom edges of a rectangle. Device corners 10 and 20 become 10
    // and 21, so that pixel 20 is still drawn.
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->Rectangle(&m_rcScratch);
}

void CDCDrawing::RoundRect(float x1, float y1, float x2, float y2, float fCornerWidth, float fCornerHeight)
{
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->RoundRect(m_rcScratch.left, m_rcScratch.top, m_rcScratch.right, m_rcScratch.bottom,
                         WorldToDeviceX(fCornerWidth), WorldToDeviceY(fCornerHeight));
}

void CDCDrawing::Ellipse(float x1, float y1, float x2, float y2)
{
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->Ellipse(&m_rcScratch);
}

// nSize times 10 would be lost precision, so the divisor is scaled instead: on a device 320 mm and
// 1280 pixels wide, 20 (2 mm) gives 20 * 1280 / 3200 = 8 pixels. Before a context is attached the
// size is 0, and so is the result.
int CDCDrawing::MmToPixelsX(int nSize) const
{
    return m_nHorzSize > 0 ? CDC::ClampCoordinate(MulDiv(nSize, m_nHorzRes, m_nHorzSize * 10)) : 0;
}

int CDCDrawing::MmToPixelsY(int nSize) const
{
    return m_nVertSize > 0 ? CDC::ClampCoordinate(MulDiv(nSize, m_nVertRes, m_nVertSize * 10)) : 0;
}

// The centre follows the world mapping but the size does not, so the circle keeps its physical
// size at every zoom.
void CDCDrawing::Circle(float cx, float cy, int nWidth, int nHeight)
{
    const int x = WorldToDeviceX(cx), y = WorldToDeviceY(cy);
    const int w = MmToPixelsX(nWidth), h = MmToPixelsY(nHeight);
    // Halving as integers keeps the centre pixel in the middle: w = 8 at x = 100 gives 96 to 105
    // and draws 96 to 104.
    AddRectToBounds(x - w / 2, y - h / 2, x + w / 2 + 1, y + h / 2 + 1);
    if (m_pDC)
        m_pDC->Ellipse(&m_rcScratch);
}

// The points s and e need not lie on the ellipse; GDI takes the rays from its centre through them
// as the ends of the arc. Chord and Pie read them in the same way.
void CDCDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->Arc(m_rcScratch.left, m_rcScratch.top, m_rcScratch.right, m_rcScratch.bottom, WorldToDeviceX(xs),
                   WorldToDeviceY(ys), WorldToDeviceX(xe), WorldToDeviceY(ye));
}

void CDCDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->Chord(m_rcScratch.left, m_rcScratch.top, m_rcScratch.right, m_rcScratch.bottom, WorldToDeviceX(xs),
                     WorldToDeviceY(ys), WorldToDeviceX(xe), WorldToDeviceY(ye));
}

void CDCDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->Pie(m_rcScratch.left, m_rcScratch.top, m_rcScratch.right, m_rcScratch.bottom, WorldToDeviceX(xs),
                   WorldToDeviceY(ys), WorldToDeviceX(xe), WorldToDeviceY(ye));
}

// Null points or a count of zero or less give an empty result and leave bounds and scratch
// rectangle untouched, which the callers take as nothing to draw.
std::vector<POINT> CDCDrawing::PointsToDevice(const CQvPoint* pPoints, int nCount)
{
    std::vector<POINT> points;
    if (!pPoints || nCount <= 0)
        return points;
    points.reserve(std::size_t(nCount));
    // The box starts inside out, so the first point sets all four sides.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int i = 0; i < nCount; ++i) {
        const POINT p{WorldToDeviceX(pPoints[i].x), WorldToDeviceY(pPoints[i].y)};
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
        points.push_back(p);
    }
    AddRectToBounds(box.left, box.top, box.right + 1, box.bottom + 1);
    return points;
}

void CDCDrawing::Polyline(const CQvPoint* pPoints, int nCount)
{
    const std::vector<POINT> points = PointsToDevice(pPoints, nCount);
    if (m_pDC && !points.empty())
        m_pDC->Polyline(points.data(), int(points.size()));
}

void CDCDrawing::Polygon(const CQvPoint* pPoints, int nCount)
{
    const std::vector<POINT> points = PointsToDevice(pPoints, nCount);
    if (m_pDC && !points.empty())
        m_pDC->Polygon(points.data(), int(points.size()));
}

// pPoints holds the corners of the polygons one after another, and pCounts tells how many belong
// to each.
void CDCDrawing::PolyPolygon(const CQvPoint* pPoints, const int* pCounts, int nPolygons)
{
    if (!pCounts || nPolygons <= 0)
        return;
    // The sum is kept in 64 bits, because counts that fit an int one by one can exceed it
    // together; such a total is refused.
    long long total = 0;
    for (int i = 0; i < nPolygons; ++i)
        total += std::max(pCounts[i], 0);
    if (total > INT_MAX)
        return;
    const std::vector<POINT> points = PointsToDevice(pPoints, int(total));
    if (m_pDC && !points.empty())
        m_pDC->PolyPolygon(points.data(), pCounts, nPolygons);
}

void CDCDrawing::DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF crColor, int)
{
    if (!m_pDC)
        return;
    CPen pen(PS_SOLID, 1, crColor);
    CPen* pOld = m_pDC->SelectObject(&pen);
    MoveTo(x1, y1);
    LineTo(x2, y2);
    // The pen is local, so it has to be deselected before it is destroyed at the end of the
    // method.
    if (pOld)
        m_pDC->SelectObject(pOld);
}

// From here until EndPath the device collects the lines instead of drawing them; DrawArrow uses
// this to fill or outline a closed head.
void CDCDrawing::BeginPath() { if (m_pDC) m_pDC->BeginPath(); }
void CDCDrawing::EndPath() { if (m_pDC) m_pDC->EndPath(); }
void CDCDrawing::FlattenPath() { if (m_pDC) m_pDC->FlattenPath(); }
void CDCDrawing::FillPath() { if (m_pDC) m_pDC->FillPath(); }
void CDCDrawing::StrokePath() { if (m_pDC) m_pDC->StrokePath(); }
void CDCDrawing::StrokeAndFillPath() { if (m_pDC) m_pDC->StrokeAndFillPath(); }

// The direction is remembered even when no context is attached.
void CDCDrawing::SetArcDirection(int nDirection)
{
    m_nArcDirection = nDirection;
    if (m_pDC)
        m_pDC->SetArcDirection(nDirection);
}

// Unlike Arc, this starts with a line from the current position to the arc and leaves the position
// at its end.
void CDCDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    AddRectToBounds(WorldToDeviceX(x1), WorldToDeviceY(y1), WorldToDeviceX(x2) + 1, WorldToDeviceY(y2) + 1);
    if (m_pDC)
        m_pDC->ArcTo(m_rcScratch.left, m_rcScratch.top, m_rcScratch.right, m_rcScratch.bottom, WorldToDeviceX(xs),
                     WorldToDeviceY(ys), WorldToDeviceX(xe), WorldToDeviceY(ye));
}

// The window colour on a screen; white for a printer or when no context is attached.
COLORREF CDCDrawing::FilletColour() const
{
    return m_pDC && !m_pDC->IsPrinting() ? GetSysColor(COLOR_WINDOW) : 0xFFFFFF;
}

std::unique_ptr<CFont> CDCDrawing::CreateAnnotationFont(int nEscapement) const
{
    if (!m_pDC)
        return nullptr;
    LOGFONT lf;
    // A point is 1/72 inch: at 96 dots per inch, 8 * 96 / 72 rounds to 11. The negative sign asks
    // for the height of the characters instead of that of the cell.
    lf.lfHeight = -MulDiv(8, m_pDC->GetDeviceCaps(LOGPIXELSY), 72);
    lf.lfEscapement = nEscapement;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    std::strcpy(lf.lfFaceName, "Arial");
    auto pFont = std::make_unique<CFont>();
    if (!pFont->CreateFontIndirect(&lf))
        return nullptr;
    return pFont;
}

// Horizontal and vertical lines give 0 and 900 whichever way they run, so their texts are not
// turned upside down. Other lines keep their direction.
int CDCDrawing::LineAngle(const CQvLine& line)
{
    if (line.p1.y == line.p2.y)
        return 0;
    if (line.p1.x == line.p2.x)
        return 900;
    const double a = std::atan2(double(line.p2.y) - line.p1.y, double(line.p2.x) - line.p1.x) * 180.0 /
                     std::numbers::pi;
    // atan2 gives negative angles for lines that run towards smaller y: from (0,0) to (1,-1) it is
    // -45, which becomes -450 + 3600 = 3150.
    return RoundHalf(a * 10) + (a < 0 ? 3600 : 0);
}

// Works in device pixels but measures in tenths of a millimetre, since the pixels of a device need
// not be square. A line shorter than nSize is lengthened, because the part to cut off becomes
// negative.
RECT CDCDrawing::DeviceSegment(const CQvLine& line, int nSize, int nMode) const
{
    const double x1 = WorldToDeviceX(line.p1.x), y1 = WorldToDeviceY(line.p1.y);
    const double x2 = WorldToDeviceX(line.p2.x), y2 = WorldToDeviceY(line.p2.y);
    const double length = std::hypot(x2 - x1, y2 - y1);
    double lengthMm = 0;
    if (m_nHorzRes > 0 && m_nVertRes > 0)
        lengthMm = std::hypot(m_nHorzSize * (x2 - x1) * 10 / m_nHorzRes, m_nVertSize * (y2 - y1) * 10 / m_nVertRes);
    // The surplus in pixels. On a device 320 mm and 1280 pixels wide, a level line of 100 pixels
    // is 250 tenths long; for nSize 50 the surplus is 200 * 100 / 250 = 80, which leaves 20
    // pixels, or 5 mm. Mode 2 takes 40 off each end.
    double d = lengthMm != 0 ? (lengthMm - nSize) * length / lengthMm : 0;
    if (nMode == 2)
        d /= 2;
    // A line of no length has no direction; zeros keep both ends on its point and avoid a division
    // by zero.
    const double ux = length != 0 ? (x2 - x1) / length : 0, uy = length != 0 ? (y2 - y1) / length : 0;
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (nMode == 1 || nMode == 2)
        ax += d * ux, ay += d * uy;
    if (nMode == 0 || nMode == 2)
        bx -= d * ux, by -= d * uy;
    return RECT{RoundHalf(ax), RoundHalf(ay), RoundHalf(bx), RoundHalf(by)};
}

CString CDCDrawing::FormatValue(float fValue, const char* pszFormat)
{
    // A text without a conversion (a sketch's symbol) shows as it is.
    if (pszFormat && *pszFormat && !std::strchr(pszFormat, '%'))
        return CString(pszFormat);
    return NumberText(pszFormat, double(fValue));
}

void CDCDrawing::AnnotationText(int x, int y, const CString& text, int nEscapement, UINT nAlign, int nBkMode)
{
    if (!m_pDC)
        return;
    // Made anew for each text, because the escapement is part of the font.
    std::unique_ptr<CFont> pFont = CreateAnnotationFont(nEscapement);
    if (!pFont)
        return; // no font: no text
    CFont* pOldFont = m_pDC->SelectObject(pFont.get());
    const UINT oldAlign = m_pDC->SetTextAlign(nAlign);
    const int oldMode = m_pDC->SetBkMode(nBkMode);
    m_pDC->TextOut(x, y, text);
    // The device goes back to its earlier state, so the caller's pushed values still match. The
    // font is deselected before pFont destroys it.
    m_pDC->SetBkMode(oldMode);
    m_pDC->SetTextAlign(oldAlign);
    if (pOldFont)
        m_pDC->SelectObject(pOldFont);
}

// Draws a short line across the axis at the point and, if asked, the value beside it.
// DeviceSegment keeps the middle m_nTickSize tenths of a millimetre, so the world length of 100
// each way gives mainly the direction.
int CDCDrawing::DrawTick(const CQvLine& axis, const CQvPoint& point, BOOL bLabel, float fValue,
                         const char* pszFormat)
{
    const CQvLineEquation perpendicular = axis.Perpendicular(point);
    const CQvLine tick(CQvRect::PointOnLine(perpendicular, point, 100),
                       CQvRect::PointOnLine(perpendicular, point, -100));
    const RECT seg = DeviceSegment(tick, m_nTickSize, 2);
    DeviceMoveTo(seg.left, seg.top);
    DeviceLineTo(seg.right, seg.bottom);
    if (!bLabel || !m_pDC)
        return 100;

    // These describe the tick, not the axis: a vertical tick belongs to a level axis. For both of
    // these the label stays upright; on a slanted axis it turns with the axis.
    const bool vertical = seg.left == seg.right, horizontal = seg.top == seg.bottom;
    const int escapement = vertical || horizontal ? 0 : LineAngle(axis);
    const CString text = FormatValue(fValue, pszFormat);
    std::unique_ptr<CFont> pFont = CreateAnnotationFont(escapement);
    if (!pFont)
        return 100;
    CFont* pOld = m_pDC->SelectObject(pFont.get());
    // The extent depends on the selected font, so the text is measured in the font that
    // AnnotationText will make again for the same escapement.
    const SIZE extent = m_pDC->GetTextExtent(text);
    if (pOld)
        m_pDC->SelectObject(pOld);
    // Under a vertical tick the label is centred at the end with the greater y. Beside a level one
    // it ends at the left end, raised by half its height to sit level with the tick. Otherwise it
    // begins at the tick's second end.
    if (vertical)
        AnnotationText(seg.left, std::max(seg.top, seg.bottom), text, escapement, TA_CENTER | TA_TOP, OPAQUE);
    else if (horizontal)
        AnnotationText(std::min(seg.left, seg.right), seg.top - extent.cy / 2, text, escapement, TA_RIGHT, OPAQUE);
    else
        AnnotationText(seg.right, seg.top - extent.cy / 2, text, escapement, TA_LEFT, OPAQUE);
    return 100;
}

int CDCDrawing::DrawTickLabelled(const CQvLine& axis, const CQvPoint& point, BOOL bLabel, float fValue,
                                 const char* pszFormat)
{
    const CQvLine line = axis;
    return DrawTick(line, point, bLabel, fValue, pszFormat);
}

// Moves the two ends of the tick to opposite sides, by 75 and -75, which turns it into a slanted
// stroke through the same middle, cut to the tick size.
void CDCDrawing::DrawSlash(const CQvLine& tick)
{
    const CQvPoint a = CQvRect::PointOnLine(tick.Perpendicular(tick.p1), tick.p1, 75);
    const CQvPoint b = CQvRect::PointOnLine(tick.Perpendicular(tick.p2), tick.p2, -75);
    const RECT seg = DeviceSegment(CQvLine(a, b), m_nTickSize, 2);
    DeviceMoveTo(seg.left, seg.top);
    DeviceLineTo(seg.right, seg.bottom);
}

void CDCDrawing::DrawDimensionEnd(const CQvLine& line, const CQvPoint& end)
{
    DrawTick(line, end, FALSE, 0, nullptr);
    const CQvLineEquation perpendicular = line.Perpendicular(end);
    DrawSlash(CQvLine(CQvRect::PointOnLine(perpendicular, end, 100), CQvRect::PointOnLine(perpendicular, end, -100)));
}

// Flag 1 writes the value: at the middle, at the start with 4 or at the end with 8, where 4 wins
// over 8. Flag 0x80 doubles the end marks.
void CDCDrawing::DrawDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat,
                               DWORD dwFlags)
{
    const int savedTick = m_nTickSize;
    // Doubled in 64 bits and then clamped, so a large size cannot overflow. The member is changed
    // because DrawTick and DrawSlash read it, and is put back at the end.
    if (dwFlags & 0x80)
        m_nTickSize = CDC::ClampCoordinate(2LL * m_nTickSize);
    MoveTo(x1, y1);
    LineTo(x2, y2);
    const CQvLine line(x1, y1, x2, y2);
    DrawDimensionEnd(line, line.p1);
    DrawDimensionEnd(line, line.p2);
    if (dwFlags & 1) {
        CQvPoint at = line.PointAlong(line.Length() / 2, TRUE);
        UINT align = TA_CENTER;
        if (dwFlags & 4)
            at = line.p1, align = TA_LEFT;
        else if (dwFlags & 8)
            at = line.p2, align = TA_RIGHT;
        // Without 0x10 the text stands with its bottom edge on the line.
        if (!(dwFlags & 0x10))
            align |= TA_BOTTOM;
        AnnotationText(WorldToDeviceX(at.x), WorldToDeviceY(at.y), FormatValue(fValue, pszFormat), LineAngle(line),
                       align, TRANSPARENT);
    }
    m_nTickSize = savedTick;
}

// Draws the shaft and up to two heads, both at the second point. The no-head flag wins over the
// double one, and a circle wins over a closed head.
void CDCDrawing::DrawArrow(float x1, float y1, float x2, float y2, DWORD dwFlags)
{
    const int savedArrow = m_nArrowSize;
    if (dwFlags & QV_ARROW_LARGE)
        m_nArrowSize = CDC::ClampCoordinate(2LL * m_nArrowSize);
    if (!(dwFlags & QV_ARROW_NO_SHAFT)) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    CQvLine shaft(x1, y1, x2, y2);
    const int heads = (dwFlags & QV_ARROW_NO_HEAD) ? 0 : (dwFlags & QV_ARROW_DOUBLE) ? 2 : 1;
    for (int head = 0; head < heads; ++head) {
        // Mode 1 keeps the last m_nArrowSize tenths of a millimetre of the shaft: its far end is
        // the tip and its near end the base of the head.
        const RECT seg = DeviceSegment(shaft, m_nArrowSize, 1);
        const POINT tip{seg.right, seg.bottom};
        const CQvPoint base(DeviceToWorldX(seg.left), DeviceToWorldY(seg.top));
        const CQvLineEquation across = shaft.Perpendicular(base);
        // The base is as wide as the head is long: for a size of 30, each corner lies 15 tenths
        // from the shaft.
        const RECT corners = DeviceSegment(
            CQvLine(CQvRect::PointOnLine(across, base, 100), CQvRect::PointOnLine(across, base, -100)), m_nArrowSize, 2);
        if (dwFlags & QV_ARROW_CIRCLE) {
            const CQvPoint at = shaft.PointAlong(50, FALSE);
            Circle(at.x, at.y, m_nArrowSize, m_nArrowSize);
        } else if (dwFlags & QV_ARROW_CLOSED) {
            BeginPath();
            DeviceMoveTo(corners.left, corners.top);
            DeviceLineTo(tip.x, tip.y);
            DeviceLineTo(corners.right, corners.bottom);
            DeviceLineTo(corners.left, corners.top);
            EndPath();
            if (dwFlags & QV_ARROW_FILLED)
                StrokeAndFillPath();
            else
                StrokePath();
        } else {
            DeviceMoveTo(tip.x, tip.y);
            DeviceLineTo(corners.left, corners.top);
            DeviceMoveTo(tip.x, tip.y);
            DeviceLineTo(corners.right, corners.bottom);
        }
        shaft.p2 = base; // a second head sits right behind the first
    }
    m_nArrowSize = savedArrow;
}

// The arrow is drawn even when there is no text.
void CDCDrawing::DrawLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags)
{
    DrawArrow(x1, y1, x2, y2, dwFlags);
    if (!pszText || !m_pDC)
        return;
    const CQvLine line(x1, y1, x2, y2);
    const CString text(pszText);
    int escapement = LineAngle(line);
    int x = 0, y = 0;
    UINT align = 0;
    if (dwFlags & QV_LABEL_AT_TIP) {
        x = WorldToDeviceX(x2), y = WorldToDeviceY(y2);
        if (dwFlags & QV_LABEL_BASELINE) {
            align = TA_BASELINE;
        } else if (dwFlags & QV_LABEL_ACROSS) {
            // A quarter turn more than the line: 3150 + 900 = 4050 is brought back to 450.
            escapement += 900;
            if (escapement > 3600)
                escapement -= 3600;
            align = TA_BOTTOM | TA_CENTER;
        } else {
            escapement = 0;
            align = TA_BOTTOM;
            std::unique_ptr<CFont> pFont = CreateAnnotationFont(0);
            if (pFont) {
                CFont* pOld = m_pDC->SelectObject(pFont.get());
                const SIZE extent = m_pDC->GetTextExtent(text);
                if (pOld)
                    m_pDC->SelectObject(pOld);
                // For a level line, bottom-aligned text is moved by half its height so that the
                // line runs through its middle; for a vertical line it is moved left by half its
                // width. At a slanted line it begins at the tip.
                if (y1 == y2)
                    y += extent.cy / 2;
                else if (x1 == x2)
                    x -= extent.cx / 2;
            }
        }
    } else {
        CQvPoint at = line.PointAlong(line.Length() / 2, TRUE);
        align = TA_CENTER;
        if (dwFlags & QV_LABEL_AT_START)
            at = line.p1, align = TA_LEFT;
        else if (dwFlags & QV_LABEL_AT_END)
            at = line.p2, align = TA_RIGHT;
        if (!(dwFlags & QV_LABEL_ON_LINE))
            align |= TA_BOTTOM;
        x = WorldToDeviceX(at.x), y = WorldToDeviceY(at.y);
    }
    AnnotationText(x, y, text, escapement, align, TRANSPARENT);
}

// Flags 1 and 2 draw the ticks at the low and high end, 4 the large steps and 8 the small ones.
// The same bits shifted up by four, 0x10 to 0x80, ask for their labels.
void CDCDrawing::DrawAxis(float x1, float y1, float x2, float y2, float fLow, float fHigh, const char* pszFormat,
                          DWORD dwFlags)
{
    // Written as a negation so that a NaN limit is refused too.
    if (!(fLow <= fHigh))
        return;
    const CQvLine line(x1, y1, x2, y2);
    const double range = double(fHigh) - fLow;
    const double length = line.Length();
    if (dwFlags & 1)
        DrawTick(line, line.p1, (dwFlags & 0x10) != 0, fLow, pszFormat);
    // A flat axis has no steps: only its end ticks.
    auto walk = [&](double step, BOOL bLabel) {
        // Also stops a range that is infinite or NaN, for which the step would have no usable
        // value.
        if (!(range > 0) || !std::isfinite(range) || !(step > 0))
            return;
        int guard = 0;
        // t is the distance from fLow, and the first one reaches the next multiple of the step:
        // for 130 to 380 with step 100 it is 200 - 130 = 70, so ticks stand at 200 and 300. The
        // guard bounds the loop at 10000 ticks.
        for (double t = std::floor(std::ceil(fLow / step) * step) - fLow; t <= range && guard < 10000;
             t += step, ++guard)
            DrawTick(line, line.PointAlong(float(t * length / range), TRUE), bLabel, float(fLow + t), pszFormat);
    };
    // The step is the largest power of ten within the range, but at least 1: a range of 250 gives
    // 100. The small steps below use a tenth of the range, here 25, and give 10.
    if (dwFlags & 4)
        walk(std::pow(10.0, std::max(0.0, std::floor(std::log10(range)))), (dwFlags & 0x40) != 0);
    if (dwFlags & 8) {
        const int savedTick = m_nTickSize;
        // DrawTick takes its length from the member, so halving it for the walk makes the small
        // steps shorter.
        m_nTickSize /= 2;
        walk(std::pow(10.0, std::max(0.0, std::floor(std::log10(range * 0.1)))), (dwFlags & 0x80) != 0);
        m_nTickSize = savedTick;
    }
    if (dwFlags & 2)
        DrawTick(line, line.p2, (dwFlags & 0x20) != 0, fHigh, pszFormat);
}

// Traces a closed outline in fractions of the box, with the current pen and no filling. For a box
// from (0,0) to (10,10) the corners are (0,10), (10,10), (10,4.5), (8,6.5), (8,8), (5,8), (10,3),
// (10,0) and back to (0,10).
void CDCDrawing::DrawRectSymbol(float x1, float y1, float x2, float y2)
{
    CQvRect rect(x1, y1, x2, y2);
    // The fractions below count from the left and from the greater y, so the corners have to be in
    // order first.
    rect.Normalize();
    const float l = rect.p1.x, r = rect.p2.x, t = rect.p2.y;
    const float w = r - l, h = t - rect.p1.y;
    MoveTo(l, t);
    LineTo(r, t);
    LineTo(r, t - 0.55f * h);
    LineTo(l + 0.8f * w, t - 0.35f * h);
    LineTo(l + 0.8f * w, t - 0.2f * h);
    LineTo(l + 0.5f * w, t - 0.2f * h);
    LineTo(r, t - 0.7f * h);
    LineTo(r, t - h);
    LineTo(l, t);
}

void CDCDrawing::DrawFocusFrame(const RECT& rect)
{
    if (!m_pDC)
        return;
    CPen pen(PS_DOT, 1, 0);
    CPen* pOldPen = m_pDC->SelectObject(&pen);
    // A hollow brush keeps Rectangle from painting over what the frame surrounds.
    CGdiObject* pOldBrush = m_pDC->SelectStockObject(HOLLOW_BRUSH);
    const HGDIOBJ hOldBrush = pOldBrush ? pOldBrush->GetSafeHandle() : 0;
    m_pDC->Rectangle(rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2);
    if (hOldBrush)
        m_pDC->SelectObject(hOldBrush);
    if (pOldPen)
        m_pDC->SelectObject(pOldPen);
}

// Flag 4 outlines the marker in crColor, 8 fills it, 2 adds the dotted frame and 1 writes the
// number. Without 4 or 8 the device's current pen or brush is used.
void CDCDrawing::DrawNumberMarker(float x, float y, COLORREF crColor, COLORREF crTextColor, int nSize, int nNumber,
                                  DWORD dwFlags)
{
    // -1 asks for the default of 20 tenths, a marker of 2 mm.
    if (nSize == -1)
        nSize = 20;
    const int cx = WorldToDeviceX(x), cy = WorldToDeviceY(y);
    const int sx = MmToPixelsX(nSize), sy = MmToPixelsY(nSize);
    AddRectToBounds(cx - sx / 2, cy - sy / 2, cx + sx / 2 + 1, cy + sy / 2 + 1);
    const RECT rect = m_rcScratch;
    if (!m_pDC)
        return;
    CPen pen;
    CBrush brush;
    // The object is created only if its flag is set, and selected only if that succeeds; a null
    // pointer then also means there is nothing to restore.
    CPen* pOldPen = (dwFlags & 4) && pen.CreatePen(PS_SOLID, 1, crColor) ? m_pDC->SelectObject(&pen) : nullptr;
    CBrush* pOldBrush = (dwFlags & 8) && brush.CreateSolidBrush(crColor) ? m_pDC->SelectObject(&brush) : nullptr;
    m_pDC->Ellipse(&rect);
    if (pOldBrush)
        m_pDC->SelectObject(pOldBrush);
    if (pOldPen)
        m_pDC->SelectObject(pOldPen);
    if (dwFlags & 2)
        DrawFocusFrame(rect);
    if (dwFlags & 1) {
        CString text;
        text.Format("%d", nNumber);
        // With 0x10 the number is written in the annotation font and in crTextColor; otherwise the
        // device's current font, colour and alignment apply.
        if (dwFlags & 0x10) {
            const COLORREF oldColour = m_pDC->SetTextColor(crTextColor);
            AnnotationText(rect.right, rect.top, text, 0, TA_BOTTOM, TRANSPARENT);
            m_pDC->SetTextColor(oldColour);
        } else {
            m_pDC->TextOut(rect.right, rect.top, text);
        }
    }
}
