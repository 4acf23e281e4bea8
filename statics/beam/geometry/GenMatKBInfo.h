#pragma once
// CGenMatKBInfo: the columns of the beam's material for its form: 0 the
// E-modulus, 1 the specific weight of the run's first material.

#include "framework/binding/QvSpreadInfo.h"

class CGenMatKBInfo : public CQvSpreadInfo {
public:
    enum : int { colModulus, colWeight, colCount };

    // The run's first material; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
