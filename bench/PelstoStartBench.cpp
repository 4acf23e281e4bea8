// The start of the cross-section program in one process on the offscreen
// platform: from the application's start-up until its main window is shown
// with the standard profile table open (as the program starts when the
// table lies beside it and no document is to be opened). Each start has
// settings of its own; closing the program is not timed.
#include "platform/ui/UiSession.h"
#include "platform/ui/Wnd.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "tests/support/ScratchFolderApp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "pelsto_start_bench";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::filesystem::copy_file(QV_STANDARD_TABLE, path / "stalprofiler.spr");
        return path;
    }();
    return folder;
}

void BM_StartUntilMainWindowShown(benchmark::State& state)
{
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path settings = Folder() / ("settings" + std::to_string(run++));
        ::setenv("VANTO_CONFIG_ROOT", settings.c_str(), 1);
        auto pApp = std::make_unique<CScratchFolderApp<CQvStalanaApp>>(Folder().string());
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
BENCHMARK(BM_StartUntilMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CUiSession session(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
