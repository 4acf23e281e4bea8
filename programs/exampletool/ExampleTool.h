#pragma once
// The tools that write a program's example document at build time: the
// program itself, started off the screen with settings of its own (in a
// folder beside the document that goes when the tool ends), makes the
// example and saves it under the path given. A message box on the way is
// printed and fails the run, as does any step that fails.

#include "framework/document/QvDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/MessageResponder.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Every box is printed with the tool's name, declined and counted.
class CExamplePrintingResponder : public CMessageResponder {
public:
    explicit CExamplePrintingResponder(const char* pszTool) : m_pszTool(pszTool) {}
    int Answer(const CMessageBoxRequest& request) override
    {
        std::fprintf(stderr, "%s: %s\n", m_pszTool, request.text.c_str());
        ++m_nShown;
        return request.GetDeclineAnswer();
    }
    int GetShown() const { return m_nShown; }

private:
    const char* m_pszTool;
    int m_nShown = 0;
};

// The program's application that starts, writes the example and ends.
template <class TApp>
class CExampleToolApp : public TApp {
public:
    explicit CExampleToolApp(const char* pszTool) : m_pszTool(pszTool) {}

    std::string m_path;

    BOOL InitInstance() override
    {
        CExamplePrintingResponder boxes(m_pszTool);
        const CMessageResponderScope scope(boxes);
        if (TApp::InitInstance() && WriteExample() && boxes.GetShown() == 0)
            m_nResult = EXIT_SUCCESS;
        return FALSE; // the program ends here
    }
    int ExitInstance() override
    {
        TApp::ExitInstance();
        return m_nResult;
    }

protected:
    // Opens the new document of the example.
    virtual void NewDocument() = 0;
    // Fills the document; FALSE when a step fails.
    virtual BOOL MakeExample(CQvDocument& rDocument) = 0;

private:
    // The one new document made and saved under m_path; FALSE (told on
    // stderr) when a step fails.
    BOOL WriteExample()
    {
        NewDocument();
        const std::vector<CQvDocument*> documents = this->GetMainTemplate()->GetDocuments();
        CQvDocument* pDocument = documents.size() == 1 ? documents.front() : nullptr;
        if (!pDocument || !MakeExample(*pDocument) || !pDocument->OnSaveDocument(m_path.c_str())) {
            std::fprintf(stderr, "%s: the example was not written\n", m_pszTool);
            return FALSE;
        }
        this->CloseAllDocuments(FALSE);
        return TRUE;
    }

    const char* m_pszTool;
    int m_nResult = EXIT_FAILURE;
};

// The tool's main: one argument, the document's path, which the
// application takes; the program runs off the screen with settings of its
// own.
inline int RunExampleTool(int argc, char** argv, const char* pszTool, const char* pszExtension, std::string& rPath)
{
    constexpr std::size_t kMaxPath = 4096;
    if (argc != 2 || !*argv[1] || std::char_traits<char>::length(argv[1]) >= kMaxPath) {
        std::fprintf(stderr, "usage: %s <document%s>\n", pszTool, pszExtension);
        return EXIT_FAILURE;
    }
    rPath = std::filesystem::absolute(argv[1]).string();
    std::error_code error;
    const std::filesystem::path settings =
        std::filesystem::path(rPath).parent_path() / (std::string(pszTool) + ".settings");
    std::filesystem::remove_all(settings, error);
    ::setenv("VANTO_CONFIG_ROOT", settings.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* args[] = {argv[0], nullptr};
    const int nResult = AfxWinMain(1, args);
    std::filesystem::remove_all(settings, error);
    return nResult;
}
