#pragma once
// CKSnittDelKBInfo: the binding of the section division to the dialog
// "Snittinndeling": one row, the division record of the run's first
// member, whose change carries over to all the following members; column
// 0 is its division choice.

#include "framework/binding/QvSpreadInfo.h"

class CKSnittDelKBInfo : public CQvSpreadInfo {
public:
    enum : int { colDivision = 0 };

    // Binds the division of the run's first member, if it has one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
