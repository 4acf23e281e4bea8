#pragma once
// CHovedTegneInfo: the base of the continuous beam's help sketches in a
// world of 1100 x 1100 (x and y from -100 to 1000): the main geometry, the
// loads and the result views derive from it.

#include "beamviews/figures/SkisseTegneInfo.h"

class CHovedTegneInfo : public CSkisseTegneInfo {
    DECLARE_DYNCREATE(CHovedTegneInfo)
public:
    CHovedTegneInfo() = default;

protected:
    CHovedTegneInfo(std::span<const SSkisseFigur> structure, std::span<const SSkisseDel> parts)
        : CSkisseTegneInfo(structure, parts)
    {
    }
};
