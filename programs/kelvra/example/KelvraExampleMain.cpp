// kelvra_example <document.qvh>: writes the example document of the run
// command with the program itself (see ExampleTool.h): the standard profile
// table beside the tool, a new steel run filled and calculated
// (CVuraDeelkExample), saved under the path given.
#include "programs/exampletool/ExampleTool.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/example/VuraDeelkExample.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvVuradeelkApp> {
public:
    CExampleApp() : CExampleToolApp("kelvra_example") {}

private:
    void NewDocument() override { StartProgramKind(EProgramKind::steel); }
    BOOL MakeExample(CQvDocument& rDocument) override
    {
        auto* pDocument = dynamic_cast<CQvVuradeelkDoc*>(&rDocument);
        return pDocument && CVuraDeelkExample::Make(*pDocument);
    }
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return RunExampleTool(argc, argv, "kelvra_example", ".qvh", theApp.m_path);
}
