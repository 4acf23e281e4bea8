#pragma once
// CTKnekkZStalAnalSnittInfo: flexural buckling about the weak axis z per set,
// with the columns of the strong axis.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTKnekkZStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
};
