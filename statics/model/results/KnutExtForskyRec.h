#pragma once
// CKnutExtForskyRec: the extreme displacements of a node over the
// combinations of one limit state (list 143: index 0 and 1).

#include "statics/model/results/KnutKForskyRec.h"

class CKnutExtForskyRec : public CKnutKForskyRec {
    DECLARE_SERIAL(CKnutExtForskyRec)
public:
    virtual int UpdateExtremes(CKnutKForskyRec* pCombination, int nFlag) { return 1; }
};
