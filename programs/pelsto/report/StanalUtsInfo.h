#pragma once
// CStanalUtsInfo: the run's printout contents as one row, its twelve marks
// in the columns 0 to 11; no row when the run has none.

#include "framework/binding/QvSpreadInfo.h"

class CStanalUtsInfo : public CQvSpreadInfo {
public:
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
