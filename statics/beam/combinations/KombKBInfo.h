#pragma once
// CKombKBInfo: the grid binding of one load combination of the continuous
// beam: column 0 its type (field 0), column 1 its name (field 1). It writes
// and reads the combination's own clipboard row.

#include "framework/binding/QvSpreadInfo.h"

class CQvRecord;

class CKombKBInfo : public CQvSpreadInfo {
public:
    // The combination becomes the main source; the columns are mapped on
    // first use. None is ignored.
    void SetRecord(CQvRecord* pCombination);
    // Combination n of the run's combination list; none outside it.
    void SetRecordByIndex(CQvDataSource* pRoot, int nIndex);
    // The first combination of the run.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
