#pragma once
// The steel beam/column program started in a scratch folder (its program
// folder too, where the standard profile table may lie), with helpers that
// work its menus, its model dialog and its document tree as the user does.

#include "platform/core/ScriptedResponder.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"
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
class CKelvraTestApp : public CScratchFolderApp<CQvVuradeelkApp> {
public:
    explicit CKelvraTestApp(std::string folder) : CScratchFolderApp(std::move(folder)) {}
    ~CKelvraTestApp() override;

    BOOL CreateMainFrame() override { return !bFailMainFrame && CQvVuradeelkApp::CreateMainFrame(); }
    BOOL bFailMainFrame = FALSE;
};

class KelvraAppTest : public testing::Test {
protected:
    void TearDown() override;

    void PutStandardTable();
    // The program started with the standard table beside it.
    bool Start();
    // The program started, a new steel beam chosen in the menu and made
    // into the example.
    void StartWithTheExample();
    CMDIFrameWnd* Main() const;

    // The menu item of the menu bar's pop-up, chosen with the mouse.
    void Choose(char chMenu, const char* pszItem);
    // The texts of the pop-up as shown, each with "-" before a disabled
    // item and "*" after a checked one; separators empty.
    std::vector<std::string> MenuStates(char chMenu);
    // File New through the menu; the model dialog takes the radio button
    // (0: none clicked) and, when given, a title typed over its text, then
    // the button.
    void FileNew(int nRadio, int nButton, const char* pszTitle = nullptr);
    // The text the model dialog showed after its radio button was clicked.
    const std::string& ShownTitle() const { return m_shownTitle; }

    // "Beregning..." with the boxes of the options dialog clicked (each
    // turns its option over); the message boxes shown before are
    // forgotten.
    void Calculate(std::initializer_list<int> clicked);
    // How many message boxes showed the text.
    int CountShown(const std::string& text) const;

    CVuraDeelk3WaySplitter* Frame() const;
    CQvStaalBjelkeTreeCView* Tree() const;
    CQvVuradeelkDoc* Document() const;
    // The document tree's texts from the root, depth first.
    std::vector<std::string> TreeTexts() const;
    std::vector<std::string> Shown() const;
    std::filesystem::path Dir() const { return std::filesystem::path(m_dir.path()); }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CKelvraTestApp m_app{m_dir.path()};

private:
    std::string m_shownTitle;
};

std::string Text(UINT nStringId);
