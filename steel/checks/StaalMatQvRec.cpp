/*
 * Turns the stored steel data into the strengths and factors of a check. A table grade and the
 * wall thickness select fy from the grade table, while an unknown grade falls back on the stored
 * value; Epsilon and ModulusOverYield build on that result. The fire mode and temperature are
 * shared state: SetFireMode must come before the reduced values are asked for and ClearFireMode
 * after them, or later checks stay reduced. Choosing a grade writes strengths back into the
 * record, and files from before the grade field are loaded as unknown grade.
 */
#include "steel/checks/StaalMatQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "statics/model/FormatVersion.h"

#include <array>
#include <cmath>

IMPLEMENT_SERIAL(CStaalMatQvRec, CGenMatQvRec, VERSIONABLE_SCHEMA | 510)

namespace {

// One grade in MPa for column A and column B; limitB is the thickest wall in mm for which column B
// holds.
struct SGradeRow {
    double fyA, fuA, fyB, fuB, limitB;
};

// NS 3472 grades 1-14 (index 0 is the unknown grade).
constexpr std::array<SGradeRow, CStaalMatQvRec::kGradeCount> kGrades = {{
    {0, 0, 0, 0, 0},
    {235, 360, 215, 340, 80},  // S235
    {275, 430, 255, 410, 80},  // S275
    {355, 510, 335, 490, 80},  // S355
    {275, 390, 235, 370, 80},  // S275 N/NL
    {355, 490, 335, 470, 80},  // S355 N/NL
    {420, 540, 390, 520, 80},  // S420 N/NL
    {460, 570, 430, 550, 80},  // S460 N/NL
    {275, 380, 255, 360, 63},  // S275 M/ML
    {355, 470, 335, 450, 63},  // S355 M/ML
    {420, 520, 390, 500, 63},  // S420 M/ML
    {460, 550, 430, 530, 63},  // S460 M/ML
    {460, 570, 440, 550, 80},  // S460 Q/QL/QL1
    {235, 360, 215, 340, 80},  // S235 W
    {355, 510, 335, 490, 80},  // S355W
}};

constexpr double kColumnALimit = 40.0; // mm

// k_y and k_E at 0, 100, ..., 1200 C (EN 1993-1-2 table 3.1; the 20 C row
// stands at 0 C).
constexpr std::array<std::array<double, 2>, 13> kFireFactors = {{
    {1.0, 1.0}, {1.0, 1.0}, {1.0, 0.9}, {1.0, 0.8}, {1.0, 0.7}, {0.78, 0.60}, {0.47, 0.31},
    {0.23, 0.13}, {0.11, 0.09}, {0.06, 0.0675}, {0.04, 0.045}, {0.02, 0.0225}, {0.0, 0.0},
}};

// Guards each index into kGrades; grade 0 is refused too, so its row of zeros is not used as a
// strength.
bool IsTableGrade(int nGrade) { return nGrade > 0 && nGrade < CStaalMatQvRec::kGradeCount; }

} // namespace

double CStaalMatQvRec::GradeYield(int nGrade, bool bColumnB)
{
    return IsTableGrade(nGrade) ? (bColumnB ? kGrades[nGrade].fyB : kGrades[nGrade].fyA) : 0.0;
}

double CStaalMatQvRec::GradeUltimate(int nGrade, bool bColumnB)
{
    return IsTableGrade(nGrade) ? (bColumnB ? kGrades[nGrade].fuB : kGrades[nGrade].fuA) : 0.0;
}

double CStaalMatQvRec::GradeThicknessLimit(int nGrade)
{
    return IsTableGrade(nGrade) ? kGrades[nGrade].limitB : 0.0;
}

// Interpolates linearly between the table rows of two full hundreds. At 550 C the row is 5 and the
// rest 0.5, so fy gets 0.78 - (0.78 - 0.47) * 0.5 = 0.625 and E gets 0.455.
double CStaalMatQvRec::FireReduction(int nColumn) const
{
    if (nColumn != colYield && nColumn != colModulus)
        return 1.0;
    // The negated comparison also sends a temperature that is not a number to 1.0.
    if (!m_bFireMode || !(m_dTemperature >= 100.0))
        return 1.0;
    // This bound keeps nRow at 11 or less, so that nRow + 1 still lies within the 13 rows.
    if (m_dTemperature > 1199.0)
        return 0.0;
    // Parts of a degree are cut off: 550.9 C counts as 550 C.
    const int nT = int(m_dTemperature);
    const int nRow = nT / 100;
    const double dRest = (nT % 100) * 0.01;
    const double k0 = kFireFactors[nRow][nColumn];
    const double k1 = kFireFactors[nRow + 1][nColumn];
    return k0 - (k0 - k1) * dRest;
}

double CStaalMatQvRec::YieldStrength(double dMaxThickness, bool bReduced, bool* pbBeyondTable) const
{
    if (pbBeyondTable)
        *pbBeyondTable = false;
    double fy = m_fYield;
    if (IsTableGrade(m_nGrade)) {
        // The thickness comes in metres and the limits are in mm. With grade 3, 0.05 becomes 50,
        // which is above 40 and within 80, so column B gives 335.
        const double t = dMaxThickness * 1000.0;
        if (!(t > kColumnALimit)) {
            fy = GradeYield(m_nGrade, false);
        } else if (t <= kGrades[m_nGrade].limitB) {
            fy = GradeYield(m_nGrade, true);
        } else {
            // Beyond what NS 3472 allows for the grade: not checked.
            if (pbBeyondTable)
                *pbBeyondTable = true;
            // Epsilon and ModulusOverYield turn this 0 into a 0 of their own, so they need no
            // separate flag.
            return 0.0;
        }
    }
    return bReduced ? fy * FireReduction(colYield) : fy;
}

double CStaalMatQvRec::Modulus(bool bReduced) const
{
    return bReduced ? m_fModulus * FireReduction(colModulus) : double(m_fModulus);
}

double CStaalMatQvRec::ShearModulus(bool bReduced) const
{
    return bReduced ? m_fShearModulus * FireReduction(colModulus) : double(m_fShearModulus);
}

// Cold steel of 355 MPa gives sqrt(235 / 355) = 0.81. In a fire both fy and the modulus factor
// change: 235 MPa at 550 C gives sqrt(0.455 / 0.625) = 0.85.
double CStaalMatQvRec::Epsilon(double dMaxThickness, bool bReduced) const
{
    const double fy = YieldStrength(dMaxThickness, bReduced);
    // Covers walls beyond the table and steel whose strength the fire has used up, and keeps the
    // division below away from zero.
    if (!(fy > 1.0))
        return 0.0;
    const double c = bReduced ? FireReduction(colModulus) : 1.0;
    return std::sqrt(c * 235.0 / fy);
}

double CStaalMatQvRec::ModulusOverYield(double dMaxThickness, bool bReduced) const
{
    const double fy = YieldStrength(dMaxThickness, bReduced);
    return fy > 1.0 ? Modulus(bReduced) / fy : 0.0;
}

// Decided by the stored fy alone, without wall thickness or temperature: 420 gives 1.05 and 355
// gives 1.2.
double CStaalMatQvRec::Eta() const
{
    if (m_fYield > 400.0f)
        return 1.05;
    return m_fYield > 0.0f ? 1.2 : 0.0;
}

// The factor falls to 1.0 only when the caller asks for it and the fire mode is on; otherwise the
// stored factor applies.
double CStaalMatQvRec::GammaM(bool bFireAware) const
{
    return bFireAware && m_bFireMode ? 1.0 : double(m_fGammaM);
}

double CStaalMatQvRec::GradeUltimateReduced() const
{
    if (!IsTableGrade(m_nGrade))
        return m_fUltimate;
    return GradeUltimate(m_nGrade, false) * FireReduction(colYield);
}

void CStaalMatQvRec::SetFireMode(double dTemperature)
{
    m_bFireMode = true;
    m_dTemperature = dTemperature;
}

// The temperature goes back to 20 C as well, so GetTemperature does not go on answering the fire's
// value.
void CStaalMatQvRec::ClearFireMode()
{
    m_bFireMode = false;
    m_dTemperature = 20.0;
}

void CStaalMatQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CGenMatQvRec::DoFieldExchange(pDX);
    constexpr WORD wLimited = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX;
    // Modulus and weight are inherited fields; here they get the defaults and limits of steel.
    ExchangeInheritedFloat(pDX, fldModulus, wLimited, 0, "%.0f", 210000.0f, 1.0f, 1000000.0f, 0, 0);
    ExchangeInheritedFloat(pDX, fldWeight, wLimited, 0, "%.0f", 7850.0f, 100.0f, 10000.0f, 0, 0);
    ExchangeFloat(pDX, &CStaalMatQvRec::m_fYield, fldYield, wLimited, 0, "%.0f", 235.0f, 100.0f, 1000.0f, 0, 0);
    ExchangeFloat(pDX, &CStaalMatQvRec::m_fGammaM, fldGammaM, wLimited, 0, "%.2f", 1.10f, 1.0f, 2.0f, 0, 0);
    ExchangeFloat(pDX, &CStaalMatQvRec::m_fShearModulus, fldShearModulus, wLimited, 0, "%.0f", 80000.0f, 1.0f,
                  1000000.0f, 0, 0);
    // The upper limit follows kGradeCount, so the range of 0 to 14 grows with the table.
    ExchangeInt(pDX, &CStaalMatQvRec::m_nGrade, fldGrade, wLimited, 0, "%i", 1, 0, kGradeCount - 1, 0, 0);
    ExchangeFloat(pDX, &CStaalMatQvRec::m_fUltimate, fldUltimate, wLimited, 0, "%.0f", 360.0f, 100.0f, 1000.0f, 0,
                  0);
}

// Acts only in the pass after the change and answers TRUE in every case, so it refuses no value.
// Grade 0 leaves the strengths as they are. The puts below name other fields than the grade, so
// they cannot set off this branch again.
BOOL CStaalMatQvRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    // A new grade brings its column-A strengths and the steel's density.
    if (nFieldId == fldGrade && (dwFlags & QVP_VALIDATEAFTER) && pValue) {
        const int nGrade = *static_cast<const int*>(pValue);
        if (IsTableGrade(nGrade)) {
            // The same put flags without the type bit of the grade.
            dwFlags &= ~(QVV_BYTE | QVV_BOOL | QVV_INT | QVV_LONG | QVV_FLOAT | QVV_DOUBLE | QVV_STRING | QVV_TIME | QVV_RECORD);
            PutFieldFloat(float(GradeYield(nGrade, false)), dwFlags, pOrigin, fldYield);
            PutFieldFloat(float(GradeUltimate(nGrade, false) * FireReduction(colYield)), dwFlags, pOrigin,
                          fldUltimate);
            PutFieldFloat(GetDefaultFloat(fldWeight), dwFlags, pOrigin, fldWeight);
        }
    }
    return TRUE;
}

BOOL CStaalMatQvRec::GetFormatFlags(DWORD& rFlags)
{
    return CGenMatQvRec::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kFirstVersionWithGrade, QVFF_OPTIONALFIELDS);
}

BOOL CStaalMatQvRec::IsFieldInFile(int nFieldId)
{
    // Both fields came with the same version; older files hold neither of them.
    if (nFieldId == fldGrade || nFieldId == fldUltimate)
        return GetFileVersion() >= kFirstVersionWithGrade;
    return CGenMatQvRec::IsFieldInFile(nFieldId);
}

// Without this the default grade 1 would make YieldStrength answer 235 or 215 from the table
// instead of the fy in the file. The test for reading mode leaves out replays, which must keep the
// grade they restore.
void CStaalMatQvRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CGenMatQvRec::OnAttach(bLoadingOrReplaying);
    // Older files knew no grade: their stored fy applies.
    if (bLoadingOrReplaying && GetDocumentMode() == QV_MODE_READING && GetFileVersion() < kFirstVersionWithGrade)
        SetFieldInt(kGradeUnknown, fldGrade);
}
