#pragma once
// CStavStlBInfo: the span grid of a steel run's main geometry: the beam's
// span columns and, in column 6, the lateral-torsional buckling length Llt
// (mm) of the member.

#include "statics/beam/spans/StavKBInfo.h"

class CStavStlBInfo : public CStavKBInfo {
public:
    enum : int { colLtbLength = 6 };

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
};
