#pragma once
// CLasterKBListInfo: the grid binding of the run's load cases: column 0
// the name. Whenever records come or go (an undo included), the load-case
// list that owns it renews its self-weight button.

#include "framework/binding/QvSpreadInfo.h"

class CLasterKBListInfo : public CQvSpreadInfo {
public:
    enum : int { colName };

    CLasterKBListInfo() { HearColumnChanges(); }

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    void OnColumnsChanged(CQvRecordList* pList, BOOL bInserted) override;
};
