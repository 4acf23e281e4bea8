#pragma once
// CNormalLastKBRec: a normal force along the member at the position (kN).
// It adds no fixed-end forces of its own: the working copy of a load case
// calls AddNormalEndForces for it before the other loads, and the
// calculation model puts element ends at normal-force positions.

#include "statics/beam/loads/EnkLastKBRec.h"

class CNormalLastKBRec : public CEnkLastKBRec {
    DECLARE_SERIAL(CNormalLastKBRec)
public:
    int AddFixedEndForces(int nHingeCode, float length, CQvEndKreftRec* pEndForces) override { return 1; }
    // -N in the axial column of the element end that the force stands on;
    // on the element start the end-force record's start axial force grows
    // by N as well.
    void AddNormalEndForces(float length, CQvEndKreftRec* pEndForces);

protected:
    int GetCreatedDirection() const override { return 1; }
    int GetLoadKind() const override { return kindNormalForce; }
    double GetValueScale() const override { return 1000.0; }
};
