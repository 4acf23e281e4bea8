// dunmar_example <document.qvb>: writes the example document of the run
// command with the program itself (see ExampleTool.h): the standard profile
// table beside the tool, a new steel run filled and calculated
// (CDunmarExample), saved under the path given.
#include "programs/dunmar/app/QvDunmarApp.h"
#include "programs/dunmar/example/DunmarExample.h"
#include "programs/exampletool/ExampleTool.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvDunmarApp> {
public:
    CExampleApp() : CExampleToolApp("dunmar_example") {}

private:
    void NewDocument() override { StartProgramKind(EProgramKind::steel); }
    BOOL MakeExample(CQvDocument& rDocument) override
    {
        auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(&rDocument);
        return pDocument && CDunmarExample::Make(*pDocument);
    }
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return RunExampleTool(argc, argv, "dunmar_example", ".qvb", theApp.m_path);
}
