#pragma once
// CHovedGeomTegneInfo: the sketch of the main geometry (the support and
// span grids and the property dialogs of members, supports and segments):
// a beam of two pieces on a column and a support block, with the support's
// position, width and deviation, the span length, the axis distance, the
// columns under and over and the cross-section as parts.

#include "beamviews/figures/HovedTegneInfo.h"

class CHovedGeomTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CHovedGeomTegneInfo)
public:
    CHovedGeomTegneInfo();
};
