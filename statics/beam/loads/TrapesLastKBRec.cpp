/*
 * Cuts a trapezoidal load into parts that each lie on one span. The start is first moved to the
 * span it falls on, then the load is divided at that span's end, and the second part goes through
 * the same method for the next span. AddPart makes the parts in the owner's list.
 */
#include "statics/beam/loads/TrapesLastKBRec.h"

#include "framework/records/QvRecordList.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TekKjoringRec.h"

#include <cmath>

IMPLEMENT_SERIAL(CTrapesLastKBRec, CEnkLastKBRec, VERSIONABLE_SCHEMA | 510)

int CTrapesLastKBRec::SplitAtSpanEnd(float spanLength, CEnkLastQvRec*& rpFirst, BOOL bFirstCall)
{
    rpFirst = nullptr;
    CTekKjoringRec* pRun = CTekKjoringRec::FromRecord(GetRootRecord());
    float L = spanLength;
    CStavQvElem* pNext = nullptr;
    for (;;) {
        const float a = GetFieldFloat(fldPosition), c = GetFieldFloat(fldExtent);
        // The minimum extent also keeps the later division by c away from zero.
        if (!std::isfinite(a) || !std::isfinite(c) || !std::isfinite(L) || !(c >= kMinTrapezoidExtent)
            || a + c <= L)
            return 0;
        pNext = pRun ? pRun->GetNextMember(GetMember()) : nullptr;
        if (!pNext)
            return 0;
        if (a <= L)
            break;
        // A start at 7 on a span of 5 becomes 2 on the next span. The move stays in the record
        // even if no split follows.
        SetFieldFloat(a - L, fldPosition);
        SetFieldRecord(pNext, fldMember);
        L = pNext->GetLength();
    }
    CQvRecord* pOwner = GetOwnerRecord();
    if (!pOwner || !pOwner->GetChildListById(QVL_SUBLOADS))
        return 0;
    const float a = GetFieldFloat(fldPosition), c = GetFieldFloat(fldExtent);
    const float q1 = GetFieldFloat(fldValue), q2 = GetFieldFloat(fldValue2);
    const float f = L - a;
    // Linear value at the span end: a = 3, c = 4, L = 5, q1 = 10 and q2 = 20 give f = 2 and qb =
    // 15.
    const float qb = (q2 - q1) * f / c + q1;
    CStavQvElem* pMember = GetMember();
    CTrapesLastKBRec* pFirst = this;
    if (bFirstCall)
        pFirst = AddPart(pMember, a, f, q1, qb);
    CTrapesLastKBRec* pSecond = AddPart(pNext, 0, c - f, qb, q2);
    // On later calls this record is itself a part, so it is shortened in place.
    if (!bFirstCall)
        SetPart(pMember, a, f, q1, qb);
    rpFirst = pFirst;
    CEnkLastQvRec* pFurther = nullptr;
    // A load over three spans counts 2 + 1 + 0 = 3 parts.
    return (bFirstCall ? 2 : 1) + pSecond->SplitAtSpanEnd(pNext->GetLength(), pFurther, FALSE);
}

CTrapesLastKBRec* CTrapesLastKBRec::AddPart(CStavQvElem* pMember, float x, float extent, float q1, float q2)
{
    auto* pPart = new CTrapesLastKBRec;
    GetOwnerRecord()->GetChildListById(QVL_SUBLOADS)->AddTail(pPart);
    pPart->SetFieldInt(GetFieldInt(fldDirection), fldDirection);
    pPart->SetPart(pMember, x, extent, q1, q2);
    return pPart;
}

void CTrapesLastKBRec::SetPart(CStavQvElem* pMember, float x, float extent, float q1, float q2)
{
    SetFieldInt(kindTrapezoid, fldKind);
    SetFieldRecord(pMember, fldMember);
    SetFieldFloat(x, fldPosition);
    SetFieldFloat(extent, fldExtent);
    SetFieldFloat(q1, fldValue);
    SetFieldFloat(q2, fldValue2);
}
