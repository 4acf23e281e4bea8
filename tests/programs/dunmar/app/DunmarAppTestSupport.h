#pragma once
// The steel beam program started in a scratch folder with the standard
// profile table beside it, worked through its menus and model dialog as
// the user does.

#include "platform/core/ScriptedResponder.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "programs/dunmar/app/QvDunmarApp.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"
#include "framework/tree/TreeItemRef.h"
#include "programs/kelvra/frame/VuraDeelk3WaySplitter.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchFolderApp.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

class CMDIFrameWnd;

// The program; a start-up step can be made to fail.
class CDunmarTestApp : public CScratchFolderApp<CQvDunmarApp> {
public:
    enum EFailure { failNone, failTemplates, failMainFrame };
    explicit CDunmarTestApp(std::string folder) : CScratchFolderApp(std::move(folder)) {}
    ~CDunmarTestApp() override;

    BOOL AddDocTemplates() override { return failure != failTemplates && CQvDunmarApp::AddDocTemplates(); }
    BOOL CreateMainFrame() override { return failure != failMainFrame && CQvDunmarApp::CreateMainFrame(); }
    EFailure failure = failNone;
};

class DunmarAppTest : public testing::Test {
protected:
    void TearDown() override;

    // The program started with the standard table beside it.
    bool Start();
    CMDIFrameWnd* Main() const;
    // The menu item of the menu bar's pop-up, chosen with the mouse.
    void Choose(char chMenu, const char* pszItem);
    // The pop-up's texts as shown ("-" before a disabled item).
    std::vector<std::string> MenuStates(char chMenu);
    // File New through the menu, the model dialog answered with the radio
    // button (0: none clicked), the title typed over the one shown (none:
    // kept) and the button.
    void FileNew(int nRadio, int nButton, const char* pszTitle = nullptr);

    // A new steel run of two spans of 4 m with combinations of the limit
    // states (named K1, K2, ...), its statics and deflections taken as
    // calculated.
    void CalculatedRun(std::initializer_list<int> types);
    // The program started with a steel run made into the run command's
    // example (calculated).
    void OpenTheExample();
    // The item at the path of texts below the root (null when missing),
    // and the same item clicked.
    CTreeItemRef NodeAt(const std::vector<const char*>& path) const;
    void ClickNode(std::initializer_list<const char*> path);

    CVuraDeelk3WaySplitter* Frame() const;
    CQvVuradeelkDoc* Document() const;
    // The document tree's texts from the root, depth first.
    std::vector<std::string> TreeTexts() const;
    // The texts of the message boxes shown.
    std::vector<std::string> Shown() const;
    std::filesystem::path Dir() const { return std::filesystem::path(m_dir.path()); }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CDunmarTestApp m_app{m_dir.path()};
};

std::string Text(UINT nStringId);
