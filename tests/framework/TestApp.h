#pragma once
// The application of the test program on the document layer: Kelvra's
// identity, its settings key, one template of the test program's document
// (with windows when frame and view classes are given), and recorded
// stand-ins for the dialogs and the main window's printing.

#include "TestProgram.h"

#include "framework/app/QmtWinApp.h"

#include <memory>
#include <utility>
#include <vector>

class CTestQmtApp : public CQmtWinApp {
public:
    static constexpr const char* kKey = "Software\\XRB\\Test\\Kelvra_32";

    explicit CTestQmtApp(const CRuntimeClass* pFrameClass = nullptr, const CRuntimeClass* pViewClass = nullptr)
        : CQmtWinApp(17, 1, kFlagControlPrompts), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
    {
    }
    // Documents still open close before their template goes.
    ~CTestQmtApp() override { CloseAllDocuments(FALSE); }

    using CQvWinApp::InitProfile;
    using CQvWinApp::OpenStartDocument;
    BOOL Start() { return InitProfile(kKey) && InitInstance(); }

    BOOL InitProgram() override
    {
        ++initProgramCalls;
        m_pTemplate = std::make_unique<CQvMultiDocTemplate>(100, RUNTIME_CLASS(CProgDocument), m_pFrameClass,
                                                             m_pViewClass);
        return TRUE;
    }
    BOOL QueryStartDirectory(CString& rDir) override { return startFound && CQmtWinApp::QueryStartDirectory(rDir); }
    BOOL QueryModuleDirectory(CString& rDir) override
    {
        if (!moduleDirectory)
            return CQmtWinApp::QueryModuleDirectory(rDir);
        rDir = moduleDirectory;
        return !rDir.IsEmpty();
    }
    BOOL PromptSaveFileName(CQvDocument&, CString& rPath) override
    {
        rPath = savePath;
        return !savePath.IsEmpty();
    }
    void PrintDocument(CQvDocument& document, BOOL bPreview) override { printed.emplace_back(&document, bPreview); }
    COLORREF GetColor(int nIndex) override { return COLORREF(10 * nIndex); }
    BOOL CanOpenRecentFile() override { return canOpenRecentFile; }
    void SetColourCount(int nCount) { m_nColourCount = nCount; }

    CQvMultiDocTemplate* Template() const { return m_pTemplate.get(); }
    CProgDocument* LastDocument() const
    {
        return m_pTemplate && !m_pTemplate->GetDocuments().empty()
                   ? static_cast<CProgDocument*>(m_pTemplate->GetDocuments().back())
                   : nullptr;
    }

    int initProgramCalls = 0;
    BOOL startFound = TRUE;
    const char* moduleDirectory = nullptr; // set: the module directory found (empty: none)
    BOOL canOpenRecentFile = TRUE;
    CString savePath;                      // the name a save-as dialog answers; empty: cancelled
    std::vector<std::pair<CQvDocument*, BOOL>> printed;

private:
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::unique_ptr<CQvMultiDocTemplate> m_pTemplate;
};
