// Run-time classes of the list update hints and the column registration.
#include "framework/records/QvRecordRange.h"
#include "framework/records/QvRecordRow.h"
#include "framework/records/QvSelectRange.h"
#include "framework/binding/QvSpreadInfoCell.h"

IMPLEMENT_DYNAMIC(CQvRecordRange, CObject)
IMPLEMENT_DYNAMIC(CQvSelectRange, CQvRecordRange)
IMPLEMENT_DYNAMIC(CQvRecordRow, CObject)
IMPLEMENT_DYNAMIC(CQvSpreadInfoCol, CObject)
IMPLEMENT_DYNAMIC(CQvSpreadInfoCell, CQvSpreadInfoCol)
