#pragma once
// CForskyFeltKBRec: the extreme displacements of a continuous-beam span
// over its sections (list 145): 1 largest and 3 smallest vertical, 2 the
// smallest flagged vertical, 4 largest and 6 smallest horizontal, 5 the
// flagged horizontal value of largest magnitude (mm). In the steel beam
// program (vertical plane only) field 2 is the deflection from the
// permanent loads of largest magnitude, with its sign, and fields 4 to 6
// stay 0.

#include "statics/model/results/GenForskyFeltRec.h"

class CForskyFeltKBRec : public CGenForskyFeltRec {
    DECLARE_SERIAL(CForskyFeltKBRec)
public:
    enum : int { fldMaxV = 1, fldFlaggedV = 2, fldMinV = 3, fldMaxH = 4, fldFlaggedH = 5, fldMinH = 6 };

    int Reset() override;
    // Takes the span's extremes from a section displacement record (its
    // fields 1-4, 9 and 16; in the steel beam program 1, 2 and 7).
    int Merge(CGenForskyRec* pSection) override;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

private:
    float m_fMaxV = 0, m_fFlaggedV = 0, m_fMinV = 0, m_fMaxH = 0, m_fFlaggedH = 0, m_fMinH = 0;
};
