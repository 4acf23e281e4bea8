#include "framework/records/QvRecordValues.h"

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"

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
        switch (nType) {
        case QVT_BYTE:
            rTo.SetFieldByte(rFrom.GetFieldByte(nId), nId);
            break;
        case QVT_BOOL:
            rTo.SetFieldBool(rFrom.GetFieldInt(nId), nId);
            break;
        case QVT_INT:
            rTo.SetFieldInt(rFrom.GetFieldInt(nId), nId);
            break;
        case QVT_LONG:
            rTo.SetFieldLong(rFrom.GetFieldInt(nId), nId);
            break;
        case QVT_FLOAT:
            rTo.SetFieldFloat(rFrom.GetFieldFloat(nId), nId);
            break;
        case QVT_DOUBLE:
            rTo.SetFieldDouble(rFrom.GetFieldDouble(nId), nId);
            break;
        case QVT_STRING:
            rTo.SetFieldString(rFrom.GetFieldString(nId).c_str(), nId);
            break;
        case QVT_TIME:
            rTo.SetFieldTime(rFrom.GetFieldTime(nId), nId);
            break;
        default:
            break;
        }
    }
}
