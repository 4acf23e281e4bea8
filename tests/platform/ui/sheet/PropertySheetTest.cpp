// The property sheet as the user works it: tabs clicked, numbers typed,
// OK, Cancel and Apply pressed. A page takes its number when it comes to
// the front and keeps it when it is left; a number that does not parse
// keeps the page in front and the sheet open.
#include "../UiTestApp.h"

#include "platform/core/ScriptedResponder.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/sheet/PropertyPage.h"
#include "platform/ui/sheet/PropertySheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A page with one number: shown when the page comes to the front, read
// back when it is left; typing marks the page modified.
class CNumberPage : public CPropertyPage {
public:
    // The pages share one log by reference, which puts their calls into a single sequence. The log
    // must outlive the pages.
    CNumberPage(UINT nIDTemplate, int nEditId, int nValue, std::vector<std::string>& log)
        : CPropertyPage(nIDTemplate), value(nValue), m_nEditId(nEditId), m_log(log)
    {
    }
    BOOL OnSetActive() override
    {
        m_log.push_back("set " + GetCaption().str());
        // Setting the text raises EN_CHANGE, which arrives through OnCommand while this flag is
        // up, so OnEdited ignores it. Without the flag, merely opening a page would mark it
        // modified and enable Apply.
        const CFlagScope showing(m_bShowing);
        SetDlgItemText(m_nEditId, std::to_string(value).c_str());
        return TRUE;
    }
    // Stores the typed number in value, or returns FALSE to hold the page in front. A refusal
    // leaves value as it was and logs no "kill" entry.
    BOOL OnKillActive() override
    {
        CString text;
        GetDlgItemText(m_nEditId, text);
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        // strtol leaves end at the first character it can't use. For "12" that is the terminating
        // zero, for "x1" it is the x. An empty text also ends at the zero, so it needs its own
        // check. The pointer lies inside text, which must stay unchanged until here.
        if (text.IsEmpty() || *end) {
            AfxMessageBox("Ugyldig tall.", MB_OK | MB_ICONWARNING);
            GetDlgItem(m_nEditId)->SetFocus();
            return FALSE;
        }
        value = int(n);
        m_log.push_back("kill " + GetCaption().str());
        return TRUE;
    }
    // Relies on OnKillActive having run first: it takes value, not the text in the edit field.
    BOOL OnApply() override
    {
        applied = value;
        m_log.push_back("apply " + GetCaption().str());
        return TRUE;
    }
    void OnReset() override { m_log.push_back("reset " + GetCaption().str()); }
    CWnd* Edit() const { return GetDlgItem(m_nEditId); }

    int value;
    // -1 means not applied; the tests type only positive numbers.
    int applied = -1;

protected:
    void OnEdited()
    {
        if (!m_bShowing)
            SetModified(TRUE);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the control's id and the high word its notification code.
        // Everything but this edit's change goes on to the base class.
        if (LOWORD(DWORD(wParam)) == UINT(m_nEditId) && HIWORD(DWORD(wParam)) == EN_CHANGE) {
            OnEdited();
            return TRUE;
        }
        return CPropertyPage::OnCommand(wParam, lParam);
    }

private:
    int m_nEditId;
    std::vector<std::string>& m_log;
    bool m_bShowing = false; // the page puts its own number into the edit
};

class PropertySheetTest : public testing::Test {
protected:
    // The user replaces the page's number.
    static void Retype(CNumberPage& page, const char* text)
    {
        // The old text is cleared directly, then the new one is typed as keys. Both change the
        // field outside OnSetActive, so the page is marked modified.
        CUiTest::Focus(page.Edit());
        page.Edit()->SetWindowText("");
        CUiTest::TypeText(page.Edit(), text);
    }
    static BOOL ApplyEnabled(CDialog& sheet) { return sheet.GetDlgItem(int(ID_APPLY_NOW))->IsWindowEnabled(); }

    CUiTestApp m_app;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    // Declared before the pages because they hold a reference to it; members are destroyed in
    // reverse order, so it also goes after them.
    std::vector<std::string> m_log;
    CNumberPage m_margins{IDD_TEST_PAGE_MARGINS, IDC_TEST_PAGE_TOP, 10, m_log};
    CNumberPage m_fonts{IDD_TEST_PAGE_FONTS, IDC_TEST_PAGE_SIZE, 8, m_log};
    // Uses the same template as m_fonts, but no test brings it to the front. Its 99 should reach
    // neither the screen nor applied.
    CNumberPage m_unseen{IDD_TEST_PAGE_FONTS, IDC_TEST_PAGE_SIZE, 99, m_log};
};

TEST_F(PropertySheetTest, OkCancelAndApplyReachThePagesTheUserOpened)
{
    const struct {
        const char* name;
        int button; // how the sheet ends
        bool applyFirst;
        // Every switch gives a "kill" and a "set": Ctrl+Tab, Ctrl+PgUp and the click make three
        // pairs after the first "set Marger". OK adds the last "kill" and then applies in page
        // order. Cancel skips that "kill" and resets the opened pages. Apply sets the front page
        // again, and the later Cancel doesn't take back the 12 and 9 already applied.
        std::vector<std::string> log;
        int margins, fonts; // applied values afterwards, -1 for none
    } cases[] = {
        {"OK", IDOK, false,
         {"set Marger", "kill Marger", "set Skrift", "kill Skrift", "set Marger", "kill Marger", "set Skrift",
          "kill Skrift", "apply Marger", "apply Skrift"},
         12, 9},
        {"Cancel", IDCANCEL, false,
         {"set Marger", "kill Marger", "set Skrift", "kill Skrift", "set Marger", "kill Marger", "set Skrift",
          "reset Marger", "reset Skrift"},
         -1, -1},
        {"Apply, then Cancel", IDCANCEL, true,
         {"set Marger", "kill Marger", "set Skrift", "kill Skrift", "set Marger", "kill Marger", "set Skrift",
          "kill Skrift", "apply Marger", "apply Skrift", "set Skrift", "reset Marger", "reset Skrift"},
         12, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page objects are reused from round to round, so their numbers and the log go back to
        // the start first.
        m_log.clear();
        m_margins.value = 10;
        m_fonts.value = 8;
        m_margins.applied = m_fonts.applied = -1;
        CPropertySheet sheet("Utskriftsformat");
        sheet.AddPage(&m_margins);
        sheet.AddPage(&m_fonts);
        sheet.AddPage(&m_unseen);
        // Queued before DoModal, which blocks until the sheet closes; the script runs while the
        // sheet is open.
        m_dialogs.Script([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Utskriftsformat");
            EXPECT_EQ(sheet.GetActivePage(), &m_margins);
            EXPECT_FALSE(ApplyEnabled(dialog));
            Retype(m_margins, "12");
            EXPECT_TRUE(ApplyEnabled(dialog)) << "typing marks the page modified";
            // Ctrl+Tab to the next page and Ctrl+PgUp back, then a click.
            CUiTest::PressKey(m_margins.Edit(), VK_TAB, TRUE);
            EXPECT_EQ(sheet.GetActivePage(), &m_fonts);
            CUiTest::PressKey(m_fonts.Edit(), VK_PRIOR, TRUE);
            EXPECT_EQ(sheet.GetActivePage(), &m_margins);
            EXPECT_TRUE(CUiTest::ClickTab(&dialog, 1));
            EXPECT_EQ(sheet.GetActivePage(), &m_fonts);
            EXPECT_FALSE(m_margins.IsShownWithin(&dialog));
            EXPECT_TRUE(m_fonts.IsShownWithin(&dialog));
            Retype(m_fonts, "9");
            CUiTest::SaveScreenshot(&dialog, QV_TEST_OUTPUT_DIR "/property-sheet.png");
            if (c.applyFirst) {
                CUiTest::Click(dialog.GetDlgItem(int(ID_APPLY_NOW)));
                EXPECT_FALSE(ApplyEnabled(dialog));
                EXPECT_EQ(sheet.GetActivePage(), &m_fonts) << "the sheet stays open";
            }
            CUiTest::Click(dialog.GetDlgItem(c.button));
            // The click above has already ended the sheet, so this 0 isn't its result: DoModal
            // still returns c.button.
            return 0;
        });
        EXPECT_EQ(sheet.DoModal(), c.button);
        EXPECT_EQ(m_log, c.log);
        EXPECT_EQ(m_margins.applied, c.margins);
        EXPECT_EQ(m_fonts.applied, c.fonts);
        EXPECT_EQ(m_unseen.applied, -1) << "a page never opened is never applied";
        // A page's window is made when the page is first opened, so this one has none even after
        // the sheet has run.
        EXPECT_EQ(m_unseen.GetSafeHwnd(), nullptr);
    }
    EXPECT_EQ(m_boxes.GetCount(), 0);
}

TEST_F(PropertySheetTest, APageWhoseNumberDoesNotParseStaysInFront)
{
    CPropertySheet sheet("Utskriftsformat", nullptr, 1);
    sheet.AddPage(&m_margins);
    sheet.AddPage(&m_fonts);
    // One answer for each of the four refusals below: tab click, Ctrl+Tab, Apply and OK.
    m_boxes.Script({IDOK, IDOK, IDOK, IDOK});
    m_dialogs.Script([&](CDialog& dialog) {
        EXPECT_EQ(sheet.GetActivePage(), &m_fonts) << "the start page";
        EXPECT_EQ(CUiTest::CurrentTab(&dialog), 1);
        Retype(m_fonts, "x1");
        // Another tab (by the mouse and by the keys), OK and Apply: each is
        // refused with the message.
        CUiTest::ClickTab(&dialog, 0);
        CUiTest::PressKey(m_fonts.Edit(), VK_TAB, TRUE);
        EXPECT_EQ(sheet.GetActivePage(), &m_fonts);
        EXPECT_EQ(CUiTest::CurrentTab(&dialog), 1);
        EXPECT_TRUE(m_fonts.IsShownWithin(&dialog));
        EXPECT_FALSE(m_margins.IsShownWithin(&dialog));
        CUiTest::Click(dialog.GetDlgItem(int(ID_APPLY_NOW)));
        // Answers the sheet with OK while the field still holds "x1". The page refuses, the sheet
        // stays open, and the next script takes over the same sheet.
        return IDOK;
    });
    m_dialogs.Script([&](CDialog& dialog) {
        EXPECT_EQ(m_boxes.GetCount(), 4);
        EXPECT_EQ(sheet.GetActivePage(), &m_fonts);
        Retype(m_fonts, "11");
        CUiTest::Click(dialog.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(m_boxes.GetTexts(), std::vector<CString>(4, "Ugyldig tall."));
    EXPECT_EQ(m_fonts.applied, 11);
    EXPECT_EQ(m_margins.applied, -1);
    // The four refused attempts leave no entry, since OnKillActive logs only after a number
    // parses. "Marger" is missing altogether because the sheet started on the other page and never
    // got away from it.
    EXPECT_EQ(m_log, (std::vector<std::string>{"set Skrift", "kill Skrift", "apply Skrift"}));
}

} // namespace
