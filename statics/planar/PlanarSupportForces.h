#pragma once
// The support forces of a load case from its members' end forces.

#include "statics/planar/PlanarModel.h"

// Adds one member end's forces (moment, shear, reaction) to a support,
// weighted by the unit row: the moment and the shear times its first
// element; the moment's parts by the node's stiffness shares.
void AddEndForces(SPlanarSupport& support, const PlanarRow& endForces, const PlanarRow& unit,
                  const std::array<double, 3>& shares);
// Every member's start row to its start node, its end row to its end node.
void CollectSupportForces(const SPlanarModel& model, SPlanarCaseResult& result);
