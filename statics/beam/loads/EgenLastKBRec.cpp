/*
 * Computes self-weight loads from cross-section areas and the specific weight of the run's first
 * material. A member is broken into stretches with a geometry at each end, and each stretch of
 * positive length becomes one uniform or trapezoidal load. RecalcForMember either removes or adds,
 * so renewing a member takes two calls in that order, as RecalcForGeometry makes them.
 */
#include "statics/beam/loads/EgenLastKBRec.h"

#include "framework/records/QvRecordList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CEgenLastKBRec, CLastKBRec, VERSIONABLE_SCHEMA | 510)

namespace {

// One stretch of a member with the geometries at its two ends.
struct SStretch {
    float x1, x2;
    CTGeomQvRec* pStart;
    CTGeomQvRec* pEnd;
};

// The member's segments in order; a segment without positions of its own
// (a prismatic one) covers the whole member.
std::vector<SStretch> StretchesOf(CStavQvElem* pMember)
{
    std::vector<SStretch> stretches;
    const float length = pMember->GetLength();
    // The variable segment is tested first, because it brings its own start and end; the plain
    // segment gets 0 to the member's length.
    for (CQvRecord* pRecord : RecordsOf(pMember->GetChildListById(QVL_SEGMENTS))) {
        if (auto* pVariable = dynamic_cast<CStavAvsVariabRec*>(pRecord))
            stretches.push_back({pVariable->GetStart(), pVariable->GetEnd(), pVariable->GetStartGeometry(),
                                 pVariable->GetEndGeometry()});
        else if (auto* pSegment = dynamic_cast<CStavAvsnittRec*>(pRecord))
            stretches.push_back({0.0f, length, pSegment->GetGeometri(0.0f), pSegment->GetGeometri(length)});
    }
    return stretches;
}

} // namespace

BOOL CEgenLastKBRec::GetUnitWeight(float& rRho)
{
    CTekKjoringRec* pRun = GetRunRecord();
    CQvRecordList* pMaterials = pRun ? pRun->GetChildListById(QVL_MATERIALS) : nullptr;
    auto* pMaterial = dynamic_cast<CGenMatQvRec*>(pMaterials ? pMaterials->GetAt(0) : nullptr);
    m_fRho = pMaterial ? pMaterial->GetFieldFloat(CGenMatQvRec::fldWeight) : 0.0f;
    // Zero, negative, infinite and not-a-number weights all make the cache invalid, and no loads
    // are then added.
    m_bRhoValid = m_fRho > 0.0f && std::isfinite(m_fRho);
    rRho = m_fRho;
    return m_bRhoValid;
}

BOOL CEgenLastKBRec::RecalcForMember(CStavQvElem* pMember, BOOL bAdd)
{
    CQvRecordList* pLoads = GetChildListById(QVL_SINGLELOADS);
    if (!pLoads || !pMember)
        return FALSE;
    // Adding does not look for loads already there, so a second call with bAdd TRUE would double
    // the self-weight unless the old loads are removed in between.
    if (!bAdd) {
        BOOL bRemoved = FALSE;
        // Counting down keeps the indexes still to be visited valid after a removal.
        for (int i = pLoads->GetCount() - 1; i >= 0; --i)
            if (auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pLoads->GetAt(i)); pLoad && pLoad->GetMember() == pMember) {
                pLoads->RemoveAtIndex(i);
                bRemoved = TRUE;
            }
        return bRemoved;
    }
    float rho = 0;
    if (!GetUnitWeight(rho))
        return FALSE;
    const float length = pMember->GetLength();
    const std::vector<SStretch> stretches = StretchesOf(pMember);
    // All stretches are checked before the first load is added, so a missing geometry leaves no
    // half-loaded member. Stretches without length need no geometry, as the loop below skips them
    // before using the pointers.
    for (const SStretch& s : stretches)
        if (s.x2 - s.x1 > 0.0f && (!s.pStart || !s.pEnd))
            return FALSE;
    for (const SStretch& s : stretches) {
        const float extent = s.x2 - s.x1;
        if (!(extent > 0.0f))
            continue;
        // An area of 10000 mm2 at 7850 kg/m3 gives 10000 * 7850 * 1e-8 = 0.785 kN/m.
        const float q1 = Intensity(s.pStart->GetFieldFloat(CTGeomQvRec::fldArea), rho);
        const float q2 = Intensity(s.pEnd->GetFieldFloat(CTGeomQvRec::fldArea), rho);
        const bool bWhole = s.x1 <= 0.0f && s.x2 >= length;
        // A uniform load has no position or extent, so it fits only a stretch over the whole
        // member with equal intensity at both ends. A stretch from 0 to 2000 of a 6000 member
        // becomes a trapezoid even when q1 equals q2.
        const int nKind = bWhole && q1 == q2 ? CEnkLastQvRec::kindUniform : CEnkLastQvRec::kindTrapezoid;
        CEnkLastQvRec* pLoad = CreateLoadOfKind(nKind);
        // The load joins the list before its fields are set, because attaching it is what writes
        // its kind and its default direction.
        pLoads->AddTail(pLoad);
        pLoad->PutFieldRecord(pMember, 0, nullptr, CEnkLastQvRec::fldMember);
        pLoad->PutFieldInt(2, 0, nullptr, CEnkLastQvRec::fldDirection);
        pLoad->PutFieldFloat(q1, 0, nullptr, CEnkLastQvRec::fldValue);
        if (nKind == CEnkLastQvRec::kindTrapezoid) {
            pLoad->PutFieldFloat(s.x1, 0, nullptr, CEnkLastQvRec::fldPosition);
            pLoad->PutFieldFloat(extent, 0, nullptr, CEnkLastQvRec::fldExtent);
            pLoad->PutFieldFloat(q2, 0, nullptr, CEnkLastQvRec::fldValue2);
        }
    }
    return TRUE;
}

BOOL CEgenLastKBRec::RecalcForGeometry(CTGeomQvRec* pGeometry)
{
    CTekKjoringRec* pRun = GetRunRecord();
    BOOL bAll = TRUE;
    for (CQvRecord* pRecord : RecordsOf(pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr)) {
        auto* pMember = dynamic_cast<CStavQvElem*>(pRecord);
        if (!pMember)
            continue;
        // A geometry at either end of a stretch counts as use; a tapered member therefore follows
        // a change at both of its ends.
        bool bUses = false;
        for (const SStretch& s : StretchesOf(pMember))
            bUses = bUses || s.pStart == pGeometry || s.pEnd == pGeometry;
        if (!bUses)
            continue;
        RecalcForMember(pMember, FALSE);
        // The call stands left of && so that it runs for the remaining members after one has
        // failed. A member that fails stays without self-weight loads.
        bAll = RecalcForMember(pMember, TRUE) && bAll;
    }
    return bAll;
}
