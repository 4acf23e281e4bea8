// The printer's pictures: a picture opened in the current column, placed
// on the page and beside its text, and the drawing records played on it
// (a table from operation code to the function that reads a record's
// operands and plays it). State and selection records are applied whenever
// they are read, so that the picture's stacks stay balanced; output records
// draw only while output is allowed.
#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrinter.h"
#include "drawing/QvPrintFileReader.h"
#include "platform/gfx/DC.h"

#include <algorithm>
#include <array>
#include <tuple>

using namespace QvPrintFormat;

BOOL CQvPrinter::BeginPictureRecord()
{
    CQvPrintFileReader& reader = Reader();
    int values[4]; // width, height, margin across, margin down (0.1 mm)
    for (int& v : values)
        v = reader.ReadDistance();
    float world[4];
    for (float& v : world)
        v = reader.ReadFloat();
    const int flags = reader.ReadInt();
    if (m_bReplayingRepeat || !m_pColumn)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    column.m_nPictureFlags = flags;
    column.m_nTextBesidePicture = 0;
    column.m_bPicturePlaced = FALSE;
    column.m_pPicture = std::make_unique<CClientDCDrawing>();
    CClientDCDrawing& picture = *column.m_pPicture;
    picture.AttachDC(m_pDC, FALSE);
    const int width = values[0] != 0 ? MulDiv(values[0], m_nHorzRes, m_nHorzSize * 10)
                                     : column.m_nWidth - column.m_nLeftIndent - column.m_nRightIndent;
    picture.SetDeviceSize(width, MulDiv(values[1], m_nVertRes, m_nVertSize * 10), FALSE);
    picture.SetMargins(values[2], values[3], TRUE);
    picture.SetWorld(world[0], world[1], world[2], world[3]);
    if (!(flags & QV_PICTURE_KEEP_SIZE))
        picture.FitDeviceToWorld();

    const int deviceWidth = picture.GetDeviceWidth(), deviceHeight = picture.GetDeviceHeight();
    int x = column.m_nLeft + column.m_nWidth - column.m_nRightIndent - deviceWidth;
    if (flags & QV_PICTURE_CENTRED)
        x = column.m_nLeft + column.m_nLeftIndent +
            (column.m_nWidth - column.m_nRightIndent - column.m_nLeftIndent - deviceWidth) / 2;
    else if (flags & QV_PICTURE_LEFT)
        x = column.m_nLeft + column.m_nLeftIndent;
    picture.SetDevicePosition(x, BodyTop() + column.m_nPosition, FALSE);
    if (BodyTop() + column.m_nPosition + deviceHeight <= BottomLimit())
        return TRUE;
    if (Measuring()) {
        m_nMode = modeStopped;
        return FALSE;
    }
    if (m_nMode != modeBody)
        return TRUE;
    picture.SetDevicePosition(x, BodyTop(), FALSE);
    return NewPage(FALSE);
}

BOOL CQvPrinter::EndPictureRecord()
{
    if (m_bReplayingRepeat || !m_pColumn || !m_pColumn->m_pPicture)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    const RECT rect = column.m_pPicture->GetDeviceRect();
    if ((column.m_nPictureFlags & QV_PICTURE_FRAME) && OutputAllowed())
        DrawFrame(RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, m_nFramePenWidth);
    if (column.m_nPictureFlags & QV_PICTURE_TEXT_BELOW)
        column.m_nPosition = std::max(column.m_nPosition, int(rect.bottom) - BodyTop());
    column.m_pPicture.reset();
    return TRUE;
}

void CQvPrinter::PlacePictureBesideText(CQvTextColInfo& column)
{
    if (column.m_bPicturePlaced || column.m_nTextBesidePicture <= 0)
        return;
    CClientDCDrawing& picture = *column.m_pPicture;
    const RECT rect = picture.GetDeviceRect();
    const int e = column.m_nTextBesidePicture + m_nLogPixelsX * 500 / 2540 - column.m_nLeft - column.m_nLeftIndent;
    if (column.m_nPictureFlags & (QV_PICTURE_LEFT | QV_PICTURE_CENTRED)) {
        if (rect.right + e <= column.m_nLeft + column.m_nWidth) {
            picture.SetDevicePosition(rect.left + e, rect.top, FALSE);
            column.m_bPicturePlaced = TRUE;
        }
    } else if (column.m_nLeft + column.m_nLeftIndent + e < rect.left) {
        column.m_bPicturePlaced = TRUE;
    }
}

CQvDrawing* CQvPrinter::Picture() const
{
    return m_pColumn ? m_pColumn->m_pPicture.get() : nullptr;
}

template <class Draw>
BOOL CQvPrinter::DrawOnPicture(Draw draw)
{
    if (!Picture() || !OutputAllowed())
        return TRUE;
    if (!StartPageIfNeeded())
        return FALSE;
    if (!Picture())
        return TRUE;
    PlacePictureBesideText(*m_pColumn);
    draw(*m_pColumn->m_pPicture);
    return TRUE;
}

// The handlers, with the printer's access.
class CQvPrinter::CDrawingRecords {
public:
    using P = CQvPrinter;
    using R = CQvPrintFileReader;
    static const RecordHandler s_table[];

    template <std::size_t N>
    static std::array<float, N> ReadFloats(R& r)
    {
        std::array<float, N> values{};
        for (float& v : values)
            v = r.ReadFloat();
        return values;
    }

    // A value and its push flag, set on the open picture.
    template <class T, void (CQvDrawing::*pfnSet)(T, BOOL)>
    static BOOL Set(P& p, R& r, std::int32_t)
    {
        const T value = T(r.ReadInt());
        const BOOL bPush = r.ReadInt();
        if (CQvDrawing* pPicture = p.Picture())
            (pPicture->*pfnSet)(value, bPush);
        return TRUE;
    }

    // A colour and its push flag; without a picture the device context
    // takes the colour for the text that follows.
    template <void (CQvDrawing::*pfnSet)(COLORREF, BOOL), COLORREF (CDC::*pfnSetOnDC)(COLORREF)>
    static BOOL SetColour(P& p, R& r, std::int32_t)
    {
        const COLORREF colour = COLORREF(r.ReadInt());
        const BOOL bPush = r.ReadInt();
        if (CQvDrawing* pPicture = p.Picture())
            (pPicture->*pfnSet)(colour, bPush);
        else if (p.m_pDC)
            (p.m_pDC->*pfnSetOnDC)(colour);
        return TRUE;
    }

    // A symbol size in tenths of a millimetre.
    template <void (CQvDrawing::*pfnSet)(int)>
    static BOOL SetSize(P& p, R& r, std::int32_t)
    {
        const int size = r.ReadDistance();
        if (CQvDrawing* pPicture = p.Picture())
            (pPicture->*pfnSet)(size);
        return TRUE;
    }

    template <void (CQvDrawing::*pfnPop)()>
    static BOOL Pop(P& p, R&, std::int32_t)
    {
        if (CQvDrawing* pPicture = p.Picture())
            (pPicture->*pfnPop)();
        return TRUE;
    }

    // An output record of N coordinates (none for the path records).
    template <std::size_t N, auto pfnDraw>
    static BOOL Draw(P& p, R& r, std::int32_t)
    {
        const std::array<float, N> f = ReadFloats<N>(r);
        return p.DrawOnPicture([&](CQvDrawing& d) { std::apply([&](auto... v) { (d.*pfnDraw)(v...); }, f); });
    }

    template <void (CQvDrawing::*pfnDraw)(const CQvPoint*, int)>
    static BOOL DrawPoints(P& p, R& r, std::int32_t)
    {
        const std::vector<CQvPoint> points = r.ReadPoints();
        return p.DrawOnPicture([&](CQvDrawing& d) { (d.*pfnDraw)(points.data(), int(points.size())); });
    }

    static BOOL PolyPolygon(P& p, R& r, std::int32_t);
};

BOOL CQvPrinter::CDrawingRecords::PolyPolygon(P& p, R& r, std::int32_t)
{
    const int n = r.ReadInt();
    std::vector<int> counts;
    long long total = 0;
    if (n > 0) {
        if (ULONGLONG(n) > r.BytesLeft() / 4)
            CQvPrintFileReader::Fail(CArchiveException::badIndex);
        for (int k = 0; k < n; ++k) {
            const int count = r.ReadInt();
            if (count < 0)
                CQvPrintFileReader::Fail(CArchiveException::badIndex);
            counts.push_back(count);
            total += count;
        }
    }
    const std::vector<CQvPoint> points = r.ReadPoints(total);
    return p.DrawOnPicture([&](CQvDrawing& d) {
        if (!counts.empty())
            d.PolyPolygon(points.data(), counts.data(), int(counts.size()));
    });
}

using D = CQvDrawing;

const CQvPrinter::RecordHandler CQvPrinter::CDrawingRecords::s_table[] = {
    {opSetMapMode, Set<int, &D::SetMapMode>},
    {opPopMapMode, Pop<&D::PopMapMode>},
    {opSetViewportOrg, [](P& p, R& r, std::int32_t) -> BOOL {
         const int x = r.ReadInt(), y = r.ReadInt(), push = r.ReadInt();
         if (CQvDrawing* pPicture = p.Picture())
             pPicture->SetViewportOrg(x, y, push);
         return TRUE;
     }},
    {opPopViewportOrg, Pop<&D::PopViewportOrg>},
    {opSetTextAlign, Set<UINT, &D::SetTextAlign>},
    {opPopTextAlign, Pop<&D::PopTextAlign>},
    {opSetTextColor, SetColour<&D::SetTextColor, &CDC::SetTextColor>},
    {opPopTextColor, Pop<&D::PopTextColor>},
    {opSetBkColor, SetColour<&D::SetBkColor, &CDC::SetBkColor>},
    {opPopBkColor, Pop<&D::PopBkColor>},
    {opSetBkMode, Set<int, &D::SetBkMode>},
    {opPopBkMode, Pop<&D::PopBkMode>},
    {opSetPolyFillMode, Set<int, &D::SetPolyFillMode>},
    {opPopPolyFillMode, Pop<&D::PopPolyFillMode>},
    {opSetLineWidth, SetSize<&D::SetLineWidth>},
    {opSetTextHeight, SetSize<&D::SetTextHeight>},
    {opSelectPen, [](P& p, R& r, std::int32_t) -> BOOL {
         const int style = r.ReadInt(), width = r.ReadDistance();
         const COLORREF colour = COLORREF(r.ReadInt());
         const int push = r.ReadInt();
         if (CQvDrawing* pPicture = p.Picture())
             pPicture->SelectPen(style, width, colour, push);
         return TRUE;
     }},
    {opSelectPenIndirect, [](P& p, R& r, std::int32_t) -> BOOL {
         LOGPEN pen;
         r.ReadLogPen(pen);
         const int push = r.ReadInt();
         if (CQvDrawing* pPicture = p.Picture())
             pPicture->SelectPenIndirect(&pen, push);
         return TRUE;
     }},
    {opPopPen, Pop<&D::PopPen>},
    {opSelectFont, [](P& p, R& r, std::int32_t) -> BOOL {
         const int height = r.ReadDistance(), width = r.ReadDistance();
         const int escapement = r.ReadInt(), orientation = r.ReadInt(), weight = r.ReadInt();
         BYTE b[8];
         r.ReadBytes(b, 8);
         const CString face = r.ReadString();
         const int push = r.ReadInt();
         if (CQvDrawing* pPicture = p.Picture())
             pPicture->SelectFont(height, width, escapement, orientation, weight, b[0], b[1], b[2], b[3], b[4], b[5],
                                  b[6], b[7], face, push);
         return TRUE;
     }},
    {opSelectFontIndirect, [](P& p, R& r, std::int32_t) -> BOOL {
         LOGFONT font;
         r.ReadLogFont(font);
         const int push = r.ReadInt();
         if (CQvDrawing* pPicture = p.Picture())
             pPicture->SelectFontIndirect(&font, push);
         return TRUE;
     }},
    {opPopFont, Pop<&D::PopFont>},
    {opSelectSolidBrush, Set<COLORREF, &D::SelectSolidBrush>},
    {opSelectHatchBrush, [](P& p, R& r, std::int32_t) -> BOOL {
         const int hatch = r.ReadInt();
         const COLORREF colour = COLORREF(r.ReadInt());
         const int push = r.ReadInt();
         if (CQvDrawing* pPicture = p.Picture())
             pPicture->SelectHatchBrush(hatch, colour, push);
         return TRUE;
     }},
    {opPopBrush, Pop<&D::PopBrush>},
    {opTextOut, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<2>(r);
         const CString text = r.ReadString();
         return p.DrawOnPicture([&](CQvDrawing& d) { d.TextOut(f[0], f[1], text); });
     }},
    {opDrawText, [](P& p, R& r, std::int32_t) {
         const CString text = r.ReadString();
         const auto f = ReadFloats<4>(r);
         const UINT format = UINT(r.ReadInt());
         return p.DrawOnPicture([&](CQvDrawing& d) { d.DrawText(text, f[0], f[1], f[2], f[3], format); });
     }},
    {opMoveTo, Draw<2, &D::MoveTo>},
    {opLineTo, Draw<2, &D::LineTo>},
    {opRectangle, Draw<4, &D::Rectangle>},
    {opRoundRect, Draw<6, &D::RoundRect>},
    {opEllipse, Draw<4, &D::Ellipse>},
    {opCircle, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<2>(r);
         const int width = r.ReadDistance(), height = r.ReadDistance();
         return p.DrawOnPicture([&](CQvDrawing& d) { d.Circle(f[0], f[1], width, height); });
     }},
    {opArc, Draw<8, &D::Arc>},
    {opChord, Draw<8, &D::Chord>},
    {opPie, Draw<8, &D::Pie>},
    {opPolyline, DrawPoints<&D::Polyline>},
    {opPolygon, DrawPoints<&D::Polygon>},
    {opPolyPolygon, PolyPolygon},
    {opDrawColoredLine, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<4>(r);
         const COLORREF colour = COLORREF(r.ReadInt());
         const int size = r.ReadInt();
         return p.DrawOnPicture([&](CQvDrawing& d) { d.DrawColoredLine(f[0], f[1], f[2], f[3], colour, size); });
     }},
    {opDrawDimension, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<5>(r);
         const CString format = r.ReadString();
         const DWORD flags = DWORD(r.ReadInt());
         return p.DrawOnPicture([&](CQvDrawing& d) { d.DrawDimension(f[0], f[1], f[2], f[3], f[4], format, flags); });
     }},
    {opDrawArrow, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<4>(r);
         const DWORD flags = DWORD(r.ReadInt());
         return p.DrawOnPicture([&](CQvDrawing& d) { d.DrawArrow(f[0], f[1], f[2], f[3], flags); });
     }},
    {opDrawLabel, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<4>(r);
         const CString text = r.ReadString();
         const DWORD flags = DWORD(r.ReadInt());
         return p.DrawOnPicture([&](CQvDrawing& d) { d.DrawLabel(f[0], f[1], f[2], f[3], text, flags); });
     }},
    {opDrawAxis, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<6>(r);
         const CString format = r.ReadString();
         const DWORD flags = DWORD(r.ReadInt());
         return p.DrawOnPicture([&](CQvDrawing& d) { d.DrawAxis(f[0], f[1], f[2], f[3], f[4], f[5], format, flags); });
     }},
    {opDrawRectSymbol, Draw<4, &D::DrawRectSymbol>},
    {opDrawNumberMarker, [](P& p, R& r, std::int32_t) {
         const auto f = ReadFloats<2>(r);
         const COLORREF colour = COLORREF(r.ReadInt()), textColour = COLORREF(r.ReadInt());
         const int size = r.ReadDistance(), number = r.ReadInt();
         const DWORD flags = DWORD(r.ReadInt());
         return p.DrawOnPicture(
             [&](CQvDrawing& d) { d.DrawNumberMarker(f[0], f[1], colour, textColour, size, number, flags); });
     }},
    {opBeginPath, Draw<0, &D::BeginPath>},
    {opEndPath, Draw<0, &D::EndPath>},
    {opArcTo, Draw<8, &D::ArcTo>},
    {opFlattenPath, Draw<0, &D::FlattenPath>},
    {opFillPath, Draw<0, &D::FillPath>},
    {opStrokePath, Draw<0, &D::StrokePath>},
    {opStrokeAndFillPath, Draw<0, &D::StrokeAndFillPath>},
    {opSetArcDirection, [](P& p, R& r, std::int32_t) {
         const int direction = r.ReadInt();
         return p.DrawOnPicture([&](CQvDrawing& d) { d.SetArcDirection(direction); });
     }},
};

std::span<const CQvPrinter::RecordHandler> CQvPrinter::DrawingRecordTable()
{
    return CDrawingRecords::s_table;
}
