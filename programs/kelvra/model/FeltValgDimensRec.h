#pragma once
// CFeltValgDimensRec: the printout's choice of one span for a steel
// combination: besides the beam's choice of the span (field 0), whether
// the span's stress table is printed (field 1).

#include "statics/model/loads/FeltValgRec.h"

class CFeltValgDimensRec : public CFeltValgRec {
    DECLARE_SERIAL(CFeltValgDimensRec)
public:
    enum : int { fldStresses = 1 };

    void DoFieldExchange(CQvDataExchange* pDX) override;

protected:
    BOOL m_bStresses = FALSE;
};
