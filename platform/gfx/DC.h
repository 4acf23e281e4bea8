#pragma once
// CDC: a device context with the class library's interface. It keeps the
// selected pen, brush and font, the attributes that the drawing code sets
// and restores, and the current position, maps logical coordinates to the
// device (MM_TEXT plus the viewport origin; the metric modes scale by the
// device resolution with y up) and hands every drawing call to its device.
//
// A new device context has the black pen, the white brush and the system
// font selected, black text on a white opaque background, alternate fill,
// the copy pen, counter-clockwise arcs and MM_TEXT. Logical coordinates
// map to device coordinates within +-kMaxCoordinate, whatever the origin.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/gfx/DCDevice.h"

#include <memory>
#include <vector>

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    // Device coordinates stay within +-kMaxCoordinate (the range that GDI
    // draws in), so that sums of a few of them still fit in an int.
    static constexpr int kMaxCoordinate = (1 << 27) - 1;
    static int ClampCoordinate(long long v);

    explicit CDC(std::unique_ptr<CDCDevice> pDevice);
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    CDCDevice& GetDevice() { return *m_pDevice; }
    const QvDCState& GetState() const { return m_state; }

    // Selection: answers the object selected before (a temporary object),
    // or null when the object is not of the kind or has no handle.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Selects by handle; the handle selected before, or 0.
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const { return CPen::FromHandle(m_state.hPen); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle(m_state.hBrush); }
    CFont* GetCurrentFont() const { return CFont::FromHandle(m_state.hFont); }

    // Attributes: each setter answers the value it replaced.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_state.nMapMode; }
    POINT SetViewportOrg(int x, int y);
    POINT SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    POINT GetViewportOrg() const { return m_state.ptViewportOrg; }
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_state.nTextAlign; }
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_state.crText; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_state.crBk; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_state.nBkMode; }
    int SetPolyFillMode(int nPolyFillMode);
    int GetPolyFillMode() const { return m_state.nPolyFillMode; }
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_state.nROP2; }
    int SetArcDirection(int nArcDirection);
    int GetArcDirection() const { return m_state.nArcDirection; }

    // The attribute state on a stack: SaveDC answers the new level (from 1),
    // RestoreDC takes a level or -1 for the last one; FALSE when none.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    void LPtoDP(POINT* pPoints, int nCount = 1) const;
    void LPtoDP(RECT* pRect) const;
    void DPtoLP(POINT* pPoints, int nCount = 1) const;
    void DPtoLP(RECT* pRect) const;

    int GetDeviceCaps(int nIndex) const { return m_pDevice->GetDeviceCaps(nIndex); }
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const;
    SIZE GetTextExtent(const char* pszText, int nCount) const;
    SIZE GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextExtentPoint32(const char* pszText, int nCount, SIZE* pSize) const;

    POINT MoveTo(int x, int y);
    POINT MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    POINT GetCurrentPosition() const;
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* pPoints, int nCount);
    BOOL Polygon(const POINT* pPoints, int nCount);
    BOOL PolyPolygon(const POINT* pPoints, const int* pCounts, int nPolygons);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* pRect) { return Rectangle(pRect->left, pRect->top, pRect->right, pRect->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const RECT* pRect) { return Ellipse(pRect->left, pRect->top, pRect->right, pRect->bottom); }
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Line to the arc's start, the arc; the current position ends on the
    // arc's end.
    BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The logical rectangle that drawing can reach: the part being painted,
    // else the whole device. NULLREGION when it is empty, else SIMPLEREGION.
    int GetClipBox(RECT* pRect) const;
    // Inverts a dotted frame just inside the rectangle (device pixels of
    // the current mapping); drawing it again removes it.
    void DrawFocusRect(const RECT* pRect);
    void FillRect(const RECT* pRect, CBrush* pBrush);
    void FillSolidRect(const RECT* pRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);

    BOOL TextOut(int x, int y, const char* pszText, int nCount);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    // Formats a text into the rectangle; answers the text's height.
    // DT_CALCRECT only measures: the rectangle's right and bottom are set.
    int DrawText(const char* pszText, int nCount, RECT* pRect, UINT nFormat);
    int DrawText(const CString& text, RECT* pRect, UINT nFormat)
    {
        return DrawText(text, text.GetLength(), pRect, nFormat);
    }

    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL FlattenPath();
    BOOL FillPath();
    BOOL StrokePath();
    BOOL StrokeAndFillPath();

    // Printing: pages of a printing device.
    int StartDoc(const char* pszDocName) { return m_pDevice->StartDoc(pszDocName); }
    int StartPage() { return m_pDevice->StartPage(); }
    int EndPage() { return m_pDevice->EndPage(); }
    int EndDoc() { return m_pDevice->EndDoc(); }
    int AbortDoc() { return m_pDevice->AbortDoc(); }
    BOOL IsPrinting() const { return m_bPrinting; }

    // Set for printers and print files: paper, not a screen.
    BOOL m_bPrinting = FALSE;

protected:
    CDC();
    void SetDevice(std::unique_ptr<CDCDevice> pDevice) { m_pDevice = std::move(pDevice); }

private:
    HGDIOBJ SelectHandle(HGDIOBJ hObject, int nType);
    POINT ToDevice(int x, int y) const;
    RECT ToDevice(int x1, int y1, int x2, int y2) const;
    BOOL ArcCall(CDCDevice::ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Scale of a metric map mode in logical units per inch; 0 for MM_TEXT.
    int UnitsPerInch() const;

    std::unique_ptr<CDCDevice> m_pDevice;
    QvDCState m_state;
    std::vector<QvDCState> m_saved;
};
