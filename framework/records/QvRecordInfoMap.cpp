#include "framework/records/QvRecordInfoMap.h"

#include "framework/records/QvRecordInfo.h"

#include <unordered_map>

namespace {

// Built on first use, so it outlives every record that used it.
std::unordered_map<const CRuntimeClass*, std::unique_ptr<CQvRecordInfo>>& Infos()
{
    static std::unordered_map<const CRuntimeClass*, std::unique_ptr<CQvRecordInfo>> s_infos;
    return s_infos;
}

// The last class looked up and its info: records are made in runs of one
// class (the results of a calculation), each asking once.
struct SLastLookup {
    const CRuntimeClass* pClass = nullptr;
    CQvRecordInfo* pInfo = nullptr;
};
SLastLookup s_last;

} // namespace

CQvRecordInfo* CQvRecordInfoMap::Lookup(const CRuntimeClass* pClass)
{
    if (pClass == s_last.pClass)
        return s_last.pInfo;
    const auto it = Infos().find(pClass);
    if (it == Infos().end())
        return nullptr;
    s_last = {pClass, it->second.get()};
    return s_last.pInfo;
}

CQvRecordInfo* CQvRecordInfoMap::Add(std::unique_ptr<CQvRecordInfo> pInfo)
{
    s_last = {};
    auto& rSlot = Infos()[pInfo->GetRecordClass()];
    rSlot = std::move(pInfo);
    return rSlot.get();
}

void CQvRecordInfoMap::Remove(const CRuntimeClass* pClass)
{
    s_last = {};
    Infos().erase(pClass);
}
