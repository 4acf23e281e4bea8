#pragma once
// CStalKonsLastInfo: the run's concentrated load for its form and the
// clipboard, column number = field id (0 at the end, 1 between stiffeners,
// 2 on both flanges, 3 unused, 4 c, 5 a, 6 Ss).

#include "framework/binding/QvSpreadInfo.h"

class CStalAnalKonsentrertLast;

class CStalKonsLastInfo : public CQvSpreadInfo {
public:
    enum : int { colCount = 7 };
    // The run's concentrated load; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    CStalAnalKonsentrertLast* GetLoad() const;
};
