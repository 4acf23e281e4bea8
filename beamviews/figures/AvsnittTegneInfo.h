#pragma once
// CAvsnittTegneInfo: the sketch of a member's segments (the segment grid),
// in a world of 1100 x 800: a span between two supports with a slimmer
// segment, its start, end, geometry and end hinge as parts.

#include "beamviews/figures/SkisseTegneInfo.h"

class CAvsnittTegneInfo : public CSkisseTegneInfo {
    DECLARE_DYNCREATE(CAvsnittTegneInfo)
public:
    CAvsnittTegneInfo();
};
