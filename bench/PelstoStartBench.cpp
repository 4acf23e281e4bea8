// The start of the cross-section program until its main window is shown
// with the standard profile table open.
#include "bench/ProgramStartBench.h"
#include "programs/pelsto/app/QvStalanaApp.h"

int main(int argc, char** argv)
{
    return RunProgramStartBench<CQvStalanaApp>(argc, argv, "pelsto_start_bench");
}
