/*
 * Checks the web of an I-profile against concentrated forces and stores the results in each force
 * record. CheckAll runs Calculate for every force; Calculate collects dimensions, material and the
 * load's fields into an SWebInput, has CheckWebInput vet it, and lets ComputeWeb do the arithmetic
 * without touching any record. A failure at any stage sets the force's result fields to FLT_MAX
 * and yields a message id, which CheckAll shows. Printing, copying and pasting reach the load and
 * its forces through info objects set on the root record.
 */
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/MessageResponder.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalKonsKraftInfo.h"
#include "programs/pelsto/model/StalKonsLastInfo.h"
#include "programs/pelsto/model/StanalChangeViews.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/model/StanalFieldSettings.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/member/StalKonsentrertKraft.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/profiles/StlProfil_I.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

IMPLEMENT_SERIAL(CStalAnalKonsentrertLast, CStalKonsentrertLast, VERSIONABLE_SCHEMA | 510)

namespace {

// Below the slenderness 0.5 the web resists without the flange's share m2.
constexpr double kSlenderLimit = 0.5;

// Null if the load has no member, the member no geometry, or the geometry no I-profile. IsPossible
// and GetProfileDimensions both rest on this one test.
CStlProfil_I* ProfilOf(CQvRecord* pLoad)
{
    auto* pMember = dynamic_cast<CStalStavQvElem*>(pLoad->GetOwnerRecord());
    CStalGeomQvRec* pGeometry = pMember ? pMember->GetGeometry() : nullptr;
    return pGeometry ? dynamic_cast<CStlProfil_I*>(pGeometry->GetStlProfil()) : nullptr;
}

// ly, le and LambdaF of one pass with the flange term m2.
void EffectiveLength(const CStalAnalKonsentrertLast::SWebInput& in, double hw, double m2,
                     CStalAnalKonsentrertLast::SWebResult& r)
{
    // kF and m1 must already be in r, since both passes read them; only m2 differs between the
    // passes.
    r.m2 = m2;
    r.ly = in.Ss + 2.0 * in.tf * (1.0 + std::sqrt(r.m1 + m2));
    // At a member end the shortest of three lengths governs. The length le is itself limited to Ss
    // + c, the distance from the end to the far edge of the loaded length.
    if (in.bAtEnd) {
        r.le = std::min(r.kF * in.E * in.tw * in.tw / (2.0 * in.fy * hw), in.Ss + in.c);
        const double ly2 = r.le + in.tf * std::sqrt(r.m1 / 2.0 + (r.le / in.tf) * (r.le / in.tf) + m2);
        const double ly3 = r.le + in.tf * std::sqrt(r.m1 + m2);
        r.ly = std::min({r.ly, ly2, ly3});
    } else {
        // Away from an end le has no meaning, so it gets the same FLT_MAX that marks a result as
        // not computed.
        r.le = FLT_MAX;
        // No longer than the panel between two stiffeners.
        if (in.bBetween)
            r.ly = std::min(r.ly, in.a);
    }
}

// A force whose web was not checked shows no results.
void MarkNotComputed(CQvRecord* pForce)
{
    // Relies on the result fields having consecutive ids from fldKF to fldUtnF; a field placed
    // between them would be overwritten too.
    for (int nFieldId = CStalKonsentrertKraft::fldKF; nFieldId <= CStalKonsentrertKraft::fldUtnF; ++nFieldId)
        pForce->SetFieldFloat(FLT_MAX, nFieldId);
}

} // namespace

BOOL CStalAnalKonsentrertLast::IsPossible()
{
    return ProfilOf(this) != nullptr;
}

BOOL CStalAnalKonsentrertLast::GetProfileDimensions(double& h, double& b, double& tw, double& tf)
{
    // The outputs are zeroed first, so a caller that ignores FALSE gets zeros and not stray
    // values.
    h = b = tw = tf = 0.0;
    CStlProfil_I* pProfil = ProfilOf(this);
    if (!pProfil)
        return FALSE;
    // The profile's lengths are scaled by 1000 to the millimetres of the web check: a height of
    // 0.3 becomes 300.
    h = pProfil->GetFieldFloat(CStlProfil_I::fldHeight) * 1000.0;
    b = pProfil->GetFieldFloat(CStlProfil_I::fldWidth) * 1000.0;
    tw = pProfil->GetFieldFloat(CStlProfil_I::fldWeb) * 1000.0;
    tf = pProfil->GetFieldFloat(CStlProfil_I::fldFlange) * 1000.0;
    return TRUE;
}

BOOL CStalAnalKonsentrertLast::GetMaterialValues(double& E, double& fy, double& gammaM)
{
    E = fy = gammaM = 0.0;
    auto* pMember = dynamic_cast<CStalStavQvElem*>(GetOwnerRecord());
    CStaalMatQvRec* pSteel = pMember ? pMember->GetSteel() : nullptr;
    if (!pSteel)
        return FALSE;
    E = pSteel->GetFieldFloat(CGenMatQvRec::fldModulus);
    fy = pSteel->GetFieldFloat(CStaalMatQvRec::fldYield);
    gammaM = pSteel->GetFieldFloat(CStaalMatQvRec::fldGammaM);
    return TRUE;
}

UINT CStalAnalKonsentrertLast::CheckForces()
{
    // A missing list counts as an empty one.
    CQvRecordList* pForces = GetForceList();
    return pForces && pForces->GetCount() > 0 ? 0 : IDS_STANAL_NO_FORCES;
}

UINT CStalAnalKonsentrertLast::CheckWebInput(const SWebInput& in)
{
    // The tests are written as "not greater than zero" so that NaN is refused along with zero and
    // negative values. They protect the divisions by hw, tw, tf, fy and gammaM in ComputeWeb.
    if (!(in.tw > 0.0) || !(in.tf > 0.0) || !(in.h - 2.0 * in.tf > 0.0))
        return IDS_STANAL_WEB_BAD_PROFILE;
    if (!(in.E > 0.0) || !(in.fy > 0.0) || !(in.gammaM > 0.0))
        return IDS_STANAL_WEB_BAD_MATERIAL;
    // The spacing matters only where ComputeWeb divides by it, that is between stiffeners and away
    // from an end.
    if (!in.bAtEnd && in.bBetween && !(in.a > 0.0))
        return IDS_STANAL_WEB_NO_SPACING;
    return 0;
}

// Expects input that CheckWebInput has passed. For example h = 220, b = 100, tw = 5, tf = 10, Ss =
// 100, E = 210000, fy = 355 and gammaM = 1, loaded from one side with no stiffeners, give hw =
// 200, kF = 6, m1 = 20, m2 = 8, ly = 225.8 and Fcr = 708750 before scaling. LambdaF is then 0.752,
// chiF 0.665 and Fd about 266.5.
CStalAnalKonsentrertLast::SWebResult CStalAnalKonsentrertLast::ComputeWeb(const SWebInput& in)
{
    SWebResult r;
    const double hw = in.h - 2.0 * in.tf;
    if (in.bAtEnd) {
        // With Ss + c = 50 and hw = 200 this gives 3.5; the limit of 6 is reached once Ss + c is
        // two thirds of hw.
        r.kF = std::min(2.0 + 6.0 * (in.Ss + in.c) / hw, 6.0);
    } else {
        r.kF = in.bBoth ? 3.5 : 6.0;
        // Stiffeners raise the factor: with a = 400 and hw = 200 it grows by 0.5, from 6 to 6.5 or
        // from 3.5 to 4.
        if (in.bBetween)
            r.kF += 2.0 * (hw / in.a) * (hw / in.a);
    }
    // Flange and web of the same steel.
    r.m1 = in.b / in.tw;
    r.Fcr = 0.9 * r.kF * in.E * in.tw * in.tw * in.tw / hw;
    // Reads r.ly by reference, so it must be called again after each EffectiveLength, and while
    // Fcr is still unscaled.
    const auto slenderness = [&] { return std::sqrt(r.ly * in.tw * in.fy / r.Fcr); };
    EffectiveLength(in, hw, 0.02 * (hw / in.tf) * (hw / in.tf), r);
    r.lambdaF = slenderness();
    // LambdaF depends on ly, which depends on m2, so the first pass assumes a slender web and the
    // second drops the term if it wasn't. Without m2, ly can't grow, so LambdaF stays at or below
    // the limit and chiF comes out as 1.
    if (r.lambdaF <= kSlenderLimit) {
        EffectiveLength(in, hw, 0.0, r);
        r.lambdaF = slenderness();
    }
    r.chiF = std::min(0.5 / r.lambdaF, 1.0);
    // With millimetres and N/mm2 the product is in N, and the division by 1000 gives kN; Fcr is
    // scaled the same way only now that the slenderness no longer needs it.
    r.Fd = in.fy / in.gammaM * r.chiF * r.ly * in.tw / 1000.0;
    r.Fcr /= 1000.0;
    return r;
}

// Returns 1 with all result fields written, or 0 with the reason in rMessageId and every result
// field marked as not computed, so no old value outlives a failed check.
int CStalAnalKonsentrertLast::Calculate(CStalKonsentrertKraft* pForce, UINT& rMessageId)
{
    rMessageId = 0;
    SWebInput in;
    // The profile is tested before the material, so a profile that isn't an I-profile is the
    // reason given when both fail.
    if (!GetProfileDimensions(in.h, in.b, in.tw, in.tf))
        rMessageId = IDS_STANAL_WEB_NOT_I;
    else if (!GetMaterialValues(in.E, in.fy, in.gammaM))
        rMessageId = IDS_STANAL_WEB_BAD_MATERIAL;
    if (rMessageId == 0) {
        in.bAtEnd = GetFieldInt(fldAtEnd) != 0;
        in.bBetween = GetFieldInt(fldBetweenStiffeners) != 0;
        in.bBoth = GetFieldInt(fldBothSides) != 0;
        in.c = GetFieldFloat(fldC);
        in.a = GetFieldFloat(fldA);
        in.Ss = GetFieldFloat(fldSs);
        rMessageId = CheckWebInput(in);
    }
    if (rMessageId != 0) {
        MarkNotComputed(pForce);
        return 0;
    }
    const SWebResult r = ComputeWeb(in);
    // The force keeps its sign here. A zero Fd gives infinity or NaN, which the test below
    // catches, as its negated comparisons are also true for NaN.
    const double utilisation = pForce->GetFieldFloat(CStalKonsentrertKraft::fldForce) / r.Fd;
    // Dimensions far outside any load (a spacing of 1e-41 mm) give a
    // resistance or a utilisation that no number holds.
    if (!std::isfinite(r.Fd) || !(r.Fd > 0.0) || !(std::fabs(utilisation) <= double(FLT_MAX))) {
        rMessageId = IDS_STANAL_WEB_OUT_OF_RANGE;
        MarkNotComputed(pForce);
        return 0;
    }
    // The nine values go to consecutive field ids from fldKF on, so their order must follow that
    // of the fields. Each is capped at FLT_MAX before it is narrowed to float, which keeps the
    // marker in le intact.
    const double values[] = {r.kF, r.m1, r.m2, r.le, r.ly, r.Fcr, r.lambdaF, r.chiF, r.Fd};
    int nFieldId = CStalKonsentrertKraft::fldKF;
    for (const double value : values)
        pForce->SetFieldFloat(float(std::min(value, double(FLT_MAX))), nFieldId++);
    pForce->SetFieldFloat(float(utilisation), CStalKonsentrertKraft::fldUtnF);
    return 1;
}

// One failed force makes the answer 0, but the remaining forces are still calculated. With no
// forces the answer is 1; that case is what CheckForces reports.
int CStalAnalKonsentrertLast::CheckAll()
{
    int nAnswer = 1;
    std::set<UINT> told;
    CQvRecordList* pForces = GetForceList();
    for (POSITION pos = pForces ? pForces->GetHeadPosition() : nullptr; pos;) {
        auto* pForce = dynamic_cast<CStalKonsentrertKraft*>(pForces->GetNextRecord(pos));
        UINT nMessageId = 0;
        if (!pForce || Calculate(pForce, nMessageId))
            continue;
        nAnswer = 0;
        // Each reason once per check.
        if (told.insert(nMessageId).second)
            AfxMessageBox(nMessageId, MB_OK | MB_ICONSTOP);
    }
    return nAnswer;
}

void CStalAnalKonsentrertLast::ClearResults()
{
    CQvRecordList* pForces = GetForceList();
    for (POSITION pos = pForces ? pForces->GetHeadPosition() : nullptr; pos;)
        if (CQvRecord* pForce = pForces->GetNextRecord(pos))
            MarkNotComputed(pForce);
}

void CStalAnalKonsentrertLast::Print(CQmtPrintFile& rFile)
{
    if (CheckForces() != 0)
        return;
    const bool bAtEnd = GetFieldInt(fldAtEnd) != 0;
    const bool bBetween = GetFieldInt(fldBetweenStiffeners) != 0;
    struct SRow {
        int nColumn;
        UINT nLabel, nSymbol, nUnit;
        bool bPrinted;
    };
    // The rows pass the record's field ids as column numbers, so the columns of CStalKonsLastInfo
    // must be numbered like the fields. Rows that the calculation ignores are left out: at an end
    // the stiffener and both-sides choices and the spacing, elsewhere c.
    const SRow rows[] = {
        {fldAtEnd, IDC_STANAL_ATEND, IDS_STANAL_ATEND_SHORT, 0, true},
        {fldBetweenStiffeners, IDC_STANAL_BETWEEN, IDS_STANAL_BETWEEN_SHORT, 0, !bAtEnd},
        {fldBothSides, IDC_STANAL_BOTH, IDS_STANAL_BOTH_SHORT, 0, !bAtEnd},
        {fldSs, IDC_STANAL_SS, IDS_STANAL_SS_SHORT, IDS_STANAL_SS_UNIT, true},
        {fldA, IDC_STANAL_A, IDS_STANAL_A_SHORT, IDS_STANAL_A_UNIT, !bAtEnd && bBetween},
        {fldC, IDC_STANAL_C, IDS_STANAL_C_SHORT, IDS_STANAL_C_UNIT, bAtEnd},
    };
    CQvRecord* pRun = GetRootRecord();
    CStalKonsLastInfo load;
    load.SetRootSource(pRun);
    const int nGroup = rFile.AddGroup(&load, IDS_STANAL_KONSLAST_HEADING, 1, 0, 0, 0, 0, 0);
    for (const SRow& row : rows)
        if (row.bPrinted)
            rFile.AddGroupColumn(nGroup, row.nColumn, row.nLabel, row.nSymbol, row.nUnit, 0, nullptr);
    rFile.PrintGroups();

    // The forces: long and short texts four ids apart, the force's first.
    constexpr UINT kTextStep = 4;
    CStalKonsKraftInfo forces;
    forces.SetRootSource(pRun);
    const int nTable = rFile.AddTable(&forces, 0, 1, IDS_STANAL_CASE_SHORT, 0, 0, 0);
    // Column 3, for instance, takes the texts 12 ids after those of the force. The resource ids
    // must keep this spacing for all columns, or headings end up on the wrong values.
    for (int nColumn = 0; nColumn < CStalKonsKraftInfo::colCount; ++nColumn)
        rFile.AddTableColumn(nTable, nColumn, IDS_STANAL_FF + kTextStep * UINT(nColumn),
                             IDS_STANAL_FF_SHORT + kTextStep * UINT(nColumn), 0, 0, 0, 0, 0);
    rFile.PrintTables();
}

CQvChangeView* CStalAnalKonsentrertLast::GetChangeView(int nKind, BOOL bQueryOnly)
{
    return CStanalChangeViews::Provide([&](BOOL bQuery) { return CStalKonsentrertLast::GetChangeView(nKind, bQuery); },
                                       bQueryOnly, nKind == 0, CStanalChangeViews::kKonsLastView,
                                       CStanalChangeViews::kKonsLastGraphic, CStanalClipboard::formatKonsLast);
}

BOOL CStalAnalKonsentrertLast::IsViewAvailable(CQvChangeView* /*pView*/)
{
    // The same condition as in CheckForces, but without a message id: results can be viewed only
    // when there are forces.
    CQvRecordList* pForces = GetForceList();
    return pForces && pForces->GetCount() > 0;
}

COleDataSource* CStalAnalKonsentrertLast::CopyToClipboard()
{
    CQvRecord* pRun = GetRootRecord();
    CStalKonsLastInfo load;
    load.SetRootSource(pRun);
    CStalKonsKraftInfo forces(FALSE);
    forces.SetRootSource(pRun);
    // PasteFromClipboard lists the same parts with the same flags in the same order, the load
    // first and then its forces; a change here must be made there too.
    return CStanalClipboard::CopyParts({{&load, true}, {&forces, false}}, CStanalClipboard::formatKonsLast);
}

void CStalAnalKonsentrertLast::PasteFromClipboard(COleDataObject* pDataObject)
{
    CQvRecord* pRun = GetRootRecord();
    CStalKonsLastInfo load;
    load.SetRootSource(pRun);
    CStalKonsKraftInfo forces(FALSE);
    forces.SetRootSource(pRun);
    CStanalClipboard::PasteParts({{&load, true}, {&forces, false}}, pDataObject, CStanalClipboard::formatKonsLast);
}

void CStalAnalKonsentrertLast::DoFieldExchange(CQvDataExchange* pDX)
{
    CStalKonsentrertLast::DoFieldExchange(pDX);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeKonsLast);
}
