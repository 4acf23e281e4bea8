// Replaying print files: pages, headers and footers, columns and tab stops,
// blocks, pictures, headings and the table of contents, seen through the
// recording device (ten pixels a millimetre; a 10-point font is 35 pixels
// high with characters 18 wide).
#include "drawing/ClientDCDrawing.h"
#include "drawing/PrintFileFormat.h"
#include "drawing/PrintLoop.h"
#include "drawing/QvPrinter.h"
#include "tests/drawing/PrintFileTestSupport.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/PdfDC.h"
#include "platform/gfx/RecordingDC.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>

using namespace QvPrintFormat;

namespace {

constexpr int kMargin = 200;    // 20 mm on every side
constexpr int kLine = 35;       // a 10-point line
constexpr int kCharWidth = 18;  // its ordinary characters
constexpr int kNarrowWidth = 9; // its narrow ones

// Weight and face only: DefineFont takes the size separately, in tenths of a point, so the same
// LOGFONT serves 10 pt (100), 20 pt (200) and 40 pt (400).
LOGFONT Arial()
{
    LOGFONT lf;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// Each test writes records into a memory print file, replays them on the recording device and then
// checks the calls recorded there. Print resets the recording first, so the lookups below see the
// latest replay only.
class PrinterTest : public testing::Test {
protected:
    // A fresh file for each test, with the common set-up already written; tests that need further
    // files call Begin on them or open them bare.
    void SetUp() override { Begin(file); }

    // Margins of 20 mm, one column between them, fonts 0 (10 pt) and 1
    // (20 pt, red).
    void Begin(CQvPrintFile& f)
    {
        ASSERT_TRUE(f.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
        for (int side = 0; side < 4; ++side)
            f.SetPageMargin(side, kMargin);
        // Holds the column of the file begun last, so a test that begins a second file overwrites
        // the fixture's value.
        column = f.AddColumn(0, kToRightMargin, kFromLeftMargin);
        f.DefineFont(Arial(), 100, RGB(0, 0, 0));
        f.DefineFont(Arial(), 200, RGB(255, 0, 0));
        f.SelectColumn(column);
        f.SetTextFont(0);
    }

    void Lines(const char* prefix, int count) { Lines(file, prefix, count); }
    // Counts from 1, so the number in a text is also its line number: the first line of a page
    // tells how many lines the pages before it took.
    static void Lines(CQvPrintFile& f, const char* prefix, int count)
    {
        for (int i = 1; i <= count; ++i) {
            f.WriteText(CString(prefix) + " " + std::to_string(i).c_str());
            f.NewLines(1);
        }
    }

    // A print job of the file on the recording device, begun.
    void BeginJob(CQvPrinter& printer, CPrintInfo& info)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The caller must
        // have ended the document before this, since nothing here writes the end.
        ASSERT_TRUE(printer.AttachFile(&file));
        printer.BeginPrinting(&dc, &info);
    }

    // Ends the document and prints every page on the recording device.
    QvPrintResult Print() { return Print(file); }
    // Works for any file, the fixture's or a test's own, but always prints on the fixture's dc,
    // where PageOf, FindText and TextsByPage look.
    QvPrintResult Print(CQvPrintFile& f)
    {
        // A test may end the document itself, to patch its bytes, or print it twice; the end is
        // written just once either way.
        if (!f.IsFinished())
            f.EndDocument();
        // Without this, the texts of an earlier replay would still be found, and FindText would
        // return them first.
        dc.ClearCalls();
        return QvPrintDocument(f, dc);
    }

    // The page a text was drawn on; 0 when it was not drawn.
    int PageOf(const std::string& text) const
    {
        // The first match counts: a text repeated on several pages, such as a header, gives the
        // first page it was drawn on.
        const QvRecordedCall* pCall = FindText(text);
        return pCall ? pCall->nPage : 0;
    }

    // The texts drawn, by page.
    std::map<int, std::vector<QvRecordedCall>> TextsByPage() const
    {
        // Copies of the calls, in drawing order within each page, so front() is the header's text
        // and back() the footer's. The map outlives a later Print. A page without text has no
        // entry, so size() counts pages with text.
        std::map<int, std::vector<QvRecordedCall>> pages;
        for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
            pages[call.nPage].push_back(call);
        return pages;
    }

    // Matches the whole text of a call, not a part of it: "2." does not find "2.  Kontrollmed".
    // The pointer goes into the recording and holds only until the next Print or ClearCalls; it is
    // null when the text was not drawn.
    const QvRecordedCall* FindText(const std::string& text) const
    {
        for (const QvRecordedCall& call : dc.Calls())
            if (call.op == "TextOut" && call.text == text)
                return &call;
        return nullptr;
    }

    // Declared first, so it is constructed before the file and the device and destroyed after
    // them. It collects the messages reported during a replay, which the damage tests count.
    CScriptedResponder responder;
    CQvPrintFile file;
    CRecordingDC dc;
    int column = 0;
};

// A one-line header and a one-line footer frame 150 body lines, which must split 66 + 66 + 18.
TEST_F(PrinterTest, TextFlowsOverPagesUnderHeadersAndAboveFooters)
{
    file.WriteOpcode(opHeaderStart);
    file.SelectColumn(column);
    file.SetTextFont(0);
    file.WriteText("Topp");
    file.NewLines(1);
    file.WriteOpcode(opHeaderEnd);
    file.WriteOpcode(opFooterStart);
    file.SelectColumn(column);
    file.WriteText("Bunn");
    file.NewLines(1);
    file.WriteOpcode(opFooterEnd);
    Lines("Linje", 150);

    const QvPrintResult result = Print();
    EXPECT_EQ(result.nDocumentPages, 3);
    EXPECT_EQ(result.nPagesPrinted, 3);
    EXPECT_FALSE(result.bFailed);
    const auto pages = TextsByPage();
    ASSERT_EQ(pages.size(), 3u);
    // The body lies between the header line and the footer line: 2800 - 400
    // pixels less two lines leave room for 66 lines of 35.
    const int bodyLines[] = {66, 66, 18};
    for (int page = 1; page <= 3; ++page) {
        const auto& texts = pages.at(page);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.front().text, "Topp");
        // The recorded y is the baseline, a fifth of the line height above the bottom of the line:
        // 35 - 35 / 5 = 28 below its top.
        EXPECT_EQ(texts.front().args, (std::vector<int>{kMargin, kMargin + 28}));
        EXPECT_EQ(texts.back().text, "Bunn");
        // The footer is the last line above the bottom margin: its top is at 2800 - 200 - 35 =
        // 2565 and its baseline at 2593.
        EXPECT_EQ(texts.back().args[1], 2800 - kMargin - kLine + 28);
        EXPECT_EQ(int(texts.size()) - 2, bodyLines[page - 1]) << "page " << page;
    }
    EXPECT_EQ(pages.at(1)[1].text, "Linje 1");
    EXPECT_EQ(pages.at(1)[1].args, (std::vector<int>{kMargin, kMargin + kLine + 28}));
    EXPECT_EQ(pages.at(2)[1].text, "Linje 67");
}

TEST_F(PrinterTest, AlignmentTabStopsAndDecimalTabs)
{
    // As the expected positions below show, 1 sets the text against the right side of the column,
    // 2 centres it and 0 starts it at the left.
    file.SetAlignment(1);
    file.WriteText("Høyre");
    file.NewLines(1);
    file.SetAlignment(2);
    file.WriteText("Midt");
    file.NewLines(1);
    file.SetAlignment(0);
    const int right = file.AddTab(500, kColumnLeft, 0, 0);
    // The position counts from the left edge of the page here, not from the column: the expected
    // sign position below has no kMargin in it, unlike that of the tab stop before.
    const int decimal = file.AddDecimalTab(1000, -1, 0, 0, 2);
    file.WriteTabbedText("abc", right, 1);
    file.WriteTabbedText("12,5", decimal, 0);
    file.NewLines(1);
    for (const char* value : {"1234,75", "*", "12"}) {
        file.WriteTabbedText(value, decimal, 0);
        file.NewLines(1);
    }
    file.EndDocument();
    // One byte is overwritten in the finished file. This has to wait for EndDocument, because the
    // records go through the same file position and the next one would land wherever the seek left
    // it.
    file.GetFile()->Seek(kDecimalSignOffset, CFile::begin); // a comma as decimal sign
    file.GetFile()->Write(",", 1);
    file.GetFile()->SeekToBegin();
    Print();

    const int width = 2000 - 2 * kMargin;
    // The column is 2000 - 400 = 1600 wide and five characters take 90, so the text starts at 200
    // + 1600 - 90 = 1710. The second letter counts as one character, however many bytes it takes.
    EXPECT_EQ(FindText("Høyre")->args[0], kMargin + width - 5 * kCharWidth);
    // Three ordinary characters and the narrow i make 63 pixels; half of the remaining 1537,
    // rounded down, is 768, so the text starts at 968.
    EXPECT_EQ(FindText("Midt")->args[0], kMargin + (width - 3 * kCharWidth - kNarrowWidth) / 2);
    EXPECT_EQ(FindText("abc")->args[0], kMargin + 500 - 3 * kCharWidth);
    // The sign starts at 1000 less the sign and two digits.
    const int sign = 1000 - kNarrowWidth - 2 * kCharWidth;
    // A value is drawn in two parts that meet at the sign, 1000 - 9 - 36 = 955: the digits before
    // it end there ("12" starts at 919, "1234" at 883) and the sign with its decimals starts
    // there. A value without digits, "*", starts at the sign too.
    EXPECT_EQ(FindText("12")->args[0], sign - 2 * kCharWidth);
    EXPECT_EQ(FindText(",5")->args[0], sign);
    EXPECT_EQ(FindText("1234")->args[0], sign - 4 * kCharWidth);
    EXPECT_EQ(FindText(",75")->args[0], sign);
    EXPECT_EQ(FindText("*")->args[0], sign);
    EXPECT_EQ(FindText("abc")->args[1], FindText("12")->args[1]) << "two tab stops on one line";
}

// Headings are written with a level: 0 opens a chapter, 1 a section within it. The replay numbers
// them, starts each chapter on a new page unless it is already at the top of one, and puts the
// contents after the last page.
TEST_F(PrinterTest, HeadingsBreakChaptersAndTheContentsFollowTheDocument)
{
    file.EnableContents("Innhold", 0, 1, 0, column);
    file.EnableNumbering(TRUE);
    file.SetPageNumberPrefix("Side ");
    file.WriteOpcode(opHeaderStart);
    file.SelectColumn(column);
    file.WriteOpcode(opPageNumber);
    file.NewLines(1);
    file.WriteOpcode(opHeaderEnd);
    file.WriteHeadingRecord("Innledning", 0, -1, 0); // at the top: no page break
    file.NewLines(1);
    Lines("a", 10);
    file.WriteHeadingRecord("Last", 1, -1, 0);
    file.NewLines(1);
    Lines("b", 10);
    // The tab and the line break are there to be treated in two ways: on the page the tab is
    // dropped and the break starts a new line, while the contents turn both into blanks, giving
    // "Kontroll med skift".
    file.WriteHeadingRecord("Kontroll\tmed\nskift", 0, -1, 0); // a new chapter: a new page
    file.NewLines(1);
    Lines("c", 5);

    QvPrintResult result = Print();
    EXPECT_EQ(result.nDocumentPages, 3);
    EXPECT_EQ(PageOf("1.  Innledning"), 1);
    EXPECT_EQ(PageOf("1.1  Last"), 1);
    const auto pages = TextsByPage();
    EXPECT_EQ(pages.at(2)[0].text, "Side 2");
    EXPECT_EQ(pages.at(2)[1].text, "2.  Kontrollmed") << "the chapter starts the page";
    EXPECT_EQ(pages.at(2)[2].text, "skift");
    // The contents are counted with the document's pages (3 in all) but number their own pages in
    // a separate series, from i-1.
    EXPECT_EQ(pages.at(3)[0].text, "Side i-1");
    EXPECT_EQ(pages.at(3)[1].text, "Innhold");

    // Numbers at the column's left, texts at the widest number (a chapter
    // number in the 20-point font: 36 + 18) plus two average widths, pages
    // at the right.
    const int tab = kMargin + 2 * 36 + 36 + 18;
    // The exact match finds the contents line: on the chapter's own page the number and the
    // heading are one text.
    EXPECT_EQ(FindText("2.")->args[0], kMargin);
    EXPECT_EQ(FindText("2.")->font.lfHeight, 71);
    EXPECT_EQ(FindText("Kontroll med skift")->args[0], tab);
    EXPECT_EQ(FindText("Last")->args[0], tab);
    EXPECT_EQ(FindText("Last")->args[1], FindText("1.1")->args[1]);
    // The page number of the second chapter, a single 18-pixel digit that ends at the right
    // margin: 2000 - 200 - 18 = 1782.
    EXPECT_EQ(FindText("2")->args[0], 2000 - kMargin - kCharWidth);
    EXPECT_EQ(PrintFileBytes(file)[kAppendedOffset], 1) << "the header says the contents are there";

    // Printed again: the contents pages are not appended a second time.
    result = Print();
    EXPECT_EQ(result.nDocumentPages, 3);
    // The copies in pages come from the first replay, so their total can still be compared after
    // Print has cleared the recording.
    EXPECT_EQ(dc.CallsOf("TextOut").size(), pages.at(1).size() + pages.at(2).size() + pages.at(3).size());
}

// A printer normally lays pages out one after another. Here they are asked forwards, back and
// forwards again, as a preview may do, and each must come out as it did the first time.
TEST_F(PrinterTest, PagesAskedAgainAreLaidOutAgainFromTheStart)
{
    file.WriteOpcode(opHeaderStart);
    file.SelectColumn(column);
    file.WriteOpcode(opPageNumber);
    file.NewLines(1);
    file.WriteOpcode(opHeaderEnd);
    Lines("Linje", 150);
    file.EndDocument();

    CQvPrinter printer;
    CPrintInfo info;
    BeginJob(printer, info);
    std::map<int, std::vector<std::string>> seen;
    // Goes back twice: from 3 to 2, then from 3 to 1. Each step back needs a new layout from the
    // start of the file, with the state of the earlier pages gone.
    for (int page : {1, 2, 3, 2, 3, 1}) {
        dc.ClearCalls();
        info.m_nCurPage = UINT(page);
        ASSERT_TRUE(printer.PrintPage(&dc, &info)) << page;
        std::vector<std::string> texts;
        // The text with its baseline y makes both a lost line and a shifted one show up in the
        // comparison.
        for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
            texts.push_back(call.text + "@" + std::to_string(call.args[1]));
        if (seen.count(page)) {
            EXPECT_EQ(texts, seen[page]) << "page " << page << " again";
        }
        seen[page] = texts;
    }
    EXPECT_EQ(printer.GetLastPage(), 3);
    // The page number in the header comes first on the page, at 200 + 28.
    EXPECT_EQ(seen[2].front(), "2@228");

    // Page 3 alone (pages 1 and 2 laid out without output).
    CQvPrinter fresh;
    BeginJob(fresh, info);
    dc.ClearCalls();
    info.m_nCurPage = 3;
    ASSERT_TRUE(fresh.PrintPage(&dc, &info));
    ASSERT_FALSE(dc.CallsOf("TextOut").empty());
    EXPECT_EQ(dc.CallsOf("TextOut")[0].text, "3");
    EXPECT_EQ(dc.CallsOf("TextOut")[1].text, "Linje 135") << "67 lines a page";
}

TEST_F(PrinterTest, EachJobLaysTheFileOutOnItsOwnDevice)
{
    // No fonts defined: the text wraps in the printer's default font, which
    // each job measures on its device. A job that goes on where the last one
    // stopped must not keep the layout (or the font) of the device before.
    CQvPrintFile plain;
    ASSERT_TRUE(plain.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
    // 1000 is in tenths of a millimetre and so makes 1000 pixels on dc but 500 on the coarse
    // device, where the characters are measured anew as well.
    plain.SelectColumn(plain.AddColumn(0, 1000, kFromLeftMargin));
    plain.SetWrapMode(wrapAnywhere);
    for (int i = 1; i <= 100; ++i) {
        plain.WriteText(("Linje " + std::to_string(i) + " med nok ord til at den brytes over flere linjer i en kolonne " +
                         "som er ti centimeter bred, i alle fall to og helst tre ganger").c_str());
        plain.NewLines(1);
    }
    plain.EndDocument();

    QvRecordingMetrics coarse; // the same page at half the resolution
    // Ten pixels a millimetre is 254 to the inch; 127, with 1000 x 1400 pixels, is the same sheet
    // at half that.
    coarse.nDpiX = coarse.nDpiY = 127;
    coarse.nWidth = 1000;
    coarse.nHeight = 1400;
    CRecordingDC other(coarse), fresh(coarse);
    CQvPrinter printer;
    ASSERT_TRUE(printer.AttachFile(&plain));
    ASSERT_EQ(QvPrintPages(printer, dc, nullptr, 1, 1).nPagesPrinted, 1);
    // The same printer goes on with page 2, but on another device. It must lay page 1 out again
    // there to find where page 2 starts, instead of continuing from where the first job stopped.
    ASSERT_EQ(QvPrintPages(printer, other, nullptr, 2, 2).nPagesPrinted, 1);
    CQvPrinter alone;
    ASSERT_TRUE(alone.AttachFile(&plain));
    // The reference: a printer that has never seen the finer device prints the same page. Any
    // layout or font kept from dc would make the two lists differ.
    ASSERT_EQ(QvPrintPages(alone, fresh, nullptr, 2, 2).nPagesPrinted, 1);

    auto texts = [](const CRecordingDC& on) {
        std::vector<std::string> lines;
        for (const QvRecordedCall& call : on.CallsOf("TextOut"))
            lines.push_back(call.text + "@" + std::to_string(call.args[1]));
        return lines;
    };
    // Two empty lists would be equal, so the reference must have text before the comparison means
    // anything.
    ASSERT_FALSE(texts(fresh).empty());
    EXPECT_EQ(texts(other), texts(fresh));
}

// The second operand of BeginKeepTogether is the number of lines that must fit before the block
// may be split; 0 asks for the whole block.
TEST_F(PrinterTest, KeepTogetherBlocksMoveWhenTheyDoNotFit)
{
    // 68 lines fill a page; after 65 three are left.
    const struct {
        int wanted;
        // With three lines left, the five-line block moves when all of it is wanted (0 or 5) and
        // stays when two lines are enough, its rest then flowing on to page 2.
        int page;
    } cases[] = {{0, 2}, {2, 1}, {5, 2}};
    for (const auto& c : cases) {
        CQvPrintFile f;
        // The file is new in each round, so it needs the margins, column and fonts that SetUp
        // gives only to the fixture's file.
        Begin(f);
        Lines(f, "a", 65);
        f.BeginKeepTogether(1, c.wanted);
        Lines(f, "blokk", 5);
        f.WriteOpcode(opKeepTogetherEnd);
        Lines(f, "etter", 1);
        Print(f);
        EXPECT_EQ(PageOf("blokk 1"), c.page) << "lines wanted " << c.wanted;
        if (c.page == 2) {
            EXPECT_EQ(FindText("blokk 1")->args[1], kMargin + 28) << "at the top of the page";
        }
        // The text before the block stays where it was; only the block moves.
        EXPECT_EQ(PageOf("a 65"), 1);
    }
}

TEST_F(PrinterTest, PicturesTooTallForThePageMoveToTheNext)
{
    // 60 lines take 2100 of the 2400 pixels between the margins, and the picture needs 400.
    Lines("a", 60); // 300 pixels left
    file.BeginPicture(500, 400, 0, 0, 0, 0, 100, 80,
                      QV_PICTURE_LEFT | QV_PICTURE_TEXT_BELOW | QV_PICTURE_KEEP_SIZE | QV_PICTURE_FRAME);
    file.SelectPen(PS_SOLID, 3, RGB(0, 0, 255), TRUE);
    file.Rectangle(0, 0, 100, 80);
    file.PopPen();
    file.EndPicture();
    Lines("etter", 1);
    const QvPrintResult result = Print();
    EXPECT_EQ(result.nDocumentPages, 2);
    const auto rects = dc.CallsOf("Rectangle");
    // The frame is drawn with LineTo, so the one rectangle recorded is the one in the picture's
    // records.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].nPage, 2);
    // World y up: (0, 0) maps to the picture's bottom row 599, the top edge
    // to 199 + 1.
    EXPECT_EQ(rects[0].args, (std::vector<int>{kMargin, kMargin, kMargin + 501, kMargin + 399}));
    EXPECT_EQ(rects[0].pen.lopnColor, RGB(0, 0, 255));
    EXPECT_EQ(PageOf("etter 1"), 2);
    EXPECT_EQ(FindText("etter 1")->args[1], kMargin + 400 + 28) << "the text goes on below the picture";
    int frame = 0;
    // Counts frame lines that run the full width of the picture, from its first pixel column (200)
    // to its last (200 + 499); a recorded LineTo holds its start point before its end point.
    for (const QvRecordedCall& line : dc.CallsOf("LineTo"))
        frame += line.nPage == 2 && line.args[0] == kMargin && line.args[2] == kMargin + 499;
    EXPECT_GE(frame, 1) << "a frame round the picture";
}

TEST_F(PrinterTest, APicturePrintsWhatItDrawsOnTheDeviceDirectly)
{
    // Every drawing record goes through the file: the printer must read
    // each one's operands as written and draw what the same calls draw on a
    // picture of the same place and size.
    file.BeginPicture(500, 400, 0, 0, 0, 0, 100, 80, QV_PICTURE_LEFT | QV_PICTURE_KEEP_SIZE);
    // DrawEveryCall takes the common drawing interface, so the same calls can be written as
    // records here and drawn straight on a device below.
    DrawEveryCall(file);
    file.EndPicture();
    Lines("etter", 1);
    const QvPrintResult result = Print();
    ASSERT_FALSE(result.bFailed);

    CRecordingDC direct;
    CClientDCDrawing picture;
    picture.AttachDC(&direct, FALSE);
    picture.SetDeviceSize(500, 400, FALSE);
    picture.SetMargins(0, 0, TRUE);
    picture.SetWorld(0, 0, 100, 80);
    // The top left corner inside the margins, where the replay puts a left-aligned picture that
    // comes first on the page. Size, world and margins must agree with the picture record too, or
    // the coordinates would differ.
    picture.SetDevicePosition(kMargin, kMargin, FALSE);
    DrawEveryCall(picture);
    picture.DetachDC();

    // Turns a recording into comparable lines: operation, text, arguments and the pen, brush,
    // font, colours and modes in force. A state call replayed wrongly or popped too early thus
    // shows at the next output call, even when the coordinates agree.
    auto drawn = [](const CRecordingDC& on) {
        std::vector<std::string> calls;
        for (const QvRecordedCall& c : on.Calls()) {
            // Skips what only the print job has: the document and page calls, and the text line
            // after the picture.
            if (c.op == "StartDoc" || c.op == "StartPage" || c.op == "EndPage" || c.op == "EndDoc" || c.text == "etter 1")
                continue;
            std::vector<int> values = c.args;
            values.insert(values.end(), {int(c.pen.lopnStyle), c.pen.lopnWidth.x, int(c.pen.lopnColor),
                                         int(c.brush.lbColor), c.font.lfHeight, c.font.lfEscapement, int(c.crText),
                                         int(c.crBk), c.nBkMode, int(c.nTextAlign), c.nPolyFillMode, c.nArcDirection});
            std::string call = c.op + " " + c.text;
            for (int v : values)
                call += " " + std::to_string(v);
            calls.push_back(call);
        }
        return calls;
    };
    // Guards the comparison: two recordings with hardly any calls in them could match without
    // showing anything.
    EXPECT_GT(direct.Calls().size(), 40u);
    EXPECT_EQ(drawn(dc), drawn(direct));
}

// The head is drawn where it is read and again at the top of each later page, until opRepeatStop.
// It mixes a 35-pixel and a 71-pixel font on one line.
TEST_F(PrinterTest, RepeatedTableHeadsAndLinesOfMixedFonts)
{
    file.WriteOpcode(opRepeatStart);
    const int first = file.AddTab(0, kColumnLeft, 0, 0);
    const int second = file.AddTab(800, kColumnLeft, 0, 0);
    file.SetTextFont(0);
    file.WriteTabbedText("Navn", first, 0);
    file.SetTextFont(1);
    file.WriteTabbedText("Verdi", second, 0);
    file.SetTextFont(0);
    file.NewLines(1);
    file.WriteOpcode(opRepeatEnd);
    Lines("rad", 100);
    file.WriteOpcode(opRepeatStop);
    Print();
    const auto pages = TextsByPage();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.at(2)[0].text, "Navn");
    EXPECT_EQ(pages.at(2)[1].text, "Verdi");
    EXPECT_EQ(pages.at(2)[1].crText, RGB(255, 0, 0)) << "the font's colour";
    // Each text goes out at its own tab stop as it comes; the line is as
    // high as its taller font (71), then rows of 35 follow.
    EXPECT_EQ(pages.at(2)[0].args[1], kMargin + 28);
    // Each text keeps the baseline of its own font, 71 - 71 / 5 = 57 here against 28 for the
    // smaller one; the two are not set on a common baseline.
    EXPECT_EQ(pages.at(2)[1].args[1], kMargin + 57);
    EXPECT_EQ(pages.at(2)[2].args[1], kMargin + 71 + 28);
    // Page 1 holds the two head texts and its rows, so the next row is its text count less one:
    // 2400 - 71 leaves room for 66 rows, 68 texts in all, and page 2 goes on with row 67.
    EXPECT_EQ(pages.at(2)[2].text, "rad " + std::to_string(int(pages.at(1).size()) - 1));
}

TEST_F(PrinterTest, ADamagedTableHeadFailsEveryPageThatRepeatsIt)
{
    // The head names a tab stop that is defined only after it, with an
    // alignment that cannot be: read on the first page it prints nothing,
    // repeated on the next it fails. The replay must leave the printer as
    // it was, so that the page asked next meets the same damage instead of
    // going on inside the head.
    file.WriteOpcode(opRepeatStart);
    // The record is written operand by operand: the text, tab stop 9, alignment 7.
    file.WriteOpcode(opTabbedText);
    file.WriteString("Navn");
    file.WriteInt(9);
    file.WriteInt(7);
    file.NewLines(1);
    file.WriteOpcode(opRepeatEnd);
    // Makes the next tab stop number 9, the one the head names, so the repeated head finds it and
    // gets as far as the bad alignment.
    file.SetNextTabId(9);
    file.AddTab(100, kColumnLeft, 0, 0);
    Lines("rad", 100);
    file.EndDocument();

    CQvPrinter printer;
    CPrintInfo info;
    BeginJob(printer, info);
    // Page 3 follows a failed page 2 and must fail in the same way; page 1 must then still print,
    // since its first reading of the head does no harm.
    for (const auto& [page, good] : {std::pair{1u, true}, {2u, false}, {3u, false}, {1u, true}}) {
        responder.ClearRecords();
        dc.ClearCalls();
        info.m_nCurPage = page;
        EXPECT_EQ(printer.PrintPage(&dc, &info), good) << "page " << page;
        // Each failed page is reported once and a good page not at all; the records are cleared
        // before each page, so the counts do not add up.
        EXPECT_EQ(responder.GetCount(), good ? 0 : 1) << "page " << page;
        if (!good) {
            EXPECT_TRUE(dc.CallsOf("TextOut").empty()) << "page " << page;
        }
    }
    EXPECT_NE(FindText("rad 1"), nullptr) << "page 1 laid out again from the start";
    printer.EndPrinting(&dc, &info);
}

// In the mode set from the start, characters that do not fit are dropped one by one and the rest
// of the text is still tried, so a narrow one may follow a dropped wide one.
TEST_F(PrinterTest, NarrowColumnsDropOrWrapWhatDoesNotFit)
{
    const int narrow = file.AddColumn(0, 100, kFromLeftMargin); // 100 pixels
    file.SelectColumn(narrow);
    // The sixth W would end at 108 and is left out; the first i ends at 99 and fits; the second
    // would again end at 108.
    file.WriteText("WWWWWWii"); // five W fit (90), the sixth is dropped, one narrow one fits (99)
    file.NewLines(1);
    file.SetWrapMode(wrapAfterWord);
    file.WriteText("ab cd ef");
    file.NewLines(1);
    file.EndDocument();
    Print();
    ASSERT_NE(FindText("WWWWWi"), nullptr);
    ASSERT_NE(FindText("ab cd "), nullptr) << "wrapped after the last blank";
    ASSERT_NE(FindText("ef"), nullptr);
    EXPECT_EQ(FindText("ef")->args[1], FindText("ab cd ")->args[1] + kLine);
}

// The same finished file is replayed on two other kinds of device, so the layout has to follow
// each one's own resolution.
TEST_F(PrinterTest, ReplaysOntoPdfAndImages)
{
    file.SetPageFrame(25, 20, 20); // the margins grow by 2 mm
    const int body = file.AddColumn(0, kToRightMargin, kFromLeftMargin);
    file.WriteOpcode(opHeaderStart);
    file.SelectColumn(body);
    file.SetTextFont(1);
    file.WriteText("Rapport");
    file.NewLines(1);
    file.HorizontalRule(kFromLeftMargin, kToRightMargin, 25, 0);
    file.NewLines(1);
    file.WriteOpcode(opHeaderEnd);
    file.SelectColumn(body);
    file.SetTextFont(0);
    file.WriteHeadingRecord("Bjelke HEA 200", 0, -1, 0);
    file.NewLines(2);
    file.BeginPicture(0, 600, 50, 50, 10, 10, 120, 80, QV_PICTURE_CENTRED | QV_PICTURE_TEXT_BELOW);
    file.SelectSolidBrush(RGB(200, 200, 255), TRUE);
    file.Rectangle(0, 0, 100, 10);
    file.Rectangle(45, 10, 55, 50);
    file.Rectangle(0, 50, 100, 60);
    file.PopBrush();
    file.DrawDimension(0, -5, 100, -5, 200, "%.0f", 1);
    file.EndPicture();
    Lines("Linje med tekst", 100);
    file.EndDocument();

    ScratchDir dir;
    const std::string pdf = dir / "report.pdf";
    {
        // This dc hides the fixture's. The block ends its life, and with it the writing of the
        // PDF, before the file is read back.
        CPdfDC dc(pdf.c_str(), QvPdfPageSetup{210, 297, 5, 300});
        const QvPrintResult result = QvPrintDocument(file, dc, "Rapport");
        EXPECT_EQ(result.nPagesPrinted, result.nDocumentPages);
        EXPECT_GE(result.nDocumentPages, 2);
        EXPECT_EQ(dc.GetPageCount(), result.nDocumentPages);
    }
    const std::string bytes = ScratchDir::Read(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");

    CImageDC image(827, 1169, 100, 100); // A4 at 100 pixels an inch
    const QvPrintResult result = QvPrintDocument(file, image);
    ASSERT_EQ(image.GetPageCount(), result.nDocumentPages);
    image.SavePagePng(0, "report-page1.png");
    int ink = 0;
    // A strip of 200 rows is two inches, enough for the top margin with the page frame and the
    // header. Every third pixel across is looked at, and anything that is not pure white counts as
    // ink.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 827; x += 3)
            ink += image.GetPagePixel(0, x, y) != RGB(255, 255, 255);
    EXPECT_GT(ink, 50) << "the header and the frame are drawn";
}

// Three kinds of damage: the file cut short, single records with impossible operands, and a wrong
// first byte. None may get through as a good print.
TEST_F(PrinterTest, DamagedFilesFailThePageCleanly)
{
    // A small but complete document: header, heading, picture, text.
    file.WriteOpcode(opHeaderStart);
    file.SelectColumn(column);
    file.WriteText("Topp");
    file.NewLines(1);
    file.WriteOpcode(opHeaderEnd);
    file.WriteHeadingRecord("Overskrift", 0, -1, 0);
    file.NewLines(1);
    file.BeginPicture(500, 300, 0, 0, 0, 0, 10, 10, 0);
    const CQvPoint points[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const int counts[2] = {2, 2};
    // Both polygon records are there to give the cuts below counted point lists to land in.
    file.Polygon(points, 4);
    file.PolyPolygon(points, counts, 2);
    file.TextOut(1, 1, "x");
    file.EndPicture();
    Lines("Linje", 80);
    file.EndDocument();
    const std::string good = PrintFileBytes(file);
    // 59 bytes: the 20-byte header, then the comment record with its opcode (4), its length (4)
    // and 31 bytes of text, the closing 0 byte included. Records added after this prefix start on
    // a record boundary.
    const std::size_t body = 20 + 4 + 4 + 31; // the header and the comment

    ScratchDir dir;
    // Goes through a real file and a new printer each time, so nothing carries over between cases.
    // If OpenFile refuses the file, the result comes back as constructed.
    auto printBytes = [&](const std::string& bytes) {
        const std::string path = dir.Write("damaged.qvp", bytes);
        CQvPrinter printer;
        QvPrintResult result;
        if (printer.OpenFile(path.c_str()))
            result = QvPrintPages(printer, dc);
        return result;
    };
    // The undamaged bytes must print, or the failures below would say nothing about the damage.
    ASSERT_FALSE(printBytes(good).bFailed);

    // Steps of 3 against operands of 4 bytes make the cuts fall at every offset within an operand,
    // not just between operands. Even the longest cut takes the end off the last record.
    for (std::size_t length = 0; length < good.size(); length += 3) {
        const QvPrintResult result = printBytes(good.substr(0, length));
        // Below 20 bytes the header itself is incomplete, which is reported apart from a failure
        // among the records.
        if (length < 20)
            EXPECT_FALSE(result.bHeaderOk) << length;
        else
            EXPECT_TRUE(result.bFailed) << "cut after " << length << " bytes";
    }

    const std::string start = good.substr(0, body);
    // One bad record a case. The polygon counts, for instance, give two polygons of one point
    // each, 1 + 1 = 2, but announce three points; a count of 0x7FFFFFFF must be refused against
    // the bytes left in the file, not used to reserve memory.
    const struct {
        const char* name;
        std::string records;
    } damaged[] = {
        {"opcode 112", PrintBytes().I(112).str()},
        {"negative opcode", PrintBytes().I(-3).str()},
        {"string longer than the file", PrintBytes().I(opComment).I(1000).Raw("abc").str()},
        {"negative string length", PrintBytes().I(opPageNumberPrefix).I(-2).str()},
        {"point count beyond the file", PrintBytes().I(opPolyline).I(0x7FFFFFFF).P(1, 2).str()},
        {"polygon counts that do not add up", PrintBytes().I(opPolyPolygon).I(2).I(1).I(1).I(3).P(0, 0).P(1, 1).P(2, 2).str()},
        {"negative polygon count", PrintBytes().I(opPolyPolygon).I(1).I(-1).I(0).str()},
        {"polygon number beyond the file", PrintBytes().I(opPolyPolygon).I(0x7FFFFFFF).str()},
        {"text run without its end", PrintBytes().I(opText).Raw("abc").str()},
        {"tabbed text with a bad alignment", PrintBytes().I(opAddTab).I(0).I(100).I(-7).I(0).I(0).I(opAddColumn).I(0).I(0).I(1000).I(-12).I(opTabbedText).S("x").I(0).I(7).str()},
    };
    for (const auto& d : damaged) {
        responder.ClearRecords();
        // The prefix before and opEnd after are well formed, so the record between them is the one
        // thing that can fail the page.
        const QvPrintResult result = printBytes(start + d.records + PrintBytes().I(opEnd).str());
        EXPECT_TRUE(result.bFailed) << d.name;
        EXPECT_GE(responder.GetCount(), 1) << d.name << ": the failure is reported";
    }
    // The counterpart of the cases above: a polygon record with no polygons and no points is
    // valid, and the operands of the unused opcodes must be read past exactly for opEnd to be
    // found.
    const QvPrintResult fine = printBytes(start + PrintBytes().I(opPolyPolygon).I(0).I(0).I(opUnused102).I(1).I(2).I(3).I(4).I(opUnused21).I(0).I(4).I(1).I(2).I(opEnd).str());
    EXPECT_FALSE(fine.bFailed) << "records that nothing writes are read";
    EXPECT_EQ(fine.nDocumentPages, 1) << "an empty document has one page";

    // A page break inside the repeated block, or a block that never ends,
    // cannot start pages from inside the start of a page.
    const struct {
        std::string records;
        int pages;
    } repeats[] = {
        {PrintBytes().I(opRepeatStart).I(opNewPage).I(opRepeatEnd).I(opNewPage).str(), 3},
        {PrintBytes().I(opRepeatStart).I(opText).Raw("x\n").B(0).I(opNewPage).str(), 2},
    };
    for (const auto& r : repeats) {
        const QvPrintResult result = printBytes(start + r.records + PrintBytes().I(opText).Raw("y").B(0).I(opEnd).str());
        EXPECT_FALSE(result.bFailed);
        EXPECT_EQ(result.nDocumentPages, r.pages);
    }

    std::string wrongMagic = good;
    wrongMagic[0] = 0;
    EXPECT_FALSE(printBytes(wrongMagic).bHeaderOk);
}

// Sizes follow 254 pixels to the inch and 72 points to the inch: 10 pt is 35 pixels, 20 pt is 71
// and 40 pt is 141.
TEST_F(PrinterTest, FontRecordsAndLineHeights)
{
    LOGFONT big = Arial();
    file.DefineFont(big, 400, 0); // font 2: 40 pt, 141 pixels
    LOGFONT again = Arial();
    // Written by hand because DefineFont picks the number itself; here it has to be one already
    // taken, with 5 pt instead of 20 pt so that a replacement would show.
    file.WriteOpcode(opDefineFont); // font 1 again: ignored
    file.WriteInt(1);
    file.WriteLogFont(again);
    file.WriteInt(50);
    file.WriteInt(0);
    file.SetTextFont(2);
    file.WriteText("Stor");
    file.NewLines(1);
    file.SetTextFont(0);
    file.NewLines(1); // an empty line keeps the large height of the line before
    file.SetTextFont(9); // not defined: the font stays
    file.WriteText("Liten");
    file.NewLines(1);
    file.SetTextFont(1);
    file.WriteText("Rød");
    file.NewLines(1);
    Print();
    const int big1 = 141 - 141 / 5;
    EXPECT_EQ(FindText("Stor")->args[1], kMargin + big1);
    // Two lines of 141 come before it, the large text and the empty line, so its baseline is at
    // 200 + 282 + 28 = 510.
    EXPECT_EQ(FindText("Liten")->args[1], kMargin + 2 * 141 + 28);
    EXPECT_EQ(FindText("Liten")->font.lfHeight, 35);
    EXPECT_EQ(FindText("Rød")->font.lfHeight, 71) << "the first definition of font 1 holds";
}

TEST_F(PrinterTest, PicturesLeftOpenHoldNoDeviceContextPastTheJob)
{
    // A picture that a file ends inside, or that a damaged record follows,
    // must not draw on the device context once the job is over: here that
    // context is gone when the printer lays the file out again and when it
    // is destroyed.
    const struct {
        const char* name;
        bool bDamaged;
    } cases[] = {{"the file ends", false}, {"a page fails", true}};
    for (const auto& c : cases) {
        CQvPrintFile open;
        ASSERT_TRUE(open.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
        open.SelectColumn(open.AddColumn(0, 1000, kFromLeftMargin));
        open.BeginPicture(500, 300, 0, 0, 0, 0, 10, 10, 0);
        // An opcode just past the last one known fails the page while the picture is still open.
        if (c.bDamaged)
            open.WriteOpcode(opLast + 1);
        open.EndDocument();

        // On the heap, so that the test decides when the printer is destroyed: after the first
        // device is gone and before the file it reads.
        auto pPrinter = std::make_unique<CQvPrinter>();
        ASSERT_TRUE(pPrinter->AttachFile(&open));
        {
            CRecordingDC gone;
            EXPECT_EQ(QvPrintPages(*pPrinter, gone).bFailed, c.bDamaged) << c.name;
        }
        CRecordingDC again;
        CPrintInfo info;
        pPrinter->BeginPrinting(&again, &info);
        pPrinter->PrintPage(&again, &info); // page 1 again: laid out from the start
        pPrinter->EndPrinting(&again, &info);
        pPrinter.reset();
    }
}

// Values at the ends of the int range in the records of a file: the replay
// must hold them within the device (the sanitizers see any overflow) and
// still print the text after them.
struct OutOfRangeCase {
    const char* name;
    std::string records;
};

// The opening record of a 500 x 300 picture with a world of 10 x 10. The caller appends drawing
// records and must add opEndPicture itself. The return makes a copy, so the chain may start from a
// temporary.
PrintBytes Picture()
{
    return PrintBytes().I(opBeginPicture).I(500).I(300).I(0).I(0).F(0).F(0).F(10).F(10).I(0);
}

// The numbers 5, 7, 8 and 9 keep clear of column 0, which the test defines first. Some cases
// overflow only in a sum: in ChainedColumns, column 8 lies 2000000000 from column 7, itself at
// 2000000000, and 4000000000 is beyond INT_MAX (2147483647). In FirstPageNumber it is the step to
// the next page that passes the limit.
const OutOfRangeCase kOutOfRangeCases[] = {
    {"TopMargin", PrintBytes().I(opSetPageMargin).I(2).I(INT_MAX).str()},
    {"LeftMargin", PrintBytes().I(opSetPageMargin).I(0).I(INT_MAX).I(opAddColumn).I(7).I(0).I(kToRightMargin).I(kFromLeftMargin).I(opSelectColumn).I(7).str()},
    {"PageFrameGap", PrintBytes().I(opSetPageFrame).I(10).I(INT_MAX).I(INT_MAX).str()},
    {"ColumnPosition", PrintBytes().I(opAddColumn).I(7).I(INT_MAX).I(INT_MAX).I(kFromLeftMargin).I(opSelectColumn).I(7).str()},
    {"ChainedColumns", PrintBytes().I(opAddColumn).I(7).I(2000000000).I(2000000000).I(0).I(opAddColumn).I(8).I(2000000000).I(100).I(7).I(opSelectColumn).I(8).str()},
    {"TextColumnExtra", PrintBytes().I(opAddTextColumn).I(7).I(0).S("abc").I(0).I(INT_MAX).I(kFromLeftMargin).I(opSelectColumn).I(7).str()},
    {"Indents", PrintBytes().I(opSetIndent).I(0).I(INT_MAX).I(opSetIndent).I(1).I(INT_MIN).str()},
    {"TabPosition", PrintBytes().I(opAddTab).I(9).I(INT_MAX).I(kColumnRight).I(0).I(INT_MAX).I(opTabbedText).S("x").I(9).I(0).str()},
    {"MeasureExtra", PrintBytes().I(opMeasureText).I(0).I(0).S("x").I(INT_MAX).I(0).I(opMeasureText).I(0).I(0).S("x").I(INT_MAX).I(0).I(opAddTab).I(9).I(kMeasureSlot0).I(kColumnLeft).I(0).I(0).str()},
    {"FirstPageNumber", PrintBytes().I(opFirstPageNumber).I(INT_MAX).I(opNewPage).I(opPageNumber).str()},
    {"FontSize", PrintBytes().I(opDefineFont).I(5).Raw(std::string(60, '\0')).I(INT_MAX).I(0).I(opSetTextFont).I(5).I(opText).Raw("a\nb\nc\n").B(0).str()},
    {"PictureSize", PrintBytes().I(opBeginPicture).I(INT_MAX).I(INT_MAX).I(INT_MAX).I(INT_MIN).F(0).F(0).F(10).F(10).I(0).I(opLineTo).F(10).F(10).I(opEndPicture).str()},
    {"ViewportOrigin", Picture().I(opSetViewportOrg).I(INT_MAX).I(INT_MIN).I(0).I(opMoveTo).F(1).F(1).I(opLineTo).F(10).F(10).I(opEndPicture).str()},
    {"WorldPoint", Picture().I(opLineTo).F(3e38f).F(-3e38f).I(opTextOut).F(1e30f).F(1e30f).S("x").I(opEndPicture).str()},
    {"CircleSize", Picture().I(opCircle).F(4e7f).F(5).I(INT_MAX).I(INT_MAX).I(opDrawNumberMarker).F(4e7f).F(5).I(0).I(0).I(INT_MAX).I(1).I(1).I(opEndPicture).str()},
    {"SymbolSizes", Picture().I(opSetLineWidth).I(INT_MAX).I(opSetTextHeight).I(INT_MAX).I(opDrawDimension).F(0).F(0).F(10).F(10).F(5).S("%.0f").I(0x80).I(opDrawArrow).F(0).F(0).F(10).F(10).I(0x1000).I(opEndPicture).str()},
    {"PictureFontHeight", Picture().I(opSelectFont).I(INT_MIN).I(INT_MIN).I(0).I(0).I(400).Raw(std::string(8, '\0')).S("Arial").I(1).I(opDrawText).S("x").F(0).F(0).F(5).F(5).I(0).I(opEndPicture).str()},
};

// GoogleTest finds this by the argument's type, which is why it stands in the same namespace, and
// prints the case's name instead of the bytes of the struct.
void PrintTo(const OutOfRangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrinterOutOfRangeTest : public PrinterTest, public testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(PrinterOutOfRangeTest, ValuesAreHeldWithinTheDevice)
{
    // A bare file without the fixture's margins and fonts, so the records below are all it holds
    // before the end.
    CQvPrintFile f;
    ASSERT_TRUE(f.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
    // The column comes first so that text has somewhere to go, then the values under test, then a
    // line of text that the replay must still reach. A text record has no length: its characters
    // run to the 0 byte.
    const std::string records = PrintBytes()
                                    .I(opAddColumn).I(0).I(0).I(kToRightMargin).I(kFromLeftMargin)
                                    .I(opSelectColumn).I(0)
                                    .Raw(GetParam().records)
                                    .I(opText).Raw("etter\n").B(0)
                                    .str();
    // Written straight to the file, past the methods of CQvPrintFile, so the extreme operands
    // arrive exactly as given. Print then adds the end, as the file is not finished yet.
    f.GetFile()->Write(records.data(), UINT(records.size()));
    const QvPrintResult result = Print(f);
    EXPECT_FALSE(result.bFailed) << responder.GetLast().text;
    EXPECT_GE(result.nDocumentPages, 1);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates; hence names without blanks, unlike those in the tables
// above.
INSTANTIATE_TEST_SUITE_P(Records, PrinterOutOfRangeTest, testing::ValuesIn(kOutOfRangeCases),
                         [](const testing::TestParamInfo<OutOfRangeCase>& c) { return c.param.name; });

} // namespace
