#pragma once
// COpplKrefterTegneInfo: the help sketch of the support forces: a beam on
// a support with the support moment and the vertical support force. In
// the steel beam program the columns of its envelope table focus them.

#include "beamviews/figures/HovedTegneInfo.h"

class COpplKrefterTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(COpplKrefterTegneInfo)
public:
    COpplKrefterTegneInfo();
};
