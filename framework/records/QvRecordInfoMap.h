#pragma once
// CQvRecordInfoMap: the process-wide owner of the record infos, one per
// record class, kept until the program ends.

#include "platform/core/RuntimeClass.h"

#include <memory>

class CQvRecordInfo;

class CQvRecordInfoMap {
public:
    // The record info of a class, or null before it is built.
    static CQvRecordInfo* Lookup(const CRuntimeClass* pClass);
    // Takes the info of its class; a class has at most one.
    static CQvRecordInfo* Add(std::unique_ptr<CQvRecordInfo> pInfo);
    // Drops the info of a class (tests rebuild a class's info this way); no
    // record of the class may be alive.
    static void Remove(const CRuntimeClass* pClass);
};
