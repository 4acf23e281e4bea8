/*
 * Keeps a combination's span choices parallel to the beam's member list: the choice at index i
 * belongs to the member at index i, and nothing but the position links them. The list is created
 * in OnInitNew and filled on attach for a new record or an old file. After that, the add, insert
 * and remove methods must be called in step with changes to the members, or later choices apply to
 * the wrong spans.
 */
#include "statics/beam/settings/KombValgRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/loads/FeltValgRec.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TekKjoringRec.h"
#include "statics/model/results/ResultLists.h"

IMPLEMENT_SERIAL(CKombValgRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

namespace {

// The format flag of a file whose choices have no span choices.
constexpr DWORD kWithoutSpanChoices = 0x08;

} // namespace

void CKombValgRec::OnInitNew()
{
    CQvRecord::OnInitNew();
    // The guard keeps a repeated call from adding a second list under the same id.
    if (!m_lists.Contains(QVL_SPANCHOICES))
        m_lists.Add(this, QVL_SPANCHOICES, new CQvRecordList);
}

void CKombValgRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    ExchangeRecord(pDX, &CKombValgRec::m_combination, fldCombination, 0);
    using R = CKombValgRec;
    BOOL R::* const choices[] = {&R::m_bChoice1, &R::m_bChoice2, &R::m_bChoice3, &R::m_bChoice4, &R::m_bChoice5};
    // fldLastChoice works as the count because the fields start at 1: i runs from 0 to 4 and gives
    // fields 1 to 5.
    for (int i = 0; i < fldLastChoice; ++i)
        ExchangeBool(pDX, choices[i], fldFirstChoice + i, QVF_DEFAULT, 0, FALSE);
}

CQvRecord* CKombValgRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    return m_lists.IdOf(pList) == QVL_SPANCHOICES ? new CFeltValgRec : nullptr;
}

BOOL CKombValgRec::GetFormatFlags(DWORD& rFlags)
{
    return CQvRecord::GetFormatFlags(rFlags)
           && ApplyFileVersion(GetFileVersion(), rFlags, kSpanChoicesVersion, kWithoutSpanChoices);
}

void CKombValgRec::OnAttach(BOOL bLoadingOrReplaying)
{
    // A version 610 file being read gets its choices here; from 611 on they are left alone, as
    // filling again would double them. A replay outside reading adds none either.
    const bool bOldFile = bLoadingOrReplaying && GetDocumentMode() == QV_MODE_READING
                          && GetFileVersion() < kSpanChoicesVersion;
    if (!bLoadingOrReplaying || bOldFile) {
        CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord());
        CQvRecordList* pMembers = pRun ? pRun->GetChildListById(QVL_MEMBERS) : nullptr;
        for (int i = 0, n = pMembers ? pMembers->GetCount() : 0; i < n; ++i)
            AddSpanChoice();
    }
    CQvRecord::OnAttach(bLoadingOrReplaying);
}

void CKombValgRec::AddSpanChoice()
{
    if (CQvRecordList* pChoices = m_lists.Find(QVL_SPANCHOICES))
        pChoices->AddTail();
}

void CKombValgRec::InsertSpanChoice(int nIndex)
{
    CQvRecordList* pChoices = m_lists.Find(QVL_SPANCHOICES);
    if (!pChoices)
        return;
    // With three choices, index 1 inserts before the second, while 3 or -1 appends.
    const POSITION position = nIndex >= 0 && nIndex < pChoices->GetCount() ? pChoices->InsertBeforeIndex(nIndex)
                                                                           : pChoices->AddTail();
    if (CQvRecord* pChoice = position ? pChoices->GetRecordAt(position) : nullptr)
        pChoice->SetFieldInt(TRUE, 0);
}

void CKombValgRec::RemoveSpanChoice(int nIndex)
{
    if (CQvRecordList* pChoices = m_lists.Find(QVL_SPANCHOICES); pChoices && nIndex >= 0 && nIndex < pChoices->GetCount())
        pChoices->RemoveAtIndex(nIndex);
}
