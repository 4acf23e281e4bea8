#pragma once
// Helpers of the print-file tests (and the print-file fuzzer's seeds):
// expected bytes built operand by operand, the bytes of a memory print file,
// and a picture that makes every drawing call once.

#include "drawing/QvPrintFile.h"
#include "platform/core/MemFile.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

class PrintBytes {
public:
    PrintBytes& I(std::int32_t v)
    {
        const std::uint32_t u = std::uint32_t(v);
        for (int i = 0; i < 4; ++i)
            m_bytes += char((u >> (8 * i)) & 0xFF);
        return *this;
    }
    PrintBytes& F(float v) { return I(std::bit_cast<std::int32_t>(v)); }
    PrintBytes& B(unsigned char v)
    {
        m_bytes += char(v);
        return *this;
    }
    // A string operand: the length with its 0 byte, the bytes, the 0 byte.
    PrintBytes& S(const std::string& text)
    {
        I(std::int32_t(text.size() + 1));
        m_bytes += text;
        m_bytes += '\0';
        return *this;
    }
    PrintBytes& Raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // A point entry: 4 reserved bytes, x, y.
    PrintBytes& P(float x, float y) { return I(0).F(x).F(y); }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

inline std::string PrintFileBytes(const CQvPrintFile& file)
{
    const auto* pMem = dynamic_cast<const CMemFile*>(file.GetFile());
    return pMem ? std::string(pMem->Bytes()) : std::string();
}

// Every drawing call of the interface, once, in a world of 100 x 80: the
// state and selection calls pushed, the output calls, then the pops.
inline void DrawEveryCall(CQvDrawing& d)
{
    d.SetMapMode(MM_TEXT, TRUE);
    d.SetViewportOrg(5, 5, TRUE);
    d.SetTextAlign(TA_CENTER, TRUE);
    d.SetTextColor(RGB(0, 0, 255), TRUE);
    d.SetBkColor(RGB(255, 255, 0), TRUE);
    d.SetBkMode(OPAQUE, TRUE);
    d.SetPolyFillMode(WINDING, TRUE);
    d.SetLineWidth(30);
    d.SetTextHeight(15);
    d.SelectPen(PS_DOT, 2, RGB(255, 0, 0), TRUE);
    const LOGPEN pen{PS_SOLID, POINT{3, 0}, RGB(0, 128, 0)};
    d.SelectPenIndirect(&pen, TRUE);
    LOGFONT font;
    font.lfEscapement = 450;
    std::strcpy(font.lfFaceName, "Arial");
    d.SelectFontIndirect(&font, TRUE);
    d.SelectFont(40, 0, 900, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "Arial", TRUE);
    d.SelectSolidBrush(RGB(200, 200, 200), TRUE);
    d.SelectHatchBrush(HS_CROSS, RGB(0, 0, 0), TRUE);
    d.TextOut(10, 10, "tekst");
    d.DrawText("boks", 0, 20, 50, 0, DT_CENTER | DT_SINGLELINE);
    d.MoveTo(0, 0);
    d.LineTo(100, 80);
    d.Rectangle(0, 0, 100, 80);
    d.RoundRect(10, 10, 90, 70, 5, 5);
    d.Ellipse(20, 20, 80, 60);
    d.Circle(50, 40, 30, 20);
    d.Arc(0, 0, 100, 80, 100, 40, 0, 40);
    d.Chord(0, 0, 100, 80, 100, 40, 0, 40);
    d.Pie(0, 0, 100, 80, 100, 40, 0, 40);
    d.SetArcDirection(AD_CLOCKWISE);
    d.ArcTo(0, 0, 100, 80, 0, 40, 100, 40);
    const CQvPoint points[5] = {{0, 0}, {50, 80}, {100, 0}, {0, 40}, {100, 40}};
    const int counts[2] = {3, 2};
    d.Polyline(points, 5);
    d.Polygon(points, 3);
    d.PolyPolygon(points, counts, 2);
    d.DrawColoredLine(0, 0, 100, 0, RGB(255, 0, 0), 2);
    d.DrawDimension(0, 10, 100, 10, 100, "%.1f", 1 | 0x80);
    d.DrawArrow(0, 0, 50, 50, QV_ARROW_CLOSED | QV_ARROW_FILLED | QV_ARROW_DOUBLE);
    d.DrawLabel(50, 50, 80, 70, "merke", QV_LABEL_AT_TIP);
    d.DrawAxis(0, 0, 100, 0, 0, 100, "%.0f", 0xFF);
    d.DrawRectSymbol(10, 10, 30, 30);
    d.DrawNumberMarker(60, 60, RGB(255, 0, 0), RGB(0, 0, 0), 20, 7, 0x1F);
    d.BeginPath();
    d.MoveTo(0, 0);
    d.LineTo(50, 50);
    d.EndPath();
    d.FlattenPath();
    d.StrokeAndFillPath();
    d.BeginPath();
    d.Rectangle(10, 10, 20, 20);
    d.EndPath();
    d.FillPath();
    d.BeginPath();
    d.Ellipse(10, 10, 20, 20);
    d.EndPath();
    d.StrokePath();
    d.PopBrush();
    d.PopBrush();
    d.PopFont();
    d.PopFont();
    d.PopPen();
    d.PopPen();
    d.PopPolyFillMode();
    d.PopBkMode();
    d.PopBkColor();
    d.PopTextColor();
    d.PopTextAlign();
    d.PopViewportOrg();
    d.PopMapMode();
}
