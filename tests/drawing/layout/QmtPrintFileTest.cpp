// The report print file's common part: the page set-up from the run record,
// the header and footer triggers, the front and last page, the fonts of
// every text type, headings and held-back pictures.
#include "drawing/PrintFileFormat.h"
#include "framework/run/BlankeRecord.h"
#include "framework/run/SkriftRecord.h"
#include "framework/settings/ProjectIniFile.h"
#include "framework/settings/VantoIniFile.h"
#include "platform/core/FixedIntlSource.h"
#include "platform/core/PrintClock.h"
#include "framework/settings/CountrySettingsScope.h"
#include "tests/drawing/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

using namespace QvPrintFormat;

namespace {

class QmtPrintFileTest : public testing::Test {
protected:
    void SetUp() override { CQvPrintFile::ReloadStorageSetting(); }

    // Opens the file on the run record with the option word.
    void Open(DWORD options)
    {
        run.m_nPageLayoutFlag = LONG(options);
        file.SetRunRecord(&run);
        ASSERT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
    }

    CReportDocument report;
    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
    CKjoringRecord& run = report.Run();
    CQmtPrintFile file;
};

TEST_F(QmtPrintFileTest, PageSetUpComesFromTheRunRecord)
{
    run.m_fTopMargin = 12.7f;
    run.m_fLeftMargin = 25.9f;
    run.m_fPenWidth1 = 0.25f;
    run.m_nPagenoStart = 7;
    run.m_strPagenoPrefix = "Ark ";
    Open(CQmtPrintFile::optPageFrame | CQmtPrintFile::optHeaderPageNumber);
    const std::string bytes = PrintFileBytes(file);
    // Whole millimetres in tenths; the rule width in hundredths.
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opSetPageMargin).I(2).I(120)));
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opSetPageMargin).I(0).I(250)));
    EXPECT_EQ(file.GetRuleWidth(), 25);
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opSetPageFrame).I(25).I(20).I(20)));
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opFirstPageNumber).I(7).I(opPageNumberPrefix).S("Ark ")));
}

TEST_F(QmtPrintFileTest, NonsenseMarginsOfAFileStillPrint)
{
    run.m_fTopMargin = std::numeric_limits<float>::quiet_NaN();
    run.m_fBottomMargin = 3.0e38f;
    run.m_fPenWidth1 = -1.0e30f;
    Open(0);
    const std::string bytes = PrintFileBytes(file);
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opSetPageMargin).I(2).I(0)));
    EXPECT_TRUE(HasRecords(bytes, PrintBytes().I(opSetPageMargin).I(3).I(10000000)));
    EXPECT_EQ(file.GetRuleWidth(), -1000000);
}

TEST_F(QmtPrintFileTest, OptionsDecideWhichPartsAreWritten)
{
    struct Case {
        DWORD options;
        bool header;
        bool footer;
        bool frontPage;
    };
    const Case cases[] = {
        {0, false, false, false},
        // The document heading alone makes no front page.
        {CQmtPrintFile::optFrontDocument, false, false, false},
        {CQmtPrintFile::optFrontDate, false, false, true},
        // The page number or the date alone make a header.
        {CQmtPrintFile::optHeaderPageNumber, true, false, false},
        {CQmtPrintFile::optHeaderDate, true, false, false},
        // A frame replaces the outer rules of header and footer.
        {CQmtPrintFile::optHeaderRuleBefore, true, false, false},
        {CQmtPrintFile::optHeaderRuleBefore | CQmtPrintFile::optPageFrame, false, false, false},
        {CQmtPrintFile::optFooterRuleAfter, false, true, false},
        {CQmtPrintFile::optFooterRuleAfter | CQmtPrintFile::optPageFrame, false, false, false},
        {CQmtPrintFile::optFooterDocumentId, false, true, false},
    };
    for (const Case& c : cases) {
        CQmtPrintFile f;
        run.m_nPageLayoutFlag = LONG(c.options);
        f.SetRunRecord(&run);
        ASSERT_TRUE(f.Open(nullptr, CQvPrintFile::memoryFile));
        const std::string bytes = PrintFileBytes(f);
        EXPECT_EQ(HasRecords(bytes, PrintBytes().I(opHeaderStart)), c.header) << std::hex << c.options;
        EXPECT_EQ(HasRecords(bytes, PrintBytes().I(opFooterStart)), c.footer) << std::hex << c.options;
        EXPECT_EQ(HasRecords(bytes, PrintBytes().I(opNewPage)), c.frontPage) << std::hex << c.options;
    }
}

// A printout shows the time of the print clock: two printouts made across
// the turn of a second differ in their date and time lines, two made on a
// fixed clock (as every test's is) are alike.
TEST_F(QmtPrintFileTest, APrintoutShowsTheTimeOfThePrintClock)
{
    const auto printout = [&] {
        CQmtPrintFile f;
        run.m_nPageLayoutFlag = LONG(CQmtPrintFile::optFrontTime | CQmtPrintFile::optHeaderDate);
        f.SetRunRecord(&run);
        EXPECT_TRUE(f.Open(nullptr, CQvPrintFile::memoryFile));
        f.WriteText("Brødtekst");
        f.NewLines(1);
        return CReportReplay(f).Texts(1);
    };
    std::time_t now = CTime(2026, 3, 2, 9, 41, 59).GetTime();
    const CPrintClockScope ticking([&] { return CTime(now); });
    const auto first = printout();
    ++now;
    const auto second = printout();
    EXPECT_NE(first, second);
    EXPECT_EQ(std::count(first.begin(), first.end(), "09:41:59"), 1) << testing::PrintToString(first);
    EXPECT_EQ(std::count(second.begin(), second.end(), "09:42:00"), 1) << testing::PrintToString(second);

    const CPrintClockScope fixed([] { return CTime(2026, 3, 2, 9, 41, 59); });
    const auto again = printout();
    ++now;
    EXPECT_EQ(printout(), again);
    EXPECT_EQ(again, first);
}

TEST_F(QmtPrintFileTest, FrontPageHeaderFooterAndLastPageInPrint)
{
    CVantoIniFile company;
    company.SetFirmName("Stålbygg AS");
    company.SetFirmPhone("12 34 56 78");
    run.m_strProjectHeading = "Prosjekt Kaia";
    run.m_strFooterText = "Bunntekst her";
    run.m_strLastPageText = "Slutt på rapporten";
    run.m_strSignature = "ABC";
    Open(CQmtPrintFile::optFrontCompany | CQmtPrintFile::optFrontAddress | CQmtPrintFile::optFrontSignature |
         CQmtPrintFile::optHeaderProject | CQmtPrintFile::optHeaderPageNumber | CQmtPrintFile::optFooterText |
         CQmtPrintFile::optLastPage);
    file.WriteHeading("Innledning", 0);
    file.NewLines(1);
    file.WriteText("Brødtekst");
    file.NewLines(1);
    const CReportReplay replay(file);

    ASSERT_EQ(replay.result.nDocumentPages, 2);
    const auto front = replay.Texts(1);
    const std::vector<std::string> frontStart{"Prosjekt Kaia", "Side:  1", "Stålbygg AS", "Telefon:", "12 34 56 78",
                                              "Signatur:", "ABC", "Bunntekst her"};
    EXPECT_EQ(front, frontStart);
    // The report starts on a page of its own; the last page text ends it.
    EXPECT_EQ(replay.Texts(2), (std::vector<std::string>{"Prosjekt Kaia", "Side:  2", "1.  Innledning",
                                                         "Brødtekst", "Slutt på rapporten", "Bunntekst her"}));
    // The page number is at the right of the header line.
    EXPECT_GT(replay.Find("Side:  2")->args[0], replay.Find("Prosjekt Kaia", 2)->args[0] + 500);
}

TEST_F(QmtPrintFileTest, EveryTextTypeHasAFontAndBlankLines)
{
    // A run record that a file gave only three fonts and two blank-line
    // counts.
    auto& fonts = run.GetFontList();
    fonts.RemoveRangeAtIndex(3, fonts.GetCount() - 3);
    auto& forms = run.GetFormList();
    forms.RemoveRangeAtIndex(2, forms.GetCount() - 2);
    static_cast<CBlankeRecord*>(forms.GetAt(1))->m_nBlankLines = -5;
    Open(CQmtPrintFile::optTableNotes);
    LOGFONT font;
    EXPECT_EQ(file.DefineFont(font, 100, 0), 12) << "fonts 0 to 11 are defined";
    EXPECT_EQ(file.GetBlankLines(1), 0) << "a negative count prints none";
    for (int n = 2; n < 7; ++n)
        EXPECT_EQ(file.GetBlankLines(n), CProjectIniFile::GetDefaultBlankLines(n));
    EXPECT_EQ(file.GetBlankLines(7), 0);
    EXPECT_EQ(file.GetBlankLines(-1), 0);
}

TEST_F(QmtPrintFileTest, HeadingsTakeTheFontAndBlankLinesOfTheirLevel)
{
    static_cast<CBlankeRecord*>(run.GetFormList().GetAt(2))->m_nBlankLines = 4;
    static_cast<CBlankeRecord*>(run.GetFormList().GetAt(3))->m_nBlankLines = 3;
    Open(0);
    file.WriteHeading("Kapittel", 0);
    file.WriteHeading("Avsnitt", 2);
    const std::string bytes = PrintFileBytes(file);
    const auto heading = [](int nFont, int nBlanks, const char* number, const char* text, int nLevel) {
        return PrintBytes().I(opSetTextFont).I(nFont).I(opNewLines).I(nBlanks).I(opHeading).S(number).S(text).I(nLevel);
    };
    EXPECT_TRUE(HasRecords(bytes, heading(5, 4, "1.", "Kapittel", 0)));
    EXPECT_TRUE(HasRecords(bytes, heading(6, 3, "1.0.1", "Avsnitt", 2)));
}

TEST_F(QmtPrintFileTest, AHeldBackPictureOpensAtTheNextDrawing)
{
    Open(CQmtPrintFile::optPictureFrames);
    file.BeginPicture(400, 300, 10, 10, 5.0f, 6.0f, 100.0f, 80.0f, 0x34);
    EXPECT_FALSE(HasRecords(PrintFileBytes(file), PrintBytes().I(opBeginPicture)));
    CQvPoint origin;
    EXPECT_TRUE(file.GetWorldOrigin(origin));
    EXPECT_EQ(origin.x, 5.0f);
    EXPECT_EQ(origin.y, 6.0f);
    file.MoveTo(1, 2);
    // Without the hold flag, with the frame the options ask for.
    const PrintBytes picture = PrintBytes()
                                   .I(opBeginPicture)
                                   .I(400).I(300).I(10).I(10)
                                   .F(5).F(6).F(100).F(80)
                                   .I(0x25)
                                   .I(opMoveTo).F(1).F(2);
    EXPECT_TRUE(HasRecords(PrintFileBytes(file), picture));
    file.EndPicture();
    file.MoveTo(3, 4);
    EXPECT_EQ(PrintFileBytes(file).find(PrintBytes().I(opBeginPicture).str()),
              PrintFileBytes(file).rfind(PrintBytes().I(opBeginPicture).str()))
        << "recorded once";
}

TEST_F(QmtPrintFileTest, DateAndPageNumberAloneMakeAHeaderLineOfTheirOwn)
{
    Open(CQmtPrintFile::optHeaderDate | CQmtPrintFile::optHeaderPageNumber);
    file.WriteText("Tekst");
    file.NewLines(1);
    const CReportReplay replay(file);
    const auto texts = replay.Texts(1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Side:  1");
    EXPECT_EQ(texts[2], "Tekst");
    // Date and time centred, the page number at the right, on one line.
    const QvRecordedCall& date = replay.pages.at(1)[0];
    EXPECT_EQ(date.text.size(), std::string("14.12.2026  19:30:54").size());
    EXPECT_EQ(date.args[1], replay.pages.at(1)[1].args[1]);
    EXPECT_LT(date.args[0], replay.pages.at(1)[1].args[0]);
    EXPECT_GT(replay.pages.at(1)[2].args[1], date.args[1]);
}

// Every blank-line count the page set-up accepts prints: blank lines that
// reach past the page end at the page's end, as a line taller than the
// body prints at the top of its page; nothing of the text is lost.
TEST_F(QmtPrintFileTest, TheLargestBlankLineCountsStillPrintTheWholeReport)
{
    const struct {
        int type;
        int count;
        DWORD options;
    } cases[] = {
        {CQmtPrintFile::blanksBeforeFooter, 99, CQmtPrintFile::optFooterText | CQmtPrintFile::optHeaderPageNumber},
        {CQmtPrintFile::blanksAfterHeader, 99, CQmtPrintFile::optHeaderProject},
        {CQmtPrintFile::blanksBeforeParagraph, 99, 0},
        {-1, 70, 0xFFFFFFFF}, // every type and every option
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CReportDocument document;
        CKjoringRecord& record = document.Run();
        record.m_strProjectHeading = "Prosjekt Kaia";
        record.m_strFooterText = "Bunntekst her";
        for (int n = 0; n < record.GetFormList().GetCount(); ++n)
            if (c.type < 0 || n == c.type)
                static_cast<CBlankeRecord*>(record.GetFormList().GetAt(n))->m_nBlankLines = c.count;
        record.m_nPageLayoutFlag = LONG(c.options);
        CQmtPrintFile printFile;
        printFile.SetRunRecord(&record);
        ASSERT_TRUE(printFile.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile));
        for (int nChapter = 0; nChapter < 12; ++nChapter) {
            printFile.WriteHeading("Kapittel", 0);
            for (int nLine = 0; nLine < 40; ++nLine) {
                printFile.WriteText(("Linje " + std::to_string(nChapter) + "." + std::to_string(nLine)).c_str());
                printFile.NewLines(1);
            }
        }
        const CReportReplay replay(printFile);
        EXPECT_FALSE(replay.result.bFailed);
        EXPECT_GT(replay.result.nDocumentPages, 0);
        EXPECT_NE(replay.Find("Linje 11.39"), nullptr) << "the report's last line";
        EXPECT_LE(replay.result.nDocumentPages, 40) << "the body keeps its room on every page";
    }
}

} // namespace
