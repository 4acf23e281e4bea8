#pragma once
// The demo program in the tests: its start directory (where it saves) in
// the test's folder, and the windows and commands the tests reach.

#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiTest.h"
#include "programs/framework-demo/DemoApp.h"
#include "programs/framework-demo/DemoViews.h"

#include <string>
#include <utility>
#include <vector>

class CDemoTestApp : public CDemoApp {
public:
    explicit CDemoTestApp(std::string startDirectory) : m_startDirectory(std::move(startDirectory)) {}

    CDemoMainFrame* Main() const { return static_cast<CDemoMainFrame*>(m_pMainWnd); }
    CDemoDocument* Document(std::size_t n = 0) const
    {
        return static_cast<CDemoDocument*>(GetTemplate()->GetDocuments().at(n));
    }
    std::vector<CDemoSplitterFrame*> Frames() const
    {
        std::vector<CDemoSplitterFrame*> frames;
        for (CMDIChildWnd* pChild : Main()->GetMDIChildren())
            frames.push_back(dynamic_cast<CDemoSplitterFrame*>(pChild));
        return frames;
    }
    std::vector<CString> FrameTitles() const
    {
        std::vector<CString> titles;
        for (CDemoSplitterFrame* pFrame : Frames())
            titles.push_back(pFrame->GetWindowText());
        return titles;
    }
    void Command(UINT nID) const
    {
        Main()->SendMessage(WM_COMMAND, nID);
        CUiTest::ProcessEvents();
    }
    // The menu item's text and state as the user would see them.
    std::pair<CString, BOOL> MenuItem(UINT nID) const
    {
        CCmdUI ui(nID);
        ui.DoUpdate(Main(), TRUE);
        return {ui.m_strText, ui.m_bEnabled};
    }

protected:
    BOOL QueryStartDirectory(CString& rDir) override
    {
        rDir = m_startDirectory.c_str();
        return TRUE;
    }

private:
    std::string m_startDirectory;
};
