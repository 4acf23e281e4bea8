/*
 * Works the running program through its main window: menus are opened and clicked, and the answers
 * to dialogs and message boxes are scripted before the click that raises them. Start must come
 * first, since the other helpers act on the main window it creates. Frame, tree and document are
 * looked up from the active child window at each call, so they follow whichever window is in
 * front. What the program said is read back from the records of the message box responder.
 */
#include "tests/programs/kelvra/app/KelvraAppTestSupport.h"

#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiTest.h"
#include "programs/kelvra/example/VuraDeelkExample.h"
#include "tests/programs/kelvra/CalculationDialogScript.h"
#include "resources/kelvra_resourcesIds.h"
#include "tests/support/MenuStates.h"
#include "tests/support/TreeItemTexts.h"

#include <algorithm>

// The fixture declares the program as its last member, so this runs while the responders and the
// scratch folder still exist.
CKelvraTestApp::~CKelvraTestApp()
{
    CloseAllDocuments(FALSE);
}

std::string Text(UINT nStringId)
{
    return static_cast<const char*>(AfxLoadString(nStringId));
}

// The flags are cleared before the windows close, since closing a changed document asks a question
// that no script answers here. Without a main template there is nothing to clear.
void KelvraAppTest::TearDown()
{
    // Nothing is saved at the end.
    if (CQvMultiDocTemplate* pTemplate = m_app.GetMainTemplate())
        for (CQvDocument* pDocument : pTemplate->GetDocuments())
            pDocument->SetModifiedFlag(FALSE);
    m_app.CloseWindows();
}

void KelvraAppTest::PutStandardTable()
{
    // Throws if the table is already in the folder, so a test can call this, or Start, once only.
    std::filesystem::copy_file(QV_STANDARD_TABLE, Dir() / "stalprofiler.spr");
}

bool KelvraAppTest::Start()
{
    // Copied before the program initialises, so the table is in place during start-up.
    PutStandardTable();
    const bool bStarted = m_app.InitInstance();
    CUiTest::ProcessEvents();
    return bStarted;
}

void KelvraAppTest::StartWithTheExample()
{
    ASSERT_TRUE(Start());
    Choose('m', "St&ålbjelke");
    ASSERT_NE(Document(), nullptr);
    ASSERT_TRUE(CVuraDeelkExample::Make(*Document()));
}

CMDIFrameWnd* KelvraAppTest::Main() const
{
    return dynamic_cast<CMDIFrameWnd*>(m_app.m_pMainWnd);
}

// The item is given as its full menu text, with ampersand and shortcut, as in "&Ny\tCtrl+N". A
// failed assertion leaves only this function; the calling test goes on unless it checks for fatal
// failures.
void KelvraAppTest::Choose(char chMenu, const char* pszItem)
{
    ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(Main(), chMenu).IsEmpty()) << chMenu;
    ASSERT_TRUE(CUiTest::ClickMenuItem(pszItem).bDelivered) << pszItem;
    CUiTest::ProcessEvents();
}

std::vector<std::string> KelvraAppTest::MenuStates(char chMenu)
{
    return ::MenuStates(Main(), chMenu);
}

void KelvraAppTest::FileNew(int nRadio, int nButton, const char* pszTitle)
{
    // Only queued here; the step runs inside Choose below, while the dialog is up.
    m_dialogs.Script([this, nRadio, nButton, pszTitle](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Beregningsmodell");
        if (nRadio)
            CUiTest::Click(dialog.GetDlgItem(nRadio));
        // Read after the radio click and before any typing, so it holds the dialog's own proposal.
        CString text;
        dialog.GetDlgItemText(IDC_KELVRA_MODEL_TITLE, text);
        m_shownTitle = static_cast<const char*>(text);
        // Null keeps the proposed title, while an empty string clears it.
        if (pszTitle) {
            CWnd* pEdit = dialog.GetDlgItem(IDC_KELVRA_MODEL_TITLE);
            CUiTest::Focus(pEdit);
            pEdit->SetWindowText("");
            CUiTest::TypeText(pEdit, pszTitle);
        }
        return nButton;
    });
    Choose('f', "&Ny\tCtrl+N");
    // A step still pending means the dialog never appeared.
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
}

void KelvraAppTest::Calculate(std::initializer_list<int> clicked)
{
    ScriptCalculationDialog(m_dialogs, clicked);
    m_boxes.ClearRecords();
    Choose('d', "B&eregning...");
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
}

// Counts whole texts only; a message that merely contains the text is not counted.
int KelvraAppTest::CountShown(const std::string& text) const
{
    const std::vector<std::string> shown = Shown();
    return int(std::count(shown.begin(), shown.end(), text));
}

CVuraDeelk3WaySplitter* KelvraAppTest::Frame() const
{
    return Main() ? dynamic_cast<CVuraDeelk3WaySplitter*>(Main()->MDIGetActive()) : nullptr;
}

CQvStaalBjelkeTreeCView* KelvraAppTest::Tree() const
{
    return Frame() ? dynamic_cast<CQvStaalBjelkeTreeCView*>(Frame()->GetTreeView()) : nullptr;
}

CQvVuradeelkDoc* KelvraAppTest::Document() const
{
    // Null when no child window is active or the active one is of another kind.
    return Frame() ? dynamic_cast<CQvVuradeelkDoc*>(Frame()->GetDocument()) : nullptr;
}

std::vector<std::string> KelvraAppTest::TreeTexts() const
{
    return Tree() ? TreeItemTexts(Tree()->GetRootItem()) : std::vector<std::string>{};
}

std::vector<std::string> KelvraAppTest::Shown() const
{
    std::vector<std::string> texts;
    for (const auto& request : m_boxes.GetRequests())
        texts.push_back(request.text.c_str());
    return texts;
}
