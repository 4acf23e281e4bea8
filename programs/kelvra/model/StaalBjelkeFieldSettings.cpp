// CStaalBjelkeQvRec: the formats and limits the steel run gives the fields
// of the steel material and of the capacity and result records.
#include "programs/kelvra/model/StaalBjelkeQvRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"

namespace {

using Mat = CStaalMatQvRec;
using Cap = CStaalKapStavRec;
using Sec = CStalKapTverrResult;
using Res = CStalKapStavResult;

// DoChildFieldExchange compares this with the record type it is given, so the material's rows in
// kSettings apply to children of type 741.
constexpr int kMaterial = 741;
// Ties the three capacity and result record types to fixed numbers at compile time: changing one
// of the constants in its class stops the build here.
static_assert(Cap::kRecordType == 781 && Sec::kRecordType == 782 && Res::kRecordType == 783);

// Decides which exchange function Apply calls for a row, and whether the row's float values are
// cut to int on the way.
enum class EKind { Float, Int, String };

// One field: its flags, the document status it needs, its format and the
// default, fixed lower, fixed upper, adjustable lower and adjustable upper
// values (0 where no flag uses them). A range of fields shares a setting.
struct SFieldSetting {
    int nType;
    // Both ends are included, so a range leans on the order of the field ids: an id placed between
    // the two takes on the same setting. A single field names itself twice.
    int nFirst, nLast;
    EKind kind;
    WORD wFlags;
    short nTag;
    const char* pszFormat;
    // Values left out of a row are zero, so {1} means a default of 1 and four zeros. A whole
    // number written in a row must be exact as a float, or the braces do not compile.
    float values[5];
};

// Has no fixed upper limit, so the third value of such a row is not used: in the modulus row
// {210000, 0.1, 0, 1, 1000000} the 0 is no ceiling.
constexpr WORD kInput = QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX;
// Brings the third value into use: the grade row is held between 0 and 14 by its fixed limits as
// well as its adjustable ones.
constexpr WORD kAllLimits = kInput | QVF_FIXEDMAX;
// Above 1 (and computed) the value is shown as exceeded.
constexpr WORD kExceeded = QVF_COUNT;
// Results count while the document holds the steel design.
constexpr short kDesign = short(CQmtDocument::kDesignResults);

// Rows are applied in this order and a match does not end the search, so a field covered by two
// rows of its type would be exchanged twice. Read across, the yield row gives a default of 235, a
// fixed lower limit of 100 and adjustable limits of 100 and 1000.
constexpr SFieldSetting kSettings[] = {
    {kMaterial, Mat::fldModulus, Mat::fldModulus, EKind::Float, kInput, 0, "%.0f", {210000, 0.1f, 0, 1, 1000000}},
    {kMaterial, Mat::fldWeight, Mat::fldWeight, EKind::Float, kInput, 0, "%.0f", {7850, 0, 0, 100, 10000}},
    {kMaterial, Mat::fldYield, Mat::fldYield, EKind::Float, kInput, 0, "%.0f", {235, 100, 0, 100, 1000}},
    {kMaterial, Mat::fldGammaM, Mat::fldGammaM, EKind::Float, kInput, 0, "%.2f", {1.1f, 0.1f, 0, 1, 2}},
    {kMaterial, Mat::fldShearModulus, Mat::fldShearModulus, EKind::Float, kInput, 0, "%.0f",
     {80000, 0.1f, 0, 1, 1000000}},
    {kMaterial, Mat::fldGrade, Mat::fldGrade, EKind::Int, kAllLimits, 0, "%i", {1, 0, 14, 0, 14}},
    {kMaterial, Mat::fldUltimate, Mat::fldUltimate, EKind::Float, kInput, 0, "%.0f", {360, 100, 0, 100, 1000}},

    {Cap::kRecordType, Cap::fldBetaMy, Cap::fldBetaMz, EKind::Float, QVF_DEFAULT, kDesign, "%.2f", {1}},
    {Cap::kRecordType, Cap::fldC1, Cap::fldC1, EKind::Float, kAllLimits, 0, "%.2f", {1, 0.01f, 5, 0.01f, 5}},
    {Cap::kRecordType, Cap::fldC2, Cap::fldC3, EKind::Float, kAllLimits, 0, "%.2f", {1, 0, 5, 0, 5}},
    {Cap::kRecordType, Cap::fldZg, Cap::fldZg, EKind::Float, QVF_DEFAULT | QVF_USERMIN | QVF_USERMAX, 0, "%.0f",
     {0, 0, 0, -1000, 1000}},

    {Sec::kRecordType, Sec::fldN, Sec::fldUtn, EKind::Float, kExceeded, kDesign, "%.2f", {}},
    {Sec::kRecordType, Sec::fldCode, Sec::fldCode, EKind::Int, 0, kDesign, "%s", {}},
    {Sec::kRecordType, Sec::fldUtnS, Sec::fldMnvz, EKind::Float, kExceeded, kDesign, "%.2f", {}},
    {Sec::kRecordType, Sec::fldAlpha, Sec::fldBeta, EKind::Float, 0, kDesign, "%.2f", {}},
    {Sec::kRecordType, Sec::fldVonMises, Sec::fldVonMises, EKind::Float, 0, kDesign, "%.0f", {}},
    {Sec::kRecordType, Sec::fldWebBuckling, Sec::fldWebBuckling, EKind::Int, kExceeded, kDesign, "%s", {}},
    {Sec::kRecordType, Sec::fldShearBuckling, Sec::fldShearBuckling, EKind::Float, kExceeded, kDesign, "%.2f", {}},
    {Sec::kRecordType, Sec::fldChiW, Sec::fldLambdaW, EKind::Float, 0, kDesign, "%.2f", {}},

    {Res::kRecordType, Res::fldImperfectionY, Res::fldRelLambdaLT, EKind::Float, 0, kDesign, "%.2f", {}},
    {Res::kRecordType, Res::fldMcr, Res::fldMcr, EKind::Float, 0, kDesign, "%.0f", {}},
    {Res::kRecordType, Res::fldNkyd, Res::fldMdb, EKind::Float, 0, kDesign, "%.1f", {}},
    {Res::kRecordType, Res::fldNChiY, Res::fldNChiZ, EKind::Float, kExceeded, kDesign, "%.2f", {}},
    {Res::kRecordType, Res::fldMuY, Res::fldKLT, EKind::Float, 0, kDesign, "%.2f", {}},
    {Res::kRecordType, Res::fldUtnY, Res::fldUtnS, EKind::Float, kExceeded, kDesign, "%.2f", {}},
    {Res::kRecordType, Res::fldVonMises, Res::fldVonMises, EKind::Float, 0, kDesign, "%.0f", {}},
    {Res::kRecordType, Res::fldMethod, Res::fldMethod, EKind::String, 0, kDesign, nullptr, {}},
    {Res::kRecordType, Res::fldWebBuckling, Res::fldWebBuckling, EKind::Int, kExceeded, kDesign, "%s", {}},
    {Res::kRecordType, Res::fldShearBuckling, Res::fldShearBuckling, EKind::Float, kExceeded, kDesign, "%.2f", {}},
    {Res::kRecordType, Res::fldChiW, Res::fldLambdaW, EKind::Float, 0, kDesign, "%.2f", {}},
    {Res::kRecordType, Res::fldPlateBuckling, Res::fldPlateBuckling, EKind::Int, kExceeded, kDesign, "%s", {}},
    // Not computed until a fire combination is checked: a new result keeps
    // "not computed" (the largest float), never a temperature of 0.
    {Res::kRecordType, Res::fldThetaCr, Res::fldThetaCr, EKind::Float, QVF_DEFAULT, kDesign, "%.0f",
     {Res::kThetaCrNotComputed}},
};

void Apply(CQvDataExchange* pDX, const SFieldSetting& s, int nFieldId)
{
    const float* v = s.values;
    switch (s.kind) {
    case EKind::Float:
        ExchangeInheritedFloat(pDX, nFieldId, s.wFlags, s.nTag, s.pszFormat, v[0], v[1], v[2], v[3], v[4]);
        break;
    case EKind::Int:
        // The table keeps whole numbers as floats too, and the casts drop any fraction. The grade
        // row arrives as 1, 0, 14, 0, 14.
        ExchangeInheritedInt(pDX, nFieldId, s.wFlags, s.nTag, s.pszFormat, int(v[0]), int(v[1]), int(v[2]),
                             int(v[3]), int(v[4]));
        break;
    case EKind::String:
        // A string has no numeric limits: the row's format and values are not read, and the last
        // argument is a fixed null.
        ExchangeInheritedString(pDX, nFieldId, s.wFlags, s.nTag, nullptr);
        break;
    }
}

} // namespace

// Runs the base's exchange for the child, then applies the rows of kSettings that carry the
// child's record type, one field id at a time. A type without rows gets the base's exchange alone.
// The child itself goes only to the base; the rows depend on the type number.
void CStaalBjelkeQvRec::DoChildFieldExchange(CQvDataExchange* pDX, CQvRecord* pChild, int nRecordType)
{
    CProLibKjorQvRec::DoChildFieldExchange(pDX, pChild, nRecordType);
    for (const SFieldSetting& s : kSettings)
        if (s.nType == nRecordType)
            for (int nFieldId = s.nFirst; nFieldId <= s.nLast; ++nFieldId)
                Apply(pDX, s, nFieldId);
}
