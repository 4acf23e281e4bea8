#pragma once
// COpplKrefterTegneInfo: the help sketch of the support forces: a beam on
// a support with the support moment and the vertical support force.

#include "beamviews/figures/HovedTegneInfo.h"

class COpplKrefterTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(COpplKrefterTegneInfo)
public:
    COpplKrefterTegneInfo();
};
