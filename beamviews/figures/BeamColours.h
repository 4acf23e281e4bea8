#pragma once
// The graphic colours of the continuous-beam pictures by their numbers in
// the application's colour table (each named by string 5088 + number): the
// user's choice where a beam program runs, the beam's defaults otherwise.

#include "platform/core/WinTypes.h"

enum EBeamColour : int {
    colourHelpLines = 1,
    colourDimensionLines = 2,
    colourDimensionText = 3,
    colourAxisLines = 4,
    colourSectionOutline = 8,
    colourSpan = 9,
    colourSupport = 10,
    colourPointLoad = 11,
    colourMomentLoad = 12,
    colourUniformLoad = 13,
    colourTrapezoidLoad = 14,
    colourExcess = 19,
    colourMaxResult = 20,
    colourMinResult = 21,
    colourOtherText = 22,
    colourSelectedObject = 23,
};

COLORREF BeamColour(int nColour);
