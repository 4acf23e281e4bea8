#pragma once
// CStaalMatKBRec: the steel material of a steel run (record type 741, the
// first record of the run's list 114): its form, its printout, its
// clipboard rows and its fire state. A new specific weight renews the
// self-weight of the run at once.

#include "steel/checks/StaalMatQvRec.h"

class CQmtPrintFile;

class CStaalMatKBRec : public CStaalMatQvRec {
    DECLARE_SERIAL(CStaalMatKBRec)
public:
    static constexpr int kRecordType = 741;

    // The material form over the beam's graphic, with the material's
    // clipboard format.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // The rows of the run's material under "Materialdata for stål"; a paste
    // reads them into the run's material, and a block that does not read
    // changes nothing and is told.
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    // The run's input check of the materials.
    BOOL HasViewData() override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // The steel's fields, then the limits the run gives them.
    void DoFieldExchange(CQvDataExchange* pDX) override;

    // The group "Materialdata": grade, fy, fu, GammaM, E, G and rho.
    void PrintMaterial(CQmtPrintFile* pFile) override;

    // Around the checks of a fire combination: the steel at the given
    // temperature, then back at 20 degrees outside fire mode.
    void SetFire(double dTemperature) { SetFireMode(dTemperature); }
    void ResetFire() { ClearFireMode(); }
};
