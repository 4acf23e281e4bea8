// The ways into Kelvra's manual as the user takes them, on small manuals
// that lie beside the program: the Help menu (contents, the index with its
// search field, the family's manual) and the instructions; F1 in a grid
// cell, a form field, a list and the document tree; Shift+F1 and a click;
// F1 in the combination generator; F1 and the button "Hjelp" of a message
// box, which stays open. Each opens its page in the help window, whose
// address is read back.
#include "beamviews/combinations/KombGenererDial.h"
#include "beamviews/combinations/KombinasjonerKBListView.h"
#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestHelp.h"
#include "platform/ui/help/HelpMode.h"
#include "platform/ui/help/HelpViewer.h"
#include "programs/kelvra/views/MatVuraDeAlfaView.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "tests/programs/kelvra/SteelBeamUserPath.h"
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"
#include "tests/support/MenuStates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kProgramPages = "qthelp://no.vanto.kelvra/doc/kelvra/";
const std::string kFamilyPages = "qthelp://no.vanto.vanto/doc/vanto/";

class KelvraF1HelpTest : public SteelBeamUserPath<KelvraAppTest> {
protected:
    void SetUp() override
    {
        // The manuals beside the program.
        for (const char* name : {"kelvra", "vanto"})
            std::filesystem::copy_file(std::string(QV_HELP_FIXTURE_DIR) + "/" + name + ".qch",
                                       Dir() / (std::string(name) + ".qch"));
        ASSERT_TRUE(Start());
        FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
        ASSERT_NE(Document(), nullptr);
    }
    void TearDown() override
    {
        CHelpViewer::Get().Reset();
        KelvraAppTest::TearDown();
    }
    static std::string Url() { return static_cast<const char*>(CHelpViewer::Get().GetCurrentUrl()); }
    // F1 pressed while the window has the focus.
    static std::string HelpOf(CWnd* pWnd)
    {
        CHelpViewer::Get().Hide();
        CUiTest::Focus(pWnd);
        CUiTest::PressKey(CWnd::GetFocus() ? CWnd::GetFocus() : pWnd, VK_F1);
        CUiTest::ProcessEvents();
        return CHelpViewer::Get().IsVisible() ? Url() : std::string("(nothing shown)");
    }
};

TEST_F(KelvraF1HelpTest, TheHelpMenuOpensTheContentsTheIndexAndTheFamilysManual)
{
    const std::vector<std::string> states = MenuStates('h');
    for (const char* item : {"&Innhold", "&Søk etter hjelp om...", "&VANTO"})
        EXPECT_NE(std::find(states.begin(), states.end(), item), states.end()) << item << " is enabled";

    Choose('h', "&Innhold");
    EXPECT_EQ(Url(), kProgramPages + "index.html");
    EXPECT_EQ(CHelpViewer::Get().GetFrontPane(), CHelpViewer::paneContents);

    Choose('h', "&Søk etter hjelp om...");
    EXPECT_EQ(CHelpViewer::Get().GetFrontPane(), CHelpViewer::paneIndex);
    EXPECT_TRUE(CHelpViewer::Get().IsIndexFieldFocused());

    Choose('h', "&VANTO");
    EXPECT_EQ(Url(), kFamilyPages + "index.html");

    // The instructions: how to get started.
    Main()->SendMessage(WM_COMMAND, ID_QV_HELP_INSTRUCTIONS, 0);
    EXPECT_EQ(Url(), kProgramPages + "hid-kom-i-gang.html");
}

// Without the manuals beside it.
TEST_F(KelvraAppTest, WithoutTheManualsTheHelpCommandsAreDisabledAndF1ShowsNothing)
{
    ASSERT_TRUE(Start());
    const std::vector<std::string> states = MenuStates('h');
    for (const char* item : {"-&Innhold", "-&Søk etter hjelp om...", "-&VANTO"})
        EXPECT_NE(std::find(states.begin(), states.end(), item), states.end()) << item;
    CUiTest::PressKey(Main(), VK_F1);
    CUiTest::PressKey(Main(), VK_F1, FALSE, TRUE);
    EXPECT_FALSE(CHelpMode::IsActive());
    EXPECT_FALSE(CHelpViewer::Get().IsVisible());
}

TEST_F(KelvraF1HelpTest, F1OpensTheTopicOfTheFieldElseOfItsView)
{
    Choose('d', "&Hovedgeometri");
    auto* pMain = Alfa<CKnuteOpplKBAlfaView>();
    ASSERT_NE(pMain, nullptr);
    // A cell of the span grid: the grid's own topic.
    CGridTest::ClickCell(pMain->GetSpanGrid(), 1, 1);
    EXPECT_EQ(HelpOf(pMain->GetSpanGrid()), kProgramPages + "hid-20005-2001.html");
    // The support grid has none: the view's.
    CGridTest::ClickCell(pMain->GetSupportGrid(), 1, 1);
    EXPECT_EQ(HelpOf(pMain->GetSupportGrid()), kProgramPages + "hid-20005.html");

    Choose('d', "&Materialdata");
    auto* pMaterial = Alfa<CMatVuraDeAlfaView>();
    ASSERT_NE(pMaterial, nullptr);
    EXPECT_EQ(HelpOf(pMaterial->GetDlgItem(IDC_MATVURADE_YIELD)), kProgramPages + "hid-201f8.html");

    // The document tree has no topic of its own: the start page.
    EXPECT_EQ(HelpOf(Tree()), kProgramPages + "index.html");
}

TEST_F(KelvraF1HelpTest, ShiftF1ThenAClickOpensTheTopicOfTheWindowClicked)
{
    Choose('d', "&Materialdata");
    auto* pMaterial = Alfa<CMatVuraDeAlfaView>();
    ASSERT_NE(pMaterial, nullptr);
    CUiTest::Focus(Tree());
    CUiTest::PressKey(Tree(), VK_F1, FALSE, TRUE);
    EXPECT_TRUE(CHelpMode::IsActive());
    EXPECT_FALSE(CHelpViewer::Get().IsVisible());
    CWnd* pYield = pMaterial->GetDlgItem(IDC_MATVURADE_YIELD);
    CUiTest::ClickAt(pYield, POINT{4, 4});
    EXPECT_FALSE(CHelpMode::IsActive());
    EXPECT_EQ(Url(), kProgramPages + "hid-201f8.html");

    // Escape leaves the mode without help.
    CHelpViewer::Get().Hide();
    CUiTest::Focus(Tree());
    CUiTest::PressKey(Tree(), VK_F1, FALSE, TRUE);
    CUiTest::PressKey(Tree(), VK_ESCAPE);
    EXPECT_FALSE(CHelpMode::IsActive());
    EXPECT_FALSE(CHelpViewer::Get().IsVisible());
}

TEST_F(KelvraF1HelpTest, F1InTheCombinationGeneratorOpensItsTopic)
{
    // Combinations need a load case.
    Choose('r', "&Nytt lasttilfelle");
    Choose('d', "Last&kombinasjoner");
    auto* pList = Alfa<CKombinasjonerKBListView>();
    ASSERT_NE(pList, nullptr);
    std::string shown;
    m_dialogs.Script([&shown](CDialog& dialog) {
        // F1 in the generator's grid: the grid has no page, the dialog has.
        CWnd* pGrid = static_cast<CKombGenererDial&>(dialog).GetGrid();
        CUiTest::Focus(pGrid);
        CUiTest::PressKey(CWnd::GetFocus() ? CWnd::GetFocus() : pGrid, VK_F1);
        shown = Url();
        return IDCANCEL;
    });
    CUiTest::Click(pList->GetDlgItem(IDC_KOMB_GENERATE));
    ASSERT_FALSE(m_dialogs.GetDialogs().empty());
    EXPECT_EQ(m_dialogs.GetDialogs().back(), IDD_KOMB_GENERER);
    EXPECT_EQ(shown, kProgramPages + "hid-200b4.html");
}

TEST_F(KelvraF1HelpTest, AMessageBoxsHelpOpensItsTopicAndLeavesTheBoxOpen)
{
    Choose('d', "&Materialdata");
    auto* pMaterial = Alfa<CMatVuraDeAlfaView>();
    ASSERT_NE(pMaterial, nullptr);
    CWnd* pYield = pMaterial->GetDlgItem(IDC_MATVURADE_MODULUS);
    CMessageBoxResponder realBoxes;
    CMessageResponderScope boxes(realBoxes);
    for (const BOOL bByKey : {TRUE, FALSE}) {
        CHelpViewer::Get().Hide();
        // E of 0 is below its limits: the box tells them.
        CUiTest::Focus(pYield);
        pYield->SetWindowText("");
        CUiTest::TypeText(pYield, "0");
        CUiTestHelp::AskHelpInNextMessageBox(bByKey, "Nei");
        CUiTest::PressKey(pYield, VK_TAB);
        CUiTest::ProcessEvents();
        const CUiTest::MessageBoxSeen& seen = CUiTest::LastMessageBox();
        ASSERT_TRUE(seen.bSeen) << bByKey;
        EXPECT_NE(std::find(seen.buttons.begin(), seen.buttons.end(), "Hjelp"), seen.buttons.end());
        EXPECT_TRUE(CUiTestHelp::WasOpenAfterHelp()) << bByKey;
        EXPECT_EQ(Url(), kFamilyPages + "msg-27152.html") << bByKey;
    }
}

} // namespace
