// The print file's bytes: header, every record as the writer writes it,
// storage, and the reader's checks on damaged files.
#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrintFileReader.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/QvCountrySettings.h"
#include "tests/drawing/PrintFileTestSupport.h"
#include "tests/framework/SettingsTestSupport.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

using namespace QvPrintFormat;

namespace {

// A print file in memory, opened; the header is 20 bytes and a comment.
class PrintFileTest : public testing::Test {
protected:
    // Opens a new file before each test and notes how long it is, so that a test can cut away what
    // opening wrote.
    void SetUp() override
    {
        // The storage setting is held in static state that outlives a single file. It has to be
        // read again before Open, or a value from an earlier test could decide where this file is
        // kept.
        CQvPrintFile::ReloadStorageSetting();
        ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
        // Opening has already written the header and a comment record, so the records of a test
        // begin here.
        start = PrintFileBytes(file).size();
    }
    void TearDown() override { CQvPrintFile::ReloadStorageSetting(); }

    // The records written since the header, without the end record.
    std::string Records()
    {
        // Ending the document closes an open text run with its zero byte and adds the end record.
        // A test therefore calls this once, after its last write.
        file.EndDocument();
        const std::string bytes = PrintFileBytes(file);
        // The end record is the number 0 in four bytes, which is the 4 taken off. The zero byte
        // that closes a text run stays in the result.
        return bytes.substr(start, bytes.size() - start - 4);
    }

    // Members are built in this order and destroyed in the reverse one, so the configuration root
    // is in place before the file is made and is still there when the file goes.
    TempConfigRoot root;
    CQvPrintFile file;
    std::size_t start = 0;
};

// Most of the fields set here have values that differ from each other, so two of them written in
// the wrong order would change the bytes.
LOGFONT TestFont()
{
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfCharSet = 0;
    lf.lfPitchAndFamily = 0x22;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// Spells out a font as the file holds it: five numbers of four bytes, eight single bytes and a
// face name of 32 bytes, 60 bytes in all. It is written field by field, so the expected bytes do
// not come from the code under test.
std::string FontBytes(const LOGFONT& lf)
{
    PrintBytes b;
    b.I(lf.lfHeight).I(lf.lfWidth).I(lf.lfEscapement).I(lf.lfOrientation).I(lf.lfWeight);
    b.B(lf.lfItalic).B(lf.lfUnderline).B(lf.lfStrikeOut).B(lf.lfCharSet).B(lf.lfOutPrecision);
    b.B(lf.lfClipPrecision).B(lf.lfQuality).B(lf.lfPitchAndFamily);
    // The name stops at its first zero byte and is then filled with zeros to the full 32, so bytes
    // after the end of the name never count.
    std::string face(lf.lfFaceName);
    face.resize(32, '\0');
    return b.Raw(face).str();
}

// 1234567 with the thousands separator of the country settings (if any).
std::string Grouped()
{
    // The separator can be zero, which means no grouping. Taking it from the same settings as the
    // writer keeps the test independent of the country chosen.
    const char sep = QvCountrySettings().m_cThousand;
    // The first part has to be a std::string; adding a char to a plain literal would move a
    // pointer instead of joining text.
    return sep ? std::string("1") + sep + "234" + sep + "567" : std::string("1234567");
}

TEST_F(PrintFileTest, HeaderCommentAndTextRunAreByteExact)
{
    file.WriteText("ab");
    file.EndDocument();
    const std::string bytes = PrintFileBytes(file);
    // A text run has no length in front. It is the number 1, the characters and a zero byte, which
    // lets later text join it, while the comment before it is a string with its length first. The
    // last 0 is the end record.
    const std::string expected = PrintBytes()
                                     .I(opComment)
                                     .S("Dette er en VANTO printer fil.")
                                     .I(1)
                                     .Raw("ab")
                                     .B(0)
                                     .I(0)
                                     .str();
    ASSERT_EQ(bytes.size(), 20 + expected.size());
    // The header starts with three numbers of four bytes. Bytes 12 to 15 are not compared here;
    // byte 16 is the decimal sign of the country settings and the last three are zero.
    EXPECT_EQ(bytes.substr(0, 12), PrintBytes().I(19940930).I(500).I(0).str());
    EXPECT_EQ(bytes[16], QvCountrySettings().m_cDecimal);
    EXPECT_EQ(bytes.substr(17, 3), std::string(3, '\0'));
    EXPECT_EQ(bytes.substr(20), expected);
    EXPECT_EQ(file.GetFile()->GetPosition(), 0u) << "rewound for the printer";
}

// Runs every writer method alone and compares all the bytes it adds. The first number of a record
// tells its kind and the operands follow without padding, so a change of order, type or count
// shifts what follows and makes older files unreadable.
TEST_F(PrintFileTest, EveryRecordHasItsOperandsInOrder)
{
    using Write = std::function<void(CQvPrintFile&)>;
    // The lambdas below capture these values by copy, so each row has its own and no row can
    // disturb another.
    const LOGFONT lf = TestFont();
    LOGPEN pen;
    pen.lopnStyle = PS_DASH;
    // Both parts of the width go into the record, so the 0 of y is expected after the 3 although a
    // pen uses only x.
    pen.lopnWidth = POINT{3, 0};
    pen.lopnColor = 0x123456;
    const CQvPoint points[3] = {{1, 2}, {3, 4}, {5, 6}};
    // The counts add up to the three points above. PolyPolygon writes the number of polygons, each
    // count, the sum and then the points: 2, 1, 2, 3 and three points. With no polygons it writes
    // two zeros, and the null pointers are not followed.
    const int counts[2] = {1, 2};
    const struct {
        const char* name;
        // A std::function holds lambdas with and without captures alike, so rows of both kinds fit
        // in one table.
        Write write;
        // The bytes also fix what is written for missing arguments: a null comment becomes a
        // string of length 0, a null pen four zeros before the push flag, and a null dimension
        // format the text %.0f. Letters outside ASCII take one byte each, so å is E5.
        std::string expected;
    } cases[] = {
        {"AddColumn", [](CQvPrintFile& f) { f.AddColumn(100, -17, -12); }, PrintBytes().I(2).I(0).I(100).I(-17).I(-12).str()},
        {"AddTab", [](CQvPrintFile& f) { f.AddTab(-19, -5, 3, 2); }, PrintBytes().I(5).I(0).I(-19).I(-5).I(3).I(2).str()},
        {"AddDecimalTab", [](CQvPrintFile& f) { f.AddDecimalTab(1000, -7, 1, 0, 2); }, PrintBytes().I(6).I(0).I(1000).I(-7).I(1).I(0).I(2).str()},
        {"RemoveTab", [](CQvPrintFile& f) { f.RemoveTab(4); }, PrintBytes().I(7).I(4).str()},
        {"DefineFont", [lf](CQvPrintFile& f) { f.DefineFont(lf, 100, 0xFF); }, PrintBytes().I(9).I(0).Raw(FontBytes(lf)).I(100).I(0xFF).str()},
        {"EnableContents", [](CQvPrintFile& f) { f.EnableContents("Innhold", 5, 8, 9, 0); }, PrintBytes().I(10).S("Innhold").I(5).I(8).I(9).I(0).str()},
        {"EnableNumbering", [](CQvPrintFile& f) { f.EnableNumbering(TRUE); }, PrintBytes().I(11).I(1).str()},
        {"SetPageMargin", [](CQvPrintFile& f) { f.SetPageMargin(2, 120); }, PrintBytes().I(13).I(2).I(120).str()},
        {"SetFirstPageNumber", [](CQvPrintFile& f) { f.SetFirstPageNumber(3); }, PrintBytes().I(14).I(3).str()},
        {"SetPageNumberPrefix", [](CQvPrintFile& f) { f.SetPageNumberPrefix("Side "); }, PrintBytes().I(15).S("Side ").str()},
        {"SelectColumn", [](CQvPrintFile& f) { f.SelectColumn(7); }, PrintBytes().I(16).I(7).str()},
        {"SetAlignment", [](CQvPrintFile& f) { f.SetAlignment(2); }, PrintBytes().I(19).I(2).str()},
        {"SetTextFont", [](CQvPrintFile& f) { f.SetTextFont(9); }, PrintBytes().I(20).I(9).str()},
        {"layout records", [](CQvPrintFile& f) { for (int op : {23, 24, 25, 26, 27, 28, 29, 31, 39, 43}) f.WriteOpcode(op); },
         PrintBytes().I(23).I(24).I(25).I(26).I(27).I(28).I(29).I(31).I(39).I(43).str()},
        {"BeginKeepTogether", [](CQvPrintFile& f) { f.BeginKeepTogether(1, 5); }, PrintBytes().I(30).I(1).I(5).str()},
        {"BeginPicture", [](CQvPrintFile& f) { f.BeginPicture(0, 500, 10, 20, 1.5f, 2.5f, 100, 50, 0x41); },
         PrintBytes().I(32).I(0).I(500).I(10).I(20).F(1.5f).F(2.5f).F(100).F(50).I(0x41).str()},
        {"EndPicture", [](CQvPrintFile& f) { f.EndPicture(); }, PrintBytes().I(33).str()},
        {"NewLines", [](CQvPrintFile& f) { f.NewLines(2); }, PrintBytes().I(37).I(2).str()},
        {"WriteComment", [](CQvPrintFile& f) { f.WriteComment(nullptr); }, PrintBytes().I(42).I(0).str()},
        {"WriteHeadingRecord", [](CQvPrintFile& f) { f.WriteHeadingRecord("Last", 1, -1, 0); }, PrintBytes().I(49).S("").S("Last").I(1).I(-1).I(0).str()},
        {"WriteCurrentHeading", [](CQvPrintFile& f) { f.WriteCurrentHeading(-1, 1); }, PrintBytes().I(50).I(-1).I(1).str()},
        {"WriteTabbedText", [](CQvPrintFile& f) { f.WriteTabbedText("Bjelke", 3, 2); }, PrintBytes().I(51).S("Bjelke").I(3).I(2).str()},
        {"WriteTabbedInt", [](CQvPrintFile& f) { f.WriteTabbedInt(1234567, nullptr, 3, 1); },
         PrintBytes().I(51).S(Grouped()).I(3).I(1).str()},
        {"ResetMeasure", [](CQvPrintFile& f) { f.ResetMeasure(1); }, PrintBytes().I(52).I(1).str()},
        {"MeasureText", [](CQvPrintFile& f) { f.MeasureText(0, 9, "Dato:", 1, 5); }, PrintBytes().I(53).I(0).I(9).S("Dato:").I(1).I(5).str()},
        {"MeasureTabDistance", [](CQvPrintFile& f) { f.MeasureTabDistance(2, 1, 3, 4, 5, 8); }, PrintBytes().I(54).I(2).I(1).I(3).I(4).I(5).I(8).str()},
        {"SetMapMode", [](CQvPrintFile& f) { f.SetMapMode(MM_TEXT, TRUE); }, PrintBytes().I(55).I(1).I(1).str()},
        {"PopMapMode", [](CQvPrintFile& f) { f.PopMapMode(); }, PrintBytes().I(56).str()},
        {"SetViewportOrg", [](CQvPrintFile& f) { f.SetViewportOrg(-3, 4, FALSE); }, PrintBytes().I(57).I(-3).I(4).I(0).str()},
        {"PopViewportOrg", [](CQvPrintFile& f) { f.PopViewportOrg(); }, PrintBytes().I(58).str()},
        {"SetTextAlign", [](CQvPrintFile& f) { f.SetTextAlign(TA_CENTER | TA_BOTTOM, TRUE); }, PrintBytes().I(59).I(14).I(1).str()},
        {"PopTextAlign", [](CQvPrintFile& f) { f.PopTextAlign(); }, PrintBytes().I(60).str()},
        {"SetTextColor", [](CQvPrintFile& f) { f.SetTextColor(0xFF0000, TRUE); }, PrintBytes().I(61).I(0xFF0000).I(1).str()},
        {"PopTextColor", [](CQvPrintFile& f) { f.PopTextColor(); }, PrintBytes().I(62).str()},
        {"SetBkColor", [](CQvPrintFile& f) { f.SetBkColor(0xFF, FALSE); }, PrintBytes().I(63).I(0xFF).I(0).str()},
        {"PopBkColor", [](CQvPrintFile& f) { f.PopBkColor(); }, PrintBytes().I(64).str()},
        {"SetBkMode", [](CQvPrintFile& f) { f.SetBkMode(TRANSPARENT, TRUE); }, PrintBytes().I(65).I(1).I(1).str()},
        {"PopBkMode", [](CQvPrintFile& f) { f.PopBkMode(); }, PrintBytes().I(66).str()},
        {"SetPolyFillMode", [](CQvPrintFile& f) { f.SetPolyFillMode(WINDING, TRUE); }, PrintBytes().I(67).I(2).I(1).str()},
        {"PopPolyFillMode", [](CQvPrintFile& f) { f.PopPolyFillMode(); }, PrintBytes().I(68).str()},
        {"SetLineWidth", [](CQvPrintFile& f) { f.SetLineWidth(-1); }, PrintBytes().I(69).I(-1).str()},
        {"SetTextHeight", [](CQvPrintFile& f) { f.SetTextHeight(30); }, PrintBytes().I(70).I(30).str()},
        {"SelectPen", [](CQvPrintFile& f) { f.SelectPen(PS_DOT, 2, 0xFF, TRUE); }, PrintBytes().I(71).I(2).I(2).I(0xFF).I(1).str()},
        {"SelectPenIndirect", [pen](CQvPrintFile& f) { f.SelectPenIndirect(&pen, FALSE); }, PrintBytes().I(72).I(1).I(3).I(0).I(0x123456).I(0).str()},
        {"SelectPenIndirect none", [](CQvPrintFile& f) { f.SelectPenIndirect(nullptr, TRUE); }, PrintBytes().I(72).I(0).I(0).I(0).I(0).I(1).str()},
        {"PopPen", [](CQvPrintFile& f) { f.PopPen(); }, PrintBytes().I(73).str()},
        {"SelectFont", [](CQvPrintFile& f) { f.SelectFont(-20, 0, 900, 0, 400, 1, 0, 0, 0, 7, 0, 2, 0x22, "Arial", TRUE); },
         PrintBytes().I(74).I(-20).I(0).I(900).I(0).I(400).B(1).B(0).B(0).B(0).B(7).B(0).B(2).B(0x22).S("Arial").I(1).str()},
        {"SelectFontIndirect", [lf](CQvPrintFile& f) { f.SelectFontIndirect(&lf, TRUE); }, PrintBytes().I(75).Raw(FontBytes(lf)).I(1).str()},
        {"PopFont", [](CQvPrintFile& f) { f.PopFont(); }, PrintBytes().I(76).str()},
        {"SelectSolidBrush", [](CQvPrintFile& f) { f.SelectSolidBrush(0x808080, TRUE); }, PrintBytes().I(77).I(0x808080).I(1).str()},
        {"SelectHatchBrush", [](CQvPrintFile& f) { f.SelectHatchBrush(HS_CROSS, 0, FALSE); }, PrintBytes().I(78).I(4).I(0).I(0).str()},
        {"PopBrush", [](CQvPrintFile& f) { f.PopBrush(); }, PrintBytes().I(79).str()},
        {"TextOut", [](CQvPrintFile& f) { f.TextOut(1, 2, "Stål"); }, PrintBytes().I(80).F(1).F(2).S("St\xE5l").str()},
        {"DrawText", [](CQvPrintFile& f) { f.DrawText("x", 1, 2, 3, 4, DT_CENTER); }, PrintBytes().I(81).S("x").F(1).F(2).F(3).F(4).I(1).str()},
        {"MoveTo", [](CQvPrintFile& f) { f.MoveTo(1, 2); }, PrintBytes().I(82).F(1).F(2).str()},
        {"LineTo", [](CQvPrintFile& f) { f.LineTo(-1, 0.5f); }, PrintBytes().I(83).F(-1).F(0.5f).str()},
        {"Rectangle", [](CQvPrintFile& f) { f.Rectangle(1, 2, 3, 4); }, PrintBytes().I(84).F(1).F(2).F(3).F(4).str()},
        {"RoundRect", [](CQvPrintFile& f) { f.RoundRect(1, 2, 3, 4, 5, 6); }, PrintBytes().I(85).F(1).F(2).F(3).F(4).F(5).F(6).str()},
        {"Ellipse", [](CQvPrintFile& f) { f.Ellipse(1, 2, 3, 4); }, PrintBytes().I(86).F(1).F(2).F(3).F(4).str()},
        {"Circle", [](CQvPrintFile& f) { f.Circle(1, 2, 30, 40); }, PrintBytes().I(87).F(1).F(2).I(30).I(40).str()},
        {"Arc", [](CQvPrintFile& f) { f.Arc(1, 2, 3, 4, 5, 6, 7, 8); }, PrintBytes().I(88).F(1).F(2).F(3).F(4).F(5).F(6).F(7).F(8).str()},
        {"Chord", [](CQvPrintFile& f) { f.Chord(1, 2, 3, 4, 5, 6, 7, 8); }, PrintBytes().I(89).F(1).F(2).F(3).F(4).F(5).F(6).F(7).F(8).str()},
        {"Pie", [](CQvPrintFile& f) { f.Pie(1, 2, 3, 4, 5, 6, 7, 8); }, PrintBytes().I(90).F(1).F(2).F(3).F(4).F(5).F(6).F(7).F(8).str()},
        {"Polyline", [points](CQvPrintFile& f) { f.Polyline(points, 2); }, PrintBytes().I(91).I(2).P(1, 2).P(3, 4).str()},
        {"Polygon", [points](CQvPrintFile& f) { f.Polygon(points, 0); }, PrintBytes().I(92).I(0).str()},
        {"PolyPolygon", [points, counts](CQvPrintFile& f) { f.PolyPolygon(points, counts, 2); },
         PrintBytes().I(93).I(2).I(1).I(2).I(3).P(1, 2).P(3, 4).P(5, 6).str()},
        {"PolyPolygon none", [](CQvPrintFile& f) { f.PolyPolygon(nullptr, nullptr, 0); }, PrintBytes().I(93).I(0).I(0).str()},
        {"DrawColoredLine", [](CQvPrintFile& f) { f.DrawColoredLine(1, 2, 3, 4, 0xFF, -1); }, PrintBytes().I(94).F(1).F(2).F(3).F(4).I(0xFF).I(-1).str()},
        {"DrawDimension", [](CQvPrintFile& f) { f.DrawDimension(1, 2, 3, 4, 5.5f, nullptr, 0x81); },
         PrintBytes().I(95).F(1).F(2).F(3).F(4).F(5.5f).S("%.0f").I(0x81).str()},
        {"DrawArrow", [](CQvPrintFile& f) { f.DrawArrow(1, 2, 3, 4, 0x2001); }, PrintBytes().I(96).F(1).F(2).F(3).F(4).I(0x2001).str()},
        {"DrawLabel", [](CQvPrintFile& f) { f.DrawLabel(1, 2, 3, 4, "q", 0x100); }, PrintBytes().I(97).F(1).F(2).F(3).F(4).S("q").I(0x100).str()},
        {"DrawAxis", [](CQvPrintFile& f) { f.DrawAxis(1, 2, 3, 4, 0, 350, "%.1f", 0xF); },
         PrintBytes().I(98).F(1).F(2).F(3).F(4).F(0).F(350).S("%.1f").I(0xF).str()},
        {"DrawRectSymbol", [](CQvPrintFile& f) { f.DrawRectSymbol(1, 2, 3, 4); }, PrintBytes().I(99).F(1).F(2).F(3).F(4).str()},
        {"DrawNumberMarker", [](CQvPrintFile& f) { f.DrawNumberMarker(1, 2, 0xFF, 0xFF00, -1, 7, 0x1D); },
         PrintBytes().I(100).F(1).F(2).I(0xFF).I(0xFF00).I(-1).I(7).I(0x1D).str()},
        {"HorizontalRule", [](CQvPrintFile& f) { f.HorizontalRule(-14, -15, 25, 0); f.HorizontalRule(-7, -8, -1, 0); },
         PrintBytes().I(101).I(0).I(-14).I(-15).I(25).I(0).I(101).I(1).I(-7).I(-8).I(-1).I(0).str()},
        {"SetPageFrame", [](CQvPrintFile& f) { f.SetPageFrame(25, 20, 20); }, PrintBytes().I(103).I(25).I(20).I(20).str()},
        {"BeginPath", [](CQvPrintFile& f) { f.BeginPath(); }, PrintBytes().I(104).str()},
        {"EndPath", [](CQvPrintFile& f) { f.EndPath(); }, PrintBytes().I(105).str()},
        {"ArcTo", [](CQvPrintFile& f) { f.ArcTo(1, 2, 3, 4, 5, 6, 7, 8); }, PrintBytes().I(106).F(1).F(2).F(3).F(4).F(5).F(6).F(7).F(8).str()},
        {"FlattenPath", [](CQvPrintFile& f) { f.FlattenPath(); }, PrintBytes().I(107).str()},
        {"FillPath", [](CQvPrintFile& f) { f.FillPath(); }, PrintBytes().I(108).str()},
        {"StrokePath", [](CQvPrintFile& f) { f.StrokePath(); }, PrintBytes().I(109).str()},
        {"StrokeAndFillPath", [](CQvPrintFile& f) { f.StrokeAndFillPath(); }, PrintBytes().I(110).str()},
        {"SetArcDirection", [](CQvPrintFile& f) { f.SetArcDirection(2); }, PrintBytes().I(111).I(2).str()},
        {"DrawColoredLineObject", [](CQvPrintFile& f) { f.DrawColoredLineObject(CQvLine(1, 2, 3, 4), 5, 6); },
         PrintBytes().I(94).F(1).F(2).F(3).F(4).I(5).I(6).str()},
    };
    for (const auto& c : cases) {
        // Each row needs a new file because columns, tabs, fonts and rules get running numbers
        // from 0. The two rules in one row are numbered 0 and 1, and in a shared file the numbers
        // would depend on the rows before.
        CQvPrintFile one;
        ASSERT_TRUE(one.Open(nullptr, CQvPrintFile::memoryFile));
        // Taken after Open, so the header and its comment drop out of the comparison below.
        const std::size_t begin = PrintFileBytes(one).size();
        c.write(one);
        one.EndDocument();
        const std::string bytes = PrintFileBytes(one);
        // Only the record itself is compared, without the four bytes of the end record, which the
        // next line checks. The name tells which row failed, as the loop goes on after a mismatch.
        EXPECT_EQ(bytes.substr(begin, bytes.size() - begin - 4), c.expected) << c.name;
        EXPECT_EQ(bytes.substr(bytes.size() - 4), PrintBytes().I(0).str()) << c.name;
    }
}

// Follows the state the writer keeps between calls: an open text run, and one heading counter for
// each level.
TEST_F(PrintFileTest, TextRunsJoinUntilAnotherRecordAndHeadingsAreNumbered)
{
    file.WriteText("ab");
    // An empty text adds no bytes and does not end the run, so the character after it still joins
    // "ab".
    file.WriteText("");
    file.WriteChar('c');
    // Another record has to close the run with its zero byte first; otherwise a reader would take
    // the record as text. The "d" below then starts a run of its own.
    file.SetTextFont(1);
    file.WriteText("d");
    // The headings after this are numbered although the argument is FALSE, which is just written
    // as the operand 0. Without this record a heading gets an empty number.
    file.EnableNumbering(FALSE);
    // A heading counts up its own level and starts the deeper ones again, so the second chapter
    // begins with 2.1. The jump from level 0 to level 2 leaves the level between at 0 and gives
    // 3.0.1. Only the top level ends with a point.
    for (int level : {0, 1, 1, 0, 1, 0, 2})
        file.WriteHeadingRecord("H", level, -1, 0);
    // A level of -1 gives a heading without a number.
    file.WriteHeadingRecord("Slutt", -1, -1, 0);
    const std::string records = Records();
    const std::string runs = PrintBytes().I(1).Raw("abc").B(0).I(20).I(1).I(1).Raw("d").B(0).I(11).I(0).str();
    // The test stops here on a mismatch, since the length of these bytes is used below to find the
    // first heading.
    ASSERT_EQ(records.substr(0, runs.size()), runs);

    CMemFile copy(records.data(), records.size());
    // The text and numbering records are skipped, so the reader begins at the first heading.
    copy.Seek(LONGLONG(runs.size()), CFile::begin);
    CQvPrintFileReader reader(copy);
    std::vector<std::string> numbers;
    // Seven headings from the list and the last one make eight.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(reader.ReadInt(), opHeading);
        numbers.push_back(reader.ReadString().str());
        // The heading text and its three numbers are not compared, but they have to be read in
        // this order and in full, or the next round would start in the middle of a record.
        reader.ReadString();
        reader.ReadInt(), reader.ReadInt(), reader.ReadInt();
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1.", "1.1", "1.2", "2.", "2.1", "3.", "3.0.1", ""}));
}

// Reads a correct series first, to show that the checks let through odd but legal input, and then
// damaged ones that must end in an exception.
TEST_F(PrintFileTest, ReaderChecksEveryLengthAndCount)
{
    const LOGFONT lf = TestFont();
    // The pieces follow the reads below one by one: a text, an empty string as length 0, two
    // points, a point count of -5, a font and another empty string.
    const std::string good = PrintBytes().S("Tekst").I(0).I(2).P(1, 2).P(3, 4).I(-5).Raw(FontBytes(lf)).S("").str();
    {
        CMemFile mem(good.data(), good.size());
        CQvPrintFileReader reader(mem);
        EXPECT_EQ(reader.ReadString(), "Tekst");
        EXPECT_EQ(reader.ReadString(), "");
        const std::vector<CQvPoint> points = reader.ReadPoints();
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[1].x, 3);
        EXPECT_TRUE(reader.ReadPoints().empty()) << "a negative count reads as no points";
        LOGFONT back;
        reader.ReadLogFont(back);
        // The whole structure is compared at once, so a field that was read into the wrong place
        // shows up whichever it is.
        EXPECT_EQ(std::memcmp(&back, &lf, sizeof(LOGFONT)), 0);
        EXPECT_EQ(reader.ReadString(), "");
        // Nothing is left over, so each read took exactly the bytes of its own piece.
        EXPECT_EQ(reader.BytesLeft(), 0u);
    }
    // Each row breaks one promise of the format: a number cut in two, a length below zero or
    // beyond the end, a count larger than the data, or a count that differs from the one the
    // caller expects.
    const struct {
        const char* name;
        std::string bytes;
        // The huge count would need about 16 GB for its points, so it has to be compared with the
        // bytes left before any space is set aside. A font needs 60 bytes, and the last row offers
        // 8.
        std::function<void(CQvPrintFileReader&)> read;
    } bad[] = {
        {"short int", "\x01\x02", [](CQvPrintFileReader& r) { r.ReadInt(); }},
        {"negative string", PrintBytes().I(-1).str(), [](CQvPrintFileReader& r) { r.ReadString(); }},
        {"string past the end", PrintBytes().I(100).Raw("abc").str(), [](CQvPrintFileReader& r) { r.ReadString(); }},
        {"huge point count", PrintBytes().I(0x7FFFFFFF).P(1, 2).str(), [](CQvPrintFileReader& r) { r.ReadPoints(); }},
        {"points cut short", PrintBytes().I(2).P(1, 2).I(0).str(), [](CQvPrintFileReader& r) { r.ReadPoints(); }},
        {"counts that do not add up", PrintBytes().I(1).P(1, 2).str(), [](CQvPrintFileReader& r) { r.ReadPoints(3); }},
        {"font cut short", PrintBytes().I(1).I(2).str(), [](CQvPrintFileReader& r) { LOGFONT f; r.ReadLogFont(f); }},
    };
    for (const auto& c : bad) {
        CMemFile mem(c.bytes.data(), c.bytes.size());
        CQvPrintFileReader reader(mem);
        // Only this exception type passes. Running out of memory on the huge count, for example,
        // would throw another type and fail the row.
        EXPECT_THROW(c.read(reader), CArchiveException) << c.name;
    }
}

// Takes the storage setting through its forms. The first number chooses the kind of storage, and
// for kind 2 the second is the step by which the memory grows.
TEST(PrintFileStorageTest, MellomfilChoosesMemoryOrATemporaryDiskFile)
{
    TempConfigRoot root;
    AppProfileScope profile("Software\\XRB\\VANTO\\Kestin\\Kelvra_32");
    const struct {
        const char* setting;
        bool memory;
        // The step is kept between 1024 and 65535, so 500 is raised and 70000 cut down. Kind 3
        // stays at 1024 whatever number follows it.
        UINT growStep;
    } cases[] = {
        {nullptr, true, 1024}, {"2,500", true, 1024},  {"2,40000", true, 40000},
        {"2,70000", true, 65535}, {"3,9000", true, 1024}, {"1", false, 0},
    };
    for (const auto& c : cases) {
        CAppUserFile().WriteString("Oppsett", "Mellomfil", c.setting);
        // The written value has no effect until the setting is read again, so this has to stand
        // between the write and Open.
        CQvPrintFile::ReloadStorageSetting();
        // Declared outside the block, as the path is needed after the file object has gone.
        std::string path;
        {
            CQvPrintFile file;
            // The flags ask for memory in every round, so it is the setting alone that turns the
            // last row into a disk file and clears the memory flag.
            ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
            EXPECT_EQ((file.GetFlags() & CQvPrintFile::memoryFile) != 0, c.memory) << c.setting;
            if (c.memory) {
                EXPECT_EQ(file.GetGrowStep(), c.growStep) << c.setting;
                // Leaves the block early, which also destroys the file. A file in memory has no
                // path to look for, so the checks below are for the disk row, whose step of 0 is
                // not compared.
                continue;
            }
            path = file.GetPath().str();
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the name begins with this prefix.
            EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("~qv", 0), 0u);
            file.WriteText("x"); // destroyed unfinished: nothing more is written, the file goes
            // The file must be there while the object lives; without this check, the one after the
            // block would also pass if no file had ever been made.
            EXPECT_TRUE(std::filesystem::exists(path));
        }
        EXPECT_FALSE(std::filesystem::exists(path)) << "a temporary file is removed";
    }
    CQvPrintFile::ReloadStorageSetting();
}

} // namespace
