#pragma once
// CDemoApp: the framework's application with three-way document windows of
// simple records. It opens the file named on the command line, else the
// most recent one, else a new document. Its documents are ".qv0" files; a
// new one is saved in the start directory under a name that no file there
// has yet.

#include "framework/app/QmtWinApp.h"
#include "programs/framework-demo/DemoDocument.h"

#include <memory>

class CDemoApp : public CQmtWinApp {
public:
    // The demo's settings key below the family's.
    static constexpr const char* kRegistryKey = "Software\\XRB\\VANTO\\QvDemo";

    // Program type 0: documents with the extension ".qv0".
    CDemoApp();
    ~CDemoApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    CDemoTemplate* GetTemplate() const { return m_pTemplate.get(); }
    // The graphics windows of the documents.
    CQvMultiDocTemplate* GetGraphicsTemplate() const { return m_pGraphicsTemplate.get(); }
    // The page set-up sheet over the document.
    void ShowPageSetup(CQvDocument& document) override;
    // The default colours of the graphic elements: the items' bars and
    // the utilisation bars.
    COLORREF GetColor(int nIndex) override;

protected:
    // The document template.
    BOOL InitProgram() override;
    int RunGraphicColoursDialog() override;

private:
    CResourceModuleScope m_resources;
    std::unique_ptr<CDemoTemplate> m_pTemplate;
    std::unique_ptr<CQvMultiDocTemplate> m_pGraphicsTemplate;
};
