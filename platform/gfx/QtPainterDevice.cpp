/*
 * Carries out the device calls with a QPainter on the paint device its owner has set. Closed
 * shapes and arcs become painter paths and go through DrawShape, which adds them to an open path
 * or fills and strokes them; polylines, text, rectangle fills and bitmaps are painted directly.
 * Prepare runs before painting, to check the painter and reset its mode. After EndPath the fill
 * and stroke calls hand the collected path to DrawShape. Measuring and drawing text share one
 * cache of fonts and advances, so their widths agree.
 */
#include "platform/gfx/QtPainterDevice_p.h"

#include "platform/gfx/ArcGeometry.h"
#include "platform/gfx/Bitmap.h"

#include <QFontMetrics>
#include <QImage>
#include <QFontMetricsF>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <utility>

namespace {

QColor ToColour(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The rectangle whose outline covers left .. right - 1 and top .. bottom - 1.
QRectF ShapeRect(const RECT& r)
{
    // With left 10 and right 20 the width is 9, so the outline ends on column 19. An empty or
    // reversed rectangle gets size 0 instead of a negative one.
    return QRectF(r.left, r.top, std::max(0, int(r.right - r.left - 1)), std::max(0, int(r.bottom - r.top - 1)));
}

QBrush MakeBrush(const LOGBRUSH& lb)
{
    switch (lb.lbStyle) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_HATCHED: {
        // In the order of the HS_ values 0 to 5, which index it.
        static const Qt::BrushStyle styles[] = {Qt::HorPattern, Qt::VerPattern,   Qt::FDiagPattern,
                                                Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // FillRect takes a LOGBRUSH that no CBrush has checked, so the index is kept inside the
        // table here.
        const int hatch = std::clamp<int>(lb.lbHatch, HS_HORIZONTAL, HS_DIAGCROSS);
        return QBrush(ToColour(lb.lbColor), styles[hatch]);
    }
    default: return QBrush(ToColour(lb.lbColor));
    }
}

} // namespace

QvDeviceMetrics QvDeviceMetrics::ForArea(int w, int h, int nDpiX, int nDpiY)
{
    QvDeviceMetrics m;
    m.nHorzRes = w;
    m.nVertRes = h;
    m.nLogPixelsX = nDpiX;
    m.nLogPixelsY = nDpiY;
    // Pixels times 25.4 over the resolution, in whole numbers: 960 pixels at 96 dpi give 960 * 254
    // / 960 = 254 mm.
    m.nHorzSize = MulDiv(w, 254, nDpiX * 10);
    m.nVertSize = MulDiv(h, 254, nDpiY * 10);
    m.nPhysicalWidth = w;
    m.nPhysicalHeight = h;
    return m;
}

// The resolution values describe the printable area and the physical ones the full sheet; the
// offsets lead from the sheet's corner to the printable one.
QvDeviceMetrics QvDeviceMetrics::ForPage(const QRect& paint, const QRect& full, int nDpi)
{
    QvDeviceMetrics m = ForArea(paint.width(), paint.height(), nDpi, nDpi);
    m.nOffsetX = paint.left() - full.left();
    m.nOffsetY = paint.top() - full.top();
    m.nPhysicalWidth = full.width();
    m.nPhysicalHeight = full.height();
    return m;
}

CQtPainterDevice::CQtPainterDevice(QPainter* pPainter, QPaintDevice* pPaintDevice, const QvDeviceMetrics& metrics)
    : m_pPainter(pPainter), m_pPaintDevice(pPaintDevice), m_metrics(metrics)
{
}

void CQtPainterDevice::SetPainter(QPainter* pPainter, QPaintDevice* pPaintDevice)
{
    m_pPainter = pPainter;
    // Cached fonts were measured for one paint device, so a new device empties the cache. A new
    // painter on the same device keeps it.
    if (m_pPaintDevice != pPaintDevice)
        m_fonts.clear();
    m_pPaintDevice = pPaintDevice;
}

int CQtPainterDevice::GetDeviceCaps(int nIndex) const
{
    const QvDeviceMetrics& m = m_metrics;
    switch (nIndex) {
    case HORZRES: return m.nHorzRes;
    case VERTRES: return m.nVertRes;
    case LOGPIXELSX: return m.nLogPixelsX;
    case LOGPIXELSY: return m.nLogPixelsY;
    case HORZSIZE: return m.nHorzSize;
    case VERTSIZE: return m.nVertSize;
    case PHYSICALOFFSETX: return m.nOffsetX;
    case PHYSICALOFFSETY: return m.nOffsetY;
    case PHYSICALWIDTH: return m.nPhysicalWidth;
    case PHYSICALHEIGHT: return m.nPhysicalHeight;
    case BITSPIXEL: return 24;
    default: return 0;
    }
}

// Names are compared without regard to case. Null counts as the empty name, and a name not in the
// table is passed on for Qt to match.
QString CQtPainterDevice::SubstituteFace(const char* pszFace)
{
    static const struct {
        const char* windows;
        const char* here;
    } faces[] = {
        {"", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    const char* face = pszFace ? pszFace : "";
    for (const auto& f : faces)
        if (strcasecmp(face, f.windows) == 0)
            return QString::fromLatin1(f.here);
    return QString::fromUtf8(face);
}

CQtPainterDevice::FontEntry& CQtPainterDevice::Font(const LOGFONT& lf)
{
    // All bytes count, including those after the end of the face name. Fonts that differ only
    // there get separate entries with equal metrics.
    const std::string key(reinterpret_cast<const char*>(&lf), sizeof(LOGFONT));
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;

    char face[LF_FACESIZE + 1] = {};
    // The array is one byte longer than the name field and zeroed, so a name that fills the field
    // is still terminated.
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    QFont font(SubstituteFace(face));
    // Characters are measured and drawn one at a time, where kerning between pairs has no place.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setWeight(QFont::Weight(std::clamp<int>(lf.lfWeight == 0 ? 400 : lf.lfWeight, 100, 900)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);

    // A negative height is the character (em) height, a positive one the
    // cell height, which includes the internal leading.
    int em = 0;
    if (lf.lfHeight < 0) {
        em = -lf.lfHeight;
    } else {
        // A height of 0 stands for a cell of 12 points, which is 16 pixels at 96 dpi.
        const int cell = lf.lfHeight > 0 ? lf.lfHeight : MulDiv(12, m_metrics.nLogPixelsY, 72);
        // The ratio of cell to character height is measured at a large size to keep rounding
        // small. If ascent and descent come to 1150, the ratio is 1.15 and a cell of 23 pixels
        // gives a character height of 20.
        font.setPixelSize(1000);
        const QFontMetricsF reference(font, m_pPaintDevice);
        const double ratio = (reference.ascent() + reference.descent()) / 1000.0;
        em = ratio > 0 ? int(std::lround(cell / ratio)) : cell;
    }
    // Qt accepts only pixel sizes above 0.
    font.setPixelSize(std::max(1, em));
    // The natural width is taken at the final size, so this has to follow setPixelSize. A natural
    // average of 8 and a wanted 6 give a stretch of 75 percent; 1 to 4000 is Qt's range.
    if (lf.lfWidth > 0) {
        const QFontMetricsF natural(font, m_pPaintDevice);
        const double average = natural.averageCharWidth();
        if (average > 0)
            font.setStretch(std::clamp(int(std::lround(100.0 * lf.lfWidth / average)), 1, 4000));
    }

    FontEntry entry;
    entry.font = font;
    const QFontMetrics fm(font, m_pPaintDevice);
    TEXTMETRIC& tm = entry.tm;
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // The part of the cell beyond the character height: a cell of 23 with a character height of 20
    // leaves 3.
    tm.tmInternalLeading = std::max(0, int(tm.tmHeight - font.pixelSize()));
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    tm.tmCharSet = lf.lfCharSet;
    tm.tmPitchAndFamily = lf.lfPitchAndFamily;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    return m_fonts.emplace(key, std::move(entry)).first->second;
}

// The advance is rounded to whole pixels per character and kept with the font, so a text's width
// is the exact sum of its characters' advances.
int CQtPainterDevice::Advance(FontEntry& entry, char32_t ch)
{
    auto it = entry.advances.find(ch);
    if (it != entry.advances.end())
        return it->second;
    const QFontMetrics fm(entry.font, m_pPaintDevice);
    const int advance = fm.horizontalAdvance(QString::fromUcs4(&ch, 1));
    entry.advances.emplace(ch, advance);
    return advance;
}

void CQtPainterDevice::GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm)
{
    tm = Font(lf).tm;
}

int CQtPainterDevice::GetTextWidth(const LOGFONT& lf, std::string_view text)
{
    FontEntry& entry = Font(lf);
    int width = 0;
    // Decoded to whole code points, so a character of several bytes counts once. TextOut decodes
    // the same way, which its width depends on.
    for (char32_t ch : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4())
        width += Advance(entry, ch);
    return width;
}

QPen CQtPainterDevice::MakePen(const QvDCState& state) const
{
    const LOGPEN& lp = state.Pen();
    if (lp.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ToColour(lp.lopnColor));
    const int width = lp.lopnWidth.x;
    // Widths 0 and 1 both give a one-pixel line, and only these can be dashed.
    if (width <= 1) {
        pen.setWidth(0); // cosmetic: one pixel on every device
        pen.setCapStyle(Qt::FlatCap);
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        // The styles 0 to 4 index the table. PS_NULL has returned above, and PS_INSIDEFRAME stays
        // solid.
        if (lp.lopnStyle < 5)
            pen.setStyle(styles[lp.lopnStyle]);
    } else {
        // Wide pens are solid with round ends, as geometric pens draw.
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

BOOL CQtPainterDevice::GetClipBox(RECT& rRect) const
{
    if (!m_pPainter || !m_pPainter->isActive() || !m_pPainter->hasClipping())
        return FALSE;
    // Rounded outwards, so a pixel that is only partly inside the clip still counts as reachable.
    const QRect r = m_pPainter->clipBoundingRect().toAlignedRect();
    // QRect::right() is the last column inside, while a RECT ends one past it, so the edges are
    // computed from width and height.
    rRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

// False means there is nothing to paint on, and callers then return without drawing.
bool CQtPainterDevice::Prepare(const QvDCState& state)
{
    if (!m_pPainter || !m_pPainter->isActive())
        return false;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // Engines such as the PDF one have no raster operations; there XOR and NOT pens draw in their
    // plain colour, as do the other ROP2 values everywhere.
    const bool rasterOps = m_pPainter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (state.nROP2 == R2_XORPEN && rasterOps)
        mode = QPainter::RasterOp_SourceXorDestination;
    else if (state.nROP2 == R2_NOT && rasterOps)
        mode = QPainter::RasterOp_NotDestination;
    // Set on every call, so a mode left by an earlier XOR drawing does not carry over.
    m_pPainter->setCompositionMode(mode);
    m_pPainter->setRenderHint(QPainter::Antialiasing, false);
    return true;
}

// True means that the open path has taken the shape and the caller must not paint it.
bool CQtPainterDevice::AddToPath(const QPainterPath& path)
{
    if (!m_bPathOpen)
        return false;
    m_path.addPath(path);
    return true;
}

void CQtPainterDevice::DrawShape(const QvDCState& state, const QPainterPath& path, bool bFill)
{
    // The path is tried first, so shapes can be collected even while no painter is active.
    if (AddToPath(path) || !Prepare(state))
        return;
    QPainterPath filled = path;
    // Decides where figures overlap: with ALTERNATE, an area covered twice stays empty; with
    // WINDING, it is filled if both run the same way round.
    filled.setFillRule(state.nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    if (bFill) {
        const LOGBRUSH& lb = state.Brush();
        // Qt leaves the gaps between hatch lines untouched, so in OPAQUE mode the background
        // colour goes underneath first.
        if (lb.lbStyle == BS_HATCHED && state.nBkMode == OPAQUE)
            m_pPainter->fillPath(filled, ToColour(state.crBk));
        if (lb.lbStyle != BS_NULL)
            m_pPainter->fillPath(filled, MakeBrush(lb));
    }
    // Stroked after the fill, so that the outline lies on top of it.
    const QPen pen = MakePen(state);
    if (pen.style() != Qt::NoPen)
        m_pPainter->strokePath(path, pen);
}

void CQtPainterDevice::Line(const QvDCState& state, POINT from, POINT to)
{
    if (m_bPathOpen) {
        // A line that starts where the path ends continues the same figure. A new start for each
        // line would break it into pieces without joins.
        if (m_path.elementCount() == 0 || m_path.currentPosition() != QPointF(from.x, from.y))
            m_path.moveTo(from.x, from.y);
        m_path.lineTo(to.x, to.y);
        return;
    }
    POINT points[2] = {from, to};
    Polyline(state, points, 2);
}

void CQtPainterDevice::Polyline(const QvDCState& state, const POINT* pPoints, int nCount)
{
    if (nCount < 2)
        return;
    QPolygonF polygon;
    for (int i = 0; i < nCount; ++i)
        polygon << QPointF(pPoints[i].x, pPoints[i].y);
    if (m_bPathOpen) {
        QPainterPath path;
        path.addPolygon(polygon);
        // Added as a figure of its own, not joined to what the path already holds.
        m_path.addPath(path);
        return;
    }
    if (!Prepare(state))
        return;
    const QPen pen = MakePen(state);
    if (pen.style() == Qt::NoPen)
        return;
    // A flat-capped one-pixel line leaves out its last point, as lines of
    // the Windows API do.
    m_pPainter->setPen(pen);
    m_pPainter->setBrush(Qt::NoBrush);
    m_pPainter->drawPolyline(polygon);
}

void CQtPainterDevice::PolyPolygon(const QvDCState& state, const POINT* pPoints, const int* pCounts, int nPolygons)
{
    QPainterPath path;
    const POINT* p = pPoints;
    // The points of all polygons follow one another in p: counts 3 and 4 take points 0 to 2 and 3
    // to 6. They share one path so that the fill mode applies across polygons.
    for (int i = 0; i < nPolygons; ++i) {
        QPolygonF polygon;
        for (int k = 0; k < pCounts[i]; ++k, ++p)
            polygon << QPointF(p->x, p->y);
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    DrawShape(state, path, true);
}

void CQtPainterDevice::Rectangle(const QvDCState& state, const RECT& rect)
{
    QPainterPath path;
    path.addRect(ShapeRect(rect));
    DrawShape(state, path, true);
}

void CQtPainterDevice::RoundRect(const QvDCState& state, const RECT& rect, POINT corner)
{
    QPainterPath path;
    // The corner gives the width and height of the whole corner ellipse, while Qt wants radii: 10
    // becomes 5.
    path.addRoundedRect(ShapeRect(rect), corner.x / 2.0, corner.y / 2.0);
    DrawShape(state, path, true);
}

void CQtPainterDevice::Ellipse(const QvDCState& state, const RECT& rect)
{
    QPainterPath path;
    path.addEllipse(ShapeRect(rect));
    DrawShape(state, path, true);
}

void CQtPainterDevice::Arc(const QvDCState& state, ArcKind kind, const RECT& rect, POINT start, POINT end)
{
    const QvArcGeometry g = QvArcGeometry::From(rect, start, end, state.nArcDirection);
    const QRectF box(g.cx - g.rx, g.cy - g.ry, 2 * g.rx, 2 * g.ry);
    QPainterPath path;
    switch (kind) {
    case ArcKind::pie:
        // From the centre, arcTo draws the first radius and closing the figure draws the second.
        path.moveTo(g.cx, g.cy);
        path.arcTo(box, g.startDeg, g.spanDeg);
        path.closeSubpath();
        break;
    case ArcKind::arcTo:
        // An arc that continues the open path takes the collected path out, extends it, and
        // DrawShape puts it back. Added separately, the arc would start a new figure; if m_path
        // were not emptied, its contents would be in there twice.
        if (m_bPathOpen && m_path.elementCount() > 0 && m_path.currentPosition() == QPointF(state.ptCurrent.x, state.ptCurrent.y))
            path = m_path, m_path = QPainterPath();
        else
            path.moveTo(state.ptCurrent.x, state.ptCurrent.y);
        // arcTo itself draws the line from the current position to the start of the arc.
        path.arcTo(box, g.startDeg, g.spanDeg);
        break;
    default:
        // Moves to the arc's start first; otherwise arcTo would draw a line to it from the path's
        // origin.
        path.arcMoveTo(box, g.startDeg);
        path.arcTo(box, g.startDeg, g.spanDeg);
        if (kind == ArcKind::chord)
            path.closeSubpath();
        break;
    }
    DrawShape(state, path, kind == ArcKind::pie || kind == ArcKind::chord);
}

void CQtPainterDevice::TextOut(const QvDCState& state, POINT ref, std::string_view text, const RECT* pClip)
{
    if (m_bPathOpen || text.empty() || !Prepare(state))
        return;
    FontEntry& entry = Font(state.Font());
    const QList<uint> chars = QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
    int width = 0;
    for (uint ch : chars)
        width += Advance(entry, ch);

    const UINT horz = state.nTextAlign & TA_HORZMASK;
    const UINT vert = state.nTextAlign & TA_VERTMASK;
    // The masked values are compared whole, because TA_CENTER (6) contains the bit of TA_RIGHT
    // (2), as TA_BASELINE (24) does that of TA_BOTTOM (8).
    const int dx = horz == TA_CENTER ? -width / 2 : horz == TA_RIGHT ? -width : 0;
    // Measured downwards from the reference point: top alignment puts the baseline one ascent
    // below it, bottom alignment one descent above.
    const int baseline = vert == TA_BASELINE ? 0 : vert == TA_BOTTOM ? -entry.tm.tmDescent : entry.tm.tmAscent;

    // Clip, shift and rotation belong to this text only; restore at the end removes them.
    m_pPainter->save();
    // Set before the shift and rotation, because the clip rectangle is in device pixels.
    if (pClip)
        m_pPainter->setClipRect(QRect(pClip->left, pClip->top, pClip->right - pClip->left, pClip->bottom - pClip->top));
    // Moving the origin to the reference point makes the rotation turn the text about that point.
    // Escapement counts tenths of a degree counterclockwise and Qt turns clockwise, so 900 becomes
    // -90.
    m_pPainter->translate(ref.x, ref.y);
    if (state.Font().lfEscapement != 0)
        m_pPainter->rotate(-state.Font().lfEscapement / 10.0);
    if (state.nBkMode == OPAQUE)
        m_pPainter->fillRect(QRect(dx, baseline - entry.tm.tmAscent, width, entry.tm.tmHeight), ToColour(state.crBk));
    m_pPainter->setFont(entry.font);
    m_pPainter->setPen(ToColour(state.crText));
    // Character by character at whole-pixel advances, so that the drawn
    // text is exactly as wide as measured.
    int x = dx;
    for (uint ch : chars) {
        const char32_t c = ch;
        m_pPainter->drawText(QPoint(x, baseline), QString::fromUcs4(&c, 1));
        x += Advance(entry, ch);
    }
    m_pPainter->restore();
}

void CQtPainterDevice::FillRect(const RECT& rect, const LOGBRUSH& brush)
{
    // A default state, so the fill copies its colour whatever raster operation the context has
    // selected. Its pen, brush and font are null, so it may go to Prepare only.
    QvDCState state;
    if (!Prepare(state) || brush.lbStyle == BS_NULL)
        return;
    m_pPainter->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), MakeBrush(brush));
}

bool CQtPainterDevice::BitBlt(const RECT& dest, const CBitmap& bitmap, POINT srcOrg, DWORD dwRop)
{
    QvDCState state;
    const int w = int(dest.right - dest.left);
    const int h = int(dest.bottom - dest.top);
    if (!Prepare(state) || w <= 0 || h <= 0)
        return false;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels are taken one to one, without scaling. A COLORREF has red in its lowest byte
            // and QRgb has blue there, so the channels are passed separately.
            const COLORREF c = bitmap.GetPixel(int(srcOrg.x) + x, int(srcOrg.y) + y);
            image.setPixel(x, y, qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        }
    // An AND of the colours; multiplying gives the same for the black and
    // white of masks where the engine has no raster operations (PDF).
    QPainter::CompositionMode mode = QPainter::CompositionMode_Source;
    // Any operation other than SRCAND is drawn as a plain copy.
    if (dwRop == SRCAND)
        mode = m_pPainter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)
                   ? QPainter::RasterOp_SourceAndDestination
                   : QPainter::CompositionMode_Multiply;
    m_pPainter->setCompositionMode(mode);
    m_pPainter->drawImage(QPoint(int(dest.left), int(dest.top)), image);
    m_pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

void CQtPainterDevice::BeginPath()
{
    // Drops a path that was collected earlier but not drawn.
    m_path = QPainterPath();
    m_bPathOpen = true;
}

void CQtPainterDevice::EndPath()
{
    // The collected path is kept for the fill and stroke calls. They need it closed: while it is
    // open, DrawShape would only add the shapes back to it.
    m_bPathOpen = false;
}

void CQtPainterDevice::AbortPath()
{
    m_path = QPainterPath();
    m_bPathOpen = false;
}

void CQtPainterDevice::FlattenPath()
{
    // Curves are flattened when the path is drawn.
}

void CQtPainterDevice::FillPath(const QvDCState& state)
{
    // DrawShape strokes with the state's pen, so a copy of the state with the null pen is used to
    // fill without an outline.
    QvDCState noPen = state;
    noPen.pen = CGdiObject::GetData(CGdiObject::GetStockHandle(NULL_PEN));
    // Drawing uses the path up, so a second fill or stroke finds it empty.
    const QPainterPath path = std::exchange(m_path, QPainterPath());
    DrawShape(noPen, path, true);
}

void CQtPainterDevice::StrokePath(const QvDCState& state)
{
    const QPainterPath path = std::exchange(m_path, QPainterPath());
    // Only the outline is drawn; the state's brush is not used.
    DrawShape(state, path, false);
}

void CQtPainterDevice::StrokeAndFillPath(const QvDCState& state)
{
    const QPainterPath path = std::exchange(m_path, QPainterPath());
    DrawShape(state, path, true);
}
