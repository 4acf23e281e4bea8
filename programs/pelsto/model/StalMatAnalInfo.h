#pragma once
// CStalMatAnalInfo: the columns of the run's material for its form, its
// printout and the clipboard: 0 fy, 1 GammaM, 2 E, 3 G, 4 Rho, 5 the grade
// (shown by name), 6 fu, 7 fire, 8 the temperature.

#include "framework/binding/QvSpreadInfo.h"

class CStalMatAnalInfo : public CQvSpreadInfo {
public:
    enum : int { colFy, colGammaM, colE, colG, colRho, colGrade, colFu, colFire, colTemperature, colCount };

    // The run's material; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The field of a column.
    static int FieldOf(int nColumn);
};
