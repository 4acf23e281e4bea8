// Run-time classes of the list update hints and the column registration.
#include "framework/QvRecordRange.h"
#include "framework/QvRecordRow.h"
#include "framework/QvSelectRange.h"
#include "framework/QvSpreadInfoCol.h"

IMPLEMENT_DYNAMIC(CQvRecordRange, CObject)
IMPLEMENT_DYNAMIC(CQvSelectRange, CQvRecordRange)
IMPLEMENT_DYNAMIC(CQvRecordRow, CObject)
IMPLEMENT_DYNAMIC(CQvSpreadInfoCol, CObject)
