#pragma once
// CLastKBInfo: the grid binding of one load case of the continuous beam:
// column 0 its name (field 2), column 1 field 3.

#include "framework/binding/QvSpreadInfo.h"

class CLastKBInfo : public CQvSpreadInfo {
public:
    enum : int { colName, colValue3 };

    // The load case becomes the main source; the columns are mapped on
    // first use. None is ignored.
    void SetRecord(CQvRecord* pLoadCase);
    // Load case n of the run; none outside the list.
    void SetRecordByIndex(CQvDataSource* pRoot, int nIndex);
    // The run's first load case.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // Whether the bound load case still has its name field's default text.
    BOOL HasDefaultName() const;
};
