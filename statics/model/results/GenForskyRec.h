#pragma once
// CGenForskyRec: a displacement of a cross-section point for one
// serviceability combination (list 144), or its extreme (list 147).

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CGenForskyRec : public CQvResultRec {
    DECLARE_SERIAL(CGenForskyRec)
public:
    virtual int ResetExtremes() { return 1; }

protected:
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
