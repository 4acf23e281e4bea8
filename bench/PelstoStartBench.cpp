// The start of the cross-section program until its main window is shown
// with the standard profile table open.
#include "bench/ProgramStartBench.h"
#include "programs/pelsto/app/QvStalanaApp.h"

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = StartBenchFolder("pelsto_start_bench");
    return folder;
}

void BM_StartUntilMainWindowShown(benchmark::State& state)
{
    StartUntilMainWindowShown<CQvStalanaApp>(state, Folder());
}
BENCHMARK(BM_StartUntilMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CUiSession session(argc, argv);
    return RunStartBench(argc, argv, Folder());
}
