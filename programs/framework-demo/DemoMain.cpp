// qvdemo: a small program on the framework, to start and try by hand.
#include "programs/framework-demo/DemoApp.h"

#include "platform/ui/WinApp.h"

namespace {

CDemoApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
