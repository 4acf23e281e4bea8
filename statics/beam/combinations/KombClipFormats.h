#pragma once
// The clipboard formats of the load combinations of the continuous beam,
// registered by name: every program of the family that registers the same
// names reads the other's combinations.

#include "platform/core/WinTypes.h"

// "QMTW VezuRiduz Alle Kombinasjoner": the int32 count, then each
// combination with its entries.
UINT QvAllCombinationsFormat();
// "QMTW VezuRiduz En Kombinasjon": one combination with its entries.
UINT QvOneCombinationFormat();
