#pragma once
// COpplExtKreftRec: the extreme support forces of a node (list 142).

#include "statics/model/results/OpplKKreftRec.h"

class COpplExtKreftRec : public COpplKKreftRec {
    DECLARE_SERIAL(COpplExtKreftRec)
public:
    virtual int UpdateExtremes(COpplKKreftRec* pCombination, int nFlag) { return 1; }
};
