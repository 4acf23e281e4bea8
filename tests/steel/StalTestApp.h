#pragma once
// The steel application of a test: its program folder and start folder in
// the test's scratch folder, a plain main window, and model documents of
// the given class.

#include "platform/ui/MDIFrameWnd.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvStalWinApp.h"
#include "tests/support/ScratchFolderApp.h"

#include <string>
#include <utility>

template <class TDocument>
class CStalTestApp : public CScratchFolderApp<CQvStalWinApp> {
public:
    explicit CStalTestApp(std::string folder) : CScratchFolderApp(std::move(folder), 17, 1, kFlagControlPrompts) {}
    ~CStalTestApp() override { CloseAllDocuments(FALSE); }

    UINT GetMainTemplateId() override { return IDR_PROLIB_TABLE; }
    const CRuntimeClass* GetDocumentClass() override { return RUNTIME_CLASS(TDocument); }
    const CRuntimeClass* GetChildFrameClass() override { return nullptr; }
    const CRuntimeClass* GetTreeViewClass() override { return nullptr; }
    BOOL CreateMainFrame() override
    {
        auto* pMain = new CMDIFrameWnd;
        m_pMainWnd = pMain;
        return pMain->LoadFrame(IDR_PROLIB_TABLE, WS_OVERLAPPEDWINDOW);
    }
};
