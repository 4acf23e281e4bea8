#pragma once
// CTResStalAnalSnittInfo: the summary of the member check per set: the
// utilisations by braced and free buckling, lateral-torsional buckling, plate
// buckling of the web and stresses, the largest von Mises stress, the section
// class, elastic or plastic, and the critical temperature.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTResStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
};
