#pragma once
// CTPlakneStalAnalSnittInfo: plate buckling of the web per set: flange-induced
// web buckling, the shear buckling utilisation, its reduction factor and
// relative slenderness.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTPlakneStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
};
