// A field's focus return that waits while another window has the
// activation (after a message box, a field that refused its text asks for
// the focus back once its window is active again): whichever way the field
// goes meanwhile, what was to run when it could not have the focus never
// runs afterwards, whatever comes next (the sanitizers watch the field's
// freed memory).
#include "UiTestApp.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A field that counts the times its focus return gave up, through its own
// members, as a form's field refreshes itself then.
class CProbeEdit : public CEdit {
public:
    int m_nNotReturned = 0;

    // Asks for the focus back; what runs when it cannot have it reads this
    // object.
    void AskForFocus()
    {
        ReturnFocus([this] { ++m_nNotReturned; });
    }
};

// The window the field is in, and the field made of its edit control.
struct SFieldWindow {
    std::unique_ptr<CDialog> pDialog;
    CProbeEdit* pField = nullptr;
};

SFieldWindow MakeFieldWindow()
{
    SFieldWindow window;
    window.pDialog = std::make_unique<CDialog>(IDD_TEST_PAGE_MARGINS);
    EXPECT_TRUE(window.pDialog->Create(IDD_TEST_PAGE_MARGINS));
    window.pDialog->ShowWindow(SW_SHOW);
    window.pField = new CProbeEdit;
    EXPECT_TRUE(window.pField->SubclassDlgItem(IDC_TEST_PAGE_TOP, window.pDialog.get()));
    return window;
}

} // namespace

TEST(FocusReturnTest, AFieldThatGoesWhileItsFocusReturnWaitsIsNeverCalledBack)
{
    CUiTestApp app;
    const std::pair<const char*, std::function<void(SFieldWindow&)>> departures[] = {
        {"the field's window destroyed",
         [](SFieldWindow& w) {
             w.pField->DestroyWindow();
             delete w.pField;
             w.pField = nullptr;
         }},
        {"the field deleted",
         [](SFieldWindow& w) {
             delete w.pField;
             w.pField = nullptr;
         }},
        {"the field's dialog destroyed",
         [](SFieldWindow& w) {
             w.pDialog->DestroyWindow();
             delete w.pField;
             w.pField = nullptr;
         }},
        // The toolkit deletes the field's widget with its parent's before
        // the field's object goes.
        {"the dialog deleted before the field",
         [](SFieldWindow& w) {
             w.pDialog.reset();
             CUiTest::ProcessEvents();
             delete w.pField;
             w.pField = nullptr;
         }},
        // The field's object outlives its window: it is not called back
        // either.
        {"the dialog deleted, the field kept", [](SFieldWindow& w) { w.pDialog.reset(); }},
    };
    // What comes before the deleted widgets are cleared away: the field's
    // window activated again, a click into another window, another field
    // asking for the focus back.
    const std::pair<const char*, std::function<void(SFieldWindow&, CDialog&, CProbeEdit*)>> nexts[] = {
        {"activation",
         [](SFieldWindow& w, CDialog&, CProbeEdit*) {
             if (w.pDialog && w.pDialog->GetSafeHwnd())
                 CUiTest::ActivateTopLevel(w.pDialog.get());
         }},
        {"click elsewhere",
         [](SFieldWindow&, CDialog& other, CProbeEdit*) { CUiTest::ClickAt(&other, POINT{5, 5}); }},
        {"another field's return", [](SFieldWindow&, CDialog&, CProbeEdit* pOther) { pOther->AskForFocus(); }},
    };
    for (const auto& [pszDeparture, depart] : departures)
        for (const auto& [pszNext, next] : nexts) {
            SCOPED_TRACE(std::string(pszDeparture) + ", then " + pszNext);
            SFieldWindow window = MakeFieldWindow();
            SFieldWindow other = MakeFieldWindow();
            CUiTest::ActivateTopLevel(other.pDialog.get());
            // The field asks while the other window has the activation.
            window.pField->AskForFocus();
            depart(window);
            next(window, *other.pDialog, other.pField);
            CUiTest::ActivateTopLevel(other.pDialog.get());
            CUiTest::WaitFor([] { return false; }, 50);
            if (window.pField) {
                EXPECT_EQ(window.pField->m_nNotReturned, 0);
                delete window.pField;
            }
            other.pDialog->DestroyWindow();
            delete other.pField;
        }
}
