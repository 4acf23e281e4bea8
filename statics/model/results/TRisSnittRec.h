#pragma once
// CTRisSnittRec: the crack result of a cross-section point for one
// combination (list 136). Field 1 is a value of the program layer.

#include "statics/model/results/QvResultRec.h"
#include "statics/model/StatikkIds.h"

class CTRisSnittRec : public CQvResultRec {
    DECLARE_SERIAL(CTRisSnittRec)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;

protected:
    int m_nValue = 0;
    int GetReferenceListId() const override { return QVL_COMBINATIONS; }
};
