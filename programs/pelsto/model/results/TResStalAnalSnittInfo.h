#pragma once
// CTResStalAnalSnittInfo: the summary of the member check per set: the
// utilisations by braced and free buckling, lateral-torsional buckling, plate
// buckling of the web and stresses, the largest von Mises stress, the section
// class, elastic or plastic, and the critical temperature.

#include "programs/pelsto/model/results/StanalResultInfo.h"

class CTResStalAnalSnittInfo : public CStanalResultInfo {
public:
    std::span<const SColumn> Columns() const override;
    // Whether valid results of a fire calculation show the critical
    // temperature of some set as not computed, as where flexural or
    // lateral-torsional buckling governs at 20 C. Outside fire it is never
    // computed, and that needs no word.
    bool HasThetaCrNotComputed() const;
};
