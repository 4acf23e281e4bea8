#pragma once
// The beam program of the benchmarks of the beam's views, on the offscreen
// platform: the views' test program's menus and frame, a beam document in
// a folder of its own, and the resource modules the benchmark names.

#include "beamviews/frame/StatBjelk3WaySplitter.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiSession.h"
#include "resources/test_beamviews_resourcesIds.h"
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDocument.h"
#include "statics/app/BjelkeMainFrame.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

const CResourceModule& QvBeamViewsResources();
const CResourceModule& QvTestBeamViewsResources();

class CBeamBenchApp : public CBjelkeApp {
public:
    CBeamBenchApp(std::string folder, std::initializer_list<const CResourceModule*> modules)
        : CBjelkeApp(17, 1, 0), m_folder(std::move(folder))
    {
        for (const CResourceModule* pModule : {&QvBeamViewsResources(), &QvTestBeamViewsResources()})
            m_modules.push_back(std::make_unique<CResourceModuleScope>(*pModule));
        for (const CResourceModule* pModule : modules)
            m_modules.push_back(std::make_unique<CResourceModuleScope>(*pModule));
    }
    ~CBeamBenchApp() override
    {
        CloseAllDocuments(FALSE);
        ExitInstance();
    }
    UINT GetMainTemplateId() override { return IDR_BEAMVIEWS_TEST_DOC; }
    const CRuntimeClass* GetDocumentClass() override { return RUNTIME_CLASS(CBjelkeDocument); }
    BOOL CreateMainFrame() override
    {
        auto* pMain = new CBjelkeMainFrame;
        m_pMainWnd = pMain;
        return pMain->LoadFrame(IDR_BEAMVIEWS_TEST_MAIN, WS_OVERLAPPEDWINDOW);
    }
    CStatBjelk3WaySplitter* Frame() const
    {
        return dynamic_cast<CStatBjelk3WaySplitter*>(static_cast<CMDIFrameWnd*>(m_pMainWnd)->MDIGetActive());
    }
    CBjelkeDocument* Document() const { return dynamic_cast<CBjelkeDocument*>(Frame()->GetDocument()); }

    // Another beam document opened in a window of its own and built by
    // build, the window that was active before active again; its window,
    // none when it did not open.
    CStatBjelk3WaySplitter* OpenAnotherBeam(const std::function<void(CBjelkeDocument&)>& build)
    {
        auto* pMain = static_cast<CMDIFrameWnd*>(m_pMainWnd);
        CMDIChildWnd* pFirst = pMain->MDIGetActive();
        StartProgramKind(EProgramKind::statics);
        CUiSession::ProcessPendingEvents();
        CStatBjelk3WaySplitter* pFrame = Frame();
        if (!pFrame || pFrame == pFirst)
            return nullptr;
        build(*Document());
        pMain->MDIActivate(pFirst);
        return pFrame;
    }

    // The program started in a new folder of that name under the temporary
    // folder, with the settings there too, and its first beam document
    // open; none when it did not start.
    static std::unique_ptr<CBeamBenchApp> Start(const char* pszFolder,
                                                std::initializer_list<const CResourceModule*> modules)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / pszFolder;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ::setenv("VANTO_CONFIG_ROOT", (folder / "settings").c_str(), 1);
        auto pApp = std::make_unique<CBeamBenchApp>(folder.string(), modules);
        if (!pApp->InitInstance())
            return nullptr;
        pApp->StartProgramKind(EProgramKind::statics);
        CUiSession::ProcessPendingEvents();
        return pApp->Frame() ? std::move(pApp) : nullptr;
    }

protected:
    BOOL QueryStartDirectory(CString& rDir) override
    {
        rDir = m_folder.c_str();
        return TRUE;
    }

private:
    std::string m_folder;
    std::vector<std::unique_ptr<CResourceModuleScope>> m_modules;
};
