// The input check of the continuous beam: what is missing or contradictory
// before a calculation or before a result view is offered.

#include "framework/records/QvRecordList.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/StavAvsVariabList.h"
#include "statics/beam/spans/StavAvsVariabRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/planar/PlanarModelCheck.h"
#include "statics/planar/PlanarModel.h"
#include "statics/beam/run/BeamRun.h"
#include "statics/beam/run/BeamRunInput.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// More releases than this in one plane make a span a mechanism.
constexpr int kMaxHinges = 2;

int CountHinges(CStavQvElem* pMember, int nPlane)
{
    if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS)))
        return pSegments->CountHinges(nPlane);
    return pMember->CountHinges(nPlane);
}

// The member's own check, then what every span needs: its nodes, a
// material, a geometry over its length and a length that a calculation
// node can end.
UINT CheckMember(CStavQvElem* pMember)
{
    if (const UINT nError = pMember->CheckMemberInput())
        return nError;
    if (!pMember->GetStartNode() || !pMember->GetEndNode())
        return IDS_CHECK_MEMBER_NODES;
    if (!pMember->GetMaterial())
        return IDS_CHECK_MEMBER_MATERIAL;
    if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS))) {
        if (const UINT nError = pSegments->CheckGeometries())
            return nError;
    } else if (!pMember->GetAvsnittGeometri(0.0f, FALSE)) {
        return IDS_CHECK_MEMBER_GEOMETRY;
    }
    const float length = pMember->GetLength();
    if (!std::isfinite(length) || length < CStatBjelkQvRec::kMinSpanLength)
        return IDS_CHECK_ZERO_SPAN;
    return 0;
}

// The first span over which a geometry lacks a section value that the
// span's stiffness divides by: the area, and with bInertia the second
// moment of the vertical plane (the planar model's check asks for that one
// itself). The message and the span's number; no message when none lacks
// one.
struct SSpanFault {
    UINT nMessage = 0;
    int nSpan = 0;
};

SSpanFault FirstSectionFault(const std::vector<CQvRecord*>& members, bool bInertia)
{
    for (std::size_t m = 0; m < members.size(); ++m) {
        auto* pMember = dynamic_cast<CStavQvElem*>(members[m]);
        if (!pMember)
            continue;
        std::vector<CTGeomQvRec*> geometries;
        if (auto* pSegments = dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS))) {
            for (int i = 0; i < pSegments->GetCount(); ++i)
                if (CStavAvsVariabRec* pSegment = pSegments->GetSegment(i))
                    geometries.insert(geometries.end(), {pSegment->GetStartGeometry(), pSegment->GetEndGeometry()});
        } else {
            geometries.push_back(pMember->GetAvsnittGeometri(0.0f, FALSE));
        }
        for (CTGeomQvRec* pGeometry : geometries) {
            if (!pGeometry)
                continue;
            if (!(pGeometry->GetFieldFloat(CTGeomQvRec::fldArea) > 0.0f))
                return {IDS_CHECK_SPAN_AREA, int(m) + 1};
            if (bInertia && !(pGeometry->GetFieldFloat(CTGeomQvRec::fldInertia) > 0.0f))
                return {IDS_CHECK_SPAN_STIFFNESS, int(m) + 1};
        }
    }
    return {};
}

// A material that gives a beam stiffness and a finite weight.
bool IsMaterialValid(CGenMatQvRec* pMaterial)
{
    const float modulus = pMaterial->GetFieldFloat(CGenMatQvRec::fldModulus);
    const float weight = pMaterial->GetFieldFloat(CGenMatQvRec::fldWeight);
    return std::isfinite(modulus) && modulus > 0.0f && std::isfinite(weight) && weight >= 0.0f;
}

// Whether every factor of the combination's entries is a number (a file
// may hold others, which would carry into every result).
bool AreFactorsNumbers(CKombQvRec* pCombination)
{
    for (CQvRecord* pEntry : RecordsOf(pCombination->GetChildListById(QVL_ENTRIES)))
        for (const int nFieldId : {CEnkKombQvRec::fldMaxFactor, CEnkKombQvRec::fldMinFactor, CEnkKombQvRec::fldPsi,
                                   CEnkKombQvRec::fldLongTermShare, CEnkKombQvRec::fldCrackCoefficient})
            if (!std::isfinite(pEntry->GetFieldFloat(nFieldId)))
                return false;
    return true;
}

// The first error of the records of a list (of the one at nIndex when it is
// not negative); 0 when none has one.
template <class T>
UINT FirstError(const std::vector<CQvRecord*>& records, int nIndex, UINT (*check)(T*))
{
    for (int i = 0; i < int(records.size()); ++i)
        if (auto* pRecord = dynamic_cast<T*>(records[std::size_t(i)]); pRecord && (nIndex < 0 || i == nIndex))
            if (const UINT nError = check(pRecord))
                return nError;
    return 0;
}

} // namespace

std::vector<int> CStatBjelkQvRec::SkippedByInputCheck() const
{
    std::vector<int> ids{QVL_WORKLOADCASES, QVL_WORKCOMBINATIONS, QVL_WORKMEMBERS, QVL_WORKNODES,
                         QVL_SPANFORCES, QVL_STIFFNESS, QVL_ENDFORCES, QVL_SPANDISPLACEMENTS,
                         QVL_STATICS, QVL_SECTIONLOADRESULTS, QVL_SECTIONCOMBRESULTS,
                         QVL_CAPACITYRESULTS, QVL_CRACKRESULTS, QVL_SECTIONEXTREMES,
                         QVL_SECTIONDISPLACEMENTS, QVL_SECTIONEXTREMEDISPL,
                         QVL_SUPPORTLOADFORCES, QVL_SUPPORTCOMBFORCES, QVL_NODELOADDISPL,
                         QVL_NODECOMBDISPL, QVL_SUPPORTEXTREMES, QVL_NODEEXTREMES,
                         QVL_WORKSECTIONDEFLECTIONS, QVL_ACCOMPANYING};
    const std::vector<int> programs = GetProgramResultListIds();
    ids.insert(ids.end(), programs.begin(), programs.end());
    return ids;
}

int CStatBjelkQvRec::CheckInput(int nWhat, int nIndex)
{
    m_messages.clear();
    m_messageNumbers.clear();
    m_messagePlaces.clear();
    const bool bAll = nWhat == checkAllShow || nWhat == checkAll;
    int nFieldId = -1;
    // What no file could bring in is never calculated on either; the
    // working copies and the results are the calculation's own.
    if (bAll && FindUnreadableInput(nFieldId, SkippedByInputCheck()))
        Report(IDS_INPUT_VALUE_REFUSED);
    if (bAll || nWhat == checkMaterials)
        CheckMaterials();
    if (bAll || nWhat == checkGeometries)
        CheckGeometries(-1);
    if (nWhat == checkGeometry)
        CheckGeometries(nIndex);
    if (bAll || nWhat == checkMembers)
        CheckMembersAndNodes(-1);
    // Before a calculation: a span whose section the stiffness cannot
    // divide by is named (the views of the input are offered meanwhile).
    if (nWhat == checkAllShow)
        if (const SSpanFault fault = FirstSectionFault(RecordsOf(List(QVL_MEMBERS)), m_pSolver->ChecksSectionInertia());
            fault.nMessage)
            Report(fault.nMessage, fault.nSpan);
    if (nWhat == checkMember)
        CheckMembersAndNodes(nIndex);
    if (bAll || nWhat == checkLoadCases)
        CheckLoadCases(-1);
    if (nWhat == checkLoadCase)
        CheckLoadCases(nIndex);
    if (bAll || nWhat == checkCombinations)
        CheckCombinations(-1);
    if (nWhat == checkCombination)
        CheckCombinations(nIndex);
    if (nWhat == checkAllShow)
        for (std::size_t i = 0; i < m_messages.size(); ++i) {
            if (!m_messageNumbers[i] && m_messagePlaces[i].IsEmpty()) {
                MessageBox(m_messages[i], MB_OK | MB_ICONERROR);
                continue;
            }
            AfxMessageBox(GetInputMessageText(i), MB_OK | MB_ICONERROR, m_messages[i]);
        }
    return m_messages.empty() ? 1 : 0;
}

CString CStatBjelkQvRec::GetInputMessageText(std::size_t nIndex) const
{
    if (nIndex >= m_messages.size())
        return CString();
    CString text = AfxLoadString(m_messages[nIndex]);
    if (m_messageNumbers[nIndex])
        text.Replace("%i", std::to_string(m_messageNumbers[nIndex]).c_str());
    if (!m_messagePlaces[nIndex].IsEmpty())
        text += "\n" + m_messagePlaces[nIndex];
    return text;
}

void CStatBjelkQvRec::CheckMaterials()
{
    CGenMatQvRec* pMaterial = GetMaterial();
    if (!pMaterial || !IsMaterialValid(pMaterial))
        Report(IDS_CHECK_NO_MATERIAL);
}

void CStatBjelkQvRec::CheckGeometries(int nIndex)
{
    const std::vector<CQvRecord*> geometries = RecordsOf(List(QVL_GEOMETRIES));
    if (geometries.empty())
        Report(IDS_CHECK_NO_GEOMETRY);
    else if (const UINT nError =
                 FirstError<CTGeomQvRec>(geometries, nIndex, [](CTGeomQvRec* p) { return p->CheckGeometry(); }))
        Report(nError);
}

void CStatBjelkQvRec::CheckMembersAndNodes(int nMemberIndex)
{
    const std::vector<CQvRecord*> members = RecordsOf(List(QVL_MEMBERS));
    const std::vector<CQvRecord*> nodes = RecordsOf(List(QVL_NODES));
    int c2 = 0, c3 = 0, nAxial = 0;
    bool bUnstable = false;
    for (int i = 0; i < int(members.size()); ++i) {
        auto* pMember = dynamic_cast<CStavQvElem*>(members[std::size_t(i)]);
        if (!pMember)
            continue;
        const int h2 = CountHinges(pMember, 2), h3 = CountHinges(pMember, 3);
        c2 -= h2;
        c3 -= h3;
        if (!bUnstable && (h2 > kMaxHinges || h3 > kMaxHinges)) {
            Report(IDS_CHECK_NOT_STABLE);
            bUnstable = true;
        }
        if (nMemberIndex >= 0 && i != nMemberIndex)
            continue;
        if (const UINT nError = CheckMember(pMember)) {
            Report(nError);
            break;
        }
    }
    const bool bNoSpans = members.empty() || nodes.empty();
    if (bNoSpans)
        Report(IDS_CHECK_NO_SPANS);

    float xPrev = -100000.0f, wPrev = 0.0f;
    for (CQvRecord* pRecord : nodes) {
        auto* pNode = dynamic_cast<CKnuteOpplKBElem*>(pRecord);
        if (!pNode)
            continue;
        if (const UINT nError = pNode->CheckNode()) {
            Report(nError);
            break;
        }
        nAxial += pNode->GetReleaseFlag(1);
        c2 += pNode->GetReleaseFlag(2) + pNode->GetReleaseFlag(6);
        c3 += pNode->GetReleaseFlag(3) + pNode->GetReleaseFlag(5);
        const float x = pNode->GetFieldFloat(CKnuteQvElem::fldX);
        const float w = pNode->GetFieldFloat(CKnuteOpplKBElem::fldWidth);
        // A position or width that is not a number overlaps everything.
        if (!(w / 2 + wPrev / 2 <= x - xPrev)) {
            Report(IDS_CHECK_SUPPORTS_OVERLAP);
            break;
        }
        xPrev = x;
        wPrev = w;
    }
    if (!bUnstable && !nodes.empty() && (nAxial == 0 || c2 < 2 || c3 < 2))
        Report(IDS_CHECK_NOT_STABLE);
    if (nMemberIndex < 0) {
        // The solver's own refusal of the model, unless a check above told it
        // (a model without spans or with a free end inside it).
        const CBeamRun::SInputMessage message = m_pSolver->CheckModel(CBeamRunInput(m_lists, GetMaterial(), {}));
        if (message.nStringId && std::find(m_messages.begin(), m_messages.end(), message.nStringId) == m_messages.end())
            Report(message.nStringId, message.nNumber);
    }
}

void CStatBjelkQvRec::CheckLoadCases(int nIndex)
{
    const std::vector<CQvRecord*> loadCases = RecordsOf(List(QVL_LOADCASES));
    if (loadCases.empty()) {
        Report(IDS_CHECK_NO_LOADCASES);
        return;
    }
    for (int i = 0; i < int(loadCases.size()); ++i) {
        auto* pCase = dynamic_cast<CLastQvRec*>(loadCases[std::size_t(i)]);
        const UINT nError = pCase && (nIndex < 0 || i == nIndex) ? pCase->CheckLoads() : 0;
        if (!nError)
            continue;
        Report(nError, 0, LoadPlace(pCase, nError));
        return;
    }
}

CString CStatBjelkQvRec::LoadPlace(CLastQvRec* pCase, UINT nError)
{
    // A load beyond its span names its case, span and row in the case's
    // table of loads.
    if (nError != IDS_CHECK_LOAD_OUTSIDE && nError != IDS_CHECK_TRAPEZOID_BEYOND)
        return CString();
    const std::vector<CQvRecord*> loads = RecordsOf(pCase->GetChildListById(QVL_SINGLELOADS));
    CQvRecordList* pMembers = List(QVL_MEMBERS);
    for (std::size_t r = 0; r < loads.size(); ++r)
        if (auto* pLoad = dynamic_cast<CEnkLastQvRec*>(loads[r]); pLoad && pLoad->CheckLoad() == nError) {
            CString place;
            place.Format(AfxLoadString(IDS_CHECK_LOAD_PLACE), pCase->GetFieldString(CLastQvRec::fldName).c_str(),
                         pMembers ? pMembers->IndexOf(pLoad->GetMember()) + 1 : 0, int(r) + 1);
            return place;
        }
    return CString();
}

void CStatBjelkQvRec::CheckCombinations(int nIndex)
{
    const std::vector<CQvRecord*> combinations = RecordsOf(List(QVL_COMBINATIONS));
    if (combinations.empty())
        Report(IDS_CHECK_NO_COMBINATIONS);
    else if (FirstError<CKombQvRec>(combinations, nIndex, [](CKombQvRec* p) {
                 return UINT(p->CheckEntries() || !AreFactorsNumbers(p));
             }))
        Report(IDS_CHECK_COMBINATION_ENTRIES);
}
