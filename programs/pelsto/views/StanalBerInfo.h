#pragma once
// CStanalBerInfo: the binding of the run's calculation choices to the
// calculation dialog: column number = field id (kind, web check, increase).

#include "framework/binding/QvSpreadInfo.h"

class CStanalBerRec;

class CStanalBerInfo : public CQvSpreadInfo {
public:
    // The first record of the run's calculation choices; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    CStanalBerRec* GetChoices() const;
    // The bound choices can check the concentrated load; FALSE without.
    BOOL IsKonsLastPossible() const;
};
