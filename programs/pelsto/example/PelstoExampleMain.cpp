// pelsto_example <document.qva>: writes the example document of the run
// command with the program itself, started off the screen with settings of
// its own: the standard profile table beside the tool, a new run filled and
// calculated (CStanalExample), saved under the path given. A message box
// on the way is printed and fails the run, as does any step that fails.
#include "platform/core/MessageResponder.h"
#include "platform/ui/WinApp.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/example/StanalExample.h"
#include "framework/document/QvMultiDocTemplate.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr std::size_t kMaxPath = 4096;

// Every box is printed, declined and counted.
class CPrintingResponder : public CMessageResponder {
public:
    int Answer(const CMessageBoxRequest& request) override
    {
        std::fprintf(stderr, "pelsto_example: %s\n", request.text.c_str());
        ++m_nShown;
        return request.GetDeclineAnswer();
    }
    int GetShown() const { return m_nShown; }

private:
    int m_nShown = 0;
};

class CExampleApp : public CQvStalanaApp {
public:
    std::string m_path;

    BOOL InitInstance() override
    {
        CPrintingResponder boxes;
        const CMessageResponderScope scope(boxes);
        if (CQvStalanaApp::InitInstance() && WriteExample() && boxes.GetShown() == 0)
            m_nResult = EXIT_SUCCESS;
        return FALSE; // the program ends here
    }
    int ExitInstance() override
    {
        CQvStalanaApp::ExitInstance();
        return m_nResult;
    }

private:
    BOOL WriteExample()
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

    int m_nResult = EXIT_FAILURE;
};

CExampleApp theApp;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !*argv[1] || std::char_traits<char>::length(argv[1]) >= kMaxPath) {
        std::fprintf(stderr, "usage: pelsto_example <document.qva>\n");
        return EXIT_FAILURE;
    }
    theApp.m_path = std::filesystem::absolute(argv[1]).string();
    // Settings of its own, in a folder that goes when the tool ends.
    std::error_code error;
    const std::filesystem::path settings = std::filesystem::path(theApp.m_path).parent_path() / "pelsto_example.settings";
    std::filesystem::remove_all(settings, error);
    ::setenv("VANTO_CONFIG_ROOT", settings.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* args[] = {argv[0], nullptr};
    const int nResult = AfxWinMain(1, args);
    std::filesystem::remove_all(settings, error);
    return nResult;
}
