#pragma once
// CTKnekkYStalAnalSnittInfo: flexural buckling about the strong axis y per set:
// the buckling curve, the imperfection factor, the slenderness, the section
// factor, the relative slenderness, the reduction factor and the capacity.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTKnekkYStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
};
