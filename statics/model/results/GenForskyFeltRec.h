#pragma once
// CGenForskyFeltRec: the displacements of a member's spans for the
// combinations (list 145). Its reference (field 0) is not resolved from a
// stored index, and files before version 611 lack it.

#include "statics/model/results/QvResultRec.h"

class CGenForskyRec;

class CGenForskyFeltRec : public CQvResultRec {
    DECLARE_SERIAL(CGenForskyFeltRec)
public:
    virtual int Reset() { return 1; }
    // Takes a section displacement into the span's values.
    virtual int Merge(CGenForskyRec* pSection) { return 1; }

    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
};
