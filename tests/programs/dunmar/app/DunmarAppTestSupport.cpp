/*
 * Drives the steel beam program from inside the test process, through its main menu, model dialog
 * and document tree. Start must come first, since the window and document lookups give null until
 * the program has a main window. Those lookups are made afresh on each call and go from the main
 * window to the active child window and on to its document or tree, so they follow whichever
 * window is active. Message boxes and dialogs are answered by the fixture's responders, and Shown
 * reads back the box texts for failure messages.
 */
#include "tests/programs/dunmar/app/DunmarAppTestSupport.h"

#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"
#include "programs/dunmar/example/DunmarExample.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/support/MenuStates.h"
#include "tests/support/TreeItemClick.h"
#include "tests/support/TreeItemTexts.h"

// The body runs before the base classes are destroyed, so the documents close while the program
// object is still whole.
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
    // The copy throws if the target already exists, so a test can start the program only once in
    // its folder. OpenTheExample calls Start itself and must not follow another call.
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
    // The leading :: is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    return ::MenuStates(Main(), chMenu);
}

void DunmarAppTest::FileNew(int nRadio, int nButton, const char* pszTitle)
{
    // The answer is queued before the menu is chosen, because the dialog is answered while Choose
    // is still running.
    m_dialogs.Script([nRadio, nButton, pszTitle](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Beregningsmodell");
        if (nRadio)
            CUiTest::Click(dialog.GetDlgItem(nRadio));
        if (pszTitle) {
            CWnd* pEdit = dialog.GetDlgItem(IDC_KELVRA_MODEL_TITLE);
            CUiTest::Focus(pEdit);
            pEdit->SetWindowText("");
            CUiTest::TypeText(pEdit, pszTitle);
        }
        return nButton;
    });
    Choose('f', "&Ny\tCtrl+N");
    // A step still pending means that the dialog never appeared.
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
}

void DunmarAppTest::OpenTheExample()
{
    ASSERT_TRUE(Start());
    m_app.StartProgramKind(EProgramKind::steel);
    CUiTest::ProcessEvents();
    ASSERT_NE(Document(), nullptr);
    ASSERT_TRUE(CDunmarExample::Make(*Document())) << ::testing::PrintToString(Shown());
    CUiTest::ProcessEvents();
}

// Start must have succeeded before this call. The combinations are named in the order of the
// types, so two types give K1 and K2.
void DunmarAppTest::CalculatedRun(std::initializer_list<int> types)
{
    FileNew(IDC_KELVRA_MODEL_STEEL, IDOK);
    ASSERT_NE(Document(), nullptr);
    CQvRecordList* pMembers = Document()->GetSteelRun()->List(QVL_MEMBERS);
    for (int n = 0; n < 2; ++n)
        pMembers->GetRecordAt(pMembers->AddTail())
            ->PutFieldFloat(4000.0f, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                            CStavQvElem::fldLength);
    CQvRecordList* pCombinations = Document()->GetSteelRun()->List(QVL_COMBINATIONS);
    int n = 0;
    for (const int nType : types) {
        CQvRecord* pCombination = pCombinations->GetRecordAt(pCombinations->AddTail());
        pCombination->SetFieldInt(nType, CKombQvRec::fldType);
        pCombination->SetFieldString(("K" + std::to_string(++n)).c_str(), CKombQvRec::fldName);
    }
    // Only the status is set here; no calculation is run.
    Document()->SetCalcStatus(CQmtDocument::kStaticsResults | CQmtDocument::kDisplacementResults);
}

CTreeItemRef DunmarAppTest::NodeAt(const std::vector<const char*>& path) const
{
    auto* pTree = Frame() ? dynamic_cast<CQvStaalBjelkeTreeCView*>(Frame()->GetTreeView()) : nullptr;
    CTreeItemRef item = pTree ? pTree->GetRootItem() : CTreeItemRef();
    for (const char* pszText : path) {
        // Once a text is not found the item stays null for the rest of the path. An empty path
        // gives the root itself.
        item = item.IsNull() ? item : item.GetChild();
        item = item.IsNull() ? item : item.FindByText(pszText);
    }
    return item;
}

void DunmarAppTest::ClickNode(std::initializer_list<const char*> path)
{
    const CTreeItemRef item = NodeAt(path);
    // The path must hold at least one text, as the failure message reads its last one.
    ASSERT_FALSE(item.IsNull()) << *(path.end() - 1);
    ASSERT_TRUE(ClickTreeItem(item));
    CUiTest::ProcessEvents();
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
