#pragma once
// CKombStlBjInfo: the grid binding of one steel combination: the beam
// combination's type and name (columns 0 and 1) and, in column 2, the
// steel temperature of a fire combination.

#include "statics/beam/combinations/KombKBInfo.h"

class CKombStlBjInfo : public CKombKBInfo {
public:
    enum : int { colTemperature = 2 };

    void SetRecord(CQvRecord* pCombination);
    // The first combination of the run.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
