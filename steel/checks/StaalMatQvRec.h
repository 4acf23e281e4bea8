#pragma once
// CStaalMatQvRec: the steel material of a steel member (record type 741).
// Besides its stored data it decides the design strength of a profile: fy
// by steel grade and wall thickness after the NS 3472 grade table, the
// temperature reductions of a fire calculation, and eps, eta, E/fy and the
// material factor that the classification and the member checks use.

#include "statics/model/GenMatQvRec.h"

class CStaalMatQvRec : public CGenMatQvRec {
    DECLARE_SERIAL(CStaalMatQvRec)
public:
    enum : int { fldYield = 3, fldGammaM = 4, fldShearModulus = 5, fldGrade = 6, fldUltimate = 7 };
    enum : int { kGradeUnknown = 0, kGradeCount = 15 };
    // Columns of the temperature reduction table.
    enum : int { colYield = 0, colModulus = 1 };

    // The file version that brought the grade and fu.
    static constexpr int kFirstVersionWithGrade = 613;

    // fy and fu of a grade (1-14) in column A (walls up to 40 mm) or B
    // (above 40 mm up to the grade's limit), and the limit of column B in
    // mm; 0 for a grade outside the table.
    static double GradeYield(int nGrade, bool bColumnB);
    static double GradeUltimate(int nGrade, bool bColumnB);
    static double GradeThicknessLimit(int nGrade);

    // The reduction factor at the current temperature (1.0 outside fire
    // mode).
    double FireReduction(int nColumn) const;

    // fy (MPa) for a profile whose thickest wall is dMaxThickness metres.
    // A wall thicker than the grade table allows gives 0 (the member cannot
    // be checked) and sets *pbBeyondTable; grade 0 always gives the stored
    // fy.
    double YieldStrength(double dMaxThickness, bool bReduced, bool* pbBeyondTable = nullptr) const;
    double Modulus(bool bReduced) const;
    double ShearModulus(bool bReduced) const;
    // 0 when fy <= 1 MPa.
    double Epsilon(double dMaxThickness, bool bReduced) const;
    double ModulusOverYield(double dMaxThickness, bool bReduced) const;
    double Eta() const;
    double GammaM(bool bFireAware) const;
    // fu of the current grade at the current temperature.
    double GradeUltimateReduced() const;

    bool IsFireMode() const { return m_bFireMode; }
    double GetTemperature() const { return m_dTemperature; }
    void SetFireMode(double dTemperature);
    void ClearFireMode();

    int GetGrade() { return GetFieldInt(fldGrade); }

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    void OnAttach(BOOL bLoadingOrReplaying) override;

protected:
    float m_fYield = 0;
    float m_fGammaM = 0;
    float m_fShearModulus = 0;
    int m_nGrade = 0;
    float m_fUltimate = 0;

private:
    // Not stored: set around the checks of fire combinations.
    bool m_bFireMode = false;
    double m_dTemperature = 20.0;
};
