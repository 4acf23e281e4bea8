// Run-time classes of the list update hints.
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "framework/records/QvSelectRange.h"

IMPLEMENT_DYNAMIC(CQvRecordRange, CObject)
IMPLEMENT_DYNAMIC(CQvSelectRange, CQvRecordRange)
IMPLEMENT_DYNAMIC(CQvRecordRow, CObject)
