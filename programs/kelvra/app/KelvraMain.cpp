// kelvra: the steel beam/column program.
#include "programs/kelvra/app/QvVuradeelkApp.h"

#include "platform/ui/WinApp.h"

namespace {

CQvVuradeelkApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
