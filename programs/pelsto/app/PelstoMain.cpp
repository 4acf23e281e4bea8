// pelsto: the cross-section program.
#include "programs/pelsto/app/QvStalanaApp.h"

#include "platform/ui/WinApp.h"

namespace {

CQvStalanaApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
