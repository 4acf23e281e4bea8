/*
 * Exchanges the one shared reference, field 0, and resolves it in the list that the subclass
 * names.
 */
#include "statics/model/results/QvResultRec.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"

IMPLEMENT_DYNAMIC(CQvResultRec, CQvRecord)

void CQvResultRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeRecord(pDX, &CQvResultRec::m_reference, 0, 0);
}

CQvRecord* CQvResultRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    const int nListId = GetReferenceListId();
    // A class that names no list leaves field 0 to the base too.
    if (nFieldId != 0 || nListId == 0)
        return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
    return ResolveInRunList(this, nListId, nStoredIndex);
}

int CQvResultRec::IsReferenceOfType(int nType)
{
    const CKombQvRec* pCombination = dynamic_cast<CKombQvRec*>(GetReference());
    // A load case fails the cast just as an empty reference does. The 2 is nonzero, so callers
    // must compare with 1 and not test for truth.
    if (!pCombination)
        return 2;
    return pCombination->GetType() == nType ? 1 : 0;
}
