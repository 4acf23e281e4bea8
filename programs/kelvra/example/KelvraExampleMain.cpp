// kelvra_example <document.qvh>: writes the example document of the run
// command with the program itself (CVuraDeelkExample; see ExampleTool.h):
// a new steel run, filled, calculated and saved.
#include "framework/document/QvMultiDocTemplate.h"
#include "programs/example/ExampleTool.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/example/VuraDeelkExample.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvVuradeelkApp> {
protected:
    BOOL WriteExample(const std::string& path) override
    {
        StartProgramKind(kSteelKind);
        const std::vector<CQvDocument*> documents = GetMainTemplate()->GetDocuments();
        auto* pDocument = documents.size() == 1 ? dynamic_cast<CQvVuradeelkDoc*>(documents.front()) : nullptr;
        if (!pDocument || !CVuraDeelkExample::Make(*pDocument) || !pDocument->OnSaveDocument(path.c_str()))
            return FALSE;
        CloseAllDocuments(FALSE);
        return TRUE;
    }
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return RunExampleTool(argc, argv, "kelvra_example", "qvh", theApp);
}
