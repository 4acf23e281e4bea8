/*
 * Registers the fields of a load on a node and finds the node again from its stored index. Unlike
 * the single load on a member, it does not ask the run record for field formats.
 */
#include "statics/model/loads/KnutLastQvRec.h"

#include "framework/records/QvDataExchange.h"
#include "statics/model/KnuteQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_SERIAL(CKnutLastQvRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CKnutLastQvRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CKnutLastQvRec::m_nKind, fldKind, QVF_KIND, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeRecord(pDX, &CKnutLastQvRec::m_node, fldNode, 0);
    ExchangeInt(pDX, &CKnutLastQvRec::m_nValue2, fldValue2, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeInt(pDX, &CKnutLastQvRec::m_nValue3, fldValue3, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CKnutLastQvRec::m_fValue, fldValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

CQvRecord* CKnutLastQvRec::ResolvePointer(int nFieldId, int nStoredIndex)
{
    // The index counts in the run's node list; other fields take the base rule.
    if (nFieldId == fldNode)
        return ResolveInRunList(this, QVL_NODES, nStoredIndex);
    return CQvRecord::ResolvePointer(nFieldId, nStoredIndex);
}

CKnuteQvElem* CKnutLastQvRec::GetNode()
{
    // Gives none when the record held is not a node.
    return dynamic_cast<CKnuteQvElem*>(GetFieldRecord(fldNode));
}
