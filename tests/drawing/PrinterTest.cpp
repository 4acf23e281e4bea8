// Replaying print files: pages, headers and footers, columns and tab stops,
// blocks, pictures, headings and the table of contents, seen through the
// recording device (ten pixels a millimetre; a 10-point font is 35 pixels
// high with characters 18 wide).
#include "drawing/PrintFileFormat.h"
#include "drawing/PrintLoop.h"
#include "drawing/QvPrinter.h"
#include "tests/drawing/PrintFileTestSupport.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace QvPrintFormat;

namespace {

constexpr int kMargin = 200;    // 20 mm on every side
constexpr int kLine = 35;       // a 10-point line
constexpr int kCharWidth = 18;  // its ordinary characters
constexpr int kNarrowWidth = 9; // its narrow ones

LOGFONT Arial()
{
    LOGFONT lf;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

class PrinterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
        for (int side = 0; side < 4; ++side)
            file.SetPageMargin(side, kMargin);
        column = file.AddColumn(0, kToRightMargin, kFromLeftMargin);
        file.DefineFont(Arial(), 100, RGB(0, 0, 0));     // font 0: 10 pt
        file.DefineFont(Arial(), 200, RGB(255, 0, 0));   // font 1: 20 pt, red
        file.SelectColumn(column);
        file.SetTextFont(0);
    }

    void Lines(const char* prefix, int count)
    {
        for (int i = 1; i <= count; ++i) {
            file.WriteText(CString(prefix) + " " + std::to_string(i).c_str());
            file.NewLines(1);
        }
    }

    // Ends the document and prints every page on the recording device.
    QvPrintResult Print()
    {
        if (!file.IsFinished())
            file.EndDocument();
        dc.ClearCalls();
        return QvPrintDocument(file, dc);
    }

    // The texts drawn, by page.
    std::map<int, std::vector<QvRecordedCall>> TextsByPage() const
    {
        std::map<int, std::vector<QvRecordedCall>> pages;
        for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
            pages[call.nPage].push_back(call);
        return pages;
    }

    const QvRecordedCall* FindText(const std::string& text) const
    {
        for (const QvRecordedCall& call : dc.Calls())
            if (call.op == "TextOut" && call.text == text)
                return &call;
        return nullptr;
    }

    CScriptedResponder responder;
    CQvPrintFile file;
    CRecordingDC dc;
    int column = 0;
};

} // namespace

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
        EXPECT_EQ(texts.front().args, (std::vector<int>{kMargin, kMargin + 28}));
        EXPECT_EQ(texts.back().text, "Bunn");
        EXPECT_EQ(texts.back().args[1], 2800 - kMargin - kLine + 28);
        EXPECT_EQ(int(texts.size()) - 2, bodyLines[page - 1]) << "page " << page;
    }
    EXPECT_EQ(pages.at(1)[1].text, "Linje 1");
    EXPECT_EQ(pages.at(1)[1].args, (std::vector<int>{kMargin, kMargin + kLine + 28}));
    EXPECT_EQ(pages.at(2)[1].text, "Linje 67");
}

TEST_F(PrinterTest, AlignmentTabStopsAndDecimalTabs)
{
    file.SetAlignment(1);
    file.WriteText("Høyre");
    file.NewLines(1);
    file.SetAlignment(2);
    file.WriteText("Midt");
    file.NewLines(1);
    file.SetAlignment(0);
    const int right = file.AddTab(500, kColumnLeft, 0, 0);
    const int decimal = file.AddDecimalTab(1000, -1, 0, 0, 2);
    file.WriteTabbedText("abc", right, 1);
    file.WriteTabbedText("12,5", decimal, 0);
    file.NewLines(1);
    for (const char* value : {"1234,75", "*", "12"}) {
        file.WriteTabbedText(value, decimal, 0);
        file.NewLines(1);
    }
    file.EndDocument();
    file.GetFile()->Seek(kDecimalSignOffset, CFile::begin); // a comma as decimal sign
    file.GetFile()->Write(",", 1);
    file.GetFile()->SeekToBegin();
    Print();

    const int width = 2000 - 2 * kMargin;
    EXPECT_EQ(FindText("Høyre")->args[0], kMargin + width - 5 * kCharWidth);
    EXPECT_EQ(FindText("Midt")->args[0], kMargin + (width - 3 * kCharWidth - kNarrowWidth) / 2);
    EXPECT_EQ(FindText("abc")->args[0], kMargin + 500 - 3 * kCharWidth);
    // The sign starts at 1000 less the sign and two digits.
    const int sign = 1000 - kNarrowWidth - 2 * kCharWidth;
    EXPECT_EQ(FindText("12")->args[0], sign - 2 * kCharWidth);
    EXPECT_EQ(FindText(",5")->args[0], sign);
    EXPECT_EQ(FindText("1234")->args[0], sign - 4 * kCharWidth);
    EXPECT_EQ(FindText(",75")->args[0], sign);
    EXPECT_EQ(FindText("*")->args[0], sign);
    EXPECT_EQ(FindText("abc")->args[1], FindText("12")->args[1]) << "two tab stops on one line";
}
