#include "steel/profiles/StlDobbel_L_Profil.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/profiles/StlSectionMath.h"

#include <cmath>
#include <iterator>
#include <numbers>

IMPLEMENT_SERIAL(CStlDobbel_L_Profil, CStlProfil_L, VERSIONABLE_SCHEMA | 510)

using namespace StlSectionMath;

namespace {

enum : int {
    symArea = 21110, symWeight = 21118, symIy = 21142, symIz = 21146, symWy = 21150, symWz = 21154,
    symWpy = 21158, symWpz = 21162, symIt = 21166, symIw = 21170, symTanAlpha = 21198, symCy = 21202,
    symCz = 21206, symIu = 21214, symIv = 21218, symWu = 21222, symWv = 21226, symWpu = 21230, symWpv = 21234
};

constexpr UINT kActionWriteData = 27446;

// One undo action around a change of a record of a document; nothing
// without a document or inside an action the caller opened.
class CUndoActionScope {
public:
    explicit CUndoActionScope(CQmtDocument* pDocument)
        : m_pUndo(pDocument ? pDocument->GetUndoList() : nullptr)
    {
        m_bOpen = m_pUndo && !m_pUndo->GetOpenAction() && m_pUndo->BeginAction(kActionWriteData);
    }
    ~CUndoActionScope()
    {
        if (m_bOpen)
            m_pUndo->EndAction();
    }
    CUndoActionScope(const CUndoActionScope&) = delete;
    CUndoActionScope& operator=(const CUndoActionScope&) = delete;

private:
    CQvUndoList* m_pUndo;
    bool m_bOpen = false;
};

} // namespace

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

void CStlDobbel_L_Profil::DoFieldExchange(CQvDataExchange* pDX)
{
    CStlProfil_L::DoFieldExchange(pDX);
    ExchangeBool(pDX, &CStlDobbel_L_Profil::m_bRolled, fldRolled, 0, 0, FALSE);
}

void CStlDobbel_L_Profil::TakeAngle(CStlProfil_L* pAngle)
{
    if (!pAngle)
        return;
    CUndoActionScope action(GetDocument());
    // The pair's name stays one that a table line holds.
    const CString strName = CString("2 * ") + pAngle->GetFieldString(fldName);
    PutFieldString(strName.LeftChars(MaxLengthOf(fldName)), 0, nullptr, fldName);
    for (const int nFieldId : {fldHeight, fldWidth, fldThickness, fldRadius})
        PutFieldFloat(pAngle->GetFieldFloat(nFieldId), 0, nullptr, nFieldId);
    SetFieldBool(pAngle->IsRolled() ? TRUE : FALSE, fldRolled);
    ComputeDerivedValues();
}

// ---- Text line ----

CString CStlDobbel_L_Profil::WriteTableLine()
{
    const CSingleAngleValues single(*this);
    return CStlProfil_L::WriteTableLine();
}

BOOL CStlDobbel_L_Profil::ReadTableLine(const char* pszValues)
{
    struct SPendingScope {
        bool& rFlag;
        explicit SPendingScope(bool& r) : rFlag(r) { rFlag = true; }
        ~SPendingScope() { rFlag = false; }
    } pending(m_bLineValuesPending);
    return CStlProfil_L::ReadTableLine(pszValues);
}

// ---- Section values ----

double CStlDobbel_L_Profil::PairArea()
{
    return Dim(fldArea) * (m_bLineValuesPending ? 2 : 1);
}

double CStlDobbel_L_Profil::DerivedShearArea()
{
    return Ratio(PairArea() * Dim(fldHeight), Dim(fldHeight) + Dim(fldWidth));
}

double CStlDobbel_L_Profil::DerivedSurface()
{
    return 2 * (Dim(fldHeight) + 2 * Dim(fldWidth)) - (2 - std::numbers::pi / 2) * Dim(fldRadius);
}

void CStlDobbel_L_Profil::DoubleLineValues()
{
    for (const SLineField& f : kDoubled)
        PutDerived(2.0 * Dim(f.nFieldId), f.nFieldId);
    const double dWz = Dim(fldWz) + Dim(fldWz2);
    PutDerived(dWz, fldWz);
    for (const SLineField& f : kPairless)
        PutDerived(f.nFieldId == fldWz2 ? dWz : 0.0, f.nFieldId);
}

void CStlDobbel_L_Profil::ComputeSectionValues()
{
    if (IsComputedTable()) {
        m_bLineValuesPending = false;
        const SValues v = ComputeValues(Dim(fldHeight), Dim(fldWidth), Dim(fldThickness), Dim(fldRadius));
        if (!v.bValid)
            return;
        StoreComputed(symArea, 2 * v.dArea, fldArea, 1.0);
        StoreComputed(symWeight, 2 * v.dWeight, fldWeight, 1.0);
        StoreComputed(symCz, v.dCz, fldCz, 1.0);
        StoreComputed(symCy, v.dCy, fldCy, 1.0);
        StoreComputed(symIy, 2 * v.dIy, fldIy, 1.0);
        StoreComputed(symIz, 2 * v.dIz, fldIz, 1.0);
        StoreComputed(symWy, 2 * v.dWy, fldWy, 1.0);
        // The angle computes no second modulus about z: the pair's is Wz.
        StoreComputed(symWz, v.dWz, fldWz, 1.0);
        StoreComputed(0, v.dWz, fldWz2, 1.0);
        StoreComputed(symIt, v.dIt, fldIt, 1.0);
        StoreComputed(symIw, v.dIw, fldIw, 1.0);
        // The pair has no principal axes and no plastic moduli.
        static const int kZeroed[][2] = {{symTanAlpha, fldTanAlpha}, {symIu, fldIu}, {symIv, fldIv}, {0, fldDistU},
                                         {0, fldDistV},  {symWu, fldWu},   {symWv, fldWv}, {symWpy, fldWpy},
                                         {symWpz, fldWpz}, {symWpu, fldWpu}, {symWpv, fldWpv}};
        for (const auto& [nSymbolId, nFieldId] : kZeroed)
            StoreComputed(nSymbolId, 0.0, nFieldId, 0.0);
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
    CStalKapTverrResult* pResult = nullptr;
    CQvRecordList* pCorners = nullptr;
    double dEps = 0;
    if (!ClassifyInput(pForce, pMaterial, pResult, pCorners, dEps))
        return 0;
    const double h = Dim(fldHeight), b = Dim(fldWidth), t = Dim(fldThickness);
    const int nClass = ClassifyLegs(pCorners, dEps);
    if (nClass == 4) {
        const SEffective e1 = ComputeEffective(b, t, EffectiveLegLength(pCorners, dEps, 0),
                                               EffectiveLegLength(pCorners, dEps, 1));
        const SEffective e2 = ComputeEffective(b, t, EffectiveLegLength(pCorners, dEps, 2),
                                               EffectiveLegLength(pCorners, dEps, 3));
        const double dHeelY = b - Dim(fldCz);
        pResult->SetFieldFloat(float(e1.dArea + e2.dArea), CStalKapTverrResult::fldArea);
        pResult->SetFieldFloat(float(e1.dIy + e2.dIy), CStalKapTverrResult::fldIy);
        pResult->SetFieldFloat(float(e1.dIz + e2.dIz), CStalKapTverrResult::fldIz);
        pResult->SetFieldFloat(float((e1.dYe + e2.dYe) / 2 - dHeelY), CStalKapTverrResult::fldShiftY);
        pResult->SetFieldFloat(float((e1.dZe + e2.dZe) / 2 - Dim(fldCy)), CStalKapTverrResult::fldShiftZ);
    } else {
        FillSectionFields(pResult);
    }
    WriteWebBucklingFlag(pResult, pCorners, pMaterial, nClass, 2, h * t, b * t, Ratio(h, t));
    return nClass;
}

// ---- Section queries and corners ----

double CStlDobbel_L_Profil::GetShearArea(int nAxis, int nClass)
{
    if (nAxis == axisY && nClass >= 1 && nClass <= 4)
        return 2 * Dim(fldWidth) * Dim(fldThickness);
    return CStlProfil_L::GetShearArea(nAxis, nClass);
}

double CStlDobbel_L_Profil::GetCornerY(int nCorner)
{
    const double cz = Dim(fldCz), b = Dim(fldWidth);
    switch (nCorner) {
    case 0: case 3: return -cz;
    case 1: case 4: return cz;
    case 2: return b - cz;
    case 5: return cz - b;
    default: return 0.0;
    }
}

double CStlDobbel_L_Profil::GetCornerZ(int nCorner)
{
    const double cy = Dim(fldCy);
    if (nCorner == 0 || nCorner == 1)
        return Dim(fldHeight) - cy;
    if (nCorner >= 2 && nCorner <= 5)
        return -cy;
    return 0.0;
}

double CStlDobbel_L_Profil::GetShearStressY(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner,
                                            int nClass)
{
    if (nCorner == 0 || nCorner == 1)
        return 0.0;
    return CStlProfil::GetShearStressY(pForce, pResult, nCorner >= 2 && nCorner <= 5 ? -1 : nCorner, nClass);
}

double CStlDobbel_L_Profil::GetShearStressZ(CQvRecord* pForce, CStalKapTverrResult* pResult, int nCorner,
                                            int nClass)
{
    if (nCorner == 2 || nCorner == 5)
        return 0.0;
    return CStlProfil::GetShearStressZ(pForce, pResult, nCorner >= 0 && nCorner <= 5 ? -1 : nCorner, nClass);
}

int CStlDobbel_L_Profil::GetCompressedFlange(CQvRecordList* pCorners)
{
    return CompressedOf(CornerNormalStress(pCorners, 0), CornerNormalStress(pCorners, 3));
}
