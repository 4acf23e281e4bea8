#pragma once
// Private to the platform layer: the device of CDC that draws with a
// QPainter. Images, PDF files and printers use it now; the window layer
// builds the device context of a widget's paint event on it.

#include "platform/gfx/DCDevice.h"

class CBitmap;

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <string>
#include <unordered_map>

// The device values a painter device reports through GetDeviceCaps.
struct QvDeviceMetrics {
    int nHorzRes = 0;
    int nVertRes = 0;
    int nLogPixelsX = 96;
    int nLogPixelsY = 96;
    int nHorzSize = 0; // millimetres
    int nVertSize = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    int nPhysicalWidth = 0;
    int nPhysicalHeight = 0;

    // An area of w x h pixels at the resolution, with nothing unprintable.
    static QvDeviceMetrics ForArea(int w, int h, int nDpiX, int nDpiY);
    // A printed page: its printable area within the whole sheet, in pixels
    // at the resolution.
    static QvDeviceMetrics ForPage(const QRect& paint, const QRect& full, int nDpi);
};

class CQtPainterDevice : public CDCDevice {
public:
    // The painter is not owned and must be active while drawing; the paint
    // device gives the font metrics.
    CQtPainterDevice(QPainter* pPainter, QPaintDevice* pPaintDevice, const QvDeviceMetrics& metrics);

    void SetPainter(QPainter* pPainter, QPaintDevice* pPaintDevice);
    void SetMetrics(const QvDeviceMetrics& metrics) { m_metrics = metrics; }
    QPainter* GetPainter() const { return m_pPainter; }

    int GetDeviceCaps(int nIndex) const override;
    void GetTextMetrics(const LOGFONT& lf, TEXTMETRIC& tm) override;
    int GetTextWidth(const LOGFONT& lf, std::string_view text) override;

    void Line(const QvDCState& state, POINT from, POINT to) override;
    void Polyline(const QvDCState& state, const POINT* pPoints, int nCount) override;
    void PolyPolygon(const QvDCState& state, const POINT* pPoints, const int* pCounts, int nPolygons) override;
    void Rectangle(const QvDCState& state, const RECT& rect) override;
    void RoundRect(const QvDCState& state, const RECT& rect, POINT corner) override;
    void Ellipse(const QvDCState& state, const RECT& rect) override;
    void Arc(const QvDCState& state, ArcKind kind, const RECT& rect, POINT start, POINT end) override;
    void TextOut(const QvDCState& state, POINT ref, std::string_view text, const RECT* pClip) override;
    void FillRect(const RECT& rect, const LOGBRUSH& brush) override;
    // The part of the bitmap from srcOrg, of the size of dest, combined with
    // what is at dest by SRCCOPY or SRCAND; false when nothing is drawn.
    bool BitBlt(const RECT& dest, const CBitmap& bitmap, POINT srcOrg, DWORD dwRop);
    BOOL GetClipBox(RECT& rRect) const override;

    void BeginPath() override;
    void EndPath() override;
    void AbortPath() override;
    void FlattenPath() override;
    void FillPath(const QvDCState& state) override;
    void StrokePath(const QvDCState& state) override;
    void StrokeAndFillPath(const QvDCState& state) override;

    // The face that stands in for a Windows face name.
    static QString SubstituteFace(const char* pszFace);

private:
    struct FontEntry {
        QFont font;
        TEXTMETRIC tm;
        std::unordered_map<char32_t, int> advances;
    };
    FontEntry& Font(const LOGFONT& lf);
    int Advance(FontEntry& entry, char32_t ch);
    // Sets the raster operation; false when nothing is to be drawn.
    bool Prepare(const QvDCState& state);
    void DrawShape(const QvDCState& state, const QPainterPath& path, bool bFill);
    // The shape goes into the open path instead; true when a path is open.
    bool AddToPath(const QPainterPath& path);
    QPen MakePen(const QvDCState& state) const;

    QPainter* m_pPainter;
    QPaintDevice* m_pPaintDevice;
    QvDeviceMetrics m_metrics;
    std::map<std::string, FontEntry> m_fonts;
    QPainterPath m_path;
    bool m_bPathOpen = false;
};
