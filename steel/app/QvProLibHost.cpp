#include "steel/app/QvProLibHost.h"

#include "platform/ui/WinApp.h"

CQvProLibHost* CQvProLibHost::Get()
{
    return dynamic_cast<CQvProLibHost*>(AfxGetApp());
}
