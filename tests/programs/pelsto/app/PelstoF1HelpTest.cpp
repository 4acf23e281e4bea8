// Pelsto's manual from its results table: the example opened, "Utnyttelser"
// chosen, F1 in the table opens the results' page of the manual that lies
// beside the program (a small manual of the tests).
#include "platform/core/ScriptedResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/grid/GridTest.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "platform/ui/help/HelpViewer.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/frame/MainFrame.h"
#include "programs/pelsto/frame/Stalana3WaySplitter.h"
#include "programs/pelsto/results/StanalResultView.h"
#include "resources/pelsto_resourcesIds.h"
#include "tests/programs/pelsto/PelstoUserApp.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchFolderApp.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Runs the program against a scratch folder and judges the help by the address the viewer ends up
// on. SetUp fills the folder with the profile table and the manuals before InitInstance. A test
// then works through the menus with Choose and finds the active document window with Frame.
// Answers to dialogs are queued in m_dialogs before the command that opens the dialog.
class PelstoF1HelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(QV_STANDARD_TABLE, m_dir / "stalprofiler.spr");
        for (const char* name : {"pelsto", "vanto"})
            std::filesystem::copy_file(std::string(QV_HELP_FIXTURE_DIR) + "/" + name + ".qch",
                                       m_dir / (std::string(name) + ".qch"));
        ASSERT_TRUE(m_app.InitInstance());
        CUiTest::ProcessEvents();
    }
    void TearDown() override
    {
        // The viewer is reached through a static Get and outlives the fixture, so its state is
        // cleared here for the next test.
        CHelpViewer::Get().Reset();
        m_app.CloseWindows();
    }
    void Choose(char chMenu, const char* pszItem)
    {
        // A failed ASSERT leaves only this helper and the test runs on, so callers check the
        // outcome themselves.
        ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(m_app.Main(), chMenu).IsEmpty()) << chMenu;
        ASSERT_TRUE(CUiTest::ClickMenuItem(pszItem).bDelivered) << pszItem;
        CUiTest::ProcessEvents();
    }
    CStalana3WaySplitter* Frame() const { return dynamic_cast<CStalana3WaySplitter*>(m_app.Main()->MDIGetActive()); }

    // Declaration order matters: m_app needs the folder's path, and is destroyed first, closing
    // its documents while the folder and responders still exist.
    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CPelstoUserApp m_app{m_dir.path()};
};

TEST_F(PelstoF1HelpTest, F1InTheResultsTableOpensItsPage)
{
    const std::string path = QV_PELSTO_EXAMPLE;
    m_dialogs.Script([path](CDialog& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
        return IDOK;
    });
    Choose('f', "&Åpne...\tCtrl+O");
    ASSERT_NE(Frame(), nullptr);
    Choose('e', "&Utnyttelser");
    auto* pResults = dynamic_cast<CStanalResultView*>(Frame()->GetAlfaView());
    ASSERT_NE(pResults, nullptr);
    CWnd* pTable = pResults->GetDlgItem(IDC_STANAL_RESULTS);
    ASSERT_NE(pTable, nullptr);
    CGridTest::ClickCell(pTable, 1, 1);
    // The key goes to whichever window has the focus after the click, and to the table itself if
    // none has.
    CUiTest::PressKey(CWnd::GetFocus() ? CWnd::GetFocus() : pTable, VK_F1);
    CUiTest::ProcessEvents();
    // Comparing the whole address checks both the manual and the page.
    EXPECT_EQ(std::string(static_cast<const char*>(CHelpViewer::Get().GetCurrentUrl())),
              "qthelp://no.vanto.pelsto/doc/pelsto/hid-20084.html");
}

} // namespace
