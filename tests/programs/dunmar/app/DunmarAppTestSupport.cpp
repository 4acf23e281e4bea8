#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"

#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"
#include "tests/support/MenuStates.h"
#include "tests/support/TreeItemTexts.h"

CDunmarTestApp::~CDunmarTestApp()
{
    CloseAllDocuments(FALSE);
}

std::string Text(UINT nStringId)
{
    return static_cast<const char*>(AfxLoadString(nStringId));
}

void DunmarAppTest::TearDown()
{
    // Nothing is saved at the end.
    if (CQvMultiDocTemplate* pTemplate = m_app.GetMainTemplate())
        for (CQvDocument* pDocument : pTemplate->GetDocuments())
            pDocument->SetModifiedFlag(FALSE);
    m_app.CloseWindows();
}

bool DunmarAppTest::Start()
{
    std::filesystem::copy_file(QV_STANDARD_TABLE, Dir() / "stalprofiler.spr");
    const bool bStarted = m_app.InitInstance();
    CUiTest::ProcessEvents();
    return bStarted;
}

CMDIFrameWnd* DunmarAppTest::Main() const
{
    return dynamic_cast<CMDIFrameWnd*>(m_app.m_pMainWnd);
}

void DunmarAppTest::Choose(char chMenu, const char* pszItem)
{
    ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(Main(), chMenu).IsEmpty()) << chMenu;
    ASSERT_TRUE(CUiTest::ClickMenuItem(pszItem).bDelivered) << pszItem;
    CUiTest::ProcessEvents();
}

std::vector<std::string> DunmarAppTest::MenuStates(char chMenu)
{
    return ::MenuStates(Main(), chMenu);
}

void DunmarAppTest::FileNew(int nRadio, int nButton)
{
    m_dialogs.Script([nRadio, nButton](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Beregningsmodell");
        if (nRadio)
            CUiTest::Click(dialog.GetDlgItem(nRadio));
        return nButton;
    });
    Choose('f', "&Ny\tCtrl+N");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
}

CVuraDeelk3WaySplitter* DunmarAppTest::Frame() const
{
    return Main() ? dynamic_cast<CVuraDeelk3WaySplitter*>(Main()->MDIGetActive()) : nullptr;
}

CQvVuradeelkDoc* DunmarAppTest::Document() const
{
    return Frame() ? dynamic_cast<CQvVuradeelkDoc*>(Frame()->GetDocument()) : nullptr;
}

std::vector<std::string> DunmarAppTest::TreeTexts() const
{
    auto* pTree = Frame() ? dynamic_cast<CQvStaalBjelkeTreeCView*>(Frame()->GetTreeView()) : nullptr;
    return pTree ? TreeItemTexts(pTree->GetRootItem()) : std::vector<std::string>{};
}

std::vector<std::string> DunmarAppTest::Shown() const
{
    std::vector<std::string> texts;
    for (const auto& request : m_boxes.GetRequests())
        texts.push_back(request.text.c_str());
    return texts;
}
