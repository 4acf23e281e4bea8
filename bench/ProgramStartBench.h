#pragma once
// The start of a steel program in one process on the offscreen platform:
// from the application's start-up until its main window is shown with the
// standard profile table open (as the program starts when the table lies
// beside it and no document is to be opened). Each start has settings of
// its own; closing the program is not timed.

#include "platform/ui/UiSession.h"
#include "platform/ui/Wnd.h"
#include "tests/support/ScratchFolderApp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// The program's folder under the temporary folder, with the standard table
// beside the program.
inline std::filesystem::path StartBenchFolder(const char* pszName)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / pszName;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    std::filesystem::copy_file(QV_STANDARD_TABLE, path / "stalprofiler.spr");
    return path;
}

template <class TApp>
void StartUntilMainWindowShown(benchmark::State& state, const std::filesystem::path& folder)
{
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path settings = folder / ("settings" + std::to_string(run++));
        ::setenv("VANTO_CONFIG_ROOT", settings.c_str(), 1);
        auto pApp = std::make_unique<CScratchFolderApp<TApp>>(folder.string());
        state.ResumeTiming();

        const BOOL bStarted = pApp->InitInstance();
        CUiSession::ProcessPendingEvents();

        state.PauseTiming();
        if (!bStarted || !pApp->m_pMainWnd || !pApp->m_pMainWnd->IsWindowVisible() || pApp->GetProfilDocs().size() != 1)
            state.SkipWithError("the program did not start with its window and the standard table");
        pApp->CloseAllDocuments(FALSE);
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        pApp->m_pMainWnd = nullptr;
        pApp->ExitInstance();
        pApp.reset();
        CUiSession::ProcessPendingEvents();
        state.ResumeTiming();
    }
}

// The benchmark's main: the offscreen platform, the program's folder of the
// name, the start of the program timed, then the folder removed.
template <class TApp>
int RunProgramStartBench(int argc, char** argv, const char* pszName)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CUiSession session(argc, argv);
    const std::filesystem::path folder = StartBenchFolder(pszName);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_StartUntilMainWindowShown",
                                 [&folder](benchmark::State& state) { StartUntilMainWindowShown<TApp>(state, folder); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
