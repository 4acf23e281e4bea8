// qvdemo: the framework's application with three-way document windows of
// simple records. It opens the file named on the command line, else the most
// recent one, and saves documents as ".qv0" files.
#include "framework/app/QvWinApp.h"
#include "programs/framework-demo/DemoDocument.h"
#include "programs/framework-demo/DemoViews.h"
#include "resources/qvdemo_resourcesIds.h"

#include "platform/core/String.h"

#include <memory>
#include <vector>

namespace {

class CDemoApp : public CQvWinApp {
public:
    // Program type 0: documents with the extension ".qv0".
    CDemoApp() : CQvWinApp(0, 1, kFlagControlPrompts), m_resources(QvDemoResources()) {}

    BOOL InitInstance() override
    {
        if (!InitProfile("Software\\XRB\\VANTO\\QvDemo") || !CQvWinApp::InitInstance())
            return FALSE;
        m_pTemplate = std::make_unique<CDemoTemplate>(IDR_DEMO_DOC);
        auto* pMain = new CDemoMainFrame;
        m_pMainWnd = pMain;
        if (!pMain->LoadFrame(IDR_DEMO_MAIN, WS_OVERLAPPEDWINDOW))
            return FALSE;
        pMain->RestoreWindowPlacement();
        LoadFamilySettings();
        // Without a document to open the demo starts with a new one.
        if (!OpenStartDocument())
            OnFileNew();
        pMain->ShowWindow(m_nCmdShow);
        pMain->UpdateWindow();
        return TRUE;
    }

    int ExitInstance() override
    {
        const int result = CQvWinApp::ExitInstance();
        // Documents whose windows are gone are closed (and delete themselves)
        // before their template goes.
        if (m_pTemplate) {
            const std::vector<CQvDocument*> documents = m_pTemplate->GetDocuments();
            for (CQvDocument* pDocument : documents)
                pDocument->OnCloseDocument();
        }
        m_pTemplate.reset();
        return result;
    }

    // There is no file dialog yet: a new document is saved under its title
    // in the start directory.
    BOOL PromptSaveFileName(CQvDocument& document, CString& rPath) override
    {
        rPath = GetStartDirectory() + "/" + document.GetTitle() + CQvAppInfo::Get().GetFileExtension(TRUE);
        return TRUE;
    }

protected:
    // A new document in a window of its own.
    void OnFileNew()
    {
        CQvDocument* pDocument = m_pTemplate->OpenDocumentFile(nullptr, TRUE);
        if (pDocument && pDocument->GetViewCount() == 0)
            m_pTemplate->CreateFrame(pDocument);
    }

    DECLARE_MESSAGE_MAP()

private:
    CResourceModuleScope m_resources;
    std::unique_ptr<CDemoTemplate> m_pTemplate;
};

BEGIN_MESSAGE_MAP(CDemoApp, CQvWinApp)
    ON_COMMAND(ID_DEMO_NEW, OnFileNew)
END_MESSAGE_MAP()

CDemoApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
