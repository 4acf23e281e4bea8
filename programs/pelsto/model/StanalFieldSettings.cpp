#include "programs/pelsto/model/StanalFieldSettings.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/member/StalKonsentrertKraft.h"
#include "steel/member/StalStavQvElem.h"

namespace {

using T = CStanalFieldSettings;
using Mat = CStaalMatQvRec;
using FireMat = CStaalMatAnalRec;
using Member = CStalStavQvElem;
using Load = CStalAnalKonsentrertLast;
using Force = CStalKonsentrertKraft;
using Set = CStaalKapSnittRec;
using Cap = CStaalKapStavRec;
using Sec = CStalKapTverrResult;
using Res = CStalKapStavResult;

static_assert(T::typeMember == Member::kRecordType && T::typeKonsLast == Load::kRecordType &&
              T::typeKonsKraft == Force::kRecordType && T::typeForceSet == Set::kRecordType &&
              T::typeMemberCapacity == Cap::kRecordType && T::typeSectionResult == Sec::kRecordType &&
              T::typeMemberResult == Res::kRecordType);

enum class EKind { Float, Int, String };

// One inherited field: flags, calculation tag, format, default, fixed lower, fixed upper, user lower,
// user upper (numbers whose flag is not set are 0).
struct SFieldSetting {
    int nType;
    int nFieldId;
    EKind kind;
    WORD wFlags;
    DWORD dwCalcTag; // the status bits that make a result valid; 0 for input
    const char* pszFormat;
    float values[5];
};

constexpr WORD kDefMinUser = QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX;
constexpr WORD kAllLimits = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN | QVF_USERMAX;
constexpr WORD kUserOnly = QVF_USERMIN | QVF_USERMAX;
constexpr WORD kNegatedResult = QVF_RESULT | QVF_NEGATED;
// A result above 1 is marked exceeded.
constexpr WORD kUtilisation = QVF_RESULT | QVF_COUNT;
// Results are valid while the document holds the program's checks.
constexpr DWORD kSectionTag = CQmtDocument::kSectionResults;

constexpr SFieldSetting kSettings[] = {
    {T::typeMaterial, Mat::fldModulus, EKind::Float, kDefMinUser, 0, "%.0f", {210000, 0.1f, 0, 1, 1000000}},
    {T::typeMaterial, Mat::fldWeight, EKind::Float, kDefMinUser, 0, "%.0f", {7850, 0, 0, 100, 10000}},
    {T::typeMaterial, Mat::fldYield, EKind::Float, kDefMinUser, 0, "%.0f", {235, 100, 0, 100, 1000}},
    {T::typeMaterial, Mat::fldGammaM, EKind::Float, kDefMinUser, 0, "%.2f", {1.1f, 0.1f, 0, 1, 2}},
    {T::typeMaterial, Mat::fldShearModulus, EKind::Float, kDefMinUser, 0, "%.0f", {80000, 0.1f, 0, 1, 1000000}},
    {T::typeMaterial, Mat::fldGrade, EKind::Int, kAllLimits, 0, "%i", {1, 0, 14, 0, 14}},
    {T::typeMaterial, Mat::fldUltimate, EKind::Float, kDefMinUser, 0, "%.0f", {360, 100, 0, 100, 1000}},
    {T::typeProgramMaterial, FireMat::fldTemperature, EKind::Float, kDefMinUser, 0, "%.0f", {20, -50, 0, -50, 1500}},
    {T::typeMember, Member::fldLength, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeMember, Member::fldFreeLength, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeMember, Member::fldBracedLength, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeMember, Member::fldLtbLength, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeKonsLast, Load::fldC, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeKonsLast, Load::fldA, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeKonsLast, Load::fldSs, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeKonsKraft, Force::fldForce, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {T::typeForceSet, Set::fldN, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {T::typeForceSet, Set::fldMz, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {T::typeForceSet, Set::fldMy, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {T::typeForceSet, Set::fldVz, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {T::typeForceSet, Set::fldVy, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {T::typeForceSet, Set::fldT, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {T::typeMemberCapacity, Cap::fldBetaMy, EKind::Float, kAllLimits, 0, "%.2f", {1.1f, 0, 5, 0, 5}},
    {T::typeMemberCapacity, Cap::fldBetaMz, EKind::Float, kAllLimits, 0, "%.2f", {1.1f, 0, 5, 0, 5}},
    {T::typeMemberCapacity, Cap::fldC1, EKind::Float, kAllLimits, 0, "%.2f", {1, 0.01f, 5, 0.01f, 5}},
    {T::typeMemberCapacity, Cap::fldC2, EKind::Float, kAllLimits, 0, "%.2f", {1, 0, 5, 0, 5}},
    {T::typeMemberCapacity, Cap::fldC3, EKind::Float, kAllLimits, 0, "%.2f", {1, 0, 5, 0, 5}},
    {T::typeMemberCapacity, Cap::fldZg, EKind::Float, QVF_DEFAULT | kUserOnly, 0, "%.0f", {0, 0, 0, -1000, 1000}},
    {T::typeKonsKraft, Force::fldKF, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldM1, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldM2, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldL0, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldLy, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldFcr, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldLambdaF, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldChiF, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldFd, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeKonsKraft, Force::fldUtnF, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    // The section class and the buckling curves are found by the check
    // too: out of date, they show nothing either.
    {T::typeSectionResult, Sec::fldClass, EKind::Int, QVF_RESULT | QVF_DEFAULT, kSectionTag, nullptr, {0}},
    {T::typeMemberResult, Res::fldCurveY, EKind::Int, QVF_RESULT | QVF_DEFAULT, kSectionTag, nullptr, {-1}},
    {T::typeMemberResult, Res::fldCurveZ, EKind::Int, QVF_RESULT | QVF_DEFAULT, kSectionTag, nullptr, {-1}},
    {T::typeMemberResult, Res::fldClass, EKind::Int, QVF_RESULT | QVF_DEFAULT, kSectionTag, nullptr, {0}},
    {T::typeSectionResult, Sec::fldN, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldMy, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldMz, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldVy, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldVz, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldTorsion, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldUtn, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldCode, EKind::Int, QVF_RESULT, kSectionTag, "%s", {}},
    {T::typeSectionResult, Sec::fldUtnS, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldNv, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldMny, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldMnvy, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldMnz, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldMnvz, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldAlpha, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldBeta, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldWebBuckling, EKind::Int, kUtilisation, kSectionTag, "%s", {}},
    {T::typeSectionResult, Sec::fldShearBuckling, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldChiW, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeSectionResult, Sec::fldLambdaW, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldImperfectionY, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldImperfectionZ, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldBetaA, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldBetaW, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldChiY, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldChiZ, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldChiLT, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldLambdaY, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldLambdaZ, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldRelLambdaY, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldRelLambdaZ, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldRelLambdaLT, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldMcr, EKind::Float, QVF_RESULT, kSectionTag, "%.0f", {}},
    {T::typeMemberResult, Res::fldNkyd, EKind::Float, kNegatedResult, kSectionTag, "%.1f", {}},
    {T::typeMemberResult, Res::fldNkzd, EKind::Float, kNegatedResult, kSectionTag, "%.1f", {}},
    {T::typeMemberResult, Res::fldMdb, EKind::Float, QVF_RESULT, kSectionTag, "%.1f", {}},
    {T::typeMemberResult, Res::fldNChiY, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldNChiZ, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldMuY, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldMuZ, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldMuLT, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldKy, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldKz, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldKLT, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldUtnY, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldUtnZ, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldUtnLT, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldUtnS, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldVonMises, EKind::Float, QVF_RESULT, kSectionTag, "%.0f", {}},
    {T::typeMemberResult, Res::fldMethod, EKind::String, QVF_RESULT, kSectionTag, nullptr, {}},
    {T::typeMemberResult, Res::fldWebBuckling, EKind::Int, kUtilisation, kSectionTag, "%s", {}},
    {T::typeMemberResult, Res::fldShearBuckling, EKind::Float, kUtilisation, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldChiW, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldLambdaW, EKind::Float, QVF_RESULT, kSectionTag, "%.2f", {}},
    {T::typeMemberResult, Res::fldPlateBuckling, EKind::Int, kUtilisation, kSectionTag, "%s", {}},
    // Not computed until a fire check: the record keeps that default.
    {T::typeMemberResult, Res::fldThetaCr, EKind::Float, QVF_RESULT | QVF_DEFAULT, kSectionTag, "%.0f",
     {Res::kThetaCrNotComputed}},
};

} // namespace

void CStanalFieldSettings::Apply(CQvDataExchange* pDX, int nRecordType)
{
    for (const SFieldSetting& s : kSettings) {
        if (s.nType != nRecordType)
            continue;
        const short nTag = short(s.dwCalcTag);
        const float* v = s.values;
        switch (s.kind) {
        case EKind::Float:
            ExchangeInheritedFloat(pDX, s.nFieldId, s.wFlags, nTag, s.pszFormat, v[0], v[1], v[2], v[3], v[4]);
            break;
        case EKind::String:
            ExchangeInheritedString(pDX, s.nFieldId, s.wFlags, nTag, nullptr);
            break;
        case EKind::Int:
            ExchangeInheritedInt(pDX, s.nFieldId, s.wFlags, nTag, s.pszFormat, int(v[0]), int(v[1]), int(v[2]),
                                 int(v[3]), int(v[4]));
            break;
        }
    }
}
