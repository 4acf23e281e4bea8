/*
 * Answers questions about a steel cross-section from a description that its shape supplies, and
 * carries a point's check from forces to utilisations. GetShape names the field behind each
 * quantity; queries, captions, field exchange and table reading follow it, so a shape gives data
 * and overrides what differs. In a check the corner stresses are written first, the classification
 * reads them, and ComponentUtilisations must run before InteractionUtilisation, which reads its
 * fields back from the point result. Values kept by scopes and a per-thread chain of corner
 * indexes spare repeated lookups and hold only while their scope lives.
 */
#include "steel/profiles/StlProfil.h"

#include "steel/tables/StalProfilClipboard.h"
#include "steel/tables/StlProfilTabell.h"

#include "drawing/QvDrawing.h"
#include "framework/app/QmtWinApp.h"
#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/matrix/NearlyEqual.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/checks/StalWarnings.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>

IMPLEMENT_SERIAL(CStlProfil, CProLibProfil, VERSIONABLE_SCHEMA | 510)

namespace {

// Marks a utilisation or stress that does not apply. As the largest float it survives the
// narrowing to a float field unchanged, so a reader can compare against it exactly.
constexpr double kNotComputed = CStlProfil::kNotComputed;
// A utilisation of an exhausted capacity.
constexpr double kExhausted = 1000.0;
// Components below this count as absent in the plastic check.
constexpr double kNegligible = 0.005;

// Holder fields of a steel table: rolled, and hot-finished.
constexpr int kHolderRolled = 3;
constexpr int kHolderHotFinished = 4;
// The tree image of a profile whose table is not known.
constexpr int kImageUnknown = 77;

using R = CStalKapTverrResult;
using StlSectionMath::IsAbove;
using StlSectionMath::kNoStress;

// A NaN compares false here and so counts as non-zero, which is why StressOf tests its divisor for
// being finite as well.
bool IsZero(double value)
{
    return std::fabs(value) <= kSteelZero;
}

// force / value / 1000; 0 for a zero force, no stress for a value that
// cannot divide.
double StressOf(double force, double value)
{
    // The force is tested before the divisor, so an absent force gives 0 even where the section
    // has no such area or modulus.
    if (IsZero(force))
        return 0.0;
    if (!std::isfinite(value) || IsZero(value))
        return kNoStress;
    // For a force in kN over an area in m2 this gives MPa, the unit of fd: 200 / 0.004 / 1000 =
    // 50.
    return force / value / 1000.0;
}

// A utilisation that is not a number, or beyond what a float field holds,
// has exhausted the capacity.
double Capped(double u)
{
    // NaN fails the comparison and so becomes 1000 too. A negative value of ordinary size passes
    // unchanged; callers that cannot use one clamp it first.
    return std::fabs(u) < kNotComputed ? u : kExhausted;
}

// stress / reference; an exhausted capacity without a reference.
double Utilisation(double stress, double reference)
{
    // The negated comparison also catches a NaN reference. A stress of 142 against a reference of
    // 355 gives 0.4; an infinite stress gives 1000.
    if (!(reference > kSteelZero) || !std::isfinite(stress))
        return kExhausted;
    return Capped(stress / reference);
}

// Class 4 is elastic only for shapes checked at their corner points. For another shape class 4
// falls under neither treatment, and both utilisation methods here return FALSE.
bool IsElasticTreatment(CStlProfil* pProfil, int nClass)
{
    return nClass == 3 || (nClass == 4 && pProfil->UsesCornerPoints());
}

// Class 0, the answer for a section that could not be classified, is neither plastic nor elastic,
// so it ends in FALSE as well.
bool IsPlasticTreatment(int nClass)
{
    return nClass == 1 || nClass == 2;
}

// The corner record of a list (the checks walk the corners of every point
// and alternative).
CHjorneSpenning* AsCorner(CQvRecord* pRecord)
{
    return QvRecordAs<CHjorneSpenning>(pRecord);
}

CHjorneSpenning* CornerAt(CQvRecordList* pCorners, int nCorner)
{
    // When a scope indexes the list, its answer is final even if it is null; GetAt is asked only
    // for a list that no scope indexes.
    CHjorneSpenning* pCorner = nullptr;
    if (CStlProfil::CCornerIndexScope::Find(pCorners, nCorner, pCorner))
        return pCorner;
    return pCorners ? AsCorner(pCorners->GetAt(nCorner)) : nullptr;
}

// The innermost corner index of the thread.
thread_local const CStlProfil::CCornerIndexScope* t_pCornerIndex = nullptr;

// Each corner record among the first nCount records of the list (all for a
// negative count), in order: from the index of a scope where one indexes
// the list, else by a walk of it.
template <class Visit>
void ForEachCorner(CQvRecordList* pCorners, const Visit& visit, int nCount = -1)
{
    if (!pCorners)
        return;
    // An index holds as many places as the list has records: an empty one
    // stands for an empty list, which the walk finds empty as well.
    if (const std::span<CHjorneSpenning* const> corners = CStlProfil::CCornerIndexScope::Indexed(pCorners);
        !corners.empty()) {
        // nCount counts places in the list, not corners: a place whose record is no corner is null
        // in the index and is passed over, yet uses up one of the nCount. The walk below counts
        // the same way, so both give the same corners.
        const std::size_t n = nCount < 0 ? corners.size() : std::min(corners.size(), std::size_t(nCount));
        for (std::size_t i = 0; i < n; ++i)
            if (CHjorneSpenning* pCorner = corners[i])
                visit(*pCorner);
        return;
    }
    int nSeen = 0;
    for (POSITION pos = pCorners->GetHeadPosition(); pos && (nCount < 0 || nSeen < nCount); ++nSeen)
        if (CHjorneSpenning* pCorner = AsCorner(pCorners->GetNextRecord(pos)))
            visit(*pCorner);
}

// The largest (or, with bSmallest, the smallest) value over the first
// nCount corner records (all for a negative count); -FLT_MAX (FLT_MAX)
// without any.
template <class Value>
double Extreme(CQvRecordList* pCorners, const Value& value, bool bSmallest, int nCount = -1)
{
    double extreme = bSmallest ? kNotComputed : -kNotComputed;
    ForEachCorner(
        pCorners,
        [&](CHjorneSpenning& rCorner) {
            const double v = value(rCorner);
            // With the running value as first argument, std::min and std::max keep it when v is
            // NaN, so a NaN corner leaves the extreme as it was.
            extreme = bSmallest ? std::min(extreme, v) : std::max(extreme, v);
        },
        nCount);
    return extreme;
}

bool IsCornerOf(std::uint32_t uMask, int nCorner)
{
    // The range is tested before the shift, because a shift by a negative count or by 32 and more
    // is undefined. Corner -1, which asks for the section as a whole, is therefore in no mask.
    return nCorner >= 0 && nCorner < 32 && (uMask >> nCorner & 1);
}

bool HasCorners(CQvRecordList* pCorners)
{
    return pCorners && pCorners->GetCount() > 0;
}

void WriteValue(CStalKapTverrResult* pResult, int nFieldId, double value)
{
    pResult->SetFieldFloat(float(value), nFieldId);
}

// Fields nFirstFieldId, nFirstFieldId + 1, ... in one write.
template <std::size_t N>
void WriteValues(CStalKapTverrResult* pResult, int nFirstFieldId, const std::array<double, N>& values)
{
    std::array<float, N> floats;
    for (std::size_t i = 0; i < N; ++i)
        floats[i] = float(values[i]);
    pResult->SetFieldFloats(nFirstFieldId, floats);
}

// Fields 10 to 16 of the point result: nv' to beta.
constexpr std::size_t kReducedFields = 7;

// The value kept in *pSlot, made there at the first ask; made each time
// without a slot.
template <class Make>
auto Kept(std::optional<std::invoke_result_t<Make>>* pSlot, const Make& make)
{
    if (!pSlot)
        return make();
    // An empty slot means "not asked yet", so a kept 0 or FALSE is an answer like any other and is
    // not formed again.
    if (!*pSlot)
        *pSlot = make();
    return **pSlot;
}

} // namespace

// ---- Section interface: base answers ----

const CStlProfil::SShape& CStlProfil::GetShape()
{
    // An override must likewise return a reference that outlives the call: CStressInputs keeps the
    // shape's address while all the corners of a check are done.
    static const SShape kNone;
    return kNone;
}

BOOL CStlProfil::IsDesignShape()
{
    return GetShape().fields.empty() ? FALSE : TRUE;
}

// Decides two things at once: whether bending stress comes from corner coordinates instead of a
// section modulus, and whether class 4 is checked elastically.
BOOL CStlProfil::UsesCornerPoints()
{
    return GetShape().bCornerPoints ? TRUE : FALSE;
}

int CStlProfil::GetCornerCount()
{
    return GetShape().nCorners;
}

// Hands the computed values to the comparison with the table. A shape whose formulas do not
// describe its section overrides this with nothing, as the INP section does.
void CStlProfil::ComputeSectionValues()
{
    StoreComputed(ComputedSectionValues());
}

// The thickest wall governs the steel values that depend on thickness, such as epsilon. Walls of
// 0.019 and 0.011 give 0.019; an entry of kNoField reads as 0 and cannot win.
double CStlProfil::GetMaxThickness()
{
    return Kept(m_pKeptValues ? &m_pKeptValues->dMaxThickness : nullptr, [this] {
        const SShape& shape = GetShape();
        double t = 0.0;
        for (const int nFieldId : shape.walls)
            t = std::max(t, Field(shape, nFieldId));
        return t;
    });
}

double CStlProfil::GetRadiusOfGyration(int nAxis)
{
    // Class 3 stands for the gross section here and in the other queries: the accessors then read
    // the profile's own fields and need no point result, hence the nullptr.
    return StlSectionMath::Gyration(GetSecondMoment(nAxis, 3, nullptr), GetArea(3, nullptr));
}

double CStlProfil::GetSecondMoment(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const SShape& fields = GetShape();
    // In class 4 the effective values in the point result replace the gross ones, so the
    // classification must have written them. The result has one pair of fields for both axis
    // systems: y and u read Iy, z and v read Iz. Without a result the answer is 0.
    if (nClass == 4 && fields.bEffectiveSection)
        return ResultValue(pResult, nAxis == axisY || nAxis == axisU ? R::fldIy : R::fldIz);
    switch (nAxis) {
    case axisY: return Field(fields, fields.nIy);
    case axisZ: return Field(fields, fields.nIz);
    case axisU: return Field(fields, fields.nIu);
    case axisV: return Field(fields, fields.nIv);
    default: return 0.0;
    }
}

// The class picks the kind of modulus: plastic in 1 and 2, elastic in 3, effective in 4. Where
// there is none the answer is 0, which StressOf turns into "no stress" for a moment that acts
// instead of dividing by it.
double CStlProfil::GetSectionModulus(int nAxis, int nClass, CStalKapTverrResult* pResult)
{
    const SShape& shape = GetShape();
    switch (nClass) {
    case 1:
    case 2:
        return nAxis == axisY ? Field(shape, shape.nWpy) : nAxis == axisZ ? Field(shape, shape.nWpz) : 0.0;
    case 3:
        return ElasticModulus(nAxis);
    case 4:
        return shape.bEffectiveSection && pResult ? EffectiveModulus(nAxis, pResult) : 0.0;
    default:
        return 0.0;
    }
}

double CStlProfil::ElasticModulus(int nAxis)
{
    const SShape& shape = GetShape();
    // The smaller modulus gives the larger stress and governs: 0.0008 and 0.0005 give 0.0005. An
    // absent second modulus must be skipped, since it would read as 0 and win the comparison.
    const auto smaller = [this](int nW, int nW2) {
        return nW2 == kNoField ? Field(nW) : std::min(Field(nW), Field(nW2));
    };
    if (nAxis == axisY)
        return smaller(shape.nWy, shape.nWy2);
    return nAxis == axisZ ? smaller(shape.nWz, shape.nWz2) : 0.0;
}

double CStlProfil::EffectiveModulus(int nAxis, CStalKapTverrResult* pResult)
{
    const double I = GetSecondMoment(nAxis, 4, pResult);
    if (nAxis == axisY) {
        // The larger edge distance gives the smaller modulus. With a height of 0.4, a fibre
        // distance of 0.2 and a shift of -0.03, c is 0.23 and the other edge 0.17, so the result
        // is I / 0.23.
        const double c = GetFibreDistance(axisY) - ResultValue(pResult, R::fldShiftZ);
        return StlSectionMath::Ratio(I, std::max(c, Field(GetShape().nHeight) - c));
    }
    // Adding the magnitude of the shift takes the side that the centroid has moved away from,
    // whichever side that is.
    if (nAxis == axisZ)
        return StlSectionMath::Ratio(I, GetFibreDistance(axisZ) + std::fabs(ResultValue(pResult, R::fldShiftY)));
    return 0.0;
}

double CStlProfil::GetTorsionConstant()
{
    return Field(GetShape().nIt);
}

double CStlProfil::GetWarpingConstant()
{
    return Field(GetShape().nIw);
}

double CStlProfil::GetArea(int nClass, CStalKapTverrResult* pResult)
{
    const SShape& fields = GetShape();
    // Without a point result the class 4 area is 0, so an axial force that acts there has no
    // stress rather than a stress over the gross area.
    if (nClass == 4 && fields.bEffectiveSection)
        return ResultValue(pResult, R::fldArea);
    return Field(fields, fields.nArea);
}

BOOL CStlProfil::GetMajorAxis(int& rAxis)
{
    const double iy = GetSecondMoment(axisY, 3, nullptr);
    const double iz = GetSecondMoment(axisZ, 3, nullptr);
    // The moments are compared as floats, the precision they are stored in, so a square tube has
    // no major axis. On FALSE rAxis is left untouched.
    if (!std::isfinite(iy) || !std::isfinite(iz) || IsNearlyEqual(float(iy), float(iz)))
        return FALSE;
    rAxis = iy > iz ? axisY : axisZ;
    return TRUE;
}

double CStlProfil::GetShearCentreDistance(int nAxis, BOOL bOffset)
{
    // Without a shear-centre field the section is symmetric for the axis:
    // the shear centre is the centroid.
    const SShape& shape = GetShape();
    // Both distances run from the same fibre, so their difference is the offset of the shear
    // centre from the centroid: a fibre distance of 0.12 and a shear centre at 0.05 give 0.07. For
    // the other axis dFromFibre is the centroid's own distance and the offset is 0.
    const bool bOwn = nAxis == shape.nShearCentreAxis && shape.nShearCentre != kNoField;
    const double dFromFibre = bOwn ? Field(shape.nShearCentre) : GetFibreDistance(nAxis);
    return bOffset ? GetFibreDistance(nAxis) - dFromFibre : dFromFibre;
}

double CStlProfil::GetFibreDistance(int nAxis)
{
    const SShape& shape = GetShape();
    if (nAxis == axisY)
        return shape.nFibreY != kNoField ? Field(shape, shape.nFibreY) : Field(shape, shape.nHeight) / 2.0;
    if (nAxis != axisZ)
        return 0.0;
    if (shape.nFibreZ != kNoField)
        return Field(shape, shape.nFibreZ);
    // Without a field for it the distance is half the wider flange: widths of 0.2 and 0.3 give
    // 0.15. An absent second width reads as 0 and leaves the first.
    return std::max(Field(shape, shape.widths[0]), Field(shape, shape.widths[1])) / 2.0;
}

BOOL CStlProfil::IsSymmetricForAxis(int nAxis)
{
    // A set bit means unsymmetric. An axis number outside 0 to 31 has no bit and counts as
    // symmetric; the range test also keeps the shift defined.
    return nAxis >= 0 && nAxis < 32 && (GetShape().uUnsymmetric >> nAxis & 1) ? FALSE : TRUE;
}

BOOL CStlProfil::HasPlasticModuli(CQvRecord* pForce)
{
    const SShape& shape = GetShape();
    switch (shape.nPlastic) {
    // Such a section may come from a table that leaves the plastic moduli 0. One of them is not
    // enough, because the plastic check bends about both axes.
    case plasticWhenGiven: return Field(shape, shape.nWpy) > kZero && Field(shape, shape.nWpz) > kZero ? TRUE : FALSE;
    case plasticNever: return FALSE;
    default: return TRUE;
    }
}

BOOL CStlProfil::GetWebAreaAndSlenderness(double& rWebArea, double& rSlenderness)
{
    const SShape& shape = GetShape();
    // Without a web both outputs stay as they were, so the caller must look at the answer before
    // using them.
    if (shape.nWeb == kNoField)
        return FALSE;
    // The web height is the clear height between the flanges: 0.3 - 0.0107 - 0.0107 = 0.2786. With
    // tw = 0.0071 the area is 0.00198 and the slenderness 39.2. An absent flange takes off 0.
    const double tw = Field(shape, shape.nWeb);
    const double hw =
        Field(shape, shape.nHeight) - Field(shape, shape.webFlanges[0]) - Field(shape, shape.webFlanges[1]);
    rWebArea = tw * hw;
    // Without a web thickness the web counts as infinitely slender.
    rSlenderness = tw > kZero ? hw / tw : double(kNotComputed);
    return TRUE;
}

double CStlProfil::GetSignedOffset(int nAxis, BOOL bPositive)
{
    // Half the monosymmetry term comes off the shear centre's offset. Where both are 0, as in a
    // doubly symmetric section, either sign gives 0.
    const double zj = GetShearCentreDistance(nAxis, TRUE) - GetMonosymmetryTerm(nAxis) / 2.0;
    return bPositive ? zj : -zj;
}

double CStlProfil::GetTorsionalCriticalTerm(double dE, double dG, double dLength)
{
    // The two limits of the answer mean opposite things: kNotComputed says that torsional buckling
    // sets no limit, 0 that there is no resistance at all. A section whose shear centre lies off
    // the centroid cannot buckle in pure torsion, so it goes to the coupled formula first.
    const SShape& shape = GetShape();
    if (shape.nTorsionOffsetAxis != 0)
        return FlexuralTorsionalTerm(dE, dG, dLength, shape.nTorsionOffsetAxis, shape.nTorsionCouplingAxis,
                                     shape.bTorsionNeedsConstants);
    // A tube without warping does not buckle torsionally.
    if (shape.bTube && !(GetWarpingConstant() > 0.0))
        return kNotComputed;
    const double iy = GetRadiusOfGyration(axisY);
    const double iz = GetRadiusOfGyration(axisZ);
    // The squared polar radius about the centroid, which is also the shear centre in this branch:
    // radii of 0.12 and 0.05 give 0.0144 + 0.0025 = 0.0169.
    const double polar = iy * iy + iz * iz;
    // No length or no radius of gyration: no resistance to torsional
    // buckling, which fails an active check.
    if (!(dLength > kZero) || !(polar > kZero))
        return 0.0;
    const double k = std::numbers::pi / dLength;
    // The elastic torsional force: St. Venant stiffness G It plus warping stiffness pi^2 E Iw /
    // L^2, over the squared polar radius. As L grows the warping part fades and G It / polar
    // remains.
    const double ncr = (dG * GetTorsionConstant() + k * k * dE * GetWarpingConstant()) / polar;
    return std::isfinite(ncr) ? ncr : 0.0;
}

double CStlProfil::GetMaxAbsValue(CQvRecordList* pCorners, int nCount)
{
    // A negative nCount takes in all corners. Without any corner the branch below answers
    // -kNotComputed, so the caller has to know that there are corners.
    if (GetShape().bShearWithTorsion)
        return CStlSectionRules::MaxAbsShearWithTorsion(pCorners, nCount);
    return Extreme(pCorners, [](CHjorneSpenning& c) { return std::fabs(c.ShearZ()); }, false, nCount);
}

BOOL CStlProfil::GetBiaxialExponents(double n, double mnvy, double mnvz, double& rAlpha, double& rBeta, int& rCode)
{
    if (GetShape().bClosedInteraction)
        return CStlSectionRules::BiaxialExponents(n, mnvy, mnvz, rAlpha, rBeta, rCode);
    // Without a closed interaction there are no exponents, and the code names the one axis whose
    // reduced moment applies: My if only mnvy does, Mz if only mnvz does, single if neither. When
    // both apply rCode keeps the caller's value.
    if (mnvy >= kNotComputed)
        rCode = mnvz >= kNotComputed ? R::codeSingle : R::codeMz;
    else if (mnvz >= kNotComputed)
        rCode = R::codeMy;
    rAlpha = kNotComputed;
    rBeta = kNotComputed;
    return FALSE;
}

int CStlProfil::GetCompressedFlange(CQvRecordList* pCorners)
{
    // Reads the normal stresses at the two corners, so these must have been written before. A
    // shape that names no corner for one of its flanges gets 0.
    const SShape& shape = GetShape();
    if (shape.nTopCorner < 0 || shape.nBottomCorner < 0)
        return 0;
    if (shape.bAxialAndMy)
        return CStlSectionRules::CompressedFlange(pCorners, shape.nTopCorner, shape.nBottomCorner);
    return StlSectionMath::CompressedOf(CornerNormalStress(pCorners, shape.nTopCorner),
                                        CornerNormalStress(pCorners, shape.nBottomCorner));
}

CProLibProfilTabellHolder* CStlProfil::GetLibraryHolder()
{
    CProLibProfilTabell* pTable = GetLibraryTable(FALSE);
    return pTable ? pTable->GetHolder() : nullptr;
}

BOOL CStlProfil::HolderFlag(CProLibProfilTabellHolder* pHolder, int nFieldId) const
{
    if (!pHolder)
        return FALSE;
    // The type is looked at before the value is read as an integer; a holder field that is neither
    // BOOL nor INT counts as not set.
    const int nType = pHolder->GetFieldType(nFieldId);
    return (nType == QVT_BOOL || nType == QVT_INT) && pHolder->GetFieldInt(nFieldId) != 0;
}

BOOL CStlProfil::IsRolled()
{
    // The kept flag spares the way through the table and its holder, which the classification of
    // each outstand part would otherwise repeat.
    if (m_pKeptRolled && *m_pKeptRolled)
        return **m_pKeptRolled;
    CProLibProfilTabellHolder* pHolder = GetLibraryHolder();
    const BOOL bRolled = HolderFlag(pHolder, kHolderRolled);
    if (m_pKeptRolled)
        *m_pKeptRolled = bRolled;
    // The shared flag is written only when a holder was found: a FALSE that just means "no table"
    // must not be handed to other users of the flag. The kept flag above takes either answer.
    if (m_pSharedRolled && pHolder)
        *m_pSharedRolled = bRolled;
    return bRolled;
}

BOOL CStlProfil::IsHotFinished()
{
    // The hot-finished flag counts only for a rolled section, so for any other the holder is not
    // asked a second time.
    return IsRolled() && HolderFlag(GetLibraryHolder(), kHolderHotFinished);
}

// ---- Record and profile ----

int CStlProfil::GetTreeImage()
{
    const CProLibProfilTabell* pTable = GetLibraryTable(FALSE);
    const int nGroup = pTable ? pTable->GetGroupNumber() : -1;
    // The images of the groups lie 9 apart from 11 on: group 0 gives 11, group 2 gives 29.
    return nGroup < 0 ? kImageUnknown : 9 * nGroup + 11;
}

CQvChangeView* CStlProfil::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The base is first asked without leave to create. Only a view from the second call goes
    // through SetupChangeView, so one that exists already is not set up again.
    CQvChangeView* pView = CProLibProfil::GetChangeView(nKind, TRUE);
    if (pView || bQueryOnly)
        return pView;
    pView = CProLibProfil::GetChangeView(nKind, FALSE);
    if (pView)
        SetupChangeView(pView, nKind);
    return pView;
}

BOOL CStlProfil::IsViewAvailable(CQvChangeView* pView)
{
    // A section without an area has nothing to show or check, so its views stay out of reach until
    // the area is there.
    return GetArea(3, nullptr) >= kZero;
}

void CStlProfil::DrawProfil(CQvDrawing* pDrawing, int nFlag)
{
    // A call that comes back here while the profile is being drawn returns at once instead of
    // recursing. The flag scope clears the mark on every way out, an exception included.
    if (m_bDrawing || !pDrawing)
        return;
    const CFlagScope inProgress(m_bDrawing);
    CProLibProfil::DrawProfil(pDrawing, nFlag);
}

// ---- Stress components ----

// Each value is read when a component first needs it and then kept: the
// shape is asked what it was asked before, once for all the corners.
class CStlProfil::CStressInputs {
public:
    // Made for one force record, one result and one class. It owns none of them and keeps what it
    // has read, so it must not outlive a change to the forces, the section or the effective
    // values.
    CStressInputs(CStlProfil& rProfil, CQvRecord* pForce, CStalKapTverrResult* pResult, int nClass)
        : m_rProfil(rProfil), m_pForce(pForce), m_pResult(pResult), m_nClass(nClass)
    {
    }
    CStressInputs(const CStressInputs&) = delete;
    CStressInputs& operator=(const CStressInputs&) = delete;

    CQvRecord* ForceRecord() const { return m_pForce; }
    CStalKapTverrResult* Result() const { return m_pResult; }
    int Class() const { return m_nClass; }
    // A force of the force record, frcN to frcT.
    double Force(int nFieldId)
    {
        // The field id is the index into the array, so it has to lie between frcN and frcT;
        // nothing checks it here.
        return Kept(m_forces[std::size_t(nFieldId - frcN)], [&] { return ForceValue(m_pForce, nFieldId); });
    }
    double Area()
    {
        return Kept(m_area, [&] { return m_rProfil.GetArea(m_nClass, m_pResult); });
    }
    // About y or z.
    double SecondMoment(int nAxis)
    {
        // Any axis other than y shares the slot of z, so u or v must not be asked here: the first
        // of them to be read would answer for the rest.
        return Kept(nAxis == axisY ? m_iy : m_iz, [&] { return m_rProfil.GetSecondMoment(nAxis, m_nClass, m_pResult); });
    }
    // Along y or z.
    double ShearArea(int nAxis)
    {
        return Kept(nAxis == axisY ? m_avy : m_avz, [&] { return m_rProfil.GetShearArea(nAxis, m_nClass); });
    }
    // The shift of the effective centroid in the point result (there is
    // one), R::fldShiftY or R::fldShiftZ.
    double Shift(int nFieldId)
    {
        // Reads through m_pResult without a test. Bending calls it only after making sure that
        // there is a result.
        return Kept(nFieldId == R::fldShiftY ? m_shiftY : m_shiftZ, [&] { return m_pResult->Value(nFieldId); });
    }
    // The stresses that are the same at every corner where they act: N / A,
    // and |V / Av| along y or z.
    double AxialStress()
    {
        return Kept(m_axialStress, [&] { return StressOf(Force(frcN), Area()); });
    }
    double ShearStress(int nAxis)
    {
        const int nForce = nAxis == axisY ? frcVy : frcVz;
        // The magnitude is kept, so the direction of the shear force plays no part in the corner
        // stresses or the utilisations.
        return Kept(nAxis == axisY ? m_shearStressY : m_shearStressZ,
                    [&] { return std::fabs(StressOf(Force(nForce), ShearArea(nAxis))); });
    }
    // The corners (BitMask) where shear along y or z gives no stress.
    std::uint32_t NoShearCorners(int nAxis)
    {
        const SShape& shape = Shape();
        return nAxis == axisY ? shape.uNoShearY : shape.uNoShearZ;
    }
    // Bending about y or z: the moment about the centroid of the class's
    // section (in class 4 N acts on the shifted centroid) and the shift e
    // of that centroid along the other axis.
    struct SBending {
        double m, e;
    };
    SBending Bending(int nAxis)
    {
        const bool bY = nAxis == axisY;
        double m = Force(bY ? frcMy : frcMz);
        double e = 0.0;
        // Seen from the shifted centroid N acts at -e. A positive Mz pulls the fibres at positive
        // y, while a positive My compresses those above, hence the opposite signs. N = -500 with a
        // z shift of 0.02 changes My by -10.
        if (m_nClass == 4 && m_pResult) {
            e = Shift(bY ? R::fldShiftZ : R::fldShiftY);
            if (bY)
                m += Force(frcN) * e;
            else
                m -= Force(frcN) * e;
        }
        return {m, e};
    }
    // Its stress at a corner c from the centroid along the other axis
    // (a positive My compresses the fibres above), with the second moment
    // about the axis.
    static double BendingAt(int nAxis, const SBending& bending, double c, double dSecondMoment)
    {
        // The lever is measured from the shifted centroid. My = 50 at c = 0.15 without a shift and
        // with Iy = 8.36e-5 gives 50 * 0.15 / 8.36e-5 / 1000 = 89.7, returned as -89.7 because the
        // upper fibres are compressed.
        const double stress = StressOf(bending.m * (c - bending.e), dSecondMoment);
        return nAxis == axisY ? -stress : stress;
    }
    // Its governing magnitude, over the section modulus of the class.
    double GoverningBending(int nAxis, const SBending& bending)
    {
        return std::fabs(StressOf(bending.m, m_rProfil.GetSectionModulus(nAxis, m_nClass, m_pResult)));
    }
    bool CornerPoints()
    {
        if (!m_bCornerPoints)
            m_bCornerPoints = m_rProfil.UsesCornerPoints() != FALSE;
        return *m_bCornerPoints;
    }

private:
    // Inside this class it hides the free function of the same name. Every slot here is a member
    // that is sure to exist, so it takes a reference and has no case without a slot.
    template <class Read>
    static double Kept(std::optional<double>& rValue, const Read& read)
    {
        if (!rValue)
            rValue = read();
        return *rValue;
    }
    const SShape& Shape()
    {
        if (!m_pShape)
            m_pShape = &m_rProfil.GetShape();
        return *m_pShape;
    }

    CStlProfil& m_rProfil;
    CQvRecord* const m_pForce;
    CStalKapTverrResult* const m_pResult;
    const int m_nClass;
    std::array<std::optional<double>, frcT - frcN + 1> m_forces;
    std::optional<double> m_area, m_iy, m_iz, m_avy, m_avz, m_shiftY, m_shiftZ;
    std::optional<double> m_axialStress, m_shearStressY, m_shearStressZ;
    std::optional<bool> m_bCornerPoints;
    const SShape* m_pShape = nullptr;
};

double CStlProfil::CornerFibreDistance(int nAxis)
{
    // Fibre distances are kept only while WriteCornerStresses is running, slot 0 for y and slot 1
    // for z. Outside it, and for u and v, the shape is asked anew each time.
    if (!m_pKeptFibres || (nAxis != axisY && nAxis != axisZ))
        return GetFibreDistance(nAxis);
    std::optional<double>& rKept = (*m_pKeptFibres)[nAxis == axisY ? 0 : 1];
    if (!rKept)
        rKept = GetFibreDistance(nAxis);
    return *rKept;
}

namespace {

// A corner's coordinate along the axis across the bending axis: z for
// bending about y, y for bending about z.
double AcrossBendingAxis(CStlProfil& rProfil, int nAxis, int nCorner)
{
    return nAxis == CStlProfil::axisY ? rProfil.GetCornerZ(nCorner) : rProfil.GetCornerY(nCorner);
}

} // namespace

double CStlProfil::GetAxialStress(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    // The axial stress is the same over the section, so nCorner has no influence. The inputs live
    // for this one call; GetCornerStresses shares one set of them among all corners and
    // components.
    CStressInputs in(*this, pForce, pResult, nClass);
    return in.AxialStress();
}

double CStlProfil::BendingStress(int nAxis, CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    CStressInputs in(*this, pForce, pResult, nClass);
    const CStressInputs::SBending bending = in.Bending(nAxis);
    // The answer has two meanings: with a corner it is a signed stress from the coordinate, while
    // for corner -1, or a shape without corner points, it is the governing magnitude over the
    // section modulus.
    if (nCorner >= 0 && in.CornerPoints())
        return CStressInputs::BendingAt(nAxis, bending, AcrossBendingAxis(*this, nAxis, nCorner),
                                        in.SecondMoment(nAxis));
    return in.GoverningBending(nAxis, bending);
}

double CStlProfil::GetBendingStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    return BendingStress(axisY, pForce, pResult, nCorner, nClass);
}

double CStlProfil::GetBendingStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    return BendingStress(axisZ, pForce, pResult, nCorner, nClass);
}

double CStlProfil::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    CStressInputs in(*this, pForce, pResult, nClass);
    // Corner -1 is in no mask, so a question about the section as a whole gets the full shear
    // stress even when some of its corners carry none.
    return IsCornerOf(in.NoShearCorners(axisY), nCorner) ? 0.0 : in.ShearStress(axisY);
}

double CStlProfil::GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner, int nClass)
{
    CStressInputs in(*this, pForce, pResult, nClass);
    return IsCornerOf(in.NoShearCorners(axisZ), nCorner) ? 0.0 : in.ShearStress(axisZ);
}

void CStlProfil::GetCornerStresses(CStressInputs& rInputs, int nFieldId, std::span<double> stresses)
{
    // These branches form the stresses for all corners directly and do not go through the
    // single-corner methods. A shape that changes one of those has to send its component to
    // EachCornerStress, or the change does not reach the written corners.
    switch (nFieldId) {
    case CHjorneSpenning::fldSigmaN:
        std::ranges::fill(stresses, rInputs.AxialStress());
        return;
    case CHjorneSpenning::fldSigmaMy:
    case CHjorneSpenning::fldSigmaMz: {
        const int nAxis = nFieldId == CHjorneSpenning::fldSigmaMy ? axisY : axisZ;
        const CStressInputs::SBending bending = rInputs.Bending(nAxis);
        if (!rInputs.CornerPoints()) {
            std::ranges::fill(stresses, rInputs.GoverningBending(nAxis, bending));
            return;
        }
        const double dSecondMoment = rInputs.SecondMoment(nAxis);
        for (std::size_t i = 0; i < stresses.size(); ++i)
            stresses[i] = CStressInputs::BendingAt(nAxis, bending, AcrossBendingAxis(*this, nAxis, int(i)),
                                                   dSecondMoment);
        return;
    }
    case CHjorneSpenning::fldTauVy:
    case CHjorneSpenning::fldTauVz: {
        const int nAxis = nFieldId == CHjorneSpenning::fldTauVy ? axisY : axisZ;
        const std::uint32_t uNoShear = rInputs.NoShearCorners(nAxis);
        const double tau = rInputs.ShearStress(nAxis);
        for (std::size_t i = 0; i < stresses.size(); ++i)
            stresses[i] = IsCornerOf(uNoShear, int(i)) ? 0.0 : tau;
        return;
    }
    default:
        // Torsion ends here: its stress depends on the shape in a way the common formulas do not
        // cover, so each corner is asked for separately.
        EachCornerStress(rInputs, nFieldId, stresses);
        return;
    }
}

void CStlProfil::EachCornerStress(CStressInputs& rInputs, int nFieldId, std::span<double> stresses)
{
    using Component = double (CStlProfil::*)(CQvRecord*, CStalKapTverrResult*, int, int);
    // A call through a pointer to a virtual member still reaches the override of the shape, so
    // this path gives what the single-corner methods of the actual profile give.
    Component stress = &CStlProfil::GetTorsionStress; // fldTauT
    switch (nFieldId) {
    case CHjorneSpenning::fldSigmaN: stress = &CStlProfil::GetAxialStress; break;
    case CHjorneSpenning::fldSigmaMy: stress = &CStlProfil::GetBendingStressY; break;
    case CHjorneSpenning::fldSigmaMz: stress = &CStlProfil::GetBendingStressZ; break;
    case CHjorneSpenning::fldTauVy: stress = &CStlProfil::GetShearStressY; break;
    case CHjorneSpenning::fldTauVz: stress = &CStlProfil::GetShearStressZ; break;
    default: break;
    }
    for (std::size_t i = 0; i < stresses.size(); ++i)
        stresses[i] = (this->*stress)(rInputs.ForceRecord(), rInputs.Result(), int(i), rInputs.Class());
}

// ---- Corner stresses ----

BOOL CStlProfil::WriteCornerStresses(CQvRecord* pForce, CStalKapTverrResult* pResult, CQvRecordList* pCorners,
                                     int nClass, std::span<CHjorneSpenning* const>* pWritten)
{
    // Forms all stress components for the given class and writes them to the corner records.
    // Classification and utilisations read them from there, so this has to run before either, and
    // again when the class changes the section values.
    if (!pCorners)
        return FALSE;
    const int nCount = GetCornerCount();
    // The corners of an earlier check are taken again when they are as
    // many: a member check writes them for every point and combination.
    // They are looked up once; every component below writes to them. The
    // list of them is kept from call to call: no allocation per point.
    thread_local std::vector<CHjorneSpenning*> corners;
    // The list still holds the corners of the last call on this thread and must be emptied. It
    // also means that a nested call on the same thread would replace the corners the outer call is
    // using.
    corners.clear();
    corners.reserve(std::size_t(std::max(nCount, 0)));
    if (pCorners->GetCount() == nCount) {
        for (POSITION pos = pCorners->GetHeadPosition(); pos;) {
            auto* pCorner = AsCorner(pCorners->GetNextRecord(pos));
            // A record that is no corner ends the walk, which leaves the list too short, and the
            // test below then rebuilds all the corners.
            if (!pCorner)
                break;
            corners.push_back(pCorner);
        }
    }
    // Corners are reused only if there are exactly as many as the shape has and every record is a
    // corner. Otherwise the list is emptied and refilled, and pointers to the old records are no
    // longer good.
    if (pCorners->GetCount() != nCount || int(corners.size()) != nCount) {
        corners.clear();
        pCorners->RemoveAll();
        for (int i = 0; i < nCount; ++i) {
            const POSITION pos = pCorners->AddTail();
            auto* pCorner = pos ? AsCorner(pCorners->GetRecordAt(pos)) : nullptr;
            if (!pCorner)
                return FALSE;
            corners.push_back(pCorner);
        }
    }
    // The span looks into the thread's list and holds only until the next call on this thread. It
    // is set before any stress is formed, so a caller has it even when the answer is FALSE further
    // down.
    if (pWritten)
        *pWritten = corners;
    // A profile without corners cannot be checked.
    if (nCount <= 0)
        return FALSE;
    CStressInputs inputs(*this, pForce, pResult, nClass);
    KeptFibres fibres;
    // The scope puts the former pointer back before the local fibres go, because it was declared
    // after them. The profile is thus not left pointing at a dead array.
    const CValueScope<KeptFibres*> keptFibres(m_pKeptFibres, &fibres);
    // A corner kept from an earlier check has its number, and without
    // torsion mostly no torsion stress: only a value that changes is
    // written. With torsion the stress is cleared first, so that a stress
    // that cannot be formed leaves none of an earlier check behind.
    const bool bTorsion = !IsZero(inputs.Force(frcT));
    for (int i = 0; i < nCount; ++i) {
        CHjorneSpenning* pCorner = corners[std::size_t(i)];
        if (pCorner->GetCorner() != i)
            pCorner->SetFieldInt(i, CHjorneSpenning::fldCorner);
        const double tauT = pCorner->Component(CHjorneSpenning::fldTauT);
        // -0.0 compares equal to 0.0, so the sign bit is asked too; otherwise a negative zero from
        // an earlier check would stay in the field.
        if (bTorsion || tauT != 0.0 || std::signbit(tauT))
            pCorner->SetFieldFloat(0.0f, CHjorneSpenning::fldTauT);
    }

    // Every component at every corner first, component by component; then
    // each corner's fields 1-5 (1-6 with torsion) in one write.
    static constexpr int kComponents[] = {
        CHjorneSpenning::fldSigmaN, CHjorneSpenning::fldSigmaMy, CHjorneSpenning::fldSigmaMz,
        CHjorneSpenning::fldTauVz,  CHjorneSpenning::fldTauVy,   CHjorneSpenning::fldTauT,
    };
    // Torsion stands last in the list, so leaving it out is just a matter of stopping one earlier,
    // both in the loop and in the final write.
    const std::size_t nComponents = bTorsion ? std::size(kComponents) : std::size(kComponents) - 1;
    using CornerStresses = std::array<float, std::size(kComponents)>; // fields 1-6
    // The thread's lists, kept from call to call: the stresses of one
    // component as formed, and every stress of every corner as written.
    thread_local std::vector<double> keptFormed;
    thread_local std::vector<CornerStresses> keptStresses;
    std::vector<double>& formed = keptFormed;
    std::vector<CornerStresses>& stresses = keptStresses;
    // Resizing does not clear what an earlier call left in the thread's lists. That does no harm,
    // since only entries formed in this call are read.
    formed.resize(std::size_t(nCount));
    stresses.resize(std::size_t(nCount));
    // The place in a corner's row follows from the field id, not from the turn in kComponents,
    // because the final write takes the values in the order of the ids.
    const auto stressOf = [&stresses](int i, int nFieldId) -> float& {
        return stresses[std::size_t(i)][std::size_t(nFieldId - CHjorneSpenning::fldSigmaN)];
    };
    for (std::size_t c = 0; c < nComponents; ++c) {
        const int nFieldId = kComponents[c];
        GetCornerStresses(inputs, nFieldId, formed);
        for (int i = 0; i < nCount; ++i) {
            const double stress = formed[std::size_t(i)];
            // The test refuses NaN, infinity and anything a float cannot hold. If corner 2 fails
            // in the third component, the first two components are written for all corners and the
            // third for corners 0 and 1.
            if (std::isfinite(stress) && std::fabs(stress) <= kNotComputed) {
                stressOf(i, nFieldId) = float(stress);
                continue;
            }
            // A stress that cannot be formed leaves the point unchecked,
            // with the components formed before it written as they came.
            for (std::size_t k = 0; k <= c; ++k)
                for (int j = 0; j < (k < c ? nCount : i); ++j)
                    corners[std::size_t(j)]->SetFieldFloat(stressOf(j, kComponents[k]), kComponents[k]);
            return FALSE;
        }
    }
    for (int i = 0; i < nCount; ++i)
        corners[std::size_t(i)]->SetFieldFloats(CHjorneSpenning::fldSigmaN,
                                                std::span<const float>(stresses[std::size_t(i)].data(), nComponents));
    return TRUE;
}

// ---- Utilisations ----

BOOL CStlProfil::ComponentUtilisations(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass)
{
    if (!pResult)
        return FALSE;
    // The yield stress in pure shear after von Mises: fd = 355 gives fv = 205.
    const double fv = dFd / std::numbers::sqrt3;
    if (IsElasticTreatment(this, nClass)) {
        CQvRecordList* pCorners = pResult->GetCornerList();
        const bool bCorners = HasCorners(pCorners);
        // The largest magnitude of each component (MaxAbsCornerField), in
        // one walk of the corners; no corners: nothing was checked. The
        // corner's components fldSigmaN to fldTauT are those of result
        // fields 2-6 and 30, in that order.
        CHjorneSpenning::ComponentValues maxima;
        // Below every magnitude, so the first corner replaces it.
        maxima.fill(bCorners ? -kNotComputed : kNoStress);
        ForEachCorner(bCorners ? pCorners : nullptr, [&maxima](const CHjorneSpenning& rCorner) {
            const CHjorneSpenning::ComponentValues values = rCorner.GetComponents();
            for (std::size_t i = 0; i < maxima.size(); ++i)
                maxima[i] = std::max(maxima[i], std::fabs(values[i]));
        });
        // Normal stresses against fd, shear stresses against fv.
        const CHjorneSpenning::ComponentValues references = {dFd, dFd, dFd, fv, fv, fv};
        // Fields 2-6 in one write, then the torsion.
        std::array<double, 5> ratios;
        for (std::size_t i = 0; i < ratios.size(); ++i)
            ratios[i] = Utilisation(maxima[i], references[i]);
        WriteValues(pResult, R::fldN, ratios);
        WriteValue(pResult, R::fldTorsion, Utilisation(maxima[5], references[5]));
        // TRUE says that the utilisations could be formed, not that they are below 1; a value
        // above 1 is a valid answer that the caller has to judge.
        return bCorners && dFd > kZero;
    }
    if (!IsPlasticTreatment(nClass))
        return FALSE;

    // Fields 2-6.
    std::array<double, 5> parts = {
        Utilisation(std::fabs(GetAxialStress(pForce, pResult, -1, nClass)), dFd),
        Utilisation(std::fabs(GetBendingStressY(pForce, pResult, -1, nClass)), dFd),
        Utilisation(std::fabs(GetBendingStressZ(pForce, pResult, -1, nClass)), dFd),
        Utilisation(GetShearStressY(pForce, pResult, -1, nClass), fv),
        Utilisation(GetShearStressZ(pForce, pResult, -1, nClass), fv),
    };
    int nNegligible = 0;
    bool bFormed = dFd > kZero;
    for (double& part : parts) {
        // A part reaches 1000 when its stress could not be formed or its capacity is exhausted.
        // Either makes the answer FALSE, though the values are still written so that they can be
        // seen.
        bFormed = bFormed && part < kExhausted;
        // Below 0.005 a component is set to exactly 0. InteractionUtilisation relies on that when
        // it adds up the parts, and the corner-free formulas then treat it as absent.
        if (part < kNegligible) {
            part = 0.0;
            ++nNegligible;
        }
    }
    WriteValues(pResult, R::fldN, parts);
    WriteValue(pResult, R::fldTorsion, Utilisation(GetTorsionStress(pForce, pResult, -1, nClass), fv));
    // With four or five of the five components absent at most one is left, so there is nothing to
    // interact. The code passes this on to InteractionUtilisation through the result record.
    pResult->SetFieldInt(nNegligible > 3 ? R::codeSingle : R::codeNotSet, R::fldCode);
    return bFormed;
}

BOOL CStlProfil::InteractionUtilisation(CQvRecord* pForce, CStalKapTverrResult* pResult, double dFd, int nClass)
{
    if (!pResult)
        return FALSE;
    CQvRecordList* pCorners = pResult->GetCornerList();
    const bool bCorners = HasCorners(pCorners);
    // The von Mises stress is recorded for the plastic treatment too, where it does not enter the
    // utilisation.
    const double vonMises = MaxVonMises(pCorners);
    WriteValue(pResult, R::fldVonMises, bCorners ? vonMises : kNotComputed);

    // UtnS and, not computed, nv' to beta (fields 9-16) in one write.
    const auto writeAloneUtilisation = [pResult](double utnS) {
        std::array<double, 1 + kReducedFields> values;
        values.fill(kNotComputed);
        values[0] = utnS;
        WriteValues(pResult, R::fldUtnS, values);
    };
    if (IsElasticTreatment(this, nClass)) {
        // In the elastic treatment the largest von Mises stress over fd is the whole check: 180
        // against 355 gives 0.51. The plastic fields are set to "not computed" so that nothing of
        // an earlier plastic check remains.
        pResult->SetFieldInt(R::codeSingle, R::fldCode);
        WriteValue(pResult, R::fldUtn, kNotComputed);
        writeAloneUtilisation(Utilisation(bCorners ? vonMises : kNoStress, dFd));
        return bCorners && dFd > kZero;
    }
    if (!IsPlasticTreatment(nClass))
        return FALSE;

    // These are the values ComponentUtilisations has just written, with the negligible ones at 0.
    // Called without it, the method would combine the parts and the code of an earlier check.
    const double n = pResult->Value(R::fldN);
    const double my = pResult->Value(R::fldMy);
    const double mz = pResult->Value(R::fldMz);
    const double vy = pResult->Value(R::fldVy);
    const double vz = pResult->Value(R::fldVz);
    int nCode = pResult->GetFieldInt(R::fldCode);
    if (nCode == R::codeSingle) {
        WriteValue(pResult, R::fldUtn, 0.0);
        // At most one term differs from 0, so the sum is simply that term without a search for it.
        writeAloneUtilisation(n + my + mz + vy + vz);
        return TRUE;
    }

    // What the shape answers is a utilisation, or FLT_MAX where it does not
    // apply; anything else (not a number, infinite) has exhausted the
    // capacity.
    const auto checked = [](double u) {
        // The order of the arguments matters: std::max(u, 0.0) returns NaN for a NaN u, which
        // Capped turns into 1000, while std::max(0.0, u) would turn it into 0 and hide the
        // failure.
        return u == kNotComputed ? u : Capped(std::max(u, 0.0));
    };
    double mny = kNotComputed;
    double mnz = kNotComputed;
    const double mnvy = checked(ReducedMomentUtilisationY(pForce, n, my, vy, vz, mny));
    const double mnvz = checked(ReducedMomentUtilisationZ(pForce, n, mz, vy, vz, mnz));
    double alpha = kNotComputed;
    double beta = kNotComputed;
    nCode = R::codeNotSet;
    double b = 0.0;
    if (GetBiaxialExponents(n, mnvy, mnvz, alpha, beta, nCode)) {
        // Bending about both axes adds the two reduced moment utilisations, each raised to its
        // exponent: 0.6 and 0.5 with both exponents 2 give 0.36 + 0.25 = 0.61.
        b = Capped(std::pow(mnvy, alpha) + std::pow(mnvz, beta));
    }
    int nFlag = 0;
    const double nv = checked(ReducedAxialUtilisation(pForce, n, vy, vz, nFlag));

    double utn = 0.0;
    // That sum can lie below its single terms, as 0.61 does not but 0.9 and 0.1 squared (0.82) do,
    // so the largest applicable single utilisation is the lower bound. Values of kNotComputed are
    // passed over.
    if (b != 0.0) {
        utn = b;
        for (const double u : {nv, mnvy, mnvz})
            if (u < kNotComputed)
                utn = std::max(utn, u);
    } else {
        // Without a biaxial sum the largest applicable candidate governs and gives the code: nv =
        // 0.3 and mnvy = 0.62 with mnvz not computed give 0.62 and codeMy. On a tie the earlier
        // one stays.
        const std::pair<double, int> candidates[] = {{nv, R::codeN}, {mnvy, R::codeMy}, {mnvz, R::codeMz}};
        for (const auto& [u, nCandidateCode] : candidates) {
            if (u < kNotComputed && u > utn) {
                utn = u;
                nCode = nCandidateCode;
            }
        }
    }
    // The plain component utilisations take part as well, since shear alone can govern although no
    // candidate above is a pure shear check.
    const double utnS = std::max({n, my, mz, vy, vz, utn});

    pResult->SetFieldInt(nCode, R::fldCode);
    WriteValue(pResult, R::fldUtn, utn);
    // Fields 9-16.
    WriteValues(pResult, R::fldUtnS,
                std::array<double, 1 + kReducedFields>{utnS, nv, checked(mny), mnvy, checked(mnz), mnvz, alpha, beta});
    return TRUE;
}

double CStlProfil::ReducedMomentUtilisationY(CQvRecord* pForce, double n, double my, double vy, double vz,
                                             double& rMny)
{
    // Bending about y goes with shear along z, so vz comes first here as the shear along the web
    // and vy as the one across. For bending about z the two change places.
    return InteractionReducedMoment(pForce, axisY, n, my, vz, vy, rMny);
}

double CStlProfil::ReducedMomentUtilisationZ(CQvRecord* pForce, double n, double mz, double vy, double vz,
                                             double& rMnz)
{
    return InteractionReducedMoment(pForce, axisZ, n, mz, vy, vz, rMnz);
}

double CStlProfil::InteractionReducedMoment(CQvRecord* pForce, int nAxis, double n, double m, double vAlong,
                                            double vAcross, double& rMr)
{
    SInteraction terms{};
    // A shape without interaction data for the axis answers "not computed" for both values, which
    // InteractionUtilisation then leaves out of the comparison.
    if (!GetInteraction(nAxis, terms)) {
        rMr = kNotComputed;
        return kNotComputed;
    }
    // Class 1 fetches the plastic modulus, which serves class 2 as well; this path is reached only
    // in the plastic treatment. Shear across counts only where the shape says so and is otherwise
    // passed as 0.
    return CStlSectionRules::ReducedMoment(n, m, vAlong, terms.bAcross ? vAcross : 0.0, terms.dShare,
                                           GetSectionModulus(nAxis, 1, nullptr), terms.dFlangeArea, terms.dLever,
                                           ForceValue(pForce, nAxis == axisY ? frcMy : frcMz), rMr);
}

double CStlProfil::ReducedAxialUtilisation(CQvRecord* pForce, double n, double vy, double vz, int& rFlag)
{
    if (!GetShape().bInteraction) {
        // A flag of 1 means that no reduced value was formed, as in ReducedAxialWithShear.
        rFlag = 1;
        return kNotComputed;
    }
    return ReducedAxialWithShear(n, vy, vz, AxialShearShare(), rFlag);
}

double CStlProfil::AxialShearShare()
{
    // The part of the area that does not carry shear along y: A = 0.0054 with 0.0032 for y leaves
    // 0.41. ReducedAxialWithShear lets shear along z reduce this part and shear along y the rest.
    const double A = GetArea(3, nullptr);
    return StlSectionMath::Ratio(A - GetShearArea(axisY, 3), A);
}

// ---- Classification ----

double CStlProfil::ReductionRho(double dSlenderness, double dEps, double dSqrtK)
{
    // The buckling factor is 0 for a plate without compression, which is therefore fully
    // effective.
    if (!(dSqrtK > kZero))
        return 1.0;
    const double denominator = 28.4 * dEps * dSqrtK;
    // Without eps the plate is infinitely slender: nothing of it is effective.
    if (!(denominator > kZero) || !std::isfinite(denominator))
        return dSlenderness > kZero ? 0.0 : 1.0;
    // Slenderness 60, eps 0.81 and a root of 2 (k = 4) give 60 / 46.0 = 1.30 and a rho of 0.64, so
    // 64 % of the compressed width counts.
    const double lambda = dSlenderness / denominator;
    // At 0.673 the formula below gives almost exactly 1. Below that it would first rise above 1,
    // so the plate counts as fully effective from here down.
    if (!(lambda > 0.673))
        return 1.0;
    const double rho = (lambda - 0.22) / (lambda * lambda);
    return std::isfinite(rho) ? rho : 0.0;
}

double CStlProfil::InternalBucklingFactor(double dStressA, double dStressB, double dLength, double dOffset,
                                          double& rAlpha, double& rPsi)
{
    // The stresses at the plate ends, between the two points.
    double s1 = dStressB;
    double s2 = dStressA;
    if (dLength > kZero) {
        // The stresses are known at two points, while the plate begins dOffset inside each. With A
        // = -200, B = 100, a length of 0.3 and an offset of 0.03, the plate ends carry 70 and
        // -170.
        s1 = dStressA + (dStressB - dStressA) * (dLength - dOffset) / dLength;
        s2 = dStressA + (dStressB - dStressA) * dOffset / dLength;
    }
    const double smax = std::max(s1, s2);
    const double smin = std::min(s1, s2);
    // Compression is negative. If neither end is compressed all outputs are 0, and
    // InternalClassLimits reads the alpha of 0 as class 1.
    if (!(smin <= -kZero)) {
        rPsi = 0.0;
        rAlpha = 0.0;
        return 0.0;
    }
    // The less compressed end over the more compressed one: 70 / -170 = -0.41. Below -1 the ratio
    // is held at -1, the limit of the formula for k.
    const double psi = std::max(smax / smin, -1.0);
    rPsi = psi;
    // The compressed share of the plate: 170 / (70 + 170) = 0.71, or 1 when both ends are
    // compressed.
    rAlpha = smax >= kZero ? -smin / (smax - smin) : 1.0;
    // The two branches meet at psi = 0, where both give 7.81. For psi = -0.41 k is about 12.1. The
    // root is returned because slenderness formulas need only that.
    const double k = psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return std::sqrt(k);
}

double CStlProfil::OutstandBucklingFactor(double dRoot, double dTip, double& rAlpha, double& rPsi, int& rTipFlag)
{
    // With no compression at root or tip all outputs are 0, and OutstandClassLimits takes the
    // alpha of 0 as class 1.
    if (dRoot > -kZero && dTip > -kZero) {
        rAlpha = 0.0;
        rPsi = 0.0;
        rTipFlag = 0;
        return 0.0;
    }
    // Form A: the stress falls towards the root; form B: towards the tip.
    bool bFormA = false;
    double psi = 0.0;
    if (dRoot > -kZero) {
        // Only the tip is compressed here, so it has the largest compression and form A applies
        // from the start, with a psi that is zero or negative.
        rTipFlag = 1;
        bFormA = true;
        psi = dRoot / dTip;
    } else {
        rTipFlag = dTip < kZero ? 1 : 0;
        psi = dTip / dRoot;
    }
    // The ratio was taken with the root as the more compressed end. Above 1 it is the tip instead,
    // so the ratio is turned over and the form changes: root -100 and tip -200 give 2, hence 0.5
    // and form A with k = 0.48. The reverse stresses stay in form B with k = 0.69.
    if (psi > 1.0) {
        psi = 1.0 / psi;
        bFormA = !bFormA;
    } else if (psi < -1.0) {
        psi = -1.0;
    }
    rPsi = psi;
    // If the stress does not change sign the whole part is compressed. Otherwise alpha is the
    // share on the compressed side: root 100 and tip -150 give 150 / 250 = 0.6.
    if (psi > -kZero)
        rAlpha = 1.0;
    else
        rAlpha = rTipFlag ? -dTip / (dRoot - dTip) : -dRoot / (dTip - dRoot);
    double k = 0.0;
    if (bFormA)
        k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    else
        k = psi > 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    return std::sqrt(k);
}

int CStlProfil::InternalClassLimits(double dCt, double dEps, double dAlpha, double dPsi)
{
    // Nothing is compressed, so no slenderness limit applies; it also keeps alpha out of the
    // divisions below.
    if (dAlpha < kZero)
        return 1;
    // The two pairs of limits meet at alpha = 0.5, where 396 / 5.5 and 36 / 0.5 are both 72. With
    // eps = 1 and uniform compression the limits are 33 for class 1, 38 for class 2 and 42 for
    // class 3.
    if (dAlpha > 0.5) {
        const double d = 13.0 * dAlpha - 1.0;
        if (!IsAbove(dCt, 396.0 * dEps / d))
            return 1;
        if (!IsAbove(dCt, 456.0 * dEps / d))
            return 2;
    } else {
        if (!IsAbove(dCt, 36.0 * dEps / dAlpha))
            return 1;
        if (!IsAbove(dCt, 41.5 * dEps / dAlpha))
            return 2;
    }
    // psi has been held at -1 or above, so the divisor is at least 1.
    return IsAbove(dCt, 126.0 * dEps / (dPsi + 2.0)) ? 4 : 3;
}

int CStlProfil::OutstandClassLimits(double dCt, double dEps, double dAlpha, double dSqrtK, int nTipFlag,
                                    BOOL bRolled)
{
    if (dAlpha < kZero)
        return 1;
    // Rolled sections are allowed a little more slenderness than others in each class.
    const double l1 = bRolled ? 10.0 : 9.0;
    const double l2 = bRolled ? 11.0 : 10.0;
    const double l3 = bRolled ? 23.0 : 21.0;
    // A compressed tip divides the limits by alpha, a tip in tension by alpha times its root,
    // which is smaller and so more generous: for alpha = 0.5 the divisors are 0.5 and 0.354.
    const double d = nTipFlag ? dAlpha : dAlpha * std::sqrt(dAlpha);
    if (!IsAbove(dCt, l1 * dEps / d))
        return 1;
    if (!IsAbove(dCt, l2 * dEps / d))
        return 2;
    // The class 3 limit follows the stress distribution through the buckling factor: uniform
    // compression has a root of 0.657, which gives 15.1 eps for a rolled section.
    return IsAbove(dCt, l3 * dEps * dSqrtK) ? 4 : 3;
}

// Grows with the class of the compressed flange, so a flange that must deform plastically asks for
// a stockier web. A flange without a class gives 0.
double CStlProfil::WebBucklingFactor(int nFlangeClass)
{
    switch (nFlangeClass) {
    case 1:
        return 0.3;
    case 2:
        return 0.4;
    case 3:
    case 4:
        return 0.55;
    default:
        return 0.0;
    }
}

int CStlProfil::ClassifyInternalPart(CQvRecordList* pCorners, double dEps, double dCt, double& rBe1, double& rBe2,
                                     double& rAlpha, int nPart)
{
    double sa = 0.0;
    double sb = 0.0;
    double length = 0.0;
    double offset = 0.0;
    // A part that the shape cannot describe counts as class 4, the unfavourable side, and leaves
    // the output widths and alpha untouched.
    if (!GetInternalPart(pCorners, nPart, sa, sb, length, offset))
        return 4;
    double alpha = 0.0;
    double psi = 0.0;
    const double sqrtK = InternalBucklingFactor(sa, sb, length, offset, alpha, psi);
    rAlpha = alpha;
    const int nClass = InternalClassLimits(dCt, dEps, alpha, psi);
    // Half the length at each end means that the whole part is effective, which is the answer for
    // classes 1 to 3.
    rBe1 = rBe2 = length / 2.0;
    if (nClass != 4 || (sa >= 0.0 && sb >= 0.0))
        return nClass;

    const double rho = ReductionRho(dCt, dEps, sqrtK);
    // After the test above at least one stress is negative, so the divisor, the larger
    // compression, is not 0.
    const double ratio = std::max(sa, sb) / std::min(sa, sb);
    const double b = length - 2.0 * offset;
    double be1 = 0.0;
    double be2 = 0.0;
    if (ratio >= 0.0) {
        const double beff = rho * b;
        // be1 lies at the more compressed end and is the shorter one. A uniform stress splits
        // evenly; a ratio of 0.5 with beff = 0.18 gives 0.08 and 0.10.
        be1 = 2.0 * beff / (5.0 - ratio);
        be2 = beff - be1;
    } else {
        // Only the compressed stretch is reduced. With b = 0.3 and a ratio of -0.5 it is 0.2; rho
        // = 0.8 makes it 0.16, split into 0.064 and 0.096, and the 0.1 in tension is added to be2.
        const double bc = b / (1.0 - ratio);
        const double beff = rho * bc;
        be1 = 0.4 * beff;
        be2 = 0.6 * beff + (b - bc);
    }
    // The caller measures from the points where the stresses are given, so the offset left out of
    // b goes back on at each end.
    be1 += offset;
    be2 += offset;
    // Up to here be1 belonged to the more compressed end. If that is B the widths change places,
    // so that rBe1 lies at the end of rStressA whatever the stresses are.
    if (sa > sb)
        std::swap(be1, be2);
    rBe1 = be1;
    rBe2 = be2;
    return nClass;
}

int CStlProfil::ClassifyOutstandPart(CQvRecordList* pCorners, double dEps, double dCt, int nPart, double& rBeff,
                                     double& rAlpha)
{
    SOutstandClass::SInputs inputs;
    // As for an internal part, one that the shape does not know is class 4 and the outputs are not
    // set.
    if (!GetOutstandPart(pCorners, nPart, inputs.root, inputs.tip, inputs.length))
        return 4;
    inputs.dEps = dEps;
    inputs.dCt = dCt;
    inputs.bRolled = IsRolled();
    const auto classify = [&inputs](double& rPartBeff, double& rPartAlpha) {
        return ClassifyOutstand(inputs.root, inputs.tip, inputs.length, inputs.dEps, inputs.dCt, inputs.bRolled,
                                rPartBeff, rPartAlpha);
    };
    // Without a scope that keeps values there is no place for the last answer, so it is formed
    // directly.
    if (!m_pKeptValues)
        return classify(rBeff, rAlpha);
    // The halves of a flange are alike as a rule: a part with the values of
    // the one before has its answer.
    SOutstandClass& rLast = m_pKeptValues->lastOutstand;
    if (!rLast.bSet || !rLast.inputs.IsSameAs(inputs)) {
        rLast.inputs = inputs;
        rLast.nClass = classify(rLast.dBeff, rLast.dAlpha);
        rLast.bSet = true;
    }
    rBeff = rLast.dBeff;
    rAlpha = rLast.dAlpha;
    return rLast.nClass;
}

bool CStlProfil::SOutstandClass::SInputs::IsSameAs(const SInputs& other) const
{
    // The bits are compared instead of the values: 0.0 and -0.0 differ, and a NaN matches itself.
    // A match thus means the very same input and cannot change the result.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    return bits(root) == bits(other.root) && bits(tip) == bits(other.tip) && bits(length) == bits(other.length)
           && bits(dEps) == bits(other.dEps) && bits(dCt) == bits(other.dCt) && bRolled == other.bRolled;
}

int CStlProfil::ClassifyOutstand(double root, double tip, double length, double dEps, double dCt, BOOL bRolled,
                                 double& rBeff, double& rAlpha)
{
    double alpha = 0.0;
    double psi = 0.0;
    int nTipFlag = 0;
    const double sqrtK = OutstandBucklingFactor(root, tip, alpha, psi, nTipFlag);
    rAlpha = alpha;
    const int nClass = OutstandClassLimits(dCt, dEps, alpha, sqrtK, nTipFlag, bRolled);
    // Classes 1 to 3, and a part without compression, keep their full length.
    rBeff = length;
    if (nClass != 4 || (root >= 0.0 && tip >= 0.0))
        return nClass;

    const double rho = ReductionRho(dCt, dEps, sqrtK);
    const double ratio = std::max(root, tip) / std::min(root, tip);
    if (ratio >= 0.0) {
        // The whole part is compressed, so the effective length is a plain share of it: 0.1 with
        // rho = 0.8 leaves 0.08.
        rBeff = rho * length;
    } else {
        // Only the compressed stretch is reduced; a tension stretch at the
        // root stays effective.
        const double bc = length / (1.0 - ratio);
        // Length 0.1, root 50 and tip -150 give bc = 0.075; with rho = 0.8 that leaves 0.06, and
        // the 0.025 in tension at the root makes 0.085. With the stresses the other way round a
        // tip in tension is not counted.
        rBeff = root > tip ? rho * bc + (length - bc) : rho * bc;
    }
    return nClass;
}

void CStlProfil::FillSectionFields(CStalKapTverrResult* pResult)
{
    if (!pResult)
        return;
    // Fields 21-25 in one write; the gross values are those of every point.
    const auto [area, iy, iz] =
        Kept(m_pKeptValues ? &m_pKeptValues->grossValues : nullptr, [this, pResult] {
            // Class 3 makes these the gross values whatever the result holds, which is why they
            // may be kept for other points of the same profile.
            const double dArea = GetArea(3, pResult);
            const double dIy = GetSecondMoment(axisY, 3, pResult);
            const double dIz = GetSecondMoment(axisZ, 3, pResult);
            return std::array<double, 3>{dArea, dIy, dIz};
        });
    // The two zeros say that the centroid has not moved; without them the shifts of an earlier
    // class 4 check would stay in the result.
    WriteValues(pResult, R::fldArea, std::array<double, 5>{area, iy, iz, 0.0, 0.0});
}

// ---- Helpers of the shapes' reduced capacities ----

double CStlProfil::UtilisationRatio(double u, double f)
{
    // A factor above 1 must not lower the utilisation, so it is cut to 1. u = 0.4 with f = 0.8
    // gives 0.5; a factor of 0 or NaN leaves no capacity.
    f = std::min(f, 1.0);
    if (!(f > kZero))
        return kExhausted;
    return Capped(u / f);
}

double CStlProfil::ShearReducedUtilisation(double u, double t)
{
    // Shear uses up part of the yield stress after von Mises: t = 0.6 leaves 0.8 of it, so u = 0.5
    // becomes 0.625. At t = 1 nothing is left, and the test before the root keeps its argument
    // positive.
    if (t <= kZero)
        return u;
    if (!(t < 1.0))
        return kExhausted;
    return Capped(u / std::sqrt(1.0 - t * t));
}

double CStlProfil::ReducedMomentWithShear(double u, double n, double m, double v, double dWpl, double dAf,
                                          double dHm, double dM)
{
    // Shear up to half its capacity does not reduce the moment.
    if (v <= 0.5)
        return u;
    // A moment of 0 uses nothing.
    if (IsZero(dM))
        return 0.0;
    const double r = n > kZero ? 1.0 - n : 1.0;
    // dM / m is the plastic moment capacity, and dAf * dHm / dWpl the share of it that the flanges
    // carry. Scaled by what N leaves over, this part of the capacity is not touched by shear.
    const double mf = r * (dM / m) * dAf * dHm / dWpl;
    // The moment capacity that u already allows for, that is, before the reduction by shear.
    const double mn = dM / u;
    if (!std::isfinite(mf) || !std::isfinite(mn))
        return kExhausted;
    const double s = 2.0 * v - 1.0;
    // Shear reduces only what lies above the flanges' share. v = 0.75 gives s = 0.5, so 75 % of it
    // remains: mf = 120 and mn = 200 give 120 + 0.75 * 80 = 180.
    const double denominator = mf + (1.0 - s * s) * (mn - mf);
    const double reduced = dM / denominator;
    // The signs of dM and of the capacity agree in an ordinary case. A quotient below 0, or a
    // denominator near 0, means that no capacity is left.
    if (!(std::fabs(denominator) > kZero) || reduced < 0.0)
        return kExhausted;
    return Capped(reduced);
}

double CStlProfil::ReducedAxialWithShear(double n, double vy, double vz, double w, int& rFlag)
{
    rFlag = 0;
    // Without an axial force or without shear there is nothing to combine; the flag tells this
    // apart from a computed value.
    if (n < kZero || (vy <= kZero && vz <= kZero)) {
        rFlag = 1;
        return kNotComputed;
    }
    // Shear at or above its capacity leaves nothing for N; going through a factor of 0 gives the
    // exhausted value and keeps the roots below defined.
    if (!(vy < 1.0) || !(vz < 1.0))
        return UtilisationRatio(n, 0.0);
    // Each part of the area loses strength to its own shear. vy = 0, vz = 0.6 and w = 0.4 give 0.6
    // + 0.4 * 0.8 = 0.92, so n = 0.46 becomes 0.5.
    return UtilisationRatio(n, std::sqrt(1.0 - vy * vy) * (1.0 - w) + w * std::sqrt(1.0 - vz * vz));
}

// On success rX1 is not greater than rX2; a linear equation gives its one root twice. x^2 - 5x + 6
// gives 2 and 3. On FALSE, when there is no real or finite root, both outputs keep the caller's
// values.
BOOL CStlProfil::SolveQuadratic(double a, double b, double c, double& rX1, double& rX2)
{
    double x1 = 0.0;
    double x2 = 0.0;
    if (a != 0.0) {
        const double half = -b / (2.0 * a);
        const double discriminant = b * b / (4.0 * a * a) - c / a;
        // Written so that a NaN discriminant is refused together with a negative one.
        if (!(discriminant >= 0.0))
            return FALSE;
        const double root = std::sqrt(discriminant);
        x1 = half - root;
        x2 = half + root;
    } else if (b != 0.0) {
        x1 = x2 = -c / b;
    } else {
        return FALSE;
    }
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return FALSE;
    rX1 = x1;
    rX2 = x2;
    return TRUE;
}

double CStlProfil::JunctionDiameter(double t1, double t2, double r)
{
    const double r1 = r + t1;
    const double r2 = r + t2;
    double x1 = 0.0;
    double x2 = 0.0;
    if (!SolveQuadratic(1.0, 2.0 * (3.0 * r + t1 + t2), r * r - r1 * r1 - r2 * r2, x1, x2))
        return t1 / 2.0;
    return x2;
}

double CStlProfil::IJunctionDiameter(double tf, double tw, double r)
{
    const double denominator = tf + 2.0 * r;
    if (!(denominator > kZero))
        return 0.0;
    const double a = r + tf;
    const double b = r + tw / 2.0;
    return (a * a + b * b - r * r) / denominator;
}

double CStlProfil::FlexuralTorsionalForce(double dNt, double dNb, double dZ0, double dPolarSq)
{
    if (!(dPolarSq > kZero))
        return 0.0;
    double x1 = 0.0;
    double x2 = 0.0;
    // The roots are the coupled buckling forces, and the smaller one governs. With z0 = 0 they are
    // dNt and dNb themselves; the farther the shear centre lies from the centroid, the lower the
    // smaller root falls below both.
    if (!SolveQuadratic(1.0 - dZ0 * dZ0 / dPolarSq, -(dNt + dNb), dNt * dNb, x1, x2))
        return 0.0;
    return x1;
}

// ---- Queries over the corner records ----

CStlProfil::CCornerIndexScope::CCornerIndexScope(CQvRecordList* pCorners) : m_pOuter(t_pCornerIndex)
{
    // Puts this scope on top of the thread's chain. The chain holds plain pointers, so scopes must
    // end in the reverse order of their start and on the same thread.
    Index(pCorners);
}

CStlProfil::CCornerIndexScope::CCornerIndexScope(CQvRecordList* pCorners, std::span<CHjorneSpenning* const> records)
    : m_pOuter(t_pCornerIndex)
{
    // Records handed in are used only if they match the list in number and fit the array;
    // otherwise the list is walked. Their order is not checked and has to be that of the list.
    if (!pCorners || records.size() != std::size_t(pCorners->GetCount())
        || records.size() > std::size_t(kMaxCorners)) {
        Index(pCorners);
        return;
    }
    m_pCorners = pCorners;
    m_nCount = int(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        m_corners[i] = records[i];
    t_pCornerIndex = this;
}

void CStlProfil::CCornerIndexScope::Index(CQvRecordList* pCorners)
{
    // A list that an outer scope indexes has kept its records since: its
    // index is taken over.
    if (const CCornerIndexScope* pIndexed = Innermost(pCorners)) {
        // The entries are copied and this scope goes on top, so later lookups find the list at
        // once without going out through the chain.
        m_pCorners = pCorners;
        m_nCount = pIndexed->m_nCount;
        for (int i = 0; i < m_nCount; ++i)
            m_corners[std::size_t(i)] = pIndexed->m_corners[std::size_t(i)];
        t_pCornerIndex = this;
        return;
    }
    const int nCount = pCorners ? pCorners->GetCount() : 0;
    // A list that is too long is not indexed and the scope stays off the chain; its corners are
    // then found by walking the list, with the same result.
    if (nCount > kMaxCorners)
        return;
    m_pCorners = pCorners;
    int i = 0;
    for (POSITION pos = pCorners ? pCorners->GetHeadPosition() : nullptr; pos && i < nCount; ++i)
        m_corners[std::size_t(i)] = AsCorner(pCorners->GetNextRecord(pos));
    // GetAt finds none beyond the records there are.
    m_nCount = i;
    t_pCornerIndex = this;
}

const CStlProfil::CCornerIndexScope* CStlProfil::CCornerIndexScope::Innermost(CQvRecordList* pCorners)
{
    // The innermost match wins. A null list matches nothing, not even a scope that was opened for
    // one.
    for (const CCornerIndexScope* pScope = t_pCornerIndex; pScope && pCorners; pScope = pScope->m_pOuter)
        if (pScope->m_pCorners == pCorners)
            return pScope;
    return nullptr;
}

std::span<CHjorneSpenning* const> CStlProfil::CCornerIndexScope::Indexed(CQvRecordList* pCorners)
{
    const CCornerIndexScope* pScope = Innermost(pCorners);
    // The span looks into the scope's own array and is good only while that scope lives. Empty can
    // mean "not indexed" or "no records", which callers treat alike.
    return pScope ? std::span<CHjorneSpenning* const>(pScope->m_corners.data(), std::size_t(pScope->m_nCount))
                  : std::span<CHjorneSpenning* const>();
}

CStlProfil::CCornerIndexScope::~CCornerIndexScope()
{
    // A scope that was not put on the chain is not on top, so its end changes nothing.
    if (t_pCornerIndex == this)
        t_pCornerIndex = m_pOuter;
}

BOOL CStlProfil::CCornerIndexScope::Find(CQvRecordList* pCorners, int nCorner, CHjorneSpenning*& rCorner)
{
    // FALSE means that no scope knows the list and the caller must look itself. TRUE with a null
    // corner means that the list is known and has no such corner.
    const CCornerIndexScope* pScope = Innermost(pCorners);
    if (!pScope)
        return FALSE;
    // GetAt's answer: none outside the list.
    rCorner = nCorner >= 0 && nCorner < pScope->m_nCount ? pScope->m_corners[std::size_t(nCorner)] : nullptr;
    return TRUE;
}

double CStlProfil::MinCornerNormalStress(CQvRecordList* pCorners)
{
    // Compression is negative, so the smallest stress is the strongest compression. Without
    // corners the answer is FLT_MAX, which reads as no compression.
    return Extreme(pCorners, [](CHjorneSpenning& c) { return c.Sigma(); }, true);
}

double CStlProfil::CornerNormalStress(CQvRecordList* pCorners, int nCorner)
{
    CHjorneSpenning* pCorner = CornerAt(pCorners, nCorner);
    // A missing corner counts as unstressed; the classification would take such an end as not
    // compressed.
    return pCorner ? pCorner->Sigma() : 0.0;
}

double CStlProfil::CornerFieldValue(CQvRecordList* pCorners, int nCorner, int nFieldId)
{
    CHjorneSpenning* pCorner = CornerAt(pCorners, nCorner);
    return pCorner ? pCorner->Component(nFieldId) : 0.0;
}

double CStlProfil::MaxAbsCornerField(CQvRecordList* pCorners, int nFieldId)
{
    return Extreme(pCorners, [nFieldId](CHjorneSpenning& c) { return std::fabs(c.Component(nFieldId)); }, false);
}

double CStlProfil::MaxVonMises(CQvRecordList* pCorners)
{
    // The root grows with its argument: the root of the largest square is
    // the largest stress, one root for the point instead of one a corner.
    const double square = Extreme(pCorners, [](CHjorneSpenning& c) { return c.VonMisesSquare(); }, false);
    // Without corners the extreme is -FLT_MAX; it is passed on as it is, because its root would be
    // NaN.
    return square >= 0.0 ? std::sqrt(square) : square;
}

double CStlProfil::MinCornerStressNy(CQvRecordList* pCorners)
{
    return Extreme(pCorners, [](CHjorneSpenning& c) { return c.SigmaNy(); }, true);
}

double CStlProfil::MinCornerStressNz(CQvRecordList* pCorners)
{
    return Extreme(pCorners, [](CHjorneSpenning& c) { return c.SigmaNz(); }, true);
}

// ---- Force record access ----

double CStlProfil::ForceValue(CQvRecord* pForce, int nFieldId)
{
    // One lookup of the field: every stress at every corner asks.
    const CQvColInfo* pCol = pForce ? pForce->GetColInfo(nFieldId) : nullptr;
    const float* pValue = pCol && pCol->GetType() == QVT_FLOAT ? pCol->GetValuePtr<float>(pForce) : nullptr;
    // A null record, an unknown field and a field of another type all read as no force, so a
    // record need not carry every force.
    return pValue ? double(*pValue) : 0.0;
}

CStalKapTverrResult* CStlProfil::PointResultOf(CQvRecord* pForce)
{
    // A capacity record of a point links its result in the field itself.
    if (auto* pCapacity = QvRecordAs<CStaalKapSnittRec>(pForce))
        return pCapacity->GetPointResult();
    // Any other force record must offer the result through a pointer field, which is tested before
    // it is read.
    if (!pForce || !pForce->IsPointerField(frcPointResult))
        return nullptr;
    auto* pResult = QvRecordAs<CStalKapTverrResult>(pForce->GetFieldRecord(frcPointResult));
    // A result left from an earlier pass may still await its reset; asking through ForThisPass has
    // it reset before anything reads it.
    return pResult ? pResult->ForThisPass() : nullptr;
}

// ---- Sketches ----

CStlProfil::SSketchColourEntries& CStlProfil::SketchColourEntries()
{
    static SSketchColourEntries entries;
    return entries;
}

COLORREF CStlProfil::SketchColour(int nColour)
{
    // Outside a program (the tests, the table tool) the sketch's own colours.
    const SSketchColourEntries& entries = SketchColourEntries();
    COLORREF fallback = RGB(0, 0, 0);
    int nEntry = -1;
    switch (nColour) {
    case colourDimensionPen: fallback = RGB(0, 0, 160), nEntry = entries.nDimensionPen; break;
    case colourDimensionText: fallback = RGB(0, 0, 160), nEntry = entries.nDimensionText; break;
    case colourMarkerPen: fallback = RGB(192, 0, 0), nEntry = entries.nMarkerPen; break;
    case colourMarkerText: fallback = RGB(192, 0, 0), nEntry = entries.nMarkerText; break;
    case colourTubeHole: fallback = RGB(255, 255, 255), nEntry = entries.nTubeHole; break;
    case colourSectionFill: fallback = RGB(192, 192, 192), nEntry = entries.nSectionFill; break;
    case colourSideViewFill: fallback = RGB(224, 224, 224), nEntry = entries.nSideViewFill; break;
    case colourOutlinePen: nEntry = entries.nOutlinePen; break;
    default: break;
    }
    // A negative entry means that the program has assigned no colour. Otherwise the program's
    // colour applies, with the sketch's own as the substitute.
    return nEntry < 0 ? fallback : CQmtWinApp::GraphicColour(nEntry, fallback);
}

void CStlProfil::DrawSketchText(CQvDrawing* pDrawing, float x1, float y1, float x2, float y2, const char* pszText,
                                BOOL bAtEnd)
{
    // A label without shaft and heads: only its text, anchored at one end.
    constexpr DWORD kNoShaft = 0x800, kNoHeads = 0x4000, kTextAtStart = 0x20, kTextAtEnd = 0x40;
    pDrawing->OrientedLabel(x1, y1, x2, y2, pszText, kNoShaft | kNoHeads | (bAtEnd ? kTextAtEnd : kTextAtStart));
}

void CStlProfil::DrawSketchCross(CQvDrawing* pDrawing, float x, float y, float fHalf, float fGap,
                                 const char* pszText, BOOL bBelow)
{
    {
        // The inner block ends the state of the cross before the text sets its own.
        CQvDrawingStateScope cross(pDrawing);
        cross.Pen(PS_SOLID, -1, SketchColour(colourMarkerPen));
        pDrawing->OrientedMoveTo(x - fHalf, y);
        pDrawing->OrientedLineTo(x + fHalf, y);
        pDrawing->OrientedMoveTo(x, y - fHalf);
        pDrawing->OrientedLineTo(x, y + fHalf);
    }
    if (!pszText)
        return;
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(SketchColour(colourMarkerText)).TextAlign(TA_LEFT | (bBelow ? TA_TOP : TA_BOTTOM)).BkMode(TRANSPARENT);
    float tx = x + fGap, ty = bBelow ? y - fGap : y + fGap;
    // Turns the point to the drawing's orientation in place, since TextOut, unlike the Oriented
    // calls above, takes it as it stands.
    pDrawing->OrientPoint(tx, ty);
    pDrawing->TextOut(tx, ty, pszText);
}

void CStlProfil::DrawSketchMarker(CQvDrawing* pDrawing, float x, float y, float fArm, BOOL bShearCentre)
{
    constexpr DWORD kCentroid = 17088, kShearCentre = 17056;
    const DWORD dwFlags = bShearCentre ? kShearCentre : kCentroid;
    CQvDrawingStateScope marker(pDrawing);
    marker.Pen(PS_SOLID, -1, SketchColour(colourMarkerPen)).TextColor(SketchColour(colourMarkerText));
    // The letters go with the horizontal arm; the vertical arm passes no text, so that they do not
    // appear twice.
    pDrawing->OrientedLabel(x - fArm, y, x + fArm, y, bShearCentre ? "Sc" : "Tp", dwFlags);
    pDrawing->OrientedLabel(x, y - fArm, x, y + fArm, nullptr, dwFlags);
}

void CStlProfil::DrawSketchName(CQvDrawing* pDrawing, float x, const char* pszName)
{
    CQvDrawingStateScope text(pDrawing);
    text.TextAlign(0).BkMode(TRANSPARENT);
    pDrawing->TextOutRelative(x, 0, pszName);
}

void CStlProfil::DrawSketchCaption(CQvDrawing* pDrawing, float x, float y, const char* pszName)
{
    CQvDrawingStateScope text(pDrawing);
    text.TextColor(SketchColour(colourOutlinePen)).TextAlign(TA_CENTER | TA_BASELINE).BkMode(TRANSPARENT);
    // x and y are copies, so turning them here does not reach the caller.
    pDrawing->OrientPoint(x, y);
    pDrawing->TextOut(x, y, pszName);
}

void CStlProfil::BeginSketchPicture(CQvDrawing* pDrawing, float fOffsetX, float fOffsetY, float fWidth,
                                    float fHeight)
{
    // One picture size and margin for all sketches drawn through here; a shape gives only its
    // offsets and extents, and the drawing fits them in.
    constexpr int kPicture = 700, kMargin = 40;
    constexpr DWORD kLayout = QV_PICTURE_LEFT | QV_PICTURE_HOLD | QV_PICTURE_TEXT_BELOW;
    pDrawing->OrientedBeginPicture(kPicture, kPicture, kMargin, kMargin, fOffsetX, fOffsetY, fWidth, fHeight, kLayout);
}

CStlProfil::CSketchDimensionColours::CSketchDimensionColours(CQvDrawing* pDrawing) : m_state(pDrawing)
{
    // The colours hold as long as this object lives, so the dimensions have to be drawn within its
    // scope.
    m_state.Pen(PS_SOLID, -1, SketchColour(colourDimensionPen))
        .SolidBrush(SketchColour(colourDimensionPen))
        .TextColor(SketchColour(colourDimensionText));
}

CStlProfil::CSketchOutline::CSketchOutline(CQvDrawing* pDrawing, int nArcDirection)
    : m_pDrawing(pDrawing), m_state(pDrawing), m_nSavedDirection(pDrawing->GetArcDirectionState())
{
    // From here until the object ends, what the caller draws is collected as one path. The arc
    // direction was read in the initialisers, before it is changed below, so that the destructor
    // can restore it.
    m_state.Pen(PS_SOLID, -1, SketchColour(colourOutlinePen)).SolidBrush(SketchColour(colourSectionFill));
    m_pDrawing->SetArcDirection(nArcDirection);
    m_pDrawing->BeginPath();
}

// The pen and brush go after the path is drawn in them.
CStlProfil::CSketchOutline::~CSketchOutline()
{
    m_pDrawing->EndPath();
    m_pDrawing->StrokeAndFillPath();
    m_pDrawing->SetArcDirection(m_nSavedDirection);
}

// ---- Captions ----

CStlProfil::SCaptionIds CStlProfil::CaptionIds(UINT nLongId)
{
    // One row for each quantity, found by its long caption: long text, symbol and unit. A unit of
    // 0 marks a quantity that has none, such as the name or tan alpha.
    static constexpr SCaptionIds kCaptions[] = {
        {IDS_PROFIL_NAME_LONG, IDS_PROFIL_NAME_SHORT, 0},
        {IDS_PROFIL_SURFACE_LONG, IDS_PROFIL_SURFACE_SHORT, IDS_PROFIL_SURFACE_UNIT},
        {IDS_PROFIL_AREA_LONG, IDS_PROFIL_AREA_SHORT, IDS_PROFIL_AREA_UNIT},
        {IDS_PROFIL_SHEARAREA_LONG, IDS_PROFIL_SHEARAREA_SHORT, IDS_PROFIL_SHEARAREA_UNIT},
        {IDS_PROFIL_MASS_LONG, IDS_PROFIL_MASS_SHORT, IDS_PROFIL_MASS_UNIT},
        {IDS_PROFIL_HEIGHT_LONG, IDS_PROFIL_HEIGHT_SHORT, IDS_PROFIL_HEIGHT_UNIT},
        {IDS_PROFIL_WIDTH_LONG, IDS_PROFIL_WIDTH_SHORT, IDS_PROFIL_WIDTH_UNIT},
        {IDS_PROFIL_FLANGE_LONG, IDS_PROFIL_FLANGE_SHORT, IDS_PROFIL_FLANGE_UNIT},
        {IDS_PROFIL_WEB_LONG, IDS_PROFIL_WEB_SHORT, IDS_PROFIL_WEB_UNIT},
        {IDS_PROFIL_RADIUS_LONG, IDS_PROFIL_RADIUS_SHORT, IDS_PROFIL_RADIUS_UNIT},
        {IDS_PROFIL_IY_LONG, IDS_PROFIL_IY_SHORT, IDS_PROFIL_IY_UNIT},
        {IDS_PROFIL_IZ_LONG, IDS_PROFIL_IZ_SHORT, IDS_PROFIL_IZ_UNIT},
        {IDS_PROFIL_WY_LONG, IDS_PROFIL_WY_SHORT, IDS_PROFIL_WY_UNIT},
        {IDS_PROFIL_WZ_LONG, IDS_PROFIL_WZ_SHORT, IDS_PROFIL_WZ_UNIT},
        {IDS_PROFIL_WPY_LONG, IDS_PROFIL_WPY_SHORT, IDS_PROFIL_WPY_UNIT},
        {IDS_PROFIL_WPZ_LONG, IDS_PROFIL_WPZ_SHORT, IDS_PROFIL_WPZ_UNIT},
        {IDS_PROFIL_IT_LONG, IDS_PROFIL_IT_SHORT, IDS_PROFIL_IT_UNIT},
        {IDS_PROFIL_IW_LONG, IDS_PROFIL_IW_SHORT, IDS_PROFIL_IW_UNIT},
        {IDS_PROFIL_DIAMETER_LONG, IDS_PROFIL_DIAMETER_SHORT, IDS_PROFIL_DIAMETER_UNIT},
        {IDS_PROFIL_THICKNESS_LONG, IDS_PROFIL_THICKNESS_SHORT, IDS_PROFIL_THICKNESS_UNIT},
        {IDS_PROFIL_WZ2_LONG, IDS_PROFIL_WZ2_SHORT, IDS_PROFIL_WZ2_UNIT},
        {IDS_PROFIL_WY2_LONG, IDS_PROFIL_WY2_SHORT, IDS_PROFIL_WY2_UNIT},
        {IDS_PROFIL_CY_LONG, IDS_PROFIL_CY_SHORT, IDS_PROFIL_CY_UNIT},
        {IDS_PROFIL_CZ_LONG, IDS_PROFIL_CZ_SHORT, IDS_PROFIL_CZ_UNIT},
        {IDS_PROFIL_CS_LONG, IDS_PROFIL_CS_SHORT, IDS_PROFIL_CS_UNIT},
        {IDS_PROFIL_BU_LONG, IDS_PROFIL_BU_SHORT, IDS_PROFIL_BU_UNIT},
        {IDS_PROFIL_BO_LONG, IDS_PROFIL_BO_SHORT, IDS_PROFIL_BO_UNIT},
        {IDS_PROFIL_TFU_LONG, IDS_PROFIL_TFU_SHORT, IDS_PROFIL_TFU_UNIT},
        {IDS_PROFIL_TFO_LONG, IDS_PROFIL_TFO_SHORT, IDS_PROFIL_TFO_UNIT},
        {IDS_PROFIL_CURVE_LONG, IDS_PROFIL_CURVE_SHORT, 0},
        {IDS_PROFIL_TAN_ALPHA_LONG, IDS_PROFIL_TAN_ALPHA_SHORT, 0},
        {IDS_PROFIL_IU_LONG, IDS_PROFIL_IU_SHORT, IDS_PROFIL_IU_UNIT},
        {IDS_PROFIL_IV_LONG, IDS_PROFIL_IV_SHORT, IDS_PROFIL_IV_UNIT},
        {IDS_PROFIL_WU_LONG, IDS_PROFIL_WU_SHORT, IDS_PROFIL_WU_UNIT},
        {IDS_PROFIL_WV_LONG, IDS_PROFIL_WV_SHORT, IDS_PROFIL_WV_UNIT},
        {IDS_PROFIL_WPU_LONG, IDS_PROFIL_WPU_SHORT, IDS_PROFIL_WPU_UNIT},
        {IDS_PROFIL_WPV_LONG, IDS_PROFIL_WPV_SHORT, IDS_PROFIL_WPV_UNIT},
    };
    for (const SCaptionIds& ids : kCaptions)
        if (ids.nLong == nLongId)
            return ids;
    // An unknown id gives zeros, so a caller can test the part it needs.
    return {0, 0, 0};
}

UINT CStlProfil::CaptionOf(int nFieldId)
{
    if (nFieldId == fldName)
        return IDS_PROFIL_NAME_LONG;
    const SShape& shape = GetShape();
    // The shape's own captions are asked before its field list, so that it can show a field under
    // another caption than the one it is listed with.
    for (const SCaption& caption : shape.captions)
        if (caption.nFieldId == nFieldId)
            return caption.nLong;
    for (const std::span<const SShapeField> fields : {shape.fields, shape.moreFields})
        for (const SShapeField& f : fields)
            if (f.nFieldId == nFieldId)
                return f.nCaption;
    return 0;
}

std::vector<CStlProfil::SCaption> CStlProfil::GetCaptions()
{
    std::vector<SCaption> captions;
    // The rows decide which fields appear and in what order; a row without a caption is still
    // listed, with an id of 0.
    for (const int nFieldId : GetShape().rows)
        captions.push_back({nFieldId, CaptionOf(nFieldId)});
    return captions;
}

UINT CStlProfil::GetSymbolId(int nFieldId)
{
    // The symbol normally comes with the caption. The shape's separate symbols serve only fields
    // that have no caption.
    if (const UINT nCaption = CaptionOf(nFieldId))
        return CaptionIds(nCaption).nShort;
    for (const SSymbol& symbol : GetShape().symbols)
        if (symbol.nFieldId == nFieldId)
            return symbol.nSymbolId;
    return 0;
}

void CStlProfil::DoFieldExchange(CQvDataExchange* pDX)
{
    // The base exchanges its fields first, then the shape's; shapes with further fields, such as
    // the rolled flag of the double angle, add them after this call.
    CProLibProfil::DoFieldExchange(pDX);
    ExchangeShapeFields(pDX);
}

// ---- Shared helpers of the shapes ----

BOOL CStlProfil::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    const SShape& fields = GetShape();
    const bool bRadius = nFieldId == fields.nRadius;
    // The bit is asked only for ids below 64, the width of the mask, as a larger shift would be
    // undefined.
    const bool bDimension = nFieldId >= 0 && nFieldId < 64 && (fields.uDimensions >> nFieldId & 1);
    if (bRadius || bDimension) {
        // A dimension is refused before the base sees the change. The radius is told apart because
        // it may be 0, while other dimensions may not.
        if (!StlSectionMath::IsDimensionAccepted(pValue, dwFlags, bRadius))
            return FALSE;
        constexpr DWORD kTyped = QVP_VALIDATEAFTER | QVP_USERENTRY;
        // Both bits are needed: the change has been made, and the user typed it. Values written by
        // the code itself lack the second bit and so do not set off OnDimensionTyped.
        if ((dwFlags & kTyped) == kTyped && IsComputedTable())
            OnDimensionTyped(nFieldId);
    }
    return CProLibProfil::ValidateFieldChange(pValue, dwFlags, pOrigin, nFieldId);
}

BOOL CStlProfil::ReadTableLine(const char* pszValues)
{
    // The order matters: the line's values are read and tested first, since the derived values and
    // then the section values build on them. On FALSE the fields hold what the line gave and
    // nothing has been computed.
    ReadTableValues(pszValues);
    // Only negative values stop the reading; a dimension of 0 gets through here and is reported by
    // DescribeImpossibleValue.
    if (SectionValueFault(true) != kNoField)
        return FALSE;
    ComputeDerivedValues();
    ComputeSectionValues();
    return TRUE;
}

int CStlProfil::SectionValueFault(bool bNegativeOnly)
{
    // Walls and outer dimensions must be positive; the surface, mass,
    // areas, moduli and the root radius may be 0 ("not given") but never
    // negative.
    enum class EKind { none, dimension, value };
    const SShape& shape = GetShape();
    const auto kindOf = [&](int nFieldId) {
        // Tested first, so that a radius which the shape also marks as a dimension may still be 0.
        if (nFieldId == shape.nRadius)
            return EKind::value;
        if (nFieldId < 64 && (shape.uDimensions >> nFieldId & 1))
            return EKind::dimension;
        // What the mask does not mark is judged by its caption, so a new field with one of these
        // captions is covered without further code. Values that may be negative, such as tan
        // alpha, fall to none.
        switch (CaptionOf(nFieldId)) {
        case IDS_PROFIL_FLANGE_LONG:
        case IDS_PROFIL_WEB_LONG:
        case IDS_PROFIL_THICKNESS_LONG:
        case IDS_PROFIL_TFO_LONG:
        case IDS_PROFIL_TFU_LONG:
            return EKind::dimension;
        case IDS_PROFIL_SURFACE_LONG:
        case IDS_PROFIL_MASS_LONG:
        case IDS_PROFIL_AREA_LONG:
        case IDS_PROFIL_SHEARAREA_LONG:
        case IDS_PROFIL_WY_LONG:
        case IDS_PROFIL_WZ_LONG:
        case IDS_PROFIL_WY2_LONG:
        case IDS_PROFIL_WZ2_LONG:
        case IDS_PROFIL_WU_LONG:
        case IDS_PROFIL_WV_LONG:
        case IDS_PROFIL_WPY_LONG:
        case IDS_PROFIL_WPZ_LONG:
        case IDS_PROFIL_WPU_LONG:
        case IDS_PROFIL_WPV_LONG:
            return EKind::value;
        default:
            return EKind::none;
        }
    };
    for (const std::span<const SShapeField> fields : {shape.fields, shape.moreFields})
        for (const SShapeField& f : fields) {
            const EKind kind = kindOf(f.nFieldId);
            const double value = Field(f.nFieldId);
            // The first fault in the order of the shape's fields is returned; later ones show once
            // it has been put right.
            if (kind != EKind::none && (value < 0.0 || (kind == EKind::dimension && !bNegativeOnly && value == 0.0)))
                return f.nFieldId;
        }
    return kNoField;
}

CString CStlProfil::DescribeImpossibleValue()
{
    const int nFieldId = SectionValueFault(false);
    if (nFieldId == kNoField)
        return CString();
    const UINT nSymbol = GetSymbolId(nFieldId);
    CString strSymbol = nSymbol ? AfxLoadString(nSymbol) : CString();
    // A field without a symbol, or whose text is missing, is named by its number, so the message
    // still points to a field. An empty result means that no value is impossible.
    if (strSymbol.IsEmpty())
        strSymbol.Format("%d", nFieldId);
    return strSymbol + " = " + CProLibAsciiLine::FormatValue(this, nFieldId);
}

bool CStlProfil::HasWalls()
{
    return Kept(m_pKeptValues ? &m_pKeptValues->bWalls : nullptr, [this] {
        const SShape& shape = GetShape();
        // One listed wall without thickness is enough for FALSE. Entries of kNoField are places
        // the shape does not use and are passed over.
        for (const int nFieldId : shape.walls)
            if (nFieldId != kNoField && !(Field(shape, nFieldId) > kZero))
                return false;
        return true;
    });
}

// Shared values outlast the scope and serve the next check of the same profile; without them the
// scope uses its own, which end with it. Either way the profile gets its former pointer back.
CStlProfil::CKeptValuesScope::CKeptValuesScope(CStlProfil& rProfil, SKeptValues* pShared)
    : m_kept(rProfil.m_pKeptValues, BoundTo(pShared ? pShared : &m_own, rProfil))
{
}

CStlProfil::SKeptValues* CStlProfil::CKeptValuesScope::BoundTo(SKeptValues* pKept, const CStlProfil& rProfil)
{
    // Values of another profile are of no use to this one.
    if (pKept->pProfil != &rProfil) {
        *pKept = SKeptValues();
        // Binding to a profile starts from empty values, so nothing kept for another profile can
        // be read for this one.
        pKept->pProfil = &rProfil;
    }
    return pKept;
}

CStlProfil::SKeptValues* CStlProfil::KeptFor(const CStaalMatQvRec& rMaterial)
{
    SKeptValues* pKept = m_pKeptValues;
    // Only the values that depend on the steel are dropped when material, fire mode or temperature
    // changes; thickness, walls and gross values belong to the profile and stay. A NaN temperature
    // equals nothing and so drops them each time.
    if (pKept
        && (pKept->pMaterial != &rMaterial || pKept->bFire != rMaterial.IsFireMode()
            || !(pKept->dTemperature == rMaterial.GetTemperature()))) {
        pKept->pMaterial = &rMaterial;
        pKept->bFire = rMaterial.IsFireMode();
        pKept->dTemperature = rMaterial.GetTemperature();
        pKept->eps = {};
        pKept->dModulusOverYield.reset();
    }
    return pKept;
}

double CStlProfil::SteelEpsilon(const CStaalMatQvRec& rMaterial, bool bReduced)
{
    // Slot 0 holds the value without the reductions, slot 1 the one with them, so the two do not
    // displace each other when compressed and other combinations alternate.
    SKeptValues* pKept = KeptFor(rMaterial);
    return Kept(pKept ? &pKept->eps[bReduced ? 1 : 0] : nullptr,
                [&] { return rMaterial.Epsilon(GetMaxThickness(), bReduced); });
}

BOOL CStlProfil::ClassifyInput(CQvRecord* pForce, CStaalMatQvRec* pMaterial, SClassifyInput& rInput)
{
    // Both come from the point result that the force record links, so the corner stresses must
    // have been written for these forces before a section is classified.
    rInput.pResult = PointResultOf(pForce);
    rInput.pCorners = rInput.pResult ? rInput.pResult->GetCornerList() : nullptr;
    // Without corner stresses there is nothing to classify.
    if (!rInput.pResult || !rInput.pCorners || rInput.pCorners->GetCount() <= 0 || !pMaterial)
        return FALSE;
    // The temperature reductions apply unless the section is compressed.
    rInput.dEps = SteelEpsilon(*pMaterial, ForceValue(pForce, frcN) >= 0);
    // Without an epsilon every limit would be 0, so FALSE is returned and the section gets no
    // class.
    return rInput.dEps > kZero;
}

void CStlProfil::WriteWebBuckling(CStalKapTverrResult* pResult, CStaalMatQvRec* pMaterial, bool bCompressedFlange,
                                  int nFlangeClass, double dWebArea, double dFlangeArea, double dSlenderness)
{
    int nFlag = CStlSectionRules::webOk;
    // Only a compressed flange can buckle into the web; without one the flag stays at ok. A null
    // material gives a stiffness ratio of 0.
    if (bCompressedFlange) {
        SKeptValues* pKept = pMaterial ? KeptFor(*pMaterial) : nullptr;
        const double dEfy = pMaterial ? Kept(pKept ? &pKept->dModulusOverYield : nullptr,
                                             [&] { return pMaterial->ModulusOverYield(GetMaxThickness(), true); })
                                      : 0.0;
        nFlag = StlSectionMath::WebBucklingFlag(WebBucklingFactor(nFlangeClass), dEfy, dWebArea, dFlangeArea,
                                                dSlenderness);
    }
    CStlSectionRules::SetWebBucklingFlag(pResult, nFlag);
}

BOOL CStlProfil::PartEndStresses(CQvRecordList* pCorners, std::span<const std::array<int, 2>> ends, int nPart,
                                 double& rStressA, double& rStressB)
{
    // The shape gives one pair of corners for each part, and the order within the pair decides
    // which stress is A. A part outside the table gives FALSE and leaves both stresses alone.
    if (nPart < 0 || std::size_t(nPart) >= ends.size())
        return FALSE;
    rStressA = CornerNormalStress(pCorners, ends[std::size_t(nPart)][0]);
    rStressB = CornerNormalStress(pCorners, ends[std::size_t(nPart)][1]);
    return TRUE;
}

const float CQvRecord::*CStlProfil::ShapeMember(const SShape& shape, int nFieldId)
{
    // The shapes list their fields by rising ids without gaps, as a rule:
    // the field lies at its distance from the first one.
    const auto memberIn = [nFieldId](std::span<const SShapeField> fields) -> const float CQvRecord::* {
        if (fields.empty())
            return nullptr;
        // An id below the first one wraps to a huge index and fails the range test. The id found
        // there is compared as well, so a list with gaps gives null instead of another field's
        // member.
        const std::size_t i = std::size_t(nFieldId - fields.front().nFieldId);
        return i < fields.size() && fields[i].nFieldId == nFieldId ? fields[i].pMember : nullptr;
    };
    const float CQvRecord::*pMember = memberIn(shape.fields);
    return pMember ? pMember : memberIn(shape.moreFields);
}

double CStlProfil::Field(int nFieldId)
{
    return nFieldId == kNoField ? 0.0 : Field(GetShape(), nFieldId);
}

double CStlProfil::Field(const SShape& shape, int nFieldId)
{
    if (nFieldId == kNoField)
        return 0.0;
    // A field of the shape is read from its member, which is where the
    // shape registered it; any other through the field table.
    if (const float CQvRecord::*pMember = ShapeMember(shape, nFieldId)) {
        const float value = this->*pMember;
        // The bits are compared so that NaN and -0.0 do not disturb the test. It stops a debug
        // build when a shape lists a member under the wrong field id.
        ASSERT(std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(GetFieldFloat(nFieldId)));
        return double(value);
    }
    return double(GetFieldFloat(nFieldId));
}

double CStlProfil::ResultValue(CStalKapTverrResult* pResult, int nFieldId)
{
    // Without a result the answer is 0, which the accessors pass on as a missing area, moment or
    // shift.
    return pResult ? double(pResult->GetFieldFloat(nFieldId)) : 0.0;
}

void CStlProfil::ExchangeShapeFields(CQvDataExchange* pDX)
{
    const SShape& shape = GetShape();
    if (shape.fields.empty())
        return;
    for (const std::span<const SShapeField> fields : {shape.fields, shape.moreFields})
        for (const SShapeField& f : fields)
            ExchangeFloat(pDX, f.pMember, f.nFieldId, f.wFlags, 0, f.pszFormat, 0.0f, 0.0f,
                          (f.wFlags & QVF_FIXEDMAX) ? kMaxDimension : 0.0f, 0.0f, 0.0f);
    // When the profile belongs to a run record, that record takes part in the exchange after the
    // shape's fields.
    if (CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord()))
        pRun->DoChildFieldExchange(pDX, this, shape.nTableType);
}

void CStlProfil::PutDerived(double dValue, int nFieldId)
{
    // The write is validated but not marked as typed by the user, so ValidateFieldChange does not
    // take it for a new dimension and start the computation again.
    PutFieldFloat(float(dValue), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, nFieldId);
}

void CStlProfil::FillDerived(double dValue, int nFieldId, BOOL bComputed)
{
    // A computed value replaces the stored one; otherwise only a value that is missing, that is
    // below kZero, is filled, and what the table gives is kept.
    if (bComputed || Field(nFieldId) < kZero)
        PutDerived(dValue, nFieldId);
}

void CStlProfil::StoreComputed(double dValue, int nFieldId, double dTolerance)
{
    StoreComputed({{nFieldId, dValue, dTolerance}});
}

void CStlProfil::StoreComputed(const std::vector<SSectionValue>& values)
{
    const CString strName = GetFieldString(fldName);
    for (const SSectionValue& value : values) {
        // Each value goes with its symbol and its own tolerance, so values that are known less
        // exactly can be compared more loosely.
        CheckAgainstTable(strName, GetSymbolId(value.nFieldId), value.dValue, value.nFieldId, value.dTolerance);
    }
}

double CStlProfil::FlexuralTorsionalTerm(double dE, double dG, double dLength, int nOffsetAxis, int nCouplingAxis,
                                         bool bNeedsTorsionConstants)
{
    const double It = GetTorsionConstant(), Iw = GetWarpingConstant();
    // 0 means no resistance to buckling, as in GetTorsionalCriticalTerm. Missing torsion constants
    // lead to it only for a shape that requires them; others go on with 0 for them.
    if ((bNeedsTorsionConstants && (It < kZero || Iw < kZero)) || !(dLength > kZero))
        return 0.0;
    // The radii must belong to the same pair of axes as the offset: u and v for an offset along a
    // principal axis, otherwise y and z.
    const bool bPrincipal = nOffsetAxis == axisU || nOffsetAxis == axisV;
    const double i1 = GetRadiusOfGyration(bPrincipal ? axisU : axisY);
    const double i2 = GetRadiusOfGyration(bPrincipal ? axisV : axisZ);
    const double z0 = GetShearCentreDistance(nOffsetAxis, TRUE);
    // The polar radius is taken about the shear centre, hence the square of its distance: radii of
    // 0.03 and 0.04 with z0 = 0.02 give 0.0009 + 0.0016 + 0.0004 = 0.0029.
    const double i0sq = i1 * i1 + i2 * i2 + z0 * z0;
    const double k = std::numbers::pi / dLength;
    // The pure torsional force and the Euler force about the coupling axis; FlexuralTorsionalForce
    // then combines them into the lower coupled one.
    const double dNt = StlSectionMath::Ratio(k * k * dE * Iw + dG * It, i0sq);
    const double dNb = k * k * dE * GetSecondMoment(nCouplingAxis, 3, nullptr);
    return FlexuralTorsionalForce(dNt, dNb, z0, i0sq);
}

BOOL CStlProfil::NoLateralTorsionalBuckling()
{
    // The warning tells the user why the check is missing, since FALSE alone does not.
    CStalWarnings::Raise(this, kWarningNoLateralBuckling);
    return FALSE;
}

// ---- Clipboard ----

COleDataSource* CStlProfil::CopyToClipboard()
{
    // The cast gives null for a missing table as well as for one of another kind, so a single test
    // covers both. A table without a clipboard format offers nothing either.
    auto* pTable = dynamic_cast<CStlProfilTabell*>(GetLibraryTable(TRUE));
    if (!pTable || pTable->GetProfilFormat().IsEmpty())
        return nullptr;
    return CStalProfilClipboard::Offer(pTable->GetProfilFormat(),
                                       [&](CArchive& ar) { return pTable->WriteProfilBlock(ar, this); });
}

void CStlProfil::PasteFromClipboard(COleDataObject* pDataObject)
{
    // The pasted profiles go to the table that holds this one; this profile itself does not take
    // the data.
    if (CProLibProfilTabell* pTable = GetLibraryTable(TRUE))
        pTable->PasteFromClipboard(pDataObject);
}
