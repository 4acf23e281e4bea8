#pragma once
// CTLastSnittRec: the section forces of a cross-section point for one load
// set (list 133 of the point). The values and their arithmetic live in the
// program layer's subclass.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CQvEndKreftRec;
class CQvMatrise;

class CTLastSnittRec : public CQvResultRec {
    DECLARE_SERIAL(CTLastSnittRec)
public:
    virtual void ResetResult() {}
    // Adds the effect of the member's start end forces at the position x.
    virtual int AddStartEndForces(CQvEndKreftRec* pEndForces, float x) { return 1; }
    // Adds a 1 x 8 section vector (the load terms).
    virtual int AddSectionVector(const CQvMatrise& vector) { return 1; }
    // Adds a 1 x 8 vector without letting a value change sign.
    virtual int AddLimitedVector(const CQvMatrise& vector) { return 1; }

protected:
    int GetReferenceListId() const override { return QVL_LOADCASES; }
};
