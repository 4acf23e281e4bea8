#pragma once
// QvBindingNotices: what a record list tells the grid bindings, declared
// here and defined with the bindings (framework/binding), so that the
// records name no binding. The notices of one source go to the bindings
// attached to it, over a snapshot (a binding that leaves meanwhile is
// skipped); the walks over every binding pick those of the document.

#include "platform/core/WinTypes.h"

class CQmtDocument;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;
class CQvSpreadInfo;

namespace QvBindingNotices {

// To the bindings attached to the source.
void RowInserted(CQvDataSource& rSource, CQvRecordRow& rRow);
void RowsRemoved(CQvDataSource& rSource, CQvRecordRange& rRange);
void Selection(CQvDataSource& rSource, CQvSelectRange& rRange, const CQvSpreadInfo* pExcept);
void LinkedInfo(CQvDataSource& rSource, LPARAM lParam);

// To every binding of the document that shows the old record or the list.
void MainSourceReplaced(CQmtDocument* pDocument, CQvRecord* pOld, CQvRecord* pNew, int nKindValue);
void ColumnsChanged(CQmtDocument* pDocument, CQvRecordList* pList, BOOL bInserted);

} // namespace QvBindingNotices
