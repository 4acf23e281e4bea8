#pragma once
// An application for the window tests: it counts the commands of the test
// resources, disables Save through its update handler and records the
// documents it is asked to open.

#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinApp.h"
#include "resources/test_platform_ui_resourcesIds.h"

#include <vector>

class CUiTestApp : public CWinApp {
public:
    CUiTestApp() : CWinApp("Prøveprogram"), m_resources(QvTestUiResources()) {}

    int newCount = 0;
    int openCount = 0;
    int saveCount = 0;
    int editCount = 0;
    BOOL saveEnabled = FALSE;
    CString capsText = "CAPS";
    std::vector<CString> opened;

    CDocument* OpenDocumentFile(const char* lpszFileName) override
    {
        opened.emplace_back(lpszFileName);
        return nullptr;
    }

protected:
    void OnNew() { ++newCount; }
    void OnOpen() { ++openCount; }
    void OnSave() { ++saveCount; }
    void OnEdit() { ++editCount; }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(saveEnabled); }
    void OnUpdateCaps(CCmdUI* pCmdUI) { pCmdUI->SetText(capsText); }

    DECLARE_MESSAGE_MAP()

private:
    CResourceModuleScope m_resources;
};
