#pragma once
// CPalitelighetInfo: the reliability class of the run (1 to 4), which the
// generation of combinations after NS 3490 takes its factors from.

#include "framework/binding/QvSpreadInfo.h"

class CPalitelighetInfo : public CQvSpreadInfo {
public:
    enum : int { colClass };

    // The run itself; none without a run.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
