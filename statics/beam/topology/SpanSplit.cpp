#include "statics/beam/topology/SpanSplit.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordList.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>
#include <cmath>

namespace {

using Load = CEnkLastQvRec;

CStavAvsVariabList* SegmentsOf(CStavQvElem* pMember)
{
    return pMember ? dynamic_cast<CStavAvsVariabList*>(pMember->GetChildListById(QVL_SEGMENTS)) : nullptr;
}

// A copy of the load inserted before it, on the member.
Load* InsertCopy(CQvRecordList& rLoads, int nIndex, Load* pLoad, CStavQvElem* pMember)
{
    auto* pCopy = dynamic_cast<Load*>(
        rLoads.GetRecordAt(rLoads.InsertBeforeIndex(nIndex, CLastKBRec::CreateLoadOfKind(pLoad->GetKind()))));
    if (!pCopy)
        return nullptr;
    pCopy->CopyFieldsFrom(pLoad);
    if (pCopy->GetKind() != pLoad->GetKind())
        pCopy->SetFieldInt(pLoad->GetKind(), Load::fldKind);
    pCopy->SetFieldRecord(pMember, Load::fldMember);
    return pCopy;
}

} // namespace

CSpanSplit::CSpanSplit(CBeamRunLink& run, CStavQvElem* pSpan)
    : m_run(run), m_pSpan(pSpan), m_length(pSpan ? pSpan->GetLength() : 0.0f)
{
    if (CStavAvsVariabList* pSegments = SegmentsOf(pSpan))
        m_layout = pSegments->GetLayout();
    if (pSpan)
        m_keptLengths = pSpan->GetSplitKeptLengths();
}

void CSpanSplit::Apply(CStavQvElem* pBefore)
{
    if (!m_pSpan || !pBefore || pBefore == m_pSpan)
        return;
    const float cut = pBefore->GetLength();
    if (!(cut > 0.0f && cut < m_length))
        return;
    pBefore->SetSplitKeptLengths(m_keptLengths);
    m_pSpan->SetSplitKeptLengths(m_keptLengths);
    pBefore->TakeSplitSpanRecords(*m_pSpan);
    if (CStaBjeUtsRec* pPrint = m_run.GetPrintSettings())
        pPrint->CopySpanChoices(m_pSpan->GetListIndex(), pBefore->GetListIndex());
    SplitSegments(pBefore, cut);
    for (CQvRecord* pRecord : RecordsOf(m_run.List(QVL_LOADCASES))) {
        auto* pCase = dynamic_cast<CLastKBRec*>(pRecord);
        CQvRecordList* pLoads = pCase && !pCase->IsSelfWeight() ? pCase->GetChildListById(QVL_SINGLELOADS) : nullptr;
        for (int i = 0; pLoads && i < pLoads->GetCount(); ++i)
            if (auto* pLoad = dynamic_cast<Load*>(pLoads->GetAt(i)); pLoad && pLoad->GetMember() == m_pSpan)
                i += SplitLoad(*pLoads, i, pLoad, pBefore, cut);
    }
    // The views were told of the part before the cut while it had the
    // standard section; they show both parts as they are now.
    if (CQmtDocument* pDocument = m_run.Record().GetDocument())
        pDocument->UpdateAllViews(nullptr, kSectionChangedHint);
}

int CSpanSplit::SplitLoad(CQvRecordList& rLoads, int nIndex, Load* pLoad, CStavQvElem* pBefore, float cut)
{
    const int nKind = pLoad->GetKind();
    const float a = pLoad->GetPosition();
    // Kinds 4 and 5 load as uniform loads.
    if (nKind == Load::kindUniform || nKind == 4 || nKind == 5)
        return InsertCopy(rLoads, nIndex, pLoad, pBefore) ? 1 : 0;
    const float c = nKind == Load::kindTrapezoid ? pLoad->GetFieldFloat(Load::fldExtent) : 0.0f;
    // A place that is no number stays for the input check to refuse.
    if (!std::isfinite(a) || !std::isfinite(c))
        return 0;
    if (a + std::max(c, 0.0f) <= cut) {
        pLoad->SetFieldRecord(pBefore, Load::fldMember);
        return 0;
    }
    // One that lay beyond the span stays beyond the part after the cut, for
    // the input check to refuse as before.
    if (a >= cut) {
        pLoad->SetFieldFloat(a - cut, Load::fldPosition);
        return 0;
    }
    // A trapezoid over the cut: the part before it with the intensity at
    // the cut, the load itself the part after it.
    const float q1 = pLoad->GetFieldFloat(Load::fldValue), q2 = pLoad->GetFieldFloat(Load::fldValue2);
    const float qc = q1 + (q2 - q1) * (cut - a) / c;
    Load* pFirst = InsertCopy(rLoads, nIndex, pLoad, pBefore);
    if (!pFirst)
        return 0;
    pFirst->SetFieldFloat(cut - a, Load::fldExtent);
    pFirst->SetFieldFloat(qc, Load::fldValue2);
    pLoad->SetFieldFloat(0.0f, Load::fldPosition);
    pLoad->SetFieldFloat(a + c - cut, Load::fldExtent);
    pLoad->SetFieldFloat(qc, Load::fldValue);
    return 1;
}

void CSpanSplit::SplitSegments(CStavQvElem* pBefore, float cut)
{
    CStavAvsVariabList* pAfter = SegmentsOf(m_pSpan);
    if (!pAfter || m_layout.empty())
        return;
    pAfter->TakeLayoutPart(m_layout, cut, m_length);
    // A span without a section leaves the part before the cut the
    // standard one it was given.
    if (m_layout.size() == 1 && !m_layout.front().pGeometry)
        return;
    if (CStavAvsVariabList* pSegments = SegmentsOf(pBefore))
        pSegments->TakeLayoutPart(m_layout, 0.0f, cut);
}
