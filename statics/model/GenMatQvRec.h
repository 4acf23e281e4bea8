#pragma once
// CGenMatQvRec: a material of the statics (list 114 of the run record):
// name, stiffness modulus (MPa) and the specific weight that the
// self-weight uses.

#include "framework/records/QvRecord.h"

class CQmtPrintFile;

class CGenMatQvRec : public CQvRecord {
    DECLARE_SERIAL(CGenMatQvRec)
public:
    enum : int { fldName = 0, fldModulus = 1, fldWeight = 2 };

    float GetStiffnessModulus() { return GetFieldFloat(fldModulus); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // The material's part of the printout ("Materialdata"); the materials
    // of the programs write their own, a plain one nothing.
    virtual void PrintMaterial(CQmtPrintFile* /*pFile*/) {}

protected:
    CString m_strName;
    float m_fModulus = 0;
    float m_fWeight = 0;
};
