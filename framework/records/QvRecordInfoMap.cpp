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

} // namespace

CQvRecordInfo* CQvRecordInfoMap::Lookup(const CRuntimeClass* pClass)
{
    const auto it = Infos().find(pClass);
    return it == Infos().end() ? nullptr : it->second.get();
}

CQvRecordInfo* CQvRecordInfoMap::Add(std::unique_ptr<CQvRecordInfo> pInfo)
{
    auto& rSlot = Infos()[pInfo->GetRecordClass()];
    rSlot = std::move(pInfo);
    return rSlot.get();
}

void CQvRecordInfoMap::Remove(const CRuntimeClass* pClass)
{
    Infos().erase(pClass);
}
