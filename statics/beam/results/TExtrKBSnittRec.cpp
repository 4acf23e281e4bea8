#include "statics/beam/results/TExtrKBSnittRec.h"

#include "statics/beam/results/TKombKBSnittRec.h"
#include "statics/beam/results/TLastKBSnittRec.h"

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, VERSIONABLE_SCHEMA | 510)

void CTExtrKBSnittRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CTExtrBDSnittRec::DoFieldExchange(pDX);
    using R = CTExtrKBSnittRec;
    static constexpr float R::*kFields[] = {&R::m_f1, &R::m_f2, &R::m_f3, &R::m_f4,  &R::m_f5,  &R::m_f6,
                                            &R::m_f7, &R::m_f8, &R::m_f9, &R::m_f10, &R::m_f11, &R::m_f12};
    ExchangeResultFloats(pDX, kFields, {1, 2, 9, 10});
}

void CTExtrKBSnittRec::OnInitNew()
{
    CTExtrBDSnittRec::OnInitNew();
    m_values.Create(this);
}

void CTExtrKBSnittRec::OnAttach(BOOL bLoadingOrReplaying)
{
    CTExtrBDSnittRec::OnAttach(bLoadingOrReplaying);
    if (!bLoadingOrReplaying)
        m_values.Fill(kFieldCount);
}

CQvRecord* CTExtrKBSnittRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    return m_values.Owns(pList) ? new CTilhLastKBSnittRec
                                : CTExtrBDSnittRec::CreateChildRecord(pList, nKindValue, nFieldId);
}

CQvRecordList* CTExtrKBSnittRec::GetChildListById(int nListId)
{
    CQvRecordList* pList = m_values.Find(nListId);
    return pList ? pList : CTExtrBDSnittRec::GetChildListById(nListId);
}

int CTExtrKBSnittRec::GetChildListId(CQvRecordList* pList)
{
    return m_values.Owns(pList) ? CAccompanyingValues::kListId : CTExtrBDSnittRec::GetChildListId(pList);
}

BOOL CTExtrKBSnittRec::IsChildListInFile(CQvDataSource* pList)
{
    return !m_values.IsLeftOut(this, pList) && CTExtrBDSnittRec::IsChildListInFile(pList);
}

void CTExtrKBSnittRec::ResetResult()
{
    m_values.Fill(kFieldCount);
    SetEnvelopeStart(this, 1, kFieldCount, kEnvelopeStart);
}

int CTExtrKBSnittRec::UpdateExtremes(CTKombSnittRec* pCombination, int /*nFlag*/)
{
    auto* pK = dynamic_cast<CTKombKBSnittRec*>(pCombination);
    if (!pK)
        return 0;
    UpdateEnvelopePairs(this, m_values, pK, kFieldCount, [pK](int k) { return pK->GetValueRecord(k); });
    return 1;
}
