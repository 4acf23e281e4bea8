/*
 * Compares the running program's type with Dunmar's on each call.
 */
#include "statics/model/ProgramLayout.h"

#include "framework/app/QvAppInfo.h"

BOOL IsDunmarLayout()
{
    return CQvAppInfo::Get().GetProgramType() == kDunmarProgramType;
}
