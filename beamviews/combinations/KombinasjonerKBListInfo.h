#pragma once
// CKombinasjonerKBListInfo: the load combinations of the run as a list,
// one row per combination: column 0 its name.

#include "framework/binding/QvSpreadInfo.h"

class CKombinasjonerKBListInfo : public CQvSpreadInfo {
public:
    enum : int { colName };

    // The run's combination list; none without a run.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
