#pragma once
// A cross-section document in the program's windows: the main window with
// its tool bar, status bar and help window, and the document's frame with
// the tree on the left, the form and the drawing on the right. Helpers
// find and click the tree's nodes as the user does.

#include "tests/programs/pelsto/model/PelstoTestSupport.h"

#include "framework/tree/TreeItemRef.h"
#include "programs/pelsto/frame/MainFrame.h"
#include "programs/pelsto/frame/QvStalanaTreeCView.h"
#include "programs/pelsto/frame/Stalana3WaySplitter.h"
#include "platform/ui/WinApp.h"

#include <functional>
#include <string>
#include <vector>

const CResourceModule& QvPelstoFrameResources();
const CResourceModule& QvTestPelstoFrameResources();

// The main window remembers the commands that nobody handles, and its
// report can be made to fail.
class CPelstoTestMainFrame : public CMainFrame {
    DECLARE_DYNCREATE(CPelstoTestMainFrame)
public:
    std::vector<UINT> unhandled;
    // Runs instead of the report when set.
    std::function<std::unique_ptr<CQmtPrintFile>()> report;

protected:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    std::unique_ptr<CQmtPrintFile> WriteReport(CStanalUtsRec& rContents) override;
};

class PelstoFrameTest : public PelstoModelTest {
protected:
    PelstoFrameTest();
    ~PelstoFrameTest() override;

    // The main window and the document's frame, shown.
    void OpenWindows();
    CStalana3WaySplitter* Frame() const { return m_pFrame; }
    CQvStalanaTreeCView* Tree() const;
    // The item of the node text, depth first; null when there is none.
    CTreeItemRef Item(const char* pszText) const;
    // A mouse click on the node's text.
    void ClickNode(const char* pszText);
    // The texts of the tree, depth first, indented by two blanks per level.
    std::vector<std::string> NodeTexts() const;
    // The class name of the form and of the drawing on the right.
    std::string AlfaClass() const;
    std::string GraphicClass() const;
    // A picture of the main window in the build folder.
    void Screenshot(const char* pszName) const;

    CResourceModuleScope frameStrings{QvPelstoFrameResources()};
    CResourceModuleScope testStrings{QvTestPelstoFrameResources()};
    CWinApp winApp{"Pelsto"};
    CPelstoTestMainFrame* pMain = nullptr;

private:
    CStalana3WaySplitter* m_pFrame = nullptr;
};
