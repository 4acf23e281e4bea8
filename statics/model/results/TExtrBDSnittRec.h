#pragma once
// CTExtrBDSnittRec: the extreme section forces of a cross-section point
// over the combinations of one limit state (list 141: index 0 ultimate,
// index 1 serviceability).

#include "statics/model/results/TKombSnittRec.h"

class CTExtrBDSnittRec : public CTKombSnittRec {
    DECLARE_SERIAL(CTExtrBDSnittRec)
public:
    // Takes a combination's values into the extremes.
    virtual int UpdateExtremes(CTKombSnittRec* pCombination, int nFlag) { return 1; }
};
