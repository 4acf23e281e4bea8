#pragma once
// CTSpeStalAnalSnittInfo: the section check per set: the utilisations per
// force, in torsion and in interaction, the governing combination of forces
// (printed only), the utilisations with reduced capacities and the exponents of
// biaxial bending.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTSpeStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;

protected:
    bool RowsAreSets() const override { return true; }
};
