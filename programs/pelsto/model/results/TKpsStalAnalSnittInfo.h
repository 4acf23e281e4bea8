#pragma once
// CTKpsStalAnalSnittInfo: the check of combined buckling and bending per set:
// the compression utilisations by braced and free buckling, the factors my and
// the correction factors k.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTKpsStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
};
