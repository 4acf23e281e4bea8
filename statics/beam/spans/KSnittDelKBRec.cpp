/*
 * Thins out the cross-section points that a span presents. ApplyDivision turns the mode into a
 * flag on each point by asking IsPresented, and ValidateFieldChange copies a changed mode to the
 * later spans of the same member list. The copying sets only the mode of those spans; their point
 * flags change when ApplyDivision runs for them.
 */
#include "statics/beam/spans/KSnittDelKBRec.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "statics/model/QvTverrElem.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

IMPLEMENT_SERIAL(CKSnittDelKBRec, CKSnittDelRec, VERSIONABLE_SCHEMA | 510)

void CKSnittDelKBRec::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInt(pDX, &CKSnittDelKBRec::m_nMode, fldMode, QVF_DEFAULT, 0, nullptr, modeAll, 0, 0, 0, 0);
}

BOOL CKSnittDelKBRec::IsPresented(int nMode, int i, int n)
{
    switch (nMode) {
    case modeEverySecond:
        return i % 2 == 0;
    case modeEverySecondNearSupports:
        // Drops the odd points except those near either end. With n = 21 the points 5, 7, 9, 11,
        // 13 and 15 go, while 1, 3, 17 and 19 stay; with n = 9 nothing is dropped.
        return !(i % 2 == 1 && i > 3 && i <= n - 5);
    default:
        return TRUE;
    }
}

void CKSnittDelKBRec::ApplyDivision(CStavQvElem* pMember)
{
    CQvRecordList* pPoints = pMember ? pMember->GetChildListById(QVL_SECTIONS) : nullptr;
    if (!pPoints)
        return;
    const int nMode = GetFieldInt(fldMode), n = pPoints->GetCount();
    for (int i = 0; i < n; ++i)
        if (CQvRecord* pPoint = pPoints->GetAt(i))
            pPoint->SetFieldInt(IsPresented(nMode, i, n), CQvTverrElem::fldGenerated);
}

BOOL CKSnittDelKBRec::ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId)
{
    if (nFieldId != fldMode || !(dwFlags & QVP_VALIDATEAFTER))
        return TRUE;
    // The same division for every span that follows this one.
    auto* pMember = dynamic_cast<CStavQvElem*>(GetOwnerRecord());
    CQvRecordList* pMembers = pMember ? pMember->GetList() : nullptr;
    if (!pMembers)
        return TRUE;
    const int nMode = GetFieldInt(fldMode);
    // An index of -1 would give i = 0, and the test i > 0 then ends the loop before it touches any
    // span.
    for (int i = pMembers->IndexOf(pMember) + 1; i > 0 && i < pMembers->GetCount(); ++i) {
        CQvRecord* pNext = pMembers->GetAt(i);
        CQvRecordList* pDivision = pNext ? pNext->GetChildListById(QVL_SECTIONDIVISION) : nullptr;
        if (CQvRecord* pRecord = pDivision ? pDivision->GetAt(0) : nullptr)
            pRecord->SetFieldInt(nMode, fldMode);
    }
    return TRUE;
}
