#pragma once
// COpplLKreftRec: the support forces of a node for one load set (list 137
// of a node with a support).

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CQvMatrise;

class COpplLKreftRec : public CQvResultRec {
    DECLARE_SERIAL(COpplLKreftRec)
public:
    virtual void ResetResult() {}
    // Adds a 1 x n row of member end forces at this node, through the 1 x 3
    // transfer of the member's statics.
    virtual int AddEndForceRow(int nCount, const CQvMatrise& row, const CQvMatrise& transfer) { return 1; }

protected:
    int GetReferenceListId() const override { return QVL_LOADCASES; }
};
