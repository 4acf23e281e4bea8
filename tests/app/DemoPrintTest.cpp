// The demo's report as the user prints it: the print command with the
// print dialog into a PDF file, the pages replayed as images and as texts
// in order, the preview window stepped page by page and printed from, and
// the failures the user is told of.
#include "drawing/PrintLoop.h"
#include "drawing/QvPrintFile.h"
#include "drawing/print/QvPrintView.h"
#include "framework/settings/VantoIniFile.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/gfx/ImageDC.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/print/PrintDialog.h"
#include "platform/ui/print/PrintPreviewWnd.h"
#include "platform/core/VirtualKeys.h"
#include "programs/framework-demo/DemoReport.h"
#include "resources/framework_resourcesIds.h"
#include "tests/app/DemoTestSupport.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <cctype>

// Starts the demo program with a scratch folder, calculates so that the report has utilisations,
// and prints through the commands a user would give. Dialog answers are queued in the scripted
// responder before the command that opens the dialog, the job goes to a PDF in the scratch folder,
// and the PDF's page objects are counted against the view's own count. One test goes round the
// commands: it writes the report straight to a print file and replays that file twice, as pictures
// and as texts. The main window's print view holds the state of the latest job, so the tests read
// results from there.
class DemoPrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        CQvPrintFile::ReloadStorageSetting();
        CVantoIniFile company;
        // Written before the program starts and the report is made; page 1 must show the name
        // twice, in the header and on the front page, and the phone number once.
        company.SetFirmName("Stålbygg AS");
        company.SetFirmPhone("55 12 34 56");
        ASSERT_TRUE(app.InitInstance());
        // Utilisations to print.
        app.Command(ID_CALCULATION);
    }
    void TearDown() override
    {
        // Google Test runs TearDown even when an assertion in SetUp has failed, so the main window
        // may not exist here.
        if (app.m_pMainWnd) {
            // The calculation may have changed the document; with the flag cleared, the close has
            // nothing to ask about saving.
            app.Document()->SetModifiedFlag(FALSE);
            app.Main()->SendMessage(WM_CLOSE);
        }
        CUiTest::ProcessEvents();
        app.ExitInstance();
        CUiTest::ProcessEvents();
    }

    std::string PdfPath(const char* name) const { return dir.path() + "/" + name; }
    // The print dialog prints into the file.
    void AnswerPrintDialog(const std::string& path)
    {
        // The path is captured by value because the answer runs later, when the dialog opens, and
        // this function has returned by then.
        dialogs.Script([path](CDialog& dialog) {
            // The cast to a reference throws if another kind of dialog turns up, so a wrong dialog
            // can't pass for the print dialog.
            auto& print = dynamic_cast<CPrintDialog&>(dialog);
            print.SetOutputFile(path.c_str());
            return IDOK;
        });
    }
    CQvPrintView* PrintView() const
    {
        // Looks the view up by its pane id on every call; null when that pane is absent or holds
        // another kind of window.
        return dynamic_cast<CQvPrintView*>(app.Main()->GetDlgItem(int(AFX_IDW_PANE_LAST)));
    }
    // The pages of a PDF file, 0 when there is none.
    static int PdfPages(const std::string& path)
    {
        // A missing file leaves the stream unreadable and the bytes empty, so the search finds
        // nothing and the count stays 0.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string page = "/Type /Page";
        int count = 0;
        // The marker also begins "/Type /Pages", the node of the page tree, so the character after
        // it decides: three pages and one tree node give four hits and a count of 3. This needs
        // the page dictionaries to stand as plain text with one space between the two names.
        for (std::size_t at = bytes.find(page); at != std::string::npos; at = bytes.find(page, at + 1))
            count += at + page.size() < bytes.size() && bytes[at + page.size()] != 's';
        return count;
    }

    // Members are built in this order and destroyed in reverse: app takes the path of dir, so it
    // must come after it, and it is gone before the folder and the responders are.
    TempConfigRoot root;
    ScratchDir dir;
    CScriptedResponder boxes;
    CScriptedDialogResponder dialogs;
    CDemoTestApp app{dir.path()};
};

TEST_F(DemoPrintTest, ThePrintCommandPrintsTheReportIntoAPdfFile)
{
    const std::string pdf = PdfPath("rapport.pdf");
    AnswerPrintDialog(pdf);
    app.Command(ID_FILE_PRINT);

    // The whole list is compared, so a second dialog would fail the test as well as a missing one.
    EXPECT_EQ(dialogs.GetDialogs(), std::vector<UINT>{AFX_IDD_PRINT});
    EXPECT_EQ(boxes.GetCount(), 0) << (boxes.GetCount() ? boxes.GetLast().text.c_str() : "");
    CQvPrintView* pView = PrintView();
    ASSERT_NE(pView, nullptr);
    // Front page, the report, the contents.
    EXPECT_EQ(pView->GetLastJobPages(), 3);
    EXPECT_TRUE(pView->GetLastJobCompleted());
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_EQ(pView->GetPrintFile(), nullptr) << "nothing kept between jobs";
    EXPECT_EQ(app.Main()->GetStatusBar().GetWindowText(), CQvMDIFrameWnd::StatusTextOf(AFX_IDS_IDLEMESSAGE))
        << "the printing is over";
}

TEST_F(DemoPrintTest, ThePagesHoldTheReportInOrder)
{
    std::unique_ptr<CQvPrintFile> pFile;
    ASSERT_TRUE(WriteDemoReport(*app.Document(), pFile));
    ASSERT_TRUE(pFile && pFile->IsFinished());

    // As pictures, A4 at 150 dpi less a printer's strip of 5 mm: the first
    // two pages for a person to look at.
    CImageDC image(1181, 1695, 150, 150);
    // With 5 mm off each side, 200 x 287 mm remain: 200 / 25.4 * 150 gives 1181 pixels and 287 /
    // 25.4 * 150 gives 1695. The sampling loops below repeat these two numbers and must change
    // with them.
    const QvPrintResult pictures = QvPrintDocument(*pFile, image);
    ASSERT_EQ(pictures.nDocumentPages, 3);
    ASSERT_EQ(image.GetPageCount(), 3);
    const std::string shots = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(shots);
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(image.SavePagePng(page, (shots + "/report-page" + std::to_string(page + 1) + ".png").c_str()));
        int ink = 0;
        // Every third pixel in both directions is enough to tell a printed page from a blank one:
        // 565 rows of 394 samples, of which more than 100 must not be white.
        for (int y = 0; y < 1695; y += 3)
            for (int x = 0; x < 1181; x += 3)
                ink += image.GetPagePixel(page, x, y) != RGB(255, 255, 255);
        EXPECT_GT(ink, 100) << "page " << page + 1;
    }

    // As texts, in the order printed.
    pFile->GetFile()->SeekToBegin();
    // The second replay of the same file, hence the return to its start just before.
    const CReportReplay replay(*pFile);
    ASSERT_EQ(replay.result.nDocumentPages, 3);
    // Matches the expected texts as a subsequence: next moves on only at an exact match, and other
    // texts may stand between. Decimals are texts of their own, so 4,50 is expected as "4" and
    // then ",50". If next stops short of the end, it points at the first text not found in its
    // place.
    const auto order = [&](int nPage, std::vector<std::string> expected) {
        std::size_t next = 0;
        for (const std::string& text : replay.Texts(nPage))
            if (next < expected.size() && text == expected[next])
                ++next;
        EXPECT_EQ(next, expected.size()) << "page " << nPage << " lacks \"" << expected[std::min(next, expected.size() - 1)]
                                         << "\" in its place";
    };
    const auto find = [&](int nPage, const std::string& text) { return replay.Find(text, nPage); };
    // The header (company, page number, module), then the front page.
    order(1, {"Stålbygg AS", "Side:  1", "Programmodul:", "Rammeverksdemo versjon 1.0", "Stålbygg AS", "Telefon:",
              "55 12 34 56", "Dato:", "Tid:", "Programsystem:", "VANTO programsystem", "Dokument:", "qvdok1"});
    // The header with the chapter, the group, the tables and the notes.
    order(2, {"Side:  2", "Programmodul:", "1.  Dimensjoneringsgrunnlag", "1.  Dimensjoneringsgrunnlag",
              "1.1  Materialdata", "Stålkvalitet", "S355",
              "Flytegrense", "fy", "N/mm2", "355", ",0", "Materialfaktor", "1", ",05", "2.  Bjelker og laster",
              "2.1  Bjelker", "2.2  Laster", "Nr", "Navn", "L", "Utn.", "Last", "q", "Faktor", "[m]", "[kN/m]", "1",
              "Bjelke 1", "4", ",50", "0", ",350", "Egenvekt", "2", ",5", "Søyle 1", "7", ",00", "Vindlast",
              "Navn", ": Bjelkens navn", ": Lengde", ": Utnyttelse av tverrsnittet"});
    order(3, {"Innholdsfortegnelse", "1.", "Dimensjoneringsgrunnlag", "2.", "Bjelker og laster"});
    // The header's date and time, and the page number at the right.
    const auto isDateAndTime = [](const std::string& text) {
        // A 0 in the shape stands for one digit; the dots, spaces and colons must match as they
        // are.
        const std::string shape = "00.00.0000  00:00:00";
        // The lengths are compared first because std::equal reads as many characters from the text
        // as the shape has. The cast is needed since isdigit is undefined for negative char
        // values, which the bytes of Norwegian letters can be.
        return text.size() == shape.size() && std::equal(shape.begin(), shape.end(), text.begin(), [](char s, char t) {
                   return s == '0' ? std::isdigit(static_cast<unsigned char>(t)) != 0 : s == t;
               });
    };
    const std::vector<std::string> secondPage = replay.Texts(2);
    EXPECT_TRUE(std::any_of(secondPage.begin(), secondPage.end(), isDateAndTime));
    // The tables side by side, their decimals lined up.
    ASSERT_TRUE(find(2, "2.2  Laster") && find(2, "Bjelke 1") && find(2, ",50") && find(2, ",75") && find(2, ",00"));
    // The first argument of a text is used as its horizontal position and the second as its
    // vertical one. The assertion above has made sure that the texts looked up here exist, except
    // the two in the group check.
    EXPECT_GT(find(2, "2.2  Laster")->args[0], find(2, "Bjelke 1")->args[0]);
    EXPECT_EQ(find(2, "2.2  Laster")->args[1], find(2, "2.1  Bjelker")->args[1]);
    // A decimal part begins at its comma, so equal horizontal positions mean that the commas stand
    // under each other.
    EXPECT_EQ(find(2, ",75")->args[0], find(2, ",50")->args[0]);
    EXPECT_EQ(find(2, ",00")->args[0], find(2, ",50")->args[0]);
    EXPECT_EQ(find(2, ",05")->args[0], find(2, ",0")->args[0]) << "the group's decimals too";
    EXPECT_FALSE(find(2, ": Linjelast")) << "only the first table has notes";
}

TEST_F(DemoPrintTest, ThePreviewStepsThroughThePagesAndPrints)
{
    app.Command(ID_FILE_PRINT_PREVIEW);
    CQvPrintView* pView = PrintView();
    ASSERT_NE(pView, nullptr);
    CPrintPreviewWnd* pPreview = pView->GetPreviewWindow();
    ASSERT_NE(pPreview, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pPreview->GetCurrentPage(), 1);
    EXPECT_FALSE(pPreview->IsCommandEnabled(AFX_ID_PREVIEW_PREV));
    int shown = 1;
    // The click returns false once there is no next page, which ends the loop: from page 1 it
    // succeeds twice and shown ends at 3. The limit of 10 stops a preview that never reaches its
    // last page.
    while (CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_NEXT)) {
        CUiTest::ProcessEvents();
        ASSERT_EQ(pPreview->GetCurrentPage(), ++shown);
        ASSERT_LT(shown, 10);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(pPreview->GetPageCount(), 3);
    EXPECT_EQ(pPreview->GetPageText(), "Side 3 av 3");
    CUiTest::PressPreviewKey(pPreview, VK_PRIOR);
    EXPECT_EQ(pPreview->GetCurrentPage(), 2);
    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_NUMPAGE));
    EXPECT_TRUE(pPreview->IsTwoPages());
    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_EQ(pPreview->GetZoom(), 1);
    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_ZOOMOUT));
    // A click on the page zooms in, step by step, then back to the page.
    const std::vector<int> zooms{1, 2, 3, 0};
    // The sequence depends on the zoom out above having gone back from 1 to 0; the fourth click
    // then wraps from 3 to 0.
    for (int zoom : zooms) {
        CUiTest::ClickPreviewPage(pPreview);
        EXPECT_EQ(pPreview->GetZoom(), zoom);
    }
    const std::string shots = QV_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(pPreview->SaveImage((shots + "/preview.png").c_str()));
    EXPECT_NE(pView->GetPrintFile(), nullptr) << "the preview's job";

    // Print from the preview: the preview ends its job, the print command
    // makes the file anew.
    const std::string pdf = PdfPath("fra-forhandsvisning.pdf");
    // Queued before the button is clicked, since the print dialog opens during that click.
    AnswerPrintDialog(pdf);
    ASSERT_TRUE(CUiTest::ClickPreviewButton(pPreview, AFX_ID_PREVIEW_PRINT));
    CUiTest::ProcessEvents();
    // The preview window is gone from here on, so pPreview must be fetched again before its next
    // use; the print view itself stays and pView remains in use.
    EXPECT_EQ(pView->GetPreviewWindow(), nullptr);
    EXPECT_EQ(PdfPages(pdf), 3) << "the preview showed as many pages as are printed";
    EXPECT_EQ(pView->GetLastJobPages(), 3);
    EXPECT_EQ(boxes.GetCount(), 0);

    // Escape closes a preview and ends its job.
    app.Command(ID_FILE_PRINT_PREVIEW);
    pPreview = pView->GetPreviewWindow();
    ASSERT_NE(pPreview, nullptr);
    CUiTest::PressPreviewKey(pPreview, VK_ESCAPE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pView->GetPreviewWindow(), nullptr);
    EXPECT_EQ(pView->GetPrintFile(), nullptr);

    // The print command while a preview is open ends the preview first.
    app.Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(pView->GetPreviewWindow(), nullptr);
    const std::string again = PdfPath("igjen.pdf");
    AnswerPrintDialog(again);
    app.Command(ID_FILE_PRINT);
    EXPECT_EQ(pView->GetPreviewWindow(), nullptr);
    EXPECT_EQ(PdfPages(again), 3);
    // A preview still open when the program ends goes with it.
    app.Command(ID_FILE_PRINT_PREVIEW);
    // Asking for a preview while one is open must still leave a preview window. It is left open on
    // purpose, so that TearDown closes the main window over it.
    app.Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_NE(pView->GetPreviewWindow(), nullptr);
}

TEST_F(DemoPrintTest, APrintThatCannotStartIsReportedAndACancelIsNot)
{
    dialogs.Script(IDCANCEL);
    app.Command(ID_FILE_PRINT);
    EXPECT_EQ(boxes.GetCount(), 0) << "a cancel is silent";

    // The folder in this path is never created, so the output file can't be opened.
    const std::string pdf = PdfPath("finnes-ikke/rapport.pdf");
    AnswerPrintDialog(pdf);
    app.Command(ID_FILE_PRINT);
    // The count runs from the start of the test, so exactly 1 also confirms that the cancel added
    // no box.
    ASSERT_EQ(boxes.GetCount(), 1);
    EXPECT_EQ(boxes.GetLast().text, "Could not start print job.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(PrintView()->GetLastJobCompleted());
}

TEST_F(DemoPrintTest, ThePrinterSetUpKeepsTheChoiceForTheNextJob)
{
    const std::string pdf = PdfPath("oppsett.pdf");
    dialogs.Script([&](CDialog& dialog) {
        auto& setup = dynamic_cast<CPrintDialog&>(dialog);
        // Set-up and printing share one dialog class; this flag tells which of the two has opened.
        EXPECT_TRUE(setup.IsPrintSetupOnly());
        setup.SetOutputFile(pdf.c_str());
        setup.SetLandscape(TRUE);
        return IDOK;
    });
    app.Command(ID_FILE_PRINT_SETUP);
    // The print dialog starts from the set-up.
    dialogs.Script([&](CDialog& dialog) {
        auto& print = dynamic_cast<CPrintDialog&>(dialog);
        // This answer only reads the dialog and sets no file, so a PDF at this path can only come
        // from the choice made in the set-up.
        EXPECT_EQ(print.GetOutputFile(), pdf.c_str());
        EXPECT_TRUE(print.GetLandscape());
        return IDOK;
    });
    app.Command(ID_FILE_PRINT);
    EXPECT_EQ(dialogs.GetDialogs(), (std::vector<UINT>{AFX_IDD_PRINTSETUP, AFX_IDD_PRINT}));
    EXPECT_GT(PdfPages(pdf), 2) << "landscape pages may be more";
}
