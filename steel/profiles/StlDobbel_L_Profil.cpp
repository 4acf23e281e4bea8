#include "steel/profiles/StlDobbel_L_Profil.h"

#include "drawing/QvDrawing.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/ValueScope.h"
#include "resources/framework_resourcesIds.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlSectionMath.h"
#include "steel/profiles/StlSectionRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

IMPLEMENT_SERIAL(CStlDobbel_L_Profil, CStlProfil_L, VERSIONABLE_SCHEMA | 510)

using namespace StlSectionMath;

const CStlDobbel_L_Profil::SLineField CStlDobbel_L_Profil::kDoubled[8] = {
    {&CStlDobbel_L_Profil::m_fArea, fldArea}, {&CStlDobbel_L_Profil::m_fWeight, fldWeight},
    {&CStlDobbel_L_Profil::m_fIy, fldIy},     {&CStlDobbel_L_Profil::m_fIz, fldIz},
    {&CStlDobbel_L_Profil::m_fWy, fldWy},     {&CStlDobbel_L_Profil::m_fWy2, fldWy2},
    {&CStlDobbel_L_Profil::m_fWpy, fldWpy},   {&CStlDobbel_L_Profil::m_fWpz, fldWpz}};

const CStlDobbel_L_Profil::SLineField CStlDobbel_L_Profil::kPairless[10] = {
    {&CStlDobbel_L_Profil::m_fWz2, fldWz2},       {&CStlDobbel_L_Profil::m_fIu, fldIu},
    {&CStlDobbel_L_Profil::m_fIv, fldIv},         {&CStlDobbel_L_Profil::m_fDistU, fldDistU},
    {&CStlDobbel_L_Profil::m_fDistV, fldDistV},   {&CStlDobbel_L_Profil::m_fTanAlpha, fldTanAlpha},
    {&CStlDobbel_L_Profil::m_fWu, fldWu},         {&CStlDobbel_L_Profil::m_fWv, fldWv},
    {&CStlDobbel_L_Profil::m_fWpu, fldWpu},       {&CStlDobbel_L_Profil::m_fWpv, fldWpv}};

bool CStlDobbel_L_Profil::IsLineField(std::span<const SLineField> fields, int nFieldId)
{
    return std::any_of(fields.begin(), fields.end(),
                       [nFieldId](const SLineField& f) { return f.nFieldId == nFieldId; });
}

// While it lives, the members hold the single angle's values as a text line
// carries them; the members are set directly so that writing a line leaves
// no change notice and no undo item behind.
class CStlDobbel_L_Profil::CSingleAngleValues {
public:
    explicit CSingleAngleValues(CStlDobbel_L_Profil& rPair) : m_rPair(rPair)
    {
        for (const SLineField& f : kDoubled)
            Keep(f.pMember, m_rPair.*f.pMember / 2);
        for (const SLineField& f : kPairless)
            Keep(f.pMember, 0.0f);
    }
    ~CSingleAngleValues()
    {
        for (int i = m_nKept - 1; i >= 0; --i)
            m_rPair.*m_kept[i].pMember = m_kept[i].fValue;
    }
    CSingleAngleValues(const CSingleAngleValues&) = delete;
    CSingleAngleValues& operator=(const CSingleAngleValues&) = delete;

private:
    void Keep(float CStlProfil_L::*pMember, float fValue)
    {
        m_kept[m_nKept++] = {pMember, m_rPair.*pMember};
        m_rPair.*pMember = fValue;
    }

    struct SKept {
        float CStlProfil_L::*pMember;
        float fValue;
    };
    CStlDobbel_L_Profil& m_rPair;
    SKept m_kept[std::size(kDoubled) + std::size(kPairless)] = {};
    int m_nKept = 0;
};

const CStlProfil::SShape& CStlDobbel_L_Profil::GetShape()
{
    // The pair's corners: the tips of the vertical legs (0, 1), the heels
    // (3, 4), the tips of the horizontal legs (2, 5); no shear along y at
    // the vertical legs' tips, none along z at the horizontal legs' tips.
    // The pair prints no principal values. Having none, it is symmetric
    // about z: its shear centre lies on z, and torsion couples with
    // buckling about z (not about the single angle's u and v, which the
    // pair's values leave 0).
    static constexpr int kRows[] = {
        fldName, fldHeight, fldWidth, fldThickness, fldRadius, fldCy, fldSurface, fldArea, fldShearArea, fldWeight,
        fldIy, fldIz, fldWy, fldWz, fldWpy, fldWpz, fldIt, fldIw,
    };
    static const SShape kShape = [] {
        SShape shape = ShapeOfL();
        shape.rows = kRows;
        shape.uNoShearZ = BitMask({2, 5});
        shape.nBottomCorner = 3;
        shape.uUnsymmetric = BitMask({axisY});
        shape.nTorsionOffsetAxis = axisY;
        shape.nTorsionCouplingAxis = axisZ;
        return shape;
    }();
    return kShape;
}

void CStlDobbel_L_Profil::DoFieldExchange(CQvDataExchange* pDX)
{
    CStlProfil_L::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CStlDobbel_L_Profil::m_bRolled, fldRolled, 0, 0, FALSE);
}

BOOL CStlDobbel_L_Profil::TakeAngle(CStlProfil_L* pAngle)
{
    return pAngle && Take(CString("2 * ") + pAngle->GetFieldString(fldName), *pAngle, pAngle->IsRolled() ? TRUE : FALSE);
}

BOOL CStlDobbel_L_Profil::TakePair(CStlDobbel_L_Profil& rPair)
{
    return Take(rPair.GetFieldString(fldName), rPair, rPair.IsRolled());
}

BOOL CStlDobbel_L_Profil::Take(const CString& strName, CStlProfil_L& rDimensions, BOOL bRolled)
{
    // A failure half-way takes back what was changed and leaves no undo step.
    CQvUndoActionScope action(GetDocument(), IDS_ACTION_WRITE_DATA);
    // The pair's name stays one that a table line holds; it is checked
    // as a name the user typed.
    constexpr DWORD kNameFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;
    if (!PutFieldString(strName.LeftChars(MaxLengthOf(fldName)), kNameFlags, nullptr, fldName))
        return FALSE;
    for (const int nFieldId : {fldHeight, fldWidth, fldThickness, fldRadius})
        if (!PutFieldFloat(rDimensions.GetFieldFloat(nFieldId), 0, nullptr, nFieldId))
            return FALSE;
    SetFieldBool(bRolled, fldRolled);
    StorePairValues();
    action.Commit();
    return TRUE;
}

void CStlDobbel_L_Profil::StorePairValues()
{
    // The pair's values cannot be typed, so they follow from its angle in
    // every table, also in one open for editing, which computes nothing.
    {
        const CFlagScope taking(m_bTakingAngle);
        ComputeSectionValues();
    }
    PutDerived(DerivedShearArea(), fldShearArea);
    PutDerived(DerivedSurface(), fldSurface);
}

// ---- Text line ----

CString CStlDobbel_L_Profil::WriteTableLine()
{
    const CSingleAngleValues single(*this);
    return CStlProfil_L::WriteTableLine();
}

BOOL CStlDobbel_L_Profil::ReadTableLine(const char* pszValues)
{
    const CFlagScope pending(m_bLineValuesPending);
    return CStlProfil_L::ReadTableLine(pszValues);
}

// ---- Section values ----

double CStlDobbel_L_Profil::PairArea()
{
    return Field(fldArea) * (m_bLineValuesPending ? 2 : 1);
}

double CStlDobbel_L_Profil::DerivedShearArea()
{
    return Ratio(PairArea() * Field(fldHeight), Field(fldHeight) + Field(fldWidth));
}

double CStlDobbel_L_Profil::DerivedSurface()
{
    return 2 * (Field(fldHeight) + 2 * Field(fldWidth)) - (2 - std::numbers::pi / 2) * Field(fldRadius);
}

void CStlDobbel_L_Profil::DoubleLineValues()
{
    for (const SLineField& f : kDoubled)
        PutDerived(2.0 * Field(f.nFieldId), f.nFieldId);
    const double dWz = Field(fldWz) + Field(fldWz2);
    PutDerived(dWz, fldWz);
    for (const SLineField& f : kPairless)
        PutDerived(f.nFieldId == fldWz2 ? dWz : 0.0, f.nFieldId);
}

std::vector<CStlProfil::SSectionValue> CStlDobbel_L_Profil::ComputedSectionValues()
{
    // The angle's values, doubled where the pair has them twice; the pair
    // has no principal axes and no plastic moduli, and its second modulus
    // about z is the angle's Wz.
    std::vector<SSectionValue> values = CStlProfil_L::ComputedSectionValues();
    double dWz = 0.0;
    for (SSectionValue& value : values) {
        if (IsLineField(kDoubled, value.nFieldId))
            value.dValue *= 2;
        else if (IsLineField(kPairless, value.nFieldId))
            value.dValue = 0.0;
        if (value.nFieldId == fldWz)
            dWz = value.dValue;
    }
    if (!values.empty()) {
        values.push_back({fldWz2, dWz});
        values.push_back({fldWpu, 0.0, 0.0});
        values.push_back({fldWpv, 0.0, 0.0});
    }
    return values;
}

void CStlDobbel_L_Profil::ComputeSectionValues()
{
    if (m_bTakingAngle) {
        m_bLineValuesPending = false;
        for (const SSectionValue& value : ComputedSectionValues())
            PutDerived(value.dValue, value.nFieldId);
        return;
    }
    if (IsComputedTable()) {
        m_bLineValuesPending = false;
        CStlProfil_L::ComputeSectionValues();
        return;
    }
    // A standard table keeps the pair's values; only those of a text line
    // just read are the single angle's.
    if (m_bLineValuesPending) {
        m_bLineValuesPending = false;
        DoubleLineValues();
    }
}

// ---- Classification ----

BOOL CStlDobbel_L_Profil::GetOutstandPart(CQvRecordList* pCorners, int nPart, double& rRootStress,
                                          double& rTipStress, double& rLength)
{
    // (root, tip) corners: parts 0 and 1 the first angle, 2 and 3 the
    // second; even parts are the vertical legs.
    static const int kCorners[4][2] = {{4, 1}, {4, 5}, {3, 0}, {3, 2}};
    if (nPart < 0 || nPart > 3)
        return FALSE;
    rRootStress = CornerNormalStress(pCorners, kCorners[nPart][0]);
    rTipStress = CornerNormalStress(pCorners, kCorners[nPart][1]);
    rLength = LegPartLength(nPart);
    return TRUE;
}

int CStlDobbel_L_Profil::GetSectionClass(CQvRecord* pForce, CStaalMatQvRec* pMaterial, CQvRecord* pGeometry)
{
    SClassifyInput in;
    if (!ClassifyInput(pForce, pMaterial, in))
        return 0;
    const double b = Field(fldWidth), t = Field(fldThickness);
    const int nClass = ClassifyLegs(in.pCorners, in.dEps);
    if (nClass == 4) {
        const SEffective e1 = ComputeEffective(b, t, EffectiveLegLength(in.pCorners, in.dEps, 0),
                                               EffectiveLegLength(in.pCorners, in.dEps, 1));
        const SEffective e2 = ComputeEffective(b, t, EffectiveLegLength(in.pCorners, in.dEps, 2),
                                               EffectiveLegLength(in.pCorners, in.dEps, 3));
        const double dHeelY = b - Field(fldCz);
        CStlSectionRules::WriteEffectiveValues(in.pResult, e1.dArea + e2.dArea, e1.dIy + e2.dIy, e1.dIz + e2.dIz,
                                               (e1.dYe + e2.dYe) / 2 - dHeelY, (e1.dZe + e2.dZe) / 2 - Field(fldCy));
    } else {
        FillSectionFields(in.pResult);
    }
    WriteLegBuckling(in.pResult, in.pCorners, pMaterial, nClass);
    return nClass;
}

// ---- Section queries and corners ----

double CStlDobbel_L_Profil::GetShearArea(int nAxis, int nClass)
{
    if (nAxis == axisY && nClass >= 1 && nClass <= 4)
        return 2 * Field(fldWidth) * Field(fldThickness);
    return CStlProfil_L::GetShearArea(nAxis, nClass);
}

CStlProfil::SPoint CStlDobbel_L_Profil::GetCorner(int nCorner)
{
    const double cy = Field(fldCy), cz = Field(fldCz), b = Field(fldWidth), top = Field(fldHeight) - cy;
    switch (nCorner) {
    case 0: return {-cz, top};
    case 1: return {cz, top};
    case 2: return {b - cz, -cy};
    case 3: return {-cz, -cy};
    case 4: return {cz, -cy};
    case 5: return {cz - b, -cy};
    default: return {0.0, 0.0};
    }
}


// ---- Sketch ----

// The pair spans -b to b; room of 3 m for the dimensions left of and
// below it.
void CStlDobbel_L_Profil::SetDrawingExtents(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing)
        return;
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, m = 0.1f * std::max(h, 2 * b);
    BeginSketchPicture(pDrawing, b + 4 * m, 4 * m, 2 * b + 6 * m, h + 6 * m);
}

void CStlDobbel_L_Profil::DrawSection(CQvDrawing* pDrawing, int nFlag)
{
    if (!pDrawing || !(m_fHeight > kZero) || !(m_fWidth > kZero))
        return;
    const float h = 1000 * m_fHeight, b = 1000 * m_fWidth, t = 1000 * m_fThickness;
    const float cy = 1000 * m_fCy, m = 0.1f * std::max(h, 2 * b);
    DrawAngleOutline(pDrawing, h, b, t, 1000 * m_fRadius, 1);
    DrawAngleOutline(pDrawing, h, b, t, 1000 * m_fRadius, -1);
    DrawAngleDimensions(pDrawing, -b);
    DrawSketchName(pDrawing, 4 * m, GetFieldString(fldName));
    // Centroid and shear centre on the axis of symmetry.
    if (cy > kZero)
        DrawSketchMarker(pDrawing, 0, cy, m / 2, FALSE);
    DrawSketchMarker(pDrawing, 0, t / 2, m / 2, TRUE);
}
