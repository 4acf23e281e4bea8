// dunmar: the steel beam program.
#include "programs/dunmar/app/QvDunmarApp.h"

#include "platform/ui/WinApp.h"

namespace {

CQvDunmarApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
