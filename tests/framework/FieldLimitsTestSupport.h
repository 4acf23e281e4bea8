#pragma once
// What the tables of numbers outside their fields need, for any program's
// documents: the numbers that no file or clipboard block may bring into a
// field, the number fields of a record tree (one record of each class, as
// its record info lists them), a raw write that passes every check, a write
// past the save's check of the numbers, and the
// records and lists of a tree in a fixed order, so that two documents of
// the same shape can be walked side by side.

#include "framework/document/QmtDocument.h"
#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/records/QvRecordList.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

struct SBadNumber {
    std::string what;
    double value;
};

// The smallest and largest value of a field's type.
inline double LowestOfType(int nType)
{
    switch (nType) {
    case QVT_BYTE: return 0.0;
    case QVT_INT:
    case QVT_LONG: return std::numeric_limits<int>::lowest();
    case QVT_FLOAT: return std::numeric_limits<float>::lowest();
    default: return std::numeric_limits<double>::lowest();
    }
}

inline double HighestOfType(int nType)
{
    switch (nType) {
    case QVT_BYTE: return 255.0;
    case QVT_INT:
    case QVT_LONG: return std::numeric_limits<int>::max();
    case QVT_FLOAT: return std::numeric_limits<float>::max();
    default: return std::numeric_limits<double>::max();
    }
}

// The fixed limits of a number field.
inline double FixedMinOf(const CQvColInfo& col)
{
    switch (col.GetType()) {
    case QVT_BYTE: return col.GetFixedMinByte();
    case QVT_INT: return col.GetFixedMinInt();
    case QVT_LONG: return col.GetFixedMinLong();
    default: return col.GetFixedMinFloat();
    }
}

inline double FixedMaxOf(const CQvColInfo& col)
{
    switch (col.GetType()) {
    case QVT_BYTE: return col.GetFixedMaxByte();
    case QVT_INT: return col.GetFixedMaxInt();
    case QVT_LONG: return col.GetFixedMaxLong();
    default: return col.GetFixedMaxFloat();
    }
}

// The next value of the field's type beyond v, towards dTowards.
inline double NextOfType(int nType, double v, double dTowards)
{
    if (nType == QVT_FLOAT)
        return std::nextafter(float(v), float(dTowards));
    return v + (dTowards > v ? 1.0 : -1.0);
}

// NaN and infinity for float and double fields; the nearest value below
// the fixed minimum and above the fixed maximum where the field has them.
inline std::vector<SBadNumber> BadNumbersFor(const CQvColInfo& col)
{
    std::vector<SBadNumber> bad;
    const int nType = col.GetType();
    if (nType == QVT_FLOAT || nType == QVT_DOUBLE) {
        bad.push_back({"NaN", std::numeric_limits<double>::quiet_NaN()});
        bad.push_back({"inf", std::numeric_limits<double>::infinity()});
    }
    if (nType == QVT_DOUBLE)
        return bad; // no limits
    if (col.HasFixedMin() && FixedMinOf(col) > LowestOfType(nType))
        bad.push_back({"below " + std::to_string(FixedMinOf(col)),
                       NextOfType(nType, FixedMinOf(col), LowestOfType(nType))});
    if (col.HasFixedMax() && FixedMaxOf(col) < HighestOfType(nType))
        bad.push_back({"above " + std::to_string(FixedMaxOf(col)),
                       NextOfType(nType, FixedMaxOf(col), HighestOfType(nType))});
    return bad;
}

// Stores the number as it is, past every setter and validator.
inline void SetNumber(CQvRecord& rRecord, const CQvColInfo& col, double value)
{
    switch (col.GetType()) {
    case QVT_BYTE: *col.GetValuePtr<BYTE>(&rRecord) = BYTE(value); break;
    case QVT_INT:
    case QVT_LONG: *col.GetValuePtr<int>(&rRecord) = int(value); break;
    case QVT_FLOAT: *col.GetValuePtr<float>(&rRecord) = float(value); break;
    case QVT_DOUBLE: *col.GetValuePtr<double>(&rRecord) = value; break;
    default: break;
    }
}

// The document written as it stands, past the save's own check of the
// numbers (which refuses what the reader refuses), so that the reader's
// check can be seen; TRUE when written.
inline BOOL WriteUnchecked(CQmtDocument& rDocument, const char* pszPath)
{
    CQvDataSource::CModeScope writing(QV_MODE_WRITING);
    return rDocument.CQvDocument::OnSaveDocument(pszPath);
}

// The records and lists of the tree, depth first: a record, then each of
// its child lists followed by that list's records.
inline void CollectDataSources(CQvRecord* pRecord, std::vector<CQvDataSource*>& rSources)
{
    rSources.push_back(pRecord);
    for (CQvRecordList* pList : pRecord->GetChildLists()) {
        rSources.push_back(pList);
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            CollectDataSources(pList->GetNextRecord(pos), rSources);
    }
}

inline std::vector<CQvDataSource*> DataSourcesOf(CQvRecord* pRoot)
{
    std::vector<CQvDataSource*> sources;
    CollectDataSources(pRoot, sources);
    return sources;
}

// Whether the record is the source or lies below it: the clipboard blocks
// that can carry the record's values.
inline bool HoldsRecord(const CQvDataSource* pSource, CQvRecord* pRecord)
{
    for (CQvRecord* pAt = pRecord; pAt; pAt = pAt->GetOwnerRecord())
        if (pAt == pSource || pAt->GetList() == pSource)
            return true;
    return false;
}

// A number field of a record that a bad number can be tried on.
struct SNumberField {
    CQvRecord* pRecord;
    int nFieldId;
};

// Of the first record of each class in the tree, every field that
// BadNumbersFor has numbers for.
inline std::vector<SNumberField> NumberFieldsOf(CQvRecord* pRoot)
{
    std::vector<SNumberField> fields;
    std::set<const CRuntimeClass*> seen;
    for (CQvDataSource* pSource : DataSourcesOf(pRoot)) {
        if (!pSource->IsRecord())
            continue;
        auto* pRecord = static_cast<CQvRecord*>(pSource);
        if (!seen.insert(pRecord->GetRuntimeClass()).second)
            continue;
        for (const WORD wId : pRecord->GetRecordInfo()->GetRegistrationOrder())
            if (const CQvColInfo* pCol = pRecord->GetColInfo(wId); pCol && !BadNumbersFor(*pCol).empty())
                fields.push_back({pRecord, wId});
    }
    return fields;
}

// The classes of the records of the tree.
inline std::set<const CRuntimeClass*> RecordClassesOf(CQvRecord* pRoot)
{
    std::set<const CRuntimeClass*> classes;
    for (CQvDataSource* pSource : DataSourcesOf(pRoot))
        if (pSource->IsRecord())
            classes.insert(static_cast<CQvRecord*>(pSource)->GetRuntimeClass());
    return classes;
}

// A record of the tree with a number that no file could hold, results
// included; none when every number holds.
inline CQvRecord* FindUnreadableNumber(CQvRecord* pRoot)
{
    for (CQvDataSource* pSource : DataSourcesOf(pRoot)) {
        if (!pSource->IsRecord())
            continue;
        auto* pRecord = static_cast<CQvRecord*>(pSource);
        if (pRecord->GetRecordInfo()->FindUnreadableField(pRecord, FALSE) >= 0)
            return pRecord;
    }
    return nullptr;
}
