// The start of the steel beam/column program until its main window is shown
// with the standard profile table open.
#include "bench/ProgramStartBench.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"

int main(int argc, char** argv)
{
    return RunProgramStartBench<CQvVuradeelkApp>(argc, argv, "kelvra_start_bench");
}
