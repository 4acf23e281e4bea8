#pragma once
// CStalMatBjelInfo: the steel material of a steel run (the first record of
// the run's list 114) for the material form, the printout and the
// clipboard: columns 0 to 6 show fy, GammaM, E, G, rho, the steel grade
// and fu.

#include "framework/binding/QvSpreadInfo.h"

class CStalMatBjelInfo : public CQvSpreadInfo {
public:
    enum : int { colYield, colGammaM, colModulus, colShearModulus, colWeight, colGrade, colUltimate, colCount };

    // The run's first material; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
