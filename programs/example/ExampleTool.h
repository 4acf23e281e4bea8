#pragma once
// The tools that write a program's example document at build time: the
// program itself, started off the screen with settings of its own in a
// folder beside the document (gone when the tool ends), fills a new
// document, calculates it and saves it under the path given. A message box
// on the way is printed and fails the run, as does any step that fails.
// The examples find their profiles by name (ExampleProfil.h).
//
//     class CExampleApp : public CExampleToolApp<CProgramApp> {
//         BOOL WriteExample(const std::string& path) override;
//     };
//     CExampleApp theApp;
//     int main(int argc, char** argv) { return RunExampleTool(argc, argv, "tool", "qvx", theApp); }

#include "platform/core/MessageResponder.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Every box is printed, declined and counted.
class CExampleToolMessages : public CMessageResponder {
public:
    explicit CExampleToolMessages(const char* pszTool) : m_pszTool(pszTool) {}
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

// The program's application: its start-up, then WriteExample; the program
// ends there, with success only when both went through without a box.
template <class TApp>
class CExampleToolApp : public TApp {
public:
    const char* m_pszTool = "";
    std::string m_path;

    BOOL InitInstance() override
    {
        CExampleToolMessages boxes(m_pszTool);
        const CMessageResponderScope scope(boxes);
        const BOOL bWritten = TApp::InitInstance() && WriteExample(m_path);
        if (!bWritten)
            std::fprintf(stderr, "%s: the example was not written\n", m_pszTool);
        if (bWritten && boxes.GetShown() == 0)
            m_nResult = EXIT_SUCCESS;
        return FALSE; // the program ends here
    }
    int ExitInstance() override
    {
        TApp::ExitInstance();
        return m_nResult;
    }

protected:
    // Fills, calculates and saves the example under the path.
    virtual BOOL WriteExample(const std::string& path) = 0;

private:
    int m_nResult = EXIT_FAILURE;
};

// The tool's main: one argument, the document's path.
template <class TApp>
int RunExampleTool(int argc, char** argv, const char* pszTool, const char* pszExtension, CExampleToolApp<TApp>& rApp)
{
    constexpr std::size_t kMaxPath = 4096;
    if (argc != 2 || !*argv[1] || std::char_traits<char>::length(argv[1]) >= kMaxPath) {
        std::fprintf(stderr, "usage: %s <document.%s>\n", pszTool, pszExtension);
        return EXIT_FAILURE;
    }
    rApp.m_pszTool = pszTool;
    rApp.m_path = std::filesystem::absolute(argv[1]).string();
    // Settings of its own, in a folder that goes when the tool ends.
    std::error_code error;
    const std::filesystem::path settings =
        std::filesystem::path(rApp.m_path).parent_path() / (std::string(pszTool) + ".settings");
    std::filesystem::remove_all(settings, error);
    ::setenv("VANTO_CONFIG_ROOT", settings.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* args[] = {argv[0], nullptr};
    const int nResult = AfxWinMain(1, args);
    std::filesystem::remove_all(settings, error);
    return nResult;
}
