#pragma once
// CCombinationExtremes: Dunmar's extremes and span forces once the
// combinations of a calculation are built: every member and node resets
// its extremes at index 0 (ultimate) and 1 (serviceability), each
// combination is merged into the index of its type, and every member fills
// its span forces from its sections: the extremes at index 0, at index 1,
// then each combination's (one that is not calculated is only reset).

#include "platform/core/WinTypes.h"

class CTekKjoringRec;

class CCombinationExtremes {
public:
    // The extreme index of a combination type: 0 for type 0, 1 for the
    // serviceability types 1 and 8, -1 (not merged) for any other.
    static int IndexOf(int nType);
    // The merges run while the result stays TRUE (bResult is the result
    // so far); the span forces always. The AND of bResult and every step.
    static BOOL Build(CTekKjoringRec& run, BOOL bResult);
};
