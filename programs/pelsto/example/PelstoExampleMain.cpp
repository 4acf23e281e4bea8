// pelsto_example <document.qva>: writes the example document of the run
// command with the program itself (CStanalExample; see ExampleTool.h).
#include "framework/document/QvMultiDocTemplate.h"
#include "programs/example/ExampleTool.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/example/StanalExample.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvStalanaApp> {
protected:
    BOOL WriteExample(const std::string& path) override
    {
        // Goes through the program's own command for a new document, so the example starts from a
        // run set up by OnNewDocument.
        OnFileNew();
        const std::vector<CQvDocument*> documents = GetMainTemplate()->GetDocuments();
        // Exactly one open document is accepted; with none or several the pointer stays null and
        // the example fails.
        auto* pDocument = documents.size() == 1 ? dynamic_cast<CQvStalanaDoc*>(documents.front()) : nullptr;
        // The order matters: Make fills and calculates the run before it is saved.
        if (!pDocument || !CStanalExample::Make(*pDocument) || !pDocument->OnSaveDocument(path.c_str()))
            return FALSE;
        CloseAllDocuments(FALSE);
        return TRUE;
    }
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return RunExampleTool(argc, argv, "pelsto_example", "qva", theApp);
}
