#pragma once
// CSoyleGeomListInfo: the grid binding of the run's column geometries:
// column 0 the name.

#include "framework/binding/QvSpreadInfo.h"

class CSoyleGeomListInfo : public CQvSpreadInfo {
public:
    enum : int { colName };

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
