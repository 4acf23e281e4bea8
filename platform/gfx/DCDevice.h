#pragma once
// CDCDevice: what a device context draws on. CDC keeps the state (selected
// objects, colours, modes, current position) and maps logical to device
// coordinates; a device gets every call in device pixels together with that
// state and follows the drawing rules of the Windows API: the right and
// bottom edges of rectangles and the last point of a line are not drawn,
// arcs run between radial points in the state's arc direction, text is
// placed by the text alignment and turned by the font's escapement.
//
// Devices: the painter device (images, PDF, printers, later windows) and
// the recording device of tests.

#include "platform/gfx/GdiObject.h"

#include <string_view>

// The state a device context draws with.
struct QvDCState {
    HGDIOBJ hPen = 0;
    HGDIOBJ hBrush = 0;
    HGDIOBJ hFont = 0;
    QvGdiObjectDataPtr pen;
    QvGdiObjectDataPtr brush;
    QvGdiObjectDataPtr font;
    int nMapMode = 1; // MM_TEXT
    POINT ptViewportOrg;
    UINT nTextAlign = 0;
    COLORREF crText = 0x000000;
    COLORREF crBk = 0xFFFFFF;
    int nBkMode = 2;       // OPAQUE
    int nPolyFillMode = 1; // ALTERNATE
    int nROP2 = 13;        // R2_COPYPEN
    int nArcDirection = 1; // AD_COUNTERCLOCKWISE
    POINT ptCurrent;

    const LOGPEN& Pen() const { return pen->pen; }
    const LOGBRUSH& Brush() const { return brush->brush; }
    const LOGFONT& Font() const { return font->font; }
};

class CDCDevice {
public:
    enum class ArcKind { arc, chord, pie, arcTo };

    virtual ~CDCDevice() = default;

    virtual int GetDeviceCaps(int nIndex) const = 0;
    // Metrics of the font on this device; equal whenever asked again.
    virtual void GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) = 0;
    // The advance of a UTF-8 text in the font in whole pixels: the sum of
    // its characters' advances, by which drawing the text moves on.
    virtual int GetTextWidth(const LOGFONT& lf, std::string_view text) = 0;

    virtual void Line(const QvDCState& state, POINT from, POINT to) = 0;
    virtual void Polyline(const QvDCState& state, const POINT* pPoints, int nCount) = 0;
    virtual void PolyPolygon(const QvDCState& state, const POINT* pPoints, const int* pCounts, int nPolygons) = 0;
    virtual void Rectangle(const QvDCState& state, const RECT& rect) = 0;
    virtual void RoundRect(const QvDCState& state, const RECT& rect, POINT corner) = 0;
    virtual void Ellipse(const QvDCState& state, const RECT& rect) = 0;
    // For arcTo the current position of the state is where the line to the
    // arc's start begins.
    virtual void Arc(const QvDCState& state, ArcKind kind, const RECT& rect, POINT start, POINT end) = 0;
    // A text at the reference point of the state's alignment (TA_UPDATECP
    // already resolved by CDC); clipped to *pClip when given.
    virtual void TextOut(const QvDCState& state, POINT ref, std::string_view text, const RECT* pClip) = 0;
    virtual void FillRect(const RECT& rect, const LOGBRUSH& brush) = 0;

    // Paths: between BeginPath and EndPath the shapes are collected.
    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void AbortPath() = 0;
    virtual void FlattenPath() = 0;
    virtual void FillPath(const QvDCState& state) = 0;
    virtual void StrokePath(const QvDCState& state) = 0;
    virtual void StrokeAndFillPath(const QvDCState& state) = 0;

    // The device rectangle that drawing can reach (a window's part being
    // painted); FALSE when the device has no clipping (all of it).
    virtual BOOL GetClipBox(RECT& rRect) const { return FALSE; }

    // Pages of a printing device; other devices accept them and do nothing.
    virtual int StartDoc(const char* pszDocName) { return 1; }
    virtual int StartPage() { return 1; }
    virtual int EndPage() { return 1; }
    virtual int EndDoc() { return 1; }
    virtual int AbortDoc() { return 1; }
};
