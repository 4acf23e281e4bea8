// pelsto_example <document.qva>: writes the example document of the run
// command with the program itself (see ExampleTool.h): the standard profile
// table beside the tool, a new run filled and calculated (CStanalExample),
// saved under the path given.
#include "framework/document/QvMultiDocTemplate.h"
#include "programs/exampletool/ExampleTool.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/example/StanalExample.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvStalanaApp> {
public:
    CExampleApp() : CExampleToolApp("pelsto_example") {}

private:
    BOOL WriteExample() override
    {
        OnFileNew();
        const std::vector<CQvDocument*> documents = GetMainTemplate()->GetDocuments();
        auto* pDocument = documents.size() == 1 ? dynamic_cast<CQvStalanaDoc*>(documents.front()) : nullptr;
        if (!pDocument || !CStanalExample::Make(*pDocument) || !pDocument->OnSaveDocument(m_path.c_str())) {
            std::fprintf(stderr, "pelsto_example: the example was not written\n");
            return FALSE;
        }
        CloseAllDocuments(FALSE);
        return TRUE;
    }
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return RunExampleTool(argc, argv, "pelsto_example", ".qva", theApp.m_path);
}
