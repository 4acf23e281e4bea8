#pragma once
// CForskyvningerTegneInfo: the help sketch of the span displacements: a
// beam on two supports and its deflected line, sagging on the left and
// rising on the right, with the largest and smallest vertical
// displacement. The horizontal columns have no part of their own.

#include "beamviews/figures/HovedTegneInfo.h"

class CForskyvningerTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CForskyvningerTegneInfo)
public:
    CForskyvningerTegneInfo();
};
