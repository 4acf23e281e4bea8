// dunmar_example <document.qvb>: writes the example document of the run
// command with the program itself (see ExampleTool.h): the standard profile
// table beside the tool, a new steel run filled and calculated
// (CDunmarExample), saved under the path given.
#include "framework/document/QvMultiDocTemplate.h"
#include "programs/dunmar/app/QvDunmarApp.h"
#include "programs/dunmar/example/DunmarExample.h"
#include "programs/exampletool/ExampleTool.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvDunmarApp> {
public:
    CExampleApp() : CExampleToolApp("dunmar_example") {}

private:
    BOOL WriteExample() override
    {
        StartProgramKind(kSteelKind);
        const std::vector<CQvDocument*> documents = GetMainTemplate()->GetDocuments();
        auto* pDocument = documents.size() == 1 ? dynamic_cast<CQvVuradeelkDoc*>(documents.front()) : nullptr;
        if (!pDocument || !CDunmarExample::Make(*pDocument) || !pDocument->OnSaveDocument(m_path.c_str())) {
            std::fprintf(stderr, "dunmar_example: the example was not written\n");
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
    return RunExampleTool(argc, argv, "dunmar_example", ".qvb", theApp.m_path);
}
