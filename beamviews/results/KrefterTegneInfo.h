#pragma once
// CKrefterTegneInfo: the help sketch of the span forces and the section
// forces: a beam on two supports with the distance from the left support,
// the moment and shear in the span and at both ends, each drawn
// highlighted for the columns that show it.

#include "beamviews/figures/HovedTegneInfo.h"

class CKrefterTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CKrefterTegneInfo)
public:
    CKrefterTegneInfo();
};
