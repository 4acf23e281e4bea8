#pragma once
// The choices of a single load that the load table and the load dialog
// offer: the load types (4 and 5 are unused) and the directions, each as
// its stored key and the string of its text.

#include "resources/statics_resourcesIds.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <span>

struct SLoadChoice {
    int nKey;
    UINT nTextId;
};

inline constexpr SLoadChoice kLoadKindChoices[] = {
    {CEnkLastQvRec::kindUniform, IDS_LOAD_KIND_UNIFORM},
    {CEnkLastQvRec::kindPoint, IDS_LOAD_KIND_POINT},
    {CEnkLastQvRec::kindMoment, IDS_LOAD_KIND_MOMENT},
    {CEnkLastQvRec::kindTrapezoid, IDS_LOAD_KIND_TRAPEZOID},
    {CEnkLastQvRec::kindNormalForce, IDS_LOAD_KIND_NORMAL},
};

// The types of the program: the steel beam program (vertical plane) has
// no normal force.
inline std::span<const SLoadChoice> LoadKindChoices(const CBeamProgram& program)
{
    const std::span<const SLoadChoice> all(kLoadKindChoices);
    return program.HasLoadDirections() ? all : all.first(4);
}

// 1 along the member, 2 vertical, 3 horizontal.
inline constexpr SLoadChoice kLoadDirectionChoices[] = {
    {1, IDS_LOAD_DIRECTION_X},
    {2, IDS_LOAD_DIRECTION_Z},
    {3, IDS_LOAD_DIRECTION_Y},
};
