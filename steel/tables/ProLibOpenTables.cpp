/*
 * Answers the application object if it also implements CProLibOpenTables, else null.
 */
#include "steel/tables/ProLibOpenTables.h"

#include "platform/ui/WinApp.h"

CProLibOpenTables* CProLibOpenTables::Get()
{
    return dynamic_cast<CProLibOpenTables*>(AfxGetApp());
}
