#pragma once
// CStalKonsKraftInfo: the forces of the run's concentrated load, one a row:
// column 0 the force Ff, and in the full form columns 1 to 10 the results
// of the web check (kF to the utilisation). The clipboard takes the short
// form, the force alone.

#include "framework/binding/QvSpreadInfo.h"

class CStalKonsKraftInfo : public CQvSpreadInfo {
public:
    enum : int { colForce = 0, colFirstResult = 1, colCount = 11 };
    explicit CStalKonsKraftInfo(BOOL bFull = TRUE) : m_bFull(bFull) {}
    // The forces of the run's concentrated load; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;

private:
    BOOL m_bFull;
};
