#pragma once
// CKnutLForskyRec: the displacements of a node for one load set (list 139
// of the node).

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CKnutLForskyRec : public CQvResultRec {
    DECLARE_SERIAL(CKnutLForskyRec)
public:
    virtual void ResetResult() {}

protected:
    int GetReferenceListId() const override { return QVL_LOADCASES; }
};
