// The page set-up as the user works it: the sheet opened by the document's
// command, tabs clicked, numbers and texts typed, check boxes and buttons
// pressed. Only OK reaches the run record; a number that cannot be read
// keeps its page in front; templates go through the file dialog.
#include "drawing/pagesetup/SideOppsettSheet.h"
#include "framework/run/BlankeRecord.h"
#include "framework/run/SkriftRecord.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/commdlg/FontDialog.h"
#include "platform/ui/sheet/PropertyPage.h"
#include "resources/framework_resourcesIds.h"
#include "tests/drawing/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

// The order is that of the tabs, because the values are handed to ClickTab and compared with
// GetActiveIndex as page numbers.
enum Page { margins, first, last, header, footer, fonts, blankLines };

template <class... Args>
CString Formatted(const char* pszFormat, Args... args)
{
    // The arguments go on to Format unchecked, so their types must fit the format text.
    CString text;
    text.Format(pszFormat, args...);
    return text;
}

class SideOppsettSheetTest : public testing::Test {
protected:
    // Runs the page set-up; the user works the open sheet.
    int RunSheet(const std::function<void(CPropertySheet&)>& user)
    {
        // Steps are used in the order they are scripted. The sheet opens first, so its step goes
        // in before those of the dialogs opened from it. The step returns 0 because the sheet is
        // closed by the button the user clicks, and that button is what Run returns.
        dialogs.Script([&](CDialog& dialog) {
            // A cast to a reference throws if the dialog that opened is not a property sheet, so a
            // wrong dialog cannot pass unnoticed.
            user(dynamic_cast<CPropertySheet&>(dialog));
            return 0;
        });
        for (auto& step : m_nested)
            dialogs.Script(std::move(step));
        // The steps were moved out above; clearing the list lets a test call RunSheet again
        // without leftovers. For the same reason m_nested must be filled before each call.
        m_nested.clear();
        return CSideOppsettSheet::Run(*report.document);
    }
    // The user replaces the text of a control of the page in front.
    static void Retype(CPropertySheet& sheet, int nId, const char* pszText)
    {
        CWnd* pEdit = sheet.GetActivePage()->GetDlgItem(nId);
        // A failure leaves only Retype, and the user's remaining steps still run.
        ASSERT_NE(pEdit, nullptr);
        CUiTest::Focus(pEdit);
        // The old text is removed at once and the new one is typed key by key, so the edit control
        // sees it as it would from the keyboard.
        pEdit->SetWindowText("");
        CUiTest::TypeText(pEdit, pszText);
    }
    // Looks only at the page in front, so the right tab must be clicked before a control is asked
    // for.
    static CWnd* Item(CPropertySheet& sheet, int nId) { return sheet.GetActivePage()->GetDlgItem(nId); }
    static CString Text(CPropertySheet& sheet, int nId) { return Item(sheet, nId)->GetWindowText(); }
    // The file dialog that the sheet opens next chooses the path.
    void ChooseFile(const std::string& path)
    {
        // The path is copied into the step, which runs later, when the sheet opens its file
        // dialog. Each call answers one dialog, in the order of the calls.
        m_nested.push_back([path](CDialog& dialog) {
            dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
            return IDOK;
        });
    }
    CKjoringRecord& Run() { return report.Run(); }
    // Reads the run record, not the sheet, so it shows what OK has written.
    int BlankLines(int n) { return static_cast<CBlankeRecord*>(Run().GetFormList().GetAt(n))->m_nBlankLines; }

    CWinApp m_app{"Prøveprogram"};
    CReportDocument report;
    CScriptedResponder boxes;
    CScriptedDialogResponder dialogs;
    // Kept apart from dialogs until RunSheet has scripted the sheet itself, as these must come
    // after it.
    std::vector<CScriptedDialogResponder::Step> m_nested; // the dialogs the sheet opens
};

TEST_F(SideOppsettSheetTest, OkAppliesTheEditsAndMarksTheDocumentCancelLeavesItUntouched)
{
    const struct {
        const char* name;
        int button;
    } cases[] = {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CReportDocument fresh;
        // Each pass gets a new document in exchange for the old one. Otherwise the margin of 25
        // from the OK pass would still be there when the Cancel pass expects 10.
        std::swap(report.document, fresh.document);
        const float fTop = Run().m_fTopMargin;
        const LONG nFlags = Run().m_nPageLayoutFlag;
        const CString footer = Run().m_strFooterText;
        // Cleared just before the sheet opens, so a set flag afterwards can only come from the
        // sheet.
        report.document->SetModifiedFlag(FALSE);

        // The sheet's result must be the button clicked at the end of the steps. An ASSERT that
        // fails inside them ends only the steps, not the test.
        EXPECT_EQ(RunSheet([&](CPropertySheet& sheet) {
                      EXPECT_EQ(sheet.GetWindowText(), "Utskriftsformat");
                      EXPECT_EQ(sheet.GetPageCount(), 7);
                      ASSERT_EQ(fTop, 10.0f);
                      EXPECT_EQ(Text(sheet, IDC_PS_TOP_MARGIN), "10,0") << "the run record's margin";
                      Retype(sheet, IDC_PS_TOP_MARGIN, "25");
                      // Apply stays disabled: values reach the document only through OK.
                      EXPECT_FALSE(sheet.GetDlgItem(int(ID_APPLY_NOW))->IsWindowEnabled());
                      // The qualifier is needed: the local string footer hides the page number of
                      // the same name.
                      ASSERT_TRUE(CUiTest::ClickTab(&sheet, Page::footer));
                      ASSERT_TRUE(Item(sheet, IDC_PS_FOOTER_TEXT)->IsWindowEnabled()) << "the footer is on";
                      // A click turns the option over, whatever it was. The check after OK
                      // therefore flips the same bit in the old flags instead of expecting it on.
                      CUiTest::Click(Item(sheet, IDC_PS_FOOTER_RULE_BEFORE));
                      Retype(sheet, IDC_PS_FOOTER_TEXT, "Hall B");
                      // Back to the margins: the page shows the working copy.
                      ASSERT_TRUE(CUiTest::ClickTab(&sheet, margins));
                      // Typed as "25" and shown as "25,0": leaving the page stored the number, and
                      // coming back wrote it out again with one decimal.
                      EXPECT_EQ(Text(sheet, IDC_PS_TOP_MARGIN), "25,0");
                      CUiTest::Click(sheet.GetDlgItem(c.button));
                  }),
                  c.button);

        if (c.button == IDOK) {
            EXPECT_EQ(Run().m_fTopMargin, 25.0f);
            EXPECT_EQ(Run().m_nPageLayoutFlag, nFlags ^ LONG(CQmtPrintFile::optFooterRuleBefore));
            EXPECT_EQ(Run().m_strFooterText, "Hall B");
            EXPECT_TRUE(report.document->IsModified());
        } else {
            // The same edits were made in this pass, so unchanged values mean that Cancel threw
            // the working copy away.
            EXPECT_EQ(Run().m_fTopMargin, fTop);
            EXPECT_EQ(Run().m_nPageLayoutFlag, nFlags);
            EXPECT_EQ(Run().m_strFooterText, footer);
            EXPECT_FALSE(report.document->IsModified());
        }
    }
    // Readable numbers must pass without a message box in either pass.
    EXPECT_EQ(boxes.GetCount(), 0);
}

TEST_F(SideOppsettSheetTest, OkWithoutChangesStillMarksTheDocument)
{
    report.document->SetModifiedFlag(FALSE);
    // The flag follows the OK button, not a comparison of old and new values.
    EXPECT_EQ(RunSheet([](CPropertySheet& sheet) { CUiTest::Click(sheet.GetDlgItem(IDOK)); }), IDOK);
    EXPECT_TRUE(report.document->IsModified());
}

TEST_F(SideOppsettSheetTest, ANumberThatCannotBeReadKeepsItsPageAndTheSheetOpen)
{
    const float fTop = Run().m_fTopMargin;
    // Two answers, one for the box when the tab is clicked and one for the box when OK is clicked.
    boxes.Script({IDOK, IDOK});
    EXPECT_EQ(RunSheet([&](CPropertySheet& sheet) {
                  // Puts the text in directly instead of typing it, so it does not pass through
                  // the keyboard handling.
                  Item(sheet, IDC_PS_TOP_MARGIN)->SetWindowText("1x"); // pasted
                  CUiTest::ClickTab(&sheet, fonts);
                  EXPECT_EQ(sheet.GetActiveIndex(), margins) << "the page is not left";
                  CUiTest::Click(sheet.GetDlgItem(IDOK));
                  EXPECT_EQ(sheet.GetActiveIndex(), margins) << "OK does not close the sheet";
                  EXPECT_EQ(boxes.GetCount(), 2);
                  // A readable number, with the Norwegian decimal comma, lets the same sheet close
                  // after the two refusals.
                  Retype(sheet, IDC_PS_TOP_MARGIN, "12,5");
                  CUiTest::Click(sheet.GetDlgItem(IDOK));
              }),
              IDOK);
    // Makes sure that 12.5 was not the margin from the start, as the next check would then prove
    // nothing.
    EXPECT_NE(fTop, 12.5f);
    EXPECT_EQ(Run().m_fTopMargin, 12.5f);
    ASSERT_EQ(boxes.GetCount(), 2);
    EXPECT_NE(boxes.GetLast().text.Find("Kan ikke konvertere \"1x\""), -1) << boxes.GetLast().text;
}

TEST_F(SideOppsettSheetTest, FrameCheckBoxesEnableThePenWidthAndTextChecksTheirEdits)
{
    RunSheet([&](CPropertySheet& sheet) {
        CWnd* pPen = Item(sheet, IDC_PS_PEN_WIDTH);
        // Clicks off whichever frame boxes are on, so the test does not depend on the document's
        // options. Only with both off is the pen width disabled.
        for (const int nBox : {IDC_PS_PAGE_FRAME, IDC_PS_PICTURE_FRAMES})
            if (sheet.GetActivePage()->IsDlgButtonChecked(nBox) == BST_CHECKED)
                CUiTest::Click(Item(sheet, nBox));
        EXPECT_FALSE(pPen->IsWindowEnabled());
        // One of the two boxes is enough to enable the pen width again.
        CUiTest::Click(Item(sheet, IDC_PS_PICTURE_FRAMES));
        EXPECT_TRUE(pPen->IsWindowEnabled());
        CUiTest::ClickTab(&sheet, last);
        // The starting state is read from the page, and the checks follow it: the edit is enabled
        // exactly when its box is on, before and after the click.
        const BOOL bOn = sheet.GetActivePage()->IsDlgButtonChecked(IDC_PS_LAST_TEXT_ON) == BST_CHECKED;
        EXPECT_EQ(Item(sheet, IDC_PS_LAST_TEXT)->IsWindowEnabled(), bOn);
        CUiTest::Click(Item(sheet, IDC_PS_LAST_TEXT_ON));
        EXPECT_EQ(Item(sheet, IDC_PS_LAST_TEXT)->IsWindowEnabled(), !bOn);
        CUiTest::Click(sheet.GetDlgItem(IDCANCEL));
    });
}

TEST_F(SideOppsettSheetTest, TemplatesAreSavedAndLoadedThroughTheButtons)
{
    const std::string path = report.program.dir.path() + "/mal.vqb";
    // Two file dialogs will open, first for saving and then for loading, and both choose the same
    // file.
    ChooseFile(path);
    ChooseFile(path);
    EXPECT_EQ(RunSheet([&](CPropertySheet& sheet) {
                  Retype(sheet, IDC_PS_TOP_MARGIN, "31");
                  CUiTest::Click(Item(sheet, IDC_PS_SAVE_TEMPLATE));
                  ASSERT_TRUE(std::filesystem::exists(path));
                  // Differs from the saved 31, so the number shown after loading must have come
                  // from the file.
                  Retype(sheet, IDC_PS_TOP_MARGIN, "5");
                  CUiTest::Click(Item(sheet, IDC_PS_LOAD_TEMPLATE));
                  EXPECT_EQ(Text(sheet, IDC_PS_TOP_MARGIN), "31,0") << "the loaded template is shown";
                  CUiTest::Click(sheet.GetDlgItem(IDOK));
              }),
              IDOK);
    // OK writes the loaded 31, not the 5 typed before it.
    EXPECT_EQ(Run().m_fTopMargin, 31.0f);
}

TEST_F(SideOppsettSheetTest, LoadingATemplateThatCannotBeOpenedChangesNothing)
{
    const std::string path = report.program.dir.path() + "/ingen.vqb";
    // The open dialog refuses a file that does not exist; the user cancels.
    ChooseFile(path);
    // The refused file name does not finish the dialog, so one click on the button uses up two
    // steps.
    m_nested.push_back([](CDialog&) { return IDCANCEL; });
    EXPECT_EQ(RunSheet([&](CPropertySheet& sheet) {
                  Retype(sheet, IDC_PS_TOP_MARGIN, "17");
                  CUiTest::Click(Item(sheet, IDC_PS_LOAD_TEMPLATE));
                  // Still "17" as typed and not "17,0": nothing was loaded, so the page was not
                  // written out again from the working copy.
                  EXPECT_EQ(Text(sheet, IDC_PS_TOP_MARGIN), "17");
                  CUiTest::Click(sheet.GetDlgItem(IDOK));
              }),
              IDOK);
    EXPECT_EQ(Run().m_fTopMargin, 17.0f);
}

TEST_F(SideOppsettSheetTest, BlankLinesTakeACountOfTheSelectedTypeAndRefuseMinusOne)
{
    const int nBefore = BlankLines(0);
    // One answer only: the -1 is the single bad count in this test.
    boxes.Script({IDOK});
    EXPECT_EQ(RunSheet([&](CPropertySheet& sheet) {
                  CUiTest::ClickTab(&sheet, blankLines);
                  CListBox* pList = dynamic_cast<CListBox*>(Item(sheet, IDC_PS_BLANK_TYPES));
                  ASSERT_NE(pList, nullptr);
                  EXPECT_EQ(pList->GetCount(), 7);
                  EXPECT_EQ(pList->GetCurSel(), 0);
                  // The count is not judged while it is typed, but when the focus leaves the edit.
                  Retype(sheet, IDC_PS_BLANK_COUNT, "-1");
                  CUiTest::ClickListItem(pList, 2); // the focus leaves the count
                  EXPECT_EQ(boxes.GetCount(), 1);
                  CUiTest::ClickListItem(pList, 0);
                  // Selecting type 0 again shows its old count, so the refused -1 was not stored.
                  EXPECT_EQ(Text(sheet, IDC_PS_BLANK_COUNT), Formatted("%d", nBefore));
                  CUiTest::ClickListItem(pList, 4);
                  // OK is clicked with this count still being edited. It must reach type 4 without
                  // another selection in the list first.
                  Retype(sheet, IDC_PS_BLANK_COUNT, "3");
                  CUiTest::Click(sheet.GetDlgItem(IDOK));
              }),
              IDOK);
    ASSERT_EQ(boxes.GetCount(), 1);
    EXPECT_NE(boxes.GetLast().text.Find("Kan ikke konvertere \"-1\""), -1) << boxes.GetLast().text;
    EXPECT_EQ(BlankLines(0), nBefore);
    EXPECT_EQ(BlankLines(4), 3);
}

TEST_F(SideOppsettSheetTest, TheFontOfATextTypeIsChosenInTheFontDialog)
{
    // Set to zero first, so the fields not given below have a known value.
    LOGFONT chosen{};
    std::strcpy(chosen.lfFaceName, "Courier New");
    chosen.lfWeight = FW_BOLD;
    // The step refers to chosen instead of copying it, so the variable must live until RunSheet
    // returns. Size and colour are given separately from the LOGFONT, as GetLogFont returns them
    // below.
    m_nested.push_back([&](CDialog& dialog) {
        dynamic_cast<CFontDialog&>(dialog).SelectFont(chosen, 140, 0x0000FF);
        return IDOK;
    });
    EXPECT_EQ(RunSheet([&](CPropertySheet& sheet) {
                  CUiTest::ClickTab(&sheet, fonts);
                  CListBox* pList = dynamic_cast<CListBox*>(Item(sheet, IDC_PS_FONT_TYPES));
                  ASSERT_NE(pList, nullptr);
                  EXPECT_EQ(pList->GetCount(), Run().GetFontList().GetCount());
                  CUiTest::ClickListItem(pList, 3);
                  // A double-click on the text type opens the font dialog.
                  CUiTest::DoubleClickListItem(pList, 3);
                  // Nothing pending means that the double-click opened a dialog and the step
                  // answered it while the sheet was still open.
                  EXPECT_EQ(dialogs.GetPendingSteps(), 0) << "the font dialog ran";
                  EXPECT_EQ(Text(sheet, IDC_PS_FONT_SAMPLE), "AaBbCc123");
                  CUiTest::SaveScreenshot(&sheet, QV_TEST_OUTPUT_DIR "/page-setup-fonts.png");
                  CUiTest::ClickTab(&sheet, margins);
                  CUiTest::SaveScreenshot(&sheet, QV_TEST_OUTPUT_DIR "/page-setup-margins.png");
                  CUiTest::ClickTab(&sheet, first);
                  CUiTest::SaveScreenshot(&sheet, QV_TEST_OUTPUT_DIR "/page-setup-first.png");
                  CUiTest::Click(sheet.GetDlgItem(IDOK));
              }),
              IDOK);
    LOGFONT font;
    int nSize = 0;
    LONG nColour = 0;
    // Read from the run record, after OK has written the working copy back.
    static_cast<CSkriftRecord*>(Run().GetFontList().GetAt(3))->GetLogFont(font, nSize, nColour);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(nSize, 140);
    EXPECT_EQ(nColour, 0x0000FF);
}

TEST_F(SideOppsettSheetTest, EveryPageShowsItsTabAndTextsThatFit)
{
    // Listed in the order of the tabs and indexed by page number below, so a new page needs its
    // caption at the same place here.
    const char* const captions[] = {"Sideoppsett", "Første side", "Siste side",   "Topptekst",
                                    "Bunntekst",   "Skrift",      "Blanke linjer"};
    RunSheet([&](CPropertySheet& sheet) {
        for (int n = 0; n < sheet.GetPageCount(); ++n) {
            SCOPED_TRACE(captions[n]);
            ASSERT_TRUE(CUiTest::ClickTab(&sheet, n));
            EXPECT_EQ(sheet.GetActivePage()->GetCaption(), captions[n]);
            // Each text that is too long is reported on its own and the loop goes on, so one run
            // lists them for all seven pages.
            for (const auto& [nId, text] : CUiTest::TextsThatDoNotFit(sheet.GetActivePage()))
                ADD_FAILURE() << "the text does not fit: " << text.str();
        }
        CUiTest::Click(sheet.GetDlgItem(IDCANCEL));
    });
}

TEST_F(SideOppsettSheetTest, TheStandardPageLayoutKeepsTheShownMargin)
{
    RunSheet([&](CPropertySheet& sheet) {
        Retype(sheet, IDC_PS_TOP_MARGIN, "33");
        CUiTest::Click(Item(sheet, IDC_PS_SAVE_STANDARD));
        // Moves the edit away from 33, so that the check after loading cannot pass on the old
        // text.
        Retype(sheet, IDC_PS_TOP_MARGIN, "5");
        CUiTest::Click(Item(sheet, IDC_PS_LOAD_STANDARD));
        EXPECT_EQ(Text(sheet, IDC_PS_TOP_MARGIN), "33,0") << "the typed margin was saved before the button";
        CUiTest::Click(sheet.GetDlgItem(IDCANCEL));
    });
    // Saving the standard layout does not touch this document. The sheet was cancelled, so the
    // margin is still the 10 it started with.
    EXPECT_EQ(Run().m_fTopMargin, 10.0f);
}

} // namespace
