/*
 * Turns a record's registered metadata into plain id vectors, with NegatedFields filtering what
 * RegisteredFields returns and so keeping its order.
 */
#pragma once
// The layout a record class registers: its field ids in order and those it
// shows negated.

#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"

#include <vector>

inline std::vector<int> RegisteredFields(CQvRecord& record)
{
    CQvRecordInfo* pInfo = record.GetRecordInfo();
    std::vector<int> ids;
    // The index is a position in registration order, which GetFieldIdAt turns into a field id.
    for (int i = 0; i < pInfo->GetRegistrationOrder().GetSize(); ++i)
        ids.push_back(pInfo->GetFieldIdAt(i));
    return ids;
}

inline std::vector<int> NegatedFields(CQvRecord& record)
{
    std::vector<int> ids;
    for (const int nFieldId : RegisteredFields(record))
        if (record.GetRecordInfo()->LookupColInfo(nFieldId)->GetFlags() & QVF_NEGATED)
            ids.push_back(nFieldId);
    return ids;
}

// first..last.
inline std::vector<int> FieldRange(int nFirst, int nLast)
{
    std::vector<int> ids;
    // Both ends count: 3 and 5 give 3, 4, 5, while 5 and 3 give an empty vector.
    for (int i = nFirst; i <= nLast; ++i)
        ids.push_back(i);
    return ids;
}
