#pragma once
// CGenMatKBRec: the material of the continuous beam (the first record of
// the run's list 114): E-modulus (MPa) and specific weight (kg/m3). A new
// specific weight renews the self-weight of every span.

#include "statics/model/GenMatQvRec.h"

class CQmtPrintFile;
class CQvChangeView;

class CGenMatKBRec : public CGenMatQvRec {
    DECLARE_SERIAL(CGenMatKBRec)
public:
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // A group "Materialdata" of the E-modulus and the specific weight.
    void PrintMaterial(CQmtPrintFile* pFile) override;
    // The clipboard: the material's row (E-modulus and specific weight).
    // A paste reads it into the run's first material.
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    // Kind 0: the material form over the beam's graphic; no other kind.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly) override;
};
