#pragma once
// CQvDrawing: the one drawing interface of the suite. A picture is drawn
// once in world coordinates (floats, y up); the implementation draws it on
// a device at once (CDCDrawing) or records it into a print file
// (CQvPrintFile). The virtual operations stand in a fixed order that every
// implementation follows. Every "set" operation takes a push flag: with it
// the value replaced is saved, and the paired pop brings it back.
//
// Sizes that must look the same on every device (arrow heads, ticks,
// markers) are tenths of a millimetre.

#include "drawing/QvGeometry.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/gfx/GdiDefs.h"

class CDC;

// Layout flags of BeginPicture.
enum : DWORD {
    QV_PICTURE_FRAME = 0x01,
    QV_PICTURE_CENTRED = 0x02,
    QV_PICTURE_LEFT = 0x04,
    QV_PICTURE_HOLD = 0x10,
    QV_PICTURE_TEXT_BELOW = 0x20,
    QV_PICTURE_KEEP_SIZE = 0x40,
};

// Flags of DrawArrow, and of the arrow that DrawLabel draws.
constexpr DWORD QV_ARROW_CLOSED = 0x0001;   // a closed head
constexpr DWORD QV_ARROW_FILLED = 0x0002;   // the closed head filled
constexpr DWORD QV_ARROW_NO_SHAFT = 0x0800;
constexpr DWORD QV_ARROW_LARGE = 0x1000;    // the head twice its size
constexpr DWORD QV_ARROW_DOUBLE = 0x2000;   // a second head right behind the first
constexpr DWORD QV_ARROW_NO_HEAD = 0x4000;
constexpr DWORD QV_ARROW_CIRCLE = 0x8000;   // a small circle near the tip instead of a head

// Where DrawLabel puts its text: by default above the middle of the line.
constexpr DWORD QV_LABEL_AT_START = 0x0020; // at the start, left-aligned
constexpr DWORD QV_LABEL_AT_END = 0x0040;   // at the end, right-aligned
constexpr DWORD QV_LABEL_ON_LINE = 0x0080;  // on the line instead of above it
constexpr DWORD QV_LABEL_AT_TIP = 0x0100;   // beyond the tip, level
constexpr DWORD QV_LABEL_BASELINE = 0x0200; // with QV_LABEL_AT_TIP: along the line, on its baseline
constexpr DWORD QV_LABEL_ACROSS = 0x0400;   // with QV_LABEL_AT_TIP: across the line

class CQvDrawing : public CObject {
    DECLARE_DYNAMIC(CQvDrawing)
public:
    CQvDrawing();
    ~CQvDrawing() override;
    CQvDrawing(const CQvDrawing&) = delete;
    CQvDrawing& operator=(const CQvDrawing&) = delete;

    void Serialize(CArchive& ar) override;
    virtual int WorldToDeviceX(float x) const;
    virtual int WorldToDeviceY(float y) const;
    virtual float DeviceToWorldX(int x) const;
    virtual float DeviceToWorldY(int y) const;
    virtual CDC* GetDC() const;
    virtual void AttachDC(CDC* pDC, BOOL bOwns);
    // True when output goes straight to a device.
    virtual BOOL HasDC() const;
    // Opens a picture: the world window [-offset x, -offset x + world width]
    // x [-offset y, -offset y + world height] in a rectangle of the physical
    // size (0.1 mm) inside the margins (0.1 mm).
    virtual void BeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                              float fWorldWidth, float fWorldHeight, DWORD dwFlags);
    virtual void EndPicture();
    virtual void SetMapMode(int nMapMode, BOOL bPush) = 0;
    virtual void PopMapMode() = 0;
    virtual void SetViewportOrg(int x, int y, BOOL bPush) = 0;
    // The offset of the current picture; (0, 0) and false here.
    virtual BOOL GetWorldOrigin(CQvPoint& rOrigin) const;
    virtual void PopViewportOrg() = 0;
    virtual void SetTextAlign(UINT nFlags, BOOL bPush) = 0;
    virtual void PopTextAlign() = 0;
    virtual void SetTextColor(COLORREF crColor, BOOL bPush) = 0;
    virtual void PopTextColor() = 0;
    virtual void SetBkColor(COLORREF crColor, BOOL bPush) = 0;
    virtual void PopBkColor() = 0;
    virtual void SetBkMode(int nBkMode, BOOL bPush) = 0;
    virtual void PopBkMode() = 0;
    virtual void SetPolyFillMode(int nMode, BOOL bPush) = 0;
    virtual void PopPolyFillMode() = 0;
    // The tick size (0.1 mm); -1 means 20.
    virtual void SetLineWidth(int nSize);
    // The arrow head size (0.1 mm); -1 means 10.
    virtual void SetTextHeight(int nSize);
    virtual void SelectPenIndirect(const LOGPEN* pLogPen, BOOL bPush) = 0;
    virtual void SelectPen(int nStyle, int nWidth, COLORREF crColor, BOOL bPush) = 0;
    virtual void PopPen() = 0;
    virtual void SelectFontIndirect(const LOGFONT* pLogFont, BOOL bPush) = 0;
    virtual void SelectFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                            BYTE bUnderline, BYTE bStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                            BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName, BOOL bPush) = 0;
    virtual void PopFont() = 0;
    virtual void SelectSolidBrush(COLORREF crColor, BOOL bPush) = 0;
    virtual void SelectHatchBrush(int nHatch, COLORREF crColor, BOOL bPush) = 0;
    virtual void PopBrush() = 0;
    virtual void TextOut(float x, float y, const char* pszText) = 0;
    virtual void DrawText(const char* pszText, float x1, float y1, float x2, float y2, UINT nFormat) = 0;
    virtual void MoveTo(float x, float y) = 0;
    virtual void LineTo(float x, float y) = 0;
    virtual void Rectangle(float x1, float y1, float x2, float y2) = 0;
    virtual void RoundRect(float x1, float y1, float x2, float y2, float fCornerWidth, float fCornerHeight) = 0;
    virtual void Ellipse(float x1, float y1, float x2, float y2) = 0;
    // An ellipse of a fixed physical size (0.1 mm) round a world point.
    virtual void Circle(float cx, float cy, int nWidth, int nHeight) = 0;
    virtual void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) = 0;
    virtual void Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) = 0;
    virtual void Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) = 0;
    virtual void Polyline(const CQvPoint* pPoints, int nCount) = 0;
    virtual void Polygon(const CQvPoint* pPoints, int nCount) = 0;
    // The points of all polygons one after the other.
    virtual void PolyPolygon(const CQvPoint* pPoints, const int* pCounts, int nPolygons) = 0;
    virtual void DrawColoredLineObject(const CQvLine& line, COLORREF crColor, int nSize);
    // A line in a colour of its own, leaving the selected pen as it was.
    virtual void DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF crColor, int nSize) = 0;
    virtual void DrawDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat,
                               DWORD dwFlags) = 0;
    virtual void DrawArrow(float x1, float y1, float x2, float y2, DWORD dwFlags) = 0;
    virtual void DrawLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags) = 0;
    virtual void DrawAxis(float x1, float y1, float x2, float y2, float fLow, float fHigh, const char* pszFormat,
                          DWORD dwFlags) = 0;
    virtual void DrawRectSymbol(float x1, float y1, float x2, float y2) = 0;
    virtual void DrawNumberMarker(float x, float y, COLORREF crColor, COLORREF crTextColor, int nSize, int nNumber,
                                  DWORD dwFlags) = 0;
    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void FlattenPath() = 0;
    virtual void FillPath() = 0;
    virtual void StrokePath() = 0;
    virtual void StrokeAndFillPath() = 0;
    // 1 counter-clockwise, 2 clockwise.
    virtual void SetArcDirection(int nDirection) = 0;
    virtual void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) = 0;
    // The fillet between web and flange of a rolled profile in quadrant q.
    virtual void DrawRoundedCorner(float cx, float cy, float r, int nQuadrant, BOOL bAsPie);
    virtual void OrientedRoundedCorner(float cx, float cy, float r, int nQuadrant, BOOL bAsPie);

    void ResetBounds();
    RECT GetBounds() const;
    void AddRectToBounds(int left, int top, int right, int bottom);
    void UnionBounds(const RECT& rect);
    void AddPointToBounds(int x, int y);
    RECT WorldRectToDevice(const CQvRect& rect) const;
    CQvRect DeviceRectToWorld(const RECT& rect) const;

    // Five LineTo steps of 18 degrees along a quarter circle from the
    // current position, each point turned by the angle unless it is 0.
    void QuarterArc(float cx, float cy, float r, int nQuadrant, double angle);
    struct QuarterArcPoints {
        CQvRect box; // left, top (y up: the greater), right, bottom
        CQvPoint start;
        CQvPoint end;
    };
    QuarterArcPoints QuarterArcGeometry(float cx, float cy, float r, int nQuadrant) const;

    // Quarter turns of the profile sketches (orientation 0 to 3).
    BOOL OrientPoint(float& x, float& y) const;
    BOOL OrientPointObject(CQvPoint& point) const;
    BOOL OrientLine(CQvLine& line) const;
    BOOL OrientRect(float& left, float& top, float& right, float& bottom) const;
    void OrientedBeginPicture(int nWidth, int nHeight, int nMarginX, int nMarginY, float fOffsetX, float fOffsetY,
                              float fWorldWidth, float fWorldHeight, DWORD dwFlags);
    void OrientedMoveTo(float x, float y);
    void OrientedLineTo(float x, float y);
    void OrientedMoveToRotated(const CQvPoint& point, double angle);
    void OrientedLineToRotated(const CQvPoint& point, double angle);
    void OrientedEllipse(float x1, float y1, float x2, float y2);
    void OrientedDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat, DWORD dwFlags);
    void OrientedDimensionRotated(const CQvLine& line, float fValue, const char* pszFormat, DWORD dwFlags, double angle);
    void OrientedLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags);
    void OrientedLabelRotated(const CQvLine& line, const char* pszText, DWORD dwFlags, double angle);
    void OrientedQuarterArc(float cx, float cy, float r, int nQuadrant, double angle);
    // A text relative to the lower left corner of the picture's world window.
    void TextOutRelative(float x, float y, const char* pszText);
    // A label's text ("tw = %.1f"): the format must hold exactly one
    // floating-point conversion (flags, width and precision of at most two
    // digits, one of e E f F g G), else "%.0f" is used; the number is
    // written with the local decimal sign. At most 40 characters.
    static CString NumberText(const char* pszFormat, double dValue);

    int GetArrowSize() const { return m_nArrowSize; }
    int GetTickSize() const { return m_nTickSize; }
    int GetArcDirectionState() const { return m_nArcDirection; }

    // -1 none, 0 to 3 quarter turns; the sketch code sets it around a sketch.
    int m_nOrientation = -1;

protected:
    // The colour a fillet is painted over with: the window colour on a
    // screen, white on paper and in print files.
    virtual COLORREF FilletColour() const;
    int QuadrantAfterOrientation(int nQuadrant) const;

    int m_nArrowSize = 10;
    int m_nTickSize = 20;
    BOOL m_bBoundsEmpty = TRUE;
    RECT m_rcScratch;
    RECT m_rcBounds;
    int m_nArcDirection = 1;
};
