/*
 * Supplies the runtime class definitions that the two test records' DECLARE_DYNCREATE lines need.
 */
#include "SpreadTestSupport.h"

IMPLEMENT_DYNCREATE(CSpreadMember, CQvRecord)
IMPLEMENT_DYNCREATE(CSpreadRoot, CQvRecord)
