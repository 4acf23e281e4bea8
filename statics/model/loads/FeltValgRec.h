#pragma once
// CFeltValgRec: the choice of one span for a printed combination: bool
// field 0, set when the span is chosen.

#include "framework/records/QvRecord.h"

class CFeltValgRec : public CQvRecord {
    DECLARE_SERIAL(CFeltValgRec)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override;

protected:
    BOOL m_bChosen = FALSE;
};
