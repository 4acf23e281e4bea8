#pragma once
// CStaalMatAnalRec: the steel of a cross-section run (list 114): the steel
// material with, particular to this program, whether the run is a fire
// calculation (field 8) and the steel temperature (field 9). The two are
// lent to the steel checks only for the duration of a member check, so
// that at any other time the material behaves as at normal temperature.
// Files before version 613 lack fields 8 and 9.

#include "steel/checks/StaalMatQvRec.h"

class CQmtPrintFile;

class CStaalMatAnalRec : public CStaalMatQvRec {
    DECLARE_SERIAL(CStaalMatAnalRec)
public:
    enum : int { fldFire = 8, fldTemperature = 9 };
    static constexpr int kFirstVersionWithFire = 613;
    static constexpr int kLastVersionWithOptionalFields = 612;

    // The steel checks' fire state becomes the run's for a calculation
    // (ClearFireMode puts them back to 20 degrees and no fire).
    void LendFireData();

    // A new view of kind 0: the material's form, the profile's sketch.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // The material copies to another document of the program.
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    // The material in the printout: the grade by name, fy, fu, GammaM, E,
    // G, Rho, and the temperature of a fire calculation.
    void Print(CQmtPrintFile& rFile);
    // The run's check of the material, which finds nothing missing.
    BOOL IsViewAvailable(CQvChangeView* pView) override;

    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;

protected:
    BOOL m_bFire = FALSE;
    float m_fTemperature = 20.0f;
};

// Lends the material's fire data for the lifetime of the scope.
class CFireDataScope {
public:
    explicit CFireDataScope(CStaalMatAnalRec* pMaterial) : m_pMaterial(pMaterial)
    {
        if (m_pMaterial)
            m_pMaterial->LendFireData();
    }
    ~CFireDataScope()
    {
        if (m_pMaterial)
            m_pMaterial->ClearFireMode();
    }
    CFireDataScope(const CFireDataScope&) = delete;
    CFireDataScope& operator=(const CFireDataScope&) = delete;

private:
    CStaalMatAnalRec* m_pMaterial;
};
