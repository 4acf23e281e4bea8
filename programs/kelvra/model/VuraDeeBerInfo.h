#pragma once
// CVuraDeeBerInfo: the binding of a steel run's calculation options to the
// controls of its options dialog: the beam's columns 0 to 4, and columns 5
// to 7 on the steel check, its method and the increase of the section
// (in Dunmar's settings fields 2 to 4).

#include "statics/beam/settings/StaBjeBerInfo.h"

class CVuraDeeBerInfo : public CStaBjeBerInfo {
public:
    enum : int { colSteel = 5, colMethod = 6, colIncrease = 7 };
    static constexpr int kColumnCount = 8;

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
