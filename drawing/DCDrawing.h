#pragma once
// CDCDrawing: the drawing interface on a device context. It keeps the
// device state that callers push and pop, owns the pens, fonts and brushes
// it creates, collects the bounds of what it drew and draws the composite
// symbols (dimension lines, arrows, labels, axes, markers) with physical
// sizes that do not change with the zoom. The world-to-device mapping is a
// subclass's (CClientDCDrawing).
//
// Every object it created is deleted by the time the device context is
// detached: what is still selected then is replaced by the stock object.

#include "drawing/QvDrawing.h"
#include "drawing/QvHandleStack.h"
#include "platform/core/String.h"

#include <memory>
#include <set>
#include <vector>

class CDC;
class CFont;

class CDCDrawing : public CQvDrawing {
    DECLARE_DYNAMIC(CDCDrawing)
public:
    CDCDrawing();
    ~CDCDrawing() override;

    CDC* GetDC() const override { return m_pDC; }
    void AttachDC(CDC* pDC, BOOL bOwns) override;
    BOOL HasDC() const override { return TRUE; }
    void SetMapMode(int nMapMode, BOOL bPush) override;
    void PopMapMode() override;
    void SetViewportOrg(int x, int y, BOOL bPush) override;
    void PopViewportOrg() override;
    void SetTextAlign(UINT nFlags, BOOL bPush) override;
    void PopTextAlign() override;
    void SetTextColor(COLORREF crColor, BOOL bPush) override;
    void PopTextColor() override;
    void SetBkColor(COLORREF crColor, BOOL bPush) override;
    void PopBkColor() override;
    void SetBkMode(int nBkMode, BOOL bPush) override;
    void PopBkMode() override;
    void SetPolyFillMode(int nMode, BOOL bPush) override;
    void PopPolyFillMode() override;
    void SelectPenIndirect(const LOGPEN* pLogPen, BOOL bPush) override;
    void SelectPen(int nStyle, int nWidth, COLORREF crColor, BOOL bPush) override;
    void PopPen() override;
    void SelectFontIndirect(const LOGFONT* pLogFont, BOOL bPush) override;
    void SelectFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE bStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, const char* pszFaceName, BOOL bPush) override;
    void PopFont() override;
    void SelectSolidBrush(COLORREF crColor, BOOL bPush) override;
    void SelectHatchBrush(int nHatch, COLORREF crColor, BOOL bPush) override;
    void PopBrush() override;
    void TextOut(float x, float y, const char* pszText) override;
    void DrawText(const char* pszText, float x1, float y1, float x2, float y2, UINT nFormat) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Rectangle(float x1, float y1, float x2, float y2) override;
    void RoundRect(float x1, float y1, float x2, float y2, float fCornerWidth, float fCornerHeight) override;
    void Ellipse(float x1, float y1, float x2, float y2) override;
    void Circle(float cx, float cy, int nWidth, int nHeight) override;
    void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Polyline(const CQvPoint* pPoints, int nCount) override;
    void Polygon(const CQvPoint* pPoints, int nCount) override;
    void PolyPolygon(const CQvPoint* pPoints, const int* pCounts, int nPolygons) override;
    void DrawColoredLine(float x1, float y1, float x2, float y2, COLORREF crColor, int nSize) override;
    void DrawDimension(float x1, float y1, float x2, float y2, float fValue, const char* pszFormat,
                       DWORD dwFlags) override;
    void DrawArrow(float x1, float y1, float x2, float y2, DWORD dwFlags) override;
    void DrawLabel(float x1, float y1, float x2, float y2, const char* pszText, DWORD dwFlags) override;
    void DrawAxis(float x1, float y1, float x2, float y2, float fLow, float fHigh, const char* pszFormat,
                  DWORD dwFlags) override;
    void DrawRectSymbol(float x1, float y1, float x2, float y2) override;
    void DrawNumberMarker(float x, float y, COLORREF crColor, COLORREF crTextColor, int nSize, int nNumber,
                          DWORD dwFlags) override;
    void BeginPath() override;
    void EndPath() override;
    void FlattenPath() override;
    void FillPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    void SetArcDirection(int nDirection) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;

    void DetachDC();
    void DeviceMoveTo(int x, int y);
    void DeviceLineTo(int x, int y);
    // The device points; the scratch rectangle becomes their bounds, which
    // are added to the bounds.
    std::vector<POINT> PointsToDevice(const CQvPoint* pPoints, int nCount);
    // 8-point Arial turned by the escapement (tenths of a degree); null
    // when it cannot be made.
    std::unique_ptr<CFont> CreateAnnotationFont(int nEscapement) const;
    // 0 to 3599 tenths of a degree.
    static int LineAngle(const CQvLine& line);
    // The first (mode 0), last (1) or middle (2) s tenths of a millimetre
    // of the device line of a world line, as (x1, y1, x2, y2).
    RECT DeviceSegment(const CQvLine& line, int nSize, int nMode) const;
    int DrawTick(const CQvLine& axis, const CQvPoint& point, BOOL bLabel, float fValue, const char* pszFormat);
    int DrawTickLabelled(const CQvLine& axis, const CQvPoint& point, BOOL bLabel, float fValue,
                         const char* pszFormat);
    void DrawDimensionEnd(const CQvLine& line, const CQvPoint& end);
    void DrawFocusFrame(const RECT& rect);

    // Tenths of a millimetre to device pixels, across and down, within the
    // device's coordinates.
    int MmToPixelsX(int nSize) const;
    int MmToPixelsY(int nSize) const;

    // A value as the symbols write it (NumberText: the local decimal sign,
    // "%.0f" for a format without one floating-point conversion, at most 40
    // characters). A text without any conversion is shown as it is.
    static CString FormatValue(float fValue, const char* pszFormat);

protected:
    COLORREF FilletColour() const override;
    void DrawSlash(const CQvLine& tick);
    // A text in the annotation font at a device point, with the alignment
    // and a background mode, all restored afterwards.
    void AnnotationText(int x, int y, const CString& text, int nEscapement, UINT nAlign, int nBkMode);

    // Each selection creates an object that this drawing owns until it is
    // deleted again.
    void SelectOwned(CGdiObject& object, HGDIOBJ& hCurrent, CQvHandleStack& stack, BOOL bPush);
    void PopOwned(HGDIOBJ& hCurrent, CQvHandleStack& stack);
    void DeleteOwned(HGDIOBJ hObject);

    CDC* m_pDC = nullptr;
    HGDIOBJ m_hCurrentPen = 0;
    HGDIOBJ m_hCurrentFont = 0;
    HGDIOBJ m_hCurrentBrush = 0;
    HGDIOBJ m_hReplacedFont = 0;
    std::unique_ptr<CFont> m_pAnnotationFont;
    int m_nHorzSize = 0;
    int m_nHorzRes = 0;
    int m_nVertSize = 0;
    int m_nVertRes = 0;
    BOOL m_bOwnsDC = FALSE;
    CQvHandleStack m_penStack;
    CQvHandleStack m_fontStack;
    CQvHandleStack m_brushStack;
    std::vector<POINT> m_viewportOrigins;
    std::vector<UINT> m_mapModes;
    std::vector<UINT> m_textAligns;
    std::vector<UINT> m_bkModes;
    std::vector<UINT> m_fillModes;
    std::vector<COLORREF> m_textColours;
    std::vector<COLORREF> m_bkColours;
    std::set<HGDIOBJ> m_ownedObjects;
};
