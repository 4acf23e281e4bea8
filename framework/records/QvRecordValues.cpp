/*
 * Copies, field by field, the values whose type is the same in both records, going by the field
 * ids of the receiving one.
 */
#include "framework/records/QvRecordValues.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvFieldTypeVisit.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"

#include <type_traits>

void TakeRecordValues(CQvRecord& rTo, CQvRecord& rFrom)
{
    if (&rTo == &rFrom)
        return;
    CQvRecordInfo* pInfo = rTo.GetRecordInfo();
    for (int i = 0; i < pInfo->GetFieldCount(); ++i) {
        const int nId = pInfo->GetFieldIdAt(i);
        const int nType = pInfo->LookupColInfo(nId)->GetType();
        if (rFrom.GetFieldType(nId) != nType || ((rTo.GetFieldFlags(nId) | rFrom.GetFieldFlags(nId)) & QVF_KIND))
            continue;
        // The test is made at compile time, so for a link field the body is empty and no setter is
        // called.
        VisitFieldType(nType, [&]<class T>(std::type_identity<T>) {
            if constexpr (!std::is_same_v<T, CQvRecordPtr>)
                rTo.SetFieldOfType<T>(rFrom.GetFieldOfType<T>(nId), nId);
        });
    }
}
