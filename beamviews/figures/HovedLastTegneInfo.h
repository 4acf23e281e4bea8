#pragma once
// CHovedLastTegneInfo: the sketch of the loads (the load grid of a load
// case and the single load's property dialog): a beam on two supports with
// a trapezoidal load, its span, positions, intensities and type as parts.

#include "beamviews/figures/HovedTegneInfo.h"

class CHovedLastTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CHovedLastTegneInfo)
public:
    CHovedLastTegneInfo();
};
