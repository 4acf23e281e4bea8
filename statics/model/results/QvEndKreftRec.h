#pragma once
// CQvEndKreftRec: the end forces of a member for one load set (list 132 of
// the member): the 2 x 7 end-force matrix lives in the program layer's
// subclass; this base keeps only the reference to the load set.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CQvMatrise;

class CQvEndKreftRec : public CQvResultRec {
    DECLARE_SERIAL(CQvEndKreftRec)
public:
    // Sets the values to their start state.
    virtual void ResetResult() {}
    // Adds a matrix of nCount columns to the end forces; 1 when taken.
    virtual int AddEndForces(int nCount, const CQvMatrise& forces) { return 1; }
    // Adds a normal force that stands on the element start to the start
    // axial force (zeroed with the end forces); the program layer's
    // subclass keeps it.
    virtual void AddStartAxialForce(double force) {}
    // The 2 x 7 end forces, or none.
    virtual const CQvMatrise* GetEndForces() const { return nullptr; }

protected:
    int GetReferenceListId() const override { return QVL_LOADCASES; }
};
