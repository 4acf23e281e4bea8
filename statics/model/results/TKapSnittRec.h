#pragma once
// CTKapSnittRec: the capacity result of a cross-section point for one
// combination (list 135). Field 1 is a value of the program layer.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CTKapSnittRec : public CQvResultRec {
    DECLARE_SERIAL(CTKapSnittRec)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;
    // 1 for an ultimate combination, 0 for another type, 2 without one.
    int IsBruddKombinasjon() { return IsReferenceOfType(QV_COMB_ULTIMATE); }
    // 1 for a fire combination, 0 for another type, 2 without one.
    int IsBrannKombinasjon() { return IsReferenceOfType(QV_COMB_FIRE); }

protected:
    int m_nValue = 0;
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
