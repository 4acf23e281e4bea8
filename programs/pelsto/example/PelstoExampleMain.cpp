// pelsto_example <document.qva>: writes the example document of the run
// command with the program itself (see ExampleTool.h): the standard profile
// table beside the tool, a new run filled and calculated (CStanalExample),
// saved under the path given.
#include "programs/exampletool/ExampleTool.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/example/StanalExample.h"

namespace {

class CExampleApp : public CExampleToolApp<CQvStalanaApp> {
public:
    CExampleApp() : CExampleToolApp("pelsto_example") {}

private:
    void NewDocument() override { OnFileNew(); }
    BOOL MakeExample(CQvDocument& rDocument) override
    {
        auto* pDocument = dynamic_cast<CQvStalanaDoc*>(&rDocument);
        return pDocument && CStanalExample::Make(*pDocument);
    }
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return RunExampleTool(argc, argv, "pelsto_example", ".qva", theApp.m_path);
}
