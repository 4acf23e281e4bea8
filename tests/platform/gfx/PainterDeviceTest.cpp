// Drawing on images and PDF files: the drawing rules of the Windows API as
// pixels show them, and text that is exactly as wide as measured.
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/PdfDC.h"

#include "tests/platform/gfx/PlainColours.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The horizontal extent of the non-white pixels in a band of rows.
std::pair<int, int> InkColumns(const CImageDC& dc, int top, int bottom)
{
    // A band without ink gives {-1, -1}. Otherwise both columns are inclusive.
    int first = -1, last = -1;
    for (int x = 0; x < dc.GetWidth(); ++x)
        for (int y = top; y < bottom; ++y)
            if (dc.GetPixel(x, y) != kWhite) {
                if (first < 0)
                    first = x;
                // Columns are visited from left to right, so the latest one with ink is the last.
                // One inked pixel settles a column, hence the break.
                last = x;
                break;
            }
    return {first, last};
}

LOGFONT Arial(int height, int escapement = 0)
{
    LOGFONT lf;
    // A negative height asks for the size of the characters themselves, without the internal
    // leading of the line. The escapement counts tenths of a degree.
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

} // namespace

TEST(PainterDeviceTest, ShapesLeaveOutTheRightAndBottomEdgesAndTheLastPointOfALine)
{
    // A new image is white, and the checks for untouched pixels here and in the later tests rely
    // on that.
    CImageDC dc(60, 40);
    CBrush grey(RGB(128, 128, 128));
    dc.SelectObject(&grey);
    dc.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(dc.GetPixel(10, 10), kBlack);
    EXPECT_EQ(dc.GetPixel(19, 19), kBlack);
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(20, 15), kWhite);
    EXPECT_EQ(dc.GetPixel(15, 20), kWhite);

    dc.MoveTo(30, 5);
    dc.LineTo(40, 5);
    EXPECT_EQ(dc.GetPixel(30, 5), kBlack);
    EXPECT_EQ(dc.GetPixel(39, 5), kBlack);
    EXPECT_EQ(dc.GetPixel(40, 5), kWhite);

    // A quarter pie, counter-clockwise from 3 to 12 o'clock: the upper right quarter.
    dc.Pie(30, 10, 51, 31, 50, 20, 40, 10);
    // The ellipse has its centre at (40, 20) and a radius of 10. (45, 15) lies in its upper right
    // quarter and (35, 25) in the lower left.
    EXPECT_EQ(dc.GetPixel(45, 15), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(35, 25), kWhite);
    dc.SetArcDirection(AD_CLOCKWISE); // the other three quarters
    // The same figure moved by (-30, 10), with its centre at (10, 30). Only the direction differs,
    // so the filled and the empty parts change places.
    dc.Pie(0, 20, 21, 41, 20, 30, 10, 20);
    EXPECT_EQ(dc.GetPixel(15, 25), kWhite);
    EXPECT_EQ(dc.GetPixel(5, 35), RGB(128, 128, 128));
}

TEST(PainterDeviceTest, HatchGapsTakeTheBackgroundWhenOpaqueAndRasterOpsInvert)
{
    CImageDC dc(40, 20);
    CBrush hatch;
    hatch.CreateHatchBrush(HS_HORIZONTAL, kBlack);
    dc.SelectObject(&hatch);
    // An outline would draw over pixels that the loop counts.
    dc.SelectStockObject(NULL_PEN);
    // The background mode is still the default, OPAQUE, so the first rectangle fills the gaps of
    // its hatch with red; the second one, drawn as TRANSPARENT, must leave them white.
    dc.SetBkColor(RGB(255, 0, 0));
    dc.Rectangle(0, 0, 20, 20);
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(20, 0, 40, 20);
    int red = 0, white = 0;
    for (int y = 1; y < 18; ++y) {
        red += dc.GetPixel(5, y) == RGB(255, 0, 0);
        white += dc.GetPixel(25, y) == kWhite;
    }
    // The loop looks at 17 rows, so more than 8 means that most of them are gaps between the hatch
    // lines.
    EXPECT_GT(red, 8);
    EXPECT_GT(white, 8);

    CImageDC xorDc(20, 20);
    // White has all bits set, so XOR with it inverts: white becomes black, and the second pass
    // turns it white again.
    CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
    xorDc.SelectObject(&pen);
    xorDc.SetROP2(R2_XORPEN);
    xorDc.MoveTo(0, 10);
    xorDc.LineTo(20, 10);
    EXPECT_EQ(xorDc.GetPixel(5, 10), kBlack);
    xorDc.MoveTo(0, 10);
    xorDc.LineTo(20, 10);
    EXPECT_EQ(xorDc.GetPixel(5, 10), kWhite) << "drawn twice, XOR leaves nothing";
    // R2_NOT takes no notice of the pen. The pen is still white, so a plain copy would leave the
    // pixel white and fail the check.
    xorDc.SetROP2(R2_NOT);
    xorDc.MoveTo(5, 0);
    xorDc.LineTo(5, 20);
    EXPECT_EQ(xorDc.GetPixel(5, 3), kBlack);
}

TEST(PainterDeviceTest, TextIsAsWideAsMeasuredAndPlacedByItsAlignment)
{
    CImageDC dc(400, 200, 96, 96);
    CFont font;
    const LOGFONT lf = Arial(-20);
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);

    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // Arial is stood in for by a font with its metrics: about 1.12 em high.
    EXPECT_GE(tm.tmHeight, 21);
    // 1.12 times 20 is 22.4; the bounds leave room for rounding.
    EXPECT_LE(tm.tmHeight, 24);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 5);

    // "Wa" is a pair that fonts often kern. The sum of the single widths equals the whole only if
    // text is set without kerning and with each advance in whole pixels.
    const CString text = "Wall 12,5";
    int sum = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        sum += dc.GetTextExtent(text.Mid(i, 1)).cx;
    const int width = dc.GetTextExtent(text).cx;
    EXPECT_EQ(width, sum);

    // The three reference points are chosen so that each text starts at x = 10, with the tops at
    // 10, 60 and 110. The height of at most 24 keeps the bands apart, so their ink can be compared
    // column by column.
    dc.TextOut(10, 10, text);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(10 + width, 60, text);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(10 + width / 2, 110 + tm.tmAscent, text);
    const auto left = InkColumns(dc, 10, 10 + tm.tmHeight);
    EXPECT_GE(left.first, 10);
    EXPECT_LT(left.second, 10 + width);
    EXPECT_EQ(InkColumns(dc, 60, 60 + tm.tmHeight), left);
    const auto centred = InkColumns(dc, 110, 110 + tm.tmHeight);
    // An odd width loses half a pixel in width / 2, so the centred text may be one column off.
    EXPECT_NEAR(centred.first, left.first, 1);

    // Escapement turns the text about its reference point: 90 degrees runs up.
    CFont turned;
    const LOGFONT up = Arial(-20, 900);
    turned.CreateFontIndirect(&up);
    dc.SelectObject(&turned);
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(350, 190, CString("HHHH"));
    // Turned by 90 degrees, the text runs up from y = 190 and its height extends to the left of x
    // = 350. The ink must therefore stay within one text height of that column.
    const auto column = InkColumns(dc, 140, 190);
    EXPECT_GE(column.first, 350 - tm.tmHeight);
    EXPECT_LT(column.second, 351);
    EXPECT_EQ(dc.GetPixel(345, 195), kWhite) << "nothing below the reference point";
    dc.SavePng("painter-text.png");
}

TEST(PainterDeviceTest, PathsCollectShapesUntilFilled)
{
    CImageDC dc(40, 40);
    CBrush black(kBlack);
    dc.SelectObject(&black);
    dc.BeginPath();
    dc.MoveTo(5, 5);
    dc.LineTo(35, 5);
    dc.LineTo(20, 35);
    // Back to the first corner, which closes the triangle. (20, 10) lies inside it and (5, 30)
    // outside, to the left of its slanting side.
    dc.LineTo(5, 5);
    dc.EndPath();
    EXPECT_EQ(dc.GetPixel(20, 10), kWhite) << "nothing drawn while the path is open";
    dc.FillPath();
    EXPECT_EQ(dc.GetPixel(20, 10), kBlack);
    EXPECT_EQ(dc.GetPixel(5, 30), kWhite);
}

TEST(PainterDeviceTest, PdfPagesHaveThePrintableAreaOfThePage)
{
    ScratchDir dir;
    const std::string path = dir / "pages.pdf";
    {
        CPdfDC dc(path.c_str(), QvPdfPageSetup{210, 297, 5, 600});
        // 210 mm are 595.28 points, set as 595, and 595 / 72 * 600 gives 4958 pixels; the exact
        // width would give 4961.
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 4958); // the page is set in whole points
        // The margin of 5 mm becomes 14 points, which are 117 pixels. Taken off both sides it
        // leaves 4958 - 2 * 117 = 4724 for the printable width.
        EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 117);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4724);
        EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 200);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
        dc.StartDoc("test");
        for (int page = 0; page < 2; ++page) {
            ASSERT_TRUE(dc.StartPage());
            dc.TextOut(100, 100, CString("Side"));
            dc.Rectangle(0, 0, 1000, 1000);
            dc.EndPage();
        }
        dc.EndDoc();
        EXPECT_EQ(dc.GetPageCount(), 2);
    }
    // The file is read only after the device context has gone out of scope. Binary mode keeps the
    // bytes as they were written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().substr(0, 5), "%PDF-");
    // The page tree of a PDF states its number of pages under /Count.
    EXPECT_NE(bytes.str().find("/Count 2"), std::string::npos);
}
