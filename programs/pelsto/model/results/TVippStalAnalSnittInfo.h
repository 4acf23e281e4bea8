#pragma once
// CTVippStalAnalSnittInfo: lateral-torsional buckling per set: the critical
// moment, the relative slenderness, the reduction factor, the section factor
// and the capacity.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTVippStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
};
