/*
 * Brings up an application with profile tables for window tests and takes it down again. SetUp
 * starts the application, then makes and shows the main window. The open helpers go through the
 * template's OpenDocumentFile and process pending events before they return the document. From a
 * document, FrameOf leads to the frame, TreeOf to its tree and Item to a tree item, each giving a
 * null result when the step before it found nothing; Click builds on them. Some of the
 * application's host methods record their calls in public lists for the tests to read.
 */
#include "tests/steel/ProLibTestSupport.h"

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTest.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/ProLibProfil_ListView.h"
#include "steel/views/QvStalProfilTreeCView.h"

#include <functional>

// The documents close while the template and the recording lists still exist, since members are
// destroyed only after this body. The template is null if InitProgram never ran.
CProLibTestApp::~CProLibTestApp()
{
    if (m_pTemplate)
        m_pTemplate->CloseAllDocuments(FALSE);
}

BOOL CProLibTestApp::InitProgram()
{
    RegisterProfilViews();
    m_pTemplate = std::make_unique<CQvProfilMDTemplate>(IDR_PROLIB_TABLE, RUNTIME_CLASS(CQvStalProfilDoc),
                                                        RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                        RUNTIME_CLASS(CQvStalProfilTreeCView));
    return TRUE;
}

BOOL CProLibTestApp::IsOwnProgramType(int nProgramType) const
{
    return nProgramType == CProLibProfilKjoringRec::kProgramType || CQmtWinApp::IsOwnProgramType(nProgramType);
}

void CProLibTestApp::HideProfilTables(BOOL bHide)
{
    bHidden = bHide;
    for (CQvDocument* pDocument : m_pTemplate->GetDocuments())
        if (auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(pDocument))
            pTable->ShowFrames(bHide);
}

void CProLibTestApp::AddToRecentProfilList(const char* pszPath, BOOL bOwnTable)
{
    (bOwnTable ? ownRecent : recent).push_back(pszPath);
}

BOOL CProLibTestApp::ShowProfilDoc(CDocument* pDocument)
{
    return pDocument != nullptr;
}

// The pointer is recorded even when it is null, and it may outlive its document: compare it, do
// not dereference it.
BOOL CProLibTestApp::OnProfilDocClosing(CDocument* pDocument)
{
    closing.push_back(pDocument);
    return pDocument != nullptr;
}

std::vector<CDocument*> CProLibTestApp::GetOpenTableDocs() const
{
    std::vector<CDocument*> tables;
    if (m_pTemplate)
        for (CQvDocument* pDocument : m_pTemplate->GetDocuments())
            tables.push_back(pDocument);
    return tables;
}

void ProLibWindowTest::SetUp()
{
    ASSERT_TRUE(m_app.Start());
    m_pMain = new CMDIFrameWnd;
    ASSERT_TRUE(m_pMain->LoadFrame(IDR_PROLIB_TABLE, WS_OVERLAPPEDWINDOW));
    m_app.m_pMainWnd = m_pMain;
    m_pMain->MoveWindow(0, 0, 1100, 760);
    m_pMain->ShowWindow(SW_SHOW);
}

// Runs even when SetUp failed halfway, hence the null tests. The documents close before the main
// window goes, and m_pMainWnd is cleared so that nothing reaches the destroyed window through it.
void ProLibWindowTest::TearDown()
{
    if (m_app.Template())
        m_app.Template()->CloseAllDocuments(FALSE);
    if (m_app.m_pMainWnd)
        m_app.m_pMainWnd->DestroyWindow();
    m_app.m_pMainWnd = nullptr;
    CUiTest::ProcessEvents();
}

// Gives null when the file did not open or gave a document of another class.
CQvStalProfilDoc* ProLibWindowTest::OpenTable(const std::string& path, BOOL bText)
{
    const CValueScope<BOOL> text(m_app.Template()->TextModeFlag(), bText);
    auto* pDocument = dynamic_cast<CQvStalProfilDoc*>(m_app.Template()->OpenDocumentFile(path.c_str(), TRUE));
    CUiTest::ProcessEvents();
    return pDocument;
}

CQvStalProfilDoc* ProLibWindowTest::OpenStandardTable()
{
    return OpenTable(QV_STANDARD_TABLE);
}

CQvStalProfilDoc* ProLibWindowTest::NewTable()
{
    auto* pDocument = dynamic_cast<CQvStalProfilDoc*>(m_app.Template()->OpenDocumentFile(nullptr, TRUE));
    CUiTest::ProcessEvents();
    return pDocument;
}

CProLibProfil3WaySplitter* ProLibWindowTest::FrameOf(CQvStalProfilDoc* pDocument)
{
    for (CView* pView : pDocument ? pDocument->GetViews() : std::vector<CView*>{})
        if (auto* pFrame = dynamic_cast<CProLibProfil3WaySplitter*>(pView->GetParentFrame()))
            return pFrame;
    return nullptr;
}

CQvStalProfilTreeCView* ProLibWindowTest::TreeOf(CQvStalProfilDoc* pDocument)
{
    CProLibProfil3WaySplitter* pFrame = FrameOf(pDocument);
    return pFrame ? dynamic_cast<CQvStalProfilTreeCView*>(pFrame->GetTreeView()) : nullptr;
}

CTreeItemRef ProLibWindowTest::Item(CQvStalProfilDoc* pDocument, const char* pszText)
{
    CQvStalProfilTreeCView* pTree = TreeOf(pDocument);
    return pTree ? pTree->FindItemByText(pszText) : CTreeItemRef();
}

// A failed ASSERT here leaves only Click; the calling test goes on unless it checks for the
// failure itself.
void ProLibWindowTest::Click(CQvStalProfilDoc* pDocument, const char* pszText)
{
    CQvStalProfilTreeCView* pTree = TreeOf(pDocument);
    ASSERT_NE(pTree, nullptr);
    const CTreeItemRef item = Item(pDocument, pszText);
    ASSERT_FALSE(item.IsNull()) << pszText;
    // A collapsed parent opens first, as the user opens it.
    for (CTreeItemRef parent = item.GetParent(); !parent.IsNull(); parent = parent.GetParent())
        pTree->GetTreeCtrl().Expand(parent.GetHandle(), TVE_EXPAND);
    // A tree control gives a rectangle only for a visible item, so the item is scrolled into view
    // first. The TRUE passed to GetItemRect asks for the rectangle of the text alone, so its
    // middle lies on the label.
    pTree->GetTreeCtrl().EnsureVisible(item.GetHandle());
    CUiTest::ProcessEvents();
    RECT rect;
    ASSERT_TRUE(pTree->GetTreeCtrl().GetItemRect(item.GetHandle(), &rect, TRUE)) << pszText;
    CUiTest::ClickAt(&pTree->GetTreeCtrl(), POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    CUiTest::ProcessEvents();
}
