#pragma once
// A tree of records as text, one line per record, so that two states of a
// document compare record by record: each line names the record's place
// (the list id and index of every step down from the root), its class,
// its lists with their counts and every registered field with its value
// (numbers exact, a zero's sign kept, a link as the place of the record it
// links).

#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/RuntimeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// A list as its owner knows it: its id, or "#" and its place among the
// owner's lists when it has none.
inline std::string RecordListName(CQvRecord* pOwner, CQvRecordList* pList)
{
    if (!pOwner)
        return "?";
    if (const int nListId = pOwner->GetChildListId(pList))
        return std::to_string(nListId);
    const std::vector<CQvRecordList*>& lists = pOwner->GetChildLists();
    return "#" + std::to_string(std::find(lists.begin(), lists.end(), pList) - lists.begin());
}

// The record's place below its root: "/111:3/121:0" is record 0 of list
// 121 of record 3 of the root's list 111; "/" the root, "-" none.
inline std::string RecordPlace(CQvRecord* pRecord)
{
    if (!pRecord)
        return "-";
    std::string place;
    for (CQvRecord* pStep = pRecord; pStep && pStep->GetList(); pStep = pStep->GetOwnerRecord()) {
        CQvRecordList* pList = pStep->GetList();
        place = "/" + RecordListName(pList->GetOwnerRecord(), pList) + ":" + std::to_string(pList->IndexOf(pStep))
                + place;
    }
    return place.empty() ? "/" : place;
}

// " id=value" for each registered field, in the order of registration.
inline std::string RecordFieldsText(CQvRecord* pRecord)
{
    std::string text;
    char buffer[64];
    const CWordArray& order = pRecord->GetRecordInfo()->GetRegistrationOrder();
    for (int i = 0; i < order.GetSize(); ++i) {
        const int nFieldId = order[i];
        std::snprintf(buffer, sizeof buffer, " %d=", nFieldId);
        text += buffer;
        switch (pRecord->GetFieldType(nFieldId)) {
        case QVT_BYTE:
            std::snprintf(buffer, sizeof buffer, "%u", unsigned(pRecord->GetFieldByte(nFieldId)));
            break;
        case QVT_BOOL:
        case QVT_INT:
        case QVT_LONG:
            std::snprintf(buffer, sizeof buffer, "%d", pRecord->GetFieldInt(nFieldId));
            break;
        case QVT_FLOAT:
            std::snprintf(buffer, sizeof buffer, "%.9g", double(pRecord->GetFieldFloat(nFieldId)));
            break;
        case QVT_DOUBLE:
            std::snprintf(buffer, sizeof buffer, "%.17g", pRecord->GetFieldDouble(nFieldId));
            break;
        case QVT_STRING:
            text += "'" + std::string(pRecord->GetFieldString(nFieldId)) + "'";
            continue;
        case QVT_TIME:
            std::snprintf(buffer, sizeof buffer, "t%lld",
                          static_cast<long long>(pRecord->GetFieldTime(nFieldId).GetTime()));
            break;
        case QVT_RECORD:
            text += "@" + RecordPlace(pRecord->GetFieldRecord(nFieldId));
            continue;
        default:
            std::snprintf(buffer, sizeof buffer, "?");
            break;
        }
        text += buffer;
    }
    return text;
}

// The record and every record below it, list by list, in order.
inline void AppendRecordTree(std::vector<std::string>& rLines, CQvRecord* pRecord)
{
    std::string line = RecordPlace(pRecord) + " " + pRecord->GetRuntimeClass()->m_lpszClassName;
    const std::vector<CQvRecordList*> lists = pRecord->GetChildLists();
    for (CQvRecordList* pList : lists)
        line += " [" + RecordListName(pRecord, pList) + "]x" + std::to_string(pList->GetCount());
    rLines.push_back(line + RecordFieldsText(pRecord));
    for (CQvRecordList* pList : lists)
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            AppendRecordTree(rLines, pList->GetNextRecord(pos));
}

inline std::vector<std::string> RecordTreeLines(CQvRecord* pRoot)
{
    std::vector<std::string> lines;
    if (pRoot)
        AppendRecordTree(lines, pRoot);
    return lines;
}

// Success when the two trees hold the same lines; else the first line in
// which they part, as each has it.
inline ::testing::AssertionResult SameRecordTree(const std::vector<std::string>& expected,
                                                 const std::vector<std::string>& actual)
{
    const auto parted = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    if (parted.first == expected.end() && parted.second == actual.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "record " << (parted.first - expected.begin()) << " of " << expected.size() << " expected, "
           << actual.size() << " found\n  expected: " << (parted.first != expected.end() ? *parted.first : "(none)")
           << "\n  found:    " << (parted.second != actual.end() ? *parted.second : "(none)");
}
