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
#include <tuple>
#include <type_traits>

using namespace QvPrintFormat;

BOOL CQvPrinter::BeginPictureRecord()
{
    // All operands are read before the picture can be turned down, so the reader reaches the next
    // record either way.
    CQvPrintFileReader& reader = Reader();
    int values[4]; // width, height, margin across, margin down (0.1 mm)
    for (int& v : values)
        v = reader.ReadDistance();
    float world[4];
    for (float& v : world)
        v = reader.ReadFloat();
    const int flags = reader.ReadInt();
    // A repeated head opens no picture, and EndPictureRecord makes the same test, so the two
    // records stay a pair.
    if (m_bReplayingRepeat || !m_pColumn)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    column.m_nPictureFlags = flags;
    column.m_nTextBesidePicture = 0;
    column.m_bPicturePlaced = FALSE;
    column.m_pPicture = std::make_unique<CClientDCDrawing>();
    CClientDCDrawing& picture = *column.m_pPicture;
    picture.AttachDC(m_pDC, FALSE);
    // Tenths of a millimetre to pixels: 500 on a device of 4800 pixels across 200 mm gives 500 *
    // 4800 / 2000 = 1200. A width of 0 takes the column's width between its indents.
    const int width = values[0] != 0 ? MulDiv(values[0], m_nHorzRes, m_nHorzSize * 10)
                                     : column.m_nWidth - column.m_nLeftIndent - column.m_nRightIndent;
    picture.SetDeviceSize(width, MulDiv(values[1], m_nVertRes, m_nVertSize * 10), FALSE);
    picture.SetMargins(values[2], values[3], TRUE);
    picture.SetWorld(world[0], world[1], world[2], world[3]);
    if (!(flags & QV_PICTURE_KEEP_SIZE))
        picture.FitDeviceToWorld();

    // The size is read back from the picture, not taken from the record, because the steps above
    // may have changed it and the position depends on it.
    const int deviceWidth = picture.GetDeviceWidth(), deviceHeight = picture.GetDeviceHeight();
    // Right-hand placement is the default, and the centred flag wins over the left one. With a
    // column at 100, 1000 wide without indents, a picture 400 wide starts at 700 on the right, at
    // 400 centred and at 100 on the left.
    int x = column.m_nLeft + column.m_nWidth - column.m_nRightIndent - deviceWidth;
    if (flags & QV_PICTURE_CENTRED)
        x = column.m_nLeft + column.m_nLeftIndent +
            (column.m_nWidth - column.m_nRightIndent - column.m_nLeftIndent - deviceWidth) / 2;
    else if (flags & QV_PICTURE_LEFT)
        x = column.m_nLeft + column.m_nLeftIndent;
    picture.SetDevicePosition(x, BodyTop() + column.m_nPosition, FALSE);
    // A picture that ends exactly on the limit still fits.
    if (BodyTop() + column.m_nPosition + deviceHeight <= BottomLimit())
        return TRUE;
    // While a block is measured no page may be started, so a picture that doesn't fit stops the
    // nested play instead.
    if (Measuring()) {
        m_nMode = modeStopped;
        return FALSE;
    }
    // Outside the body, as in a header or footer, a picture too tall for the page stays where it
    // is, and no page break follows.
    if (m_nMode != modeBody)
        return TRUE;
    // Moved to the top of the coming page before NewPage is called, because that call can end the
    // play here. The picture must by then have its new position, while x stays as worked out
    // above.
    picture.SetDevicePosition(x, BodyTop(), FALSE);
    return NewPage(FALSE);
}

BOOL CQvPrinter::EndPictureRecord()
{
    // Without an open picture the record does nothing, so an end without a beginning is harmless
    // to the play.
    if (m_bReplayingRepeat || !m_pColumn || !m_pColumn->m_pPicture)
        return TRUE;
    CQvTextColInfo& column = *m_pColumn;
    const RECT rect = column.m_pPicture->GetDeviceRect();
    // The right and bottom edges of a RECT lie just outside it, so the frame is drawn one pixel
    // further in: a picture from 0 to 400 gets its right line at 399.
    if ((column.m_nPictureFlags & QV_PICTURE_FRAME) && OutputAllowed())
        DrawFrame(RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, m_nFramePenWidth);
    // Text goes on under the picture only with this flag. The column's position counts from the
    // top of the body, so a bottom edge at 900 with the body at 200 gives 700. The maximum keeps
    // text that already reaches lower from moving back up.
    if (column.m_nPictureFlags & QV_PICTURE_TEXT_BELOW)
        column.m_nPosition = std::max(column.m_nPosition, int(rect.bottom) - BodyTop());
    // From here on Picture() returns null for this column, and colour records go to the device
    // context again.
    column.m_pPicture.reset();
    return TRUE;
}

void CQvPrinter::PlacePictureBesideText(CQvTextColInfo& column)
{
    // Placement is settled at most once for a picture, and only when there is text beside it to
    // keep clear of.
    if (column.m_bPicturePlaced || column.m_nTextBesidePicture <= 0)
        return;
    CClientDCDrawing& picture = *column.m_pPicture;
    const RECT rect = picture.GetDeviceRect();
    // The distance from the column's indented left edge to the end of the text, plus a gap of 5 mm
    // (500 of the 2540 hundredths in an inch). At 600 dots per inch the gap is 118 pixels, so text
    // ending at 400 in a column starting at 100 gives 418.
    const int e = column.m_nTextBesidePicture + m_nLogPixelsX * 500 / 2540 - column.m_nLeft - column.m_nLeftIndent;
    if (column.m_nPictureFlags & (QV_PICTURE_LEFT | QV_PICTURE_CENTRED)) {
        // Moved right only if it stays within the column. A picture from 100 to 500 with e at 418
        // would end at 918, which fits a column reaching 1100, so it moves to 518. Otherwise it
        // keeps its place unsettled, and the next output record tries again.
        if (rect.right + e <= column.m_nLeft + column.m_nWidth) {
            picture.SetDevicePosition(rect.left + e, rect.top, FALSE);
            column.m_bPicturePlaced = TRUE;
        }
    } else if (column.m_nLeft + column.m_nLeftIndent + e < rect.left) {
        // A picture on the right isn't moved; it counts as placed once the text and its gap end to
        // the left of it.
        column.m_bPicturePlaced = TRUE;
    }
}

CQvDrawing* CQvPrinter::Picture() const
{
    // The column keeps ownership: the pointer is good only until the picture is ended or replaced.
    return m_pColumn ? m_pColumn->m_pPicture.get() : nullptr;
}

template <class Draw>
BOOL CQvPrinter::DrawOnPicture(Draw draw)
{
    // Having nothing to draw on is no failure: TRUE lets the play go on with the next record. The
    // callers have read their operands by now.
    if (!Picture() || !OutputAllowed())
        return TRUE;
    if (!StartPageIfNeeded())
        return FALSE;
    // Starting the page may play other records and change the current column or its picture, so
    // both are looked up afresh.
    if (!Picture())
        return TRUE;
    // Must come before the drawing, or output would land at the old position and the rest of the
    // picture at the new one.
    PlacePictureBesideText(*m_pColumn);
    draw(*m_pColumn->m_pPicture);
    return TRUE;
}

// The handlers, with the printer's access. Most records carry the operands
// of their drawing call in its order; their handlers are made from the
// call and the operand types.
class CQvPrinter::CDrawingRecords {
public:
    using P = CQvPrinter;
    using R = CQvPrintFileReader;
    static const RecordHandler s_table[];

    // An operand read as a distance, held within bounds.
    struct Distance {
        // A type of its own lets Read choose ReadDistance for it, while the conversion passes it
        // on as a plain int to the drawing call.
        int value;
        operator int() const { return value; }
    };

    template <class T>
    static T Read(R& r)
    {
        // The operand type decides how many bytes are taken and how. Types without a branch of
        // their own, such as BOOL, UINT, COLORREF and DWORD, are read as one integer and
        // converted.
        if constexpr (std::is_same_v<T, float>)
            return r.ReadFloat();
        else if constexpr (std::is_same_v<T, CString>)
            return r.ReadString();
        else if constexpr (std::is_same_v<T, BYTE>)
            return r.ReadByte();
        else if constexpr (std::is_same_v<T, Distance>)
            return Distance{r.ReadDistance()};
        else
            return T(r.ReadInt());
    }

    template <class... Operands>
    static std::tuple<Operands...> ReadOperands(R& r)
    {
        // The braces matter: they fix the order of evaluation, whereas in parentheses the reads
        // could run in any order and mix up the operands.
        return std::tuple<Operands...>{Read<Operands>(r)...}; // in order, left to right
    }

    // A state or selection record: applied to the open picture whenever it
    // is read.
    template <auto pfnApply, class... Operands>
    static BOOL Apply(P& p, R& r, std::int32_t)
    {
        // Read even when no picture is open, or the next operation code would be taken from the
        // middle of this record.
        const std::tuple<Operands...> operands = ReadOperands<Operands...>(r);
        if (CQvDrawing* pPicture = p.Picture())
            std::apply([&](const auto&... v) { (pPicture->*pfnApply)(v...); }, operands);
        return TRUE;
    }

    // A colour and its push flag; without a picture the device context
    // takes the colour for the text that follows.
    template <void (CQvDrawing::*pfnSet)(COLORREF, BOOL), COLORREF (CDC::*pfnSetOnDC)(COLORREF)>
    static BOOL SetColour(P& p, R& r, std::int32_t)
    {
        // The push flag has a meaning only for a picture's stack; on the device context the colour
        // simply replaces the one before.
        const auto [colour, bPush] = ReadOperands<COLORREF, BOOL>(r);
        if (CQvDrawing* pPicture = p.Picture())
            (pPicture->*pfnSet)(colour, bPush);
        else if (p.m_pDC)
            (p.m_pDC->*pfnSetOnDC)(colour);
        return TRUE;
    }

    // An output record: drawn on the open picture while output is allowed.
    template <auto pfnDraw, class... Operands>
    static BOOL Draw(P& p, R& r, std::int32_t)
    {
        const std::tuple<Operands...> operands = ReadOperands<Operands...>(r);
        // The operands are captured by reference, which holds because DrawOnPicture calls the
        // function before it returns.
        return p.DrawOnPicture([&](CQvDrawing& d) { std::apply([&](const auto&... v) { (d.*pfnDraw)(v...); }, operands); });
    }

    template <void (CQvDrawing::*pfnDraw)(const CQvPoint*, int)>
    static BOOL DrawPoints(P& p, R& r, std::int32_t)
    {
        const std::vector<CQvPoint> points = r.ReadPoints();
        return p.DrawOnPicture([&](CQvDrawing& d) { (d.*pfnDraw)(points.data(), int(points.size())); });
    }

    // A pen or font described in full, and its push flag.
    template <class Logical, void (R::*pfnRead)(Logical&), void (CQvDrawing::*pfnSelect)(const Logical*, BOOL)>
    static BOOL SelectIndirect(P& p, R& r, std::int32_t)
    {
        Logical logical;
        (r.*pfnRead)(logical);
        // The flag follows the description in the file, so it can only be read after it.
        const BOOL bPush = r.ReadInt();
        if (CQvDrawing* pPicture = p.Picture())
            (pPicture->*pfnSelect)(&logical, bPush);
        return TRUE;
    }

    static BOOL PolyPolygon(P& p, R& r, std::int32_t);
};

BOOL CQvPrinter::CDrawingRecords::PolyPolygon(P& p, R& r, std::int32_t)
{
    // The record holds the number of polygons, the point count of each, then the points of all of
    // them in one run.
    const int n = r.ReadInt();
    std::vector<int> counts;
    long long total = 0;
    if (n > 0) {
        // Each count takes four bytes, so with 40 bytes left no more than 10 counts can follow.
        // Testing this first keeps a damaged number from starting a huge loop.
        if (ULONGLONG(n) > r.BytesLeft() / 4)
            CQvPrintFileReader::Fail(CArchiveException::badIndex);
        for (int k = 0; k < n; ++k) {
            const int count = r.ReadInt();
            // A negative count would lower the total and let the counts disagree with the points
            // read.
            if (count < 0)
                CQvPrintFileReader::Fail(CArchiveException::badIndex);
            counts.push_back(count);
            // Summed in a wider type, since counts that each fit an int can exceed it together.
            total += count;
        }
    }
    // Read even when there are no polygons, so the reader passes the whole record; only the
    // drawing is left out then.
    const std::vector<CQvPoint> points = r.ReadPoints(total);
    return p.DrawOnPicture([&](CQvDrawing& d) {
        if (!counts.empty())
            d.PolyPolygon(points.data(), counts.data(), int(counts.size()));
    });
}

using D = CQvDrawing;
using F = float;

// The types after each function are the record's operands in file order: opSelectPen reads an int,
// a distance, a colour and a flag. A wrong type or order shifts the reading of what follows. Apply
// runs even without output, Draw only with it, so a record that pushes or pops must use Apply to
// keep the stacks balanced.
const CQvPrinter::RecordHandler CQvPrinter::CDrawingRecords::s_table[] = {
    {opSetMapMode, Apply<&D::SetMapMode, int, BOOL>},
    {opPopMapMode, Apply<&D::PopMapMode>},
    {opSetViewportOrg, Apply<&D::SetViewportOrg, int, int, BOOL>},
    {opPopViewportOrg, Apply<&D::PopViewportOrg>},
    {opSetTextAlign, Apply<&D::SetTextAlign, UINT, BOOL>},
    {opPopTextAlign, Apply<&D::PopTextAlign>},
    {opSetTextColor, SetColour<&D::SetTextColor, &CDC::SetTextColor>},
    {opPopTextColor, Apply<&D::PopTextColor>},
    {opSetBkColor, SetColour<&D::SetBkColor, &CDC::SetBkColor>},
    {opPopBkColor, Apply<&D::PopBkColor>},
    {opSetBkMode, Apply<&D::SetBkMode, int, BOOL>},
    {opPopBkMode, Apply<&D::PopBkMode>},
    {opSetPolyFillMode, Apply<&D::SetPolyFillMode, int, BOOL>},
    {opPopPolyFillMode, Apply<&D::PopPolyFillMode>},
    {opSetLineWidth, Apply<&D::SetLineWidth, Distance>},
    {opSetTextHeight, Apply<&D::SetTextHeight, Distance>},
    {opSelectPen, Apply<&D::SelectPen, int, Distance, COLORREF, BOOL>},
    {opSelectPenIndirect, SelectIndirect<LOGPEN, &R::ReadLogPen, &D::SelectPenIndirect>},
    {opPopPen, Apply<&D::PopPen>},
    {opSelectFont, Apply<&D::SelectFont, Distance, Distance, int, int, int, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE,
                         BYTE, CString, BOOL>},
    {opSelectFontIndirect, SelectIndirect<LOGFONT, &R::ReadLogFont, &D::SelectFontIndirect>},
    {opPopFont, Apply<&D::PopFont>},
    {opSelectSolidBrush, Apply<&D::SelectSolidBrush, COLORREF, BOOL>},
    {opSelectHatchBrush, Apply<&D::SelectHatchBrush, int, COLORREF, BOOL>},
    {opPopBrush, Apply<&D::PopBrush>},
    {opTextOut, Draw<&D::TextOut, F, F, CString>},
    {opDrawText, Draw<&D::DrawText, CString, F, F, F, F, UINT>},
    {opMoveTo, Draw<&D::MoveTo, F, F>},
    {opLineTo, Draw<&D::LineTo, F, F>},
    {opRectangle, Draw<&D::Rectangle, F, F, F, F>},
    {opRoundRect, Draw<&D::RoundRect, F, F, F, F, F, F>},
    {opEllipse, Draw<&D::Ellipse, F, F, F, F>},
    {opCircle, Draw<&D::Circle, F, F, Distance, Distance>},
    {opArc, Draw<&D::Arc, F, F, F, F, F, F, F, F>},
    {opChord, Draw<&D::Chord, F, F, F, F, F, F, F, F>},
    {opPie, Draw<&D::Pie, F, F, F, F, F, F, F, F>},
    {opPolyline, DrawPoints<&D::Polyline>},
    {opPolygon, DrawPoints<&D::Polygon>},
    {opPolyPolygon, PolyPolygon},
    {opDrawColoredLine, Draw<&D::DrawColoredLine, F, F, F, F, COLORREF, int>},
    {opDrawDimension, Draw<&D::DrawDimension, F, F, F, F, F, CString, DWORD>},
    {opDrawArrow, Draw<&D::DrawArrow, F, F, F, F, DWORD>},
    {opDrawLabel, Draw<&D::DrawLabel, F, F, F, F, CString, DWORD>},
    {opDrawAxis, Draw<&D::DrawAxis, F, F, F, F, F, F, CString, DWORD>},
    {opDrawRectSymbol, Draw<&D::DrawRectSymbol, F, F, F, F>},
    {opDrawNumberMarker, Draw<&D::DrawNumberMarker, F, F, COLORREF, COLORREF, Distance, int, DWORD>},
    {opBeginPath, Draw<&D::BeginPath>},
    {opEndPath, Draw<&D::EndPath>},
    {opArcTo, Draw<&D::ArcTo, F, F, F, F, F, F, F, F>},
    {opFlattenPath, Draw<&D::FlattenPath>},
    {opFillPath, Draw<&D::FillPath>},
    {opStrokePath, Draw<&D::StrokePath>},
    {opStrokeAndFillPath, Draw<&D::StrokeAndFillPath>},
    {opSetArcDirection, Draw<&D::SetArcDirection, int>},
};

std::span<const CQvPrinter::RecordHandler> CQvPrinter::DrawingRecordTable()
{
    return CDrawingRecords::s_table;
}
