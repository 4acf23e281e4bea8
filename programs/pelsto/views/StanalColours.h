#pragma once
// The graphic colour settings of the cross-section program by number, with
// the colour each has until the user chooses another.

#include "platform/core/WinTypes.h"

class CStanalColours {
public:
    enum : int {
        colGrid = 0,
        colSteel = 1,
        colShadow = 2,
        colLoadAreas = 3,
        colForces = 4,
        colOutline = 5,
        colHelpLines = 6,
        colExceeded = 7,
        colDimensionLines = 8,
        colDimensionText = 9,
        colAxisLines = 10,
        colAxisText = 11,
        colHighlighted = 12,
        colCriticalLine = 13,
        colHelpWindow = 14,
        colResultFields = 15,
        colCount = 16,
    };
    static COLORREF Default(int nColour);
    // The setting of the running program, else the default.
    static COLORREF Get(int nColour);
};
