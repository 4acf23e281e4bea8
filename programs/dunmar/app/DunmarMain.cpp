// dunmar: the steel beam program.
#include "programs/dunmar/app/QvDunmarApp.h"

#include "platform/ui/WinApp.h"
#include "statics/model/DunmarBeamProgram.h"

#include <memory>

namespace {

// The program object before the application: every record of the process
// takes Dunmar's layouts and operations.
const CBeamProgramInstall theProgram{std::make_unique<CDunmarBeamProgram>()};
CQvDunmarApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
