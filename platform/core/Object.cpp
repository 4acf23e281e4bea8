/*
 * Implements run-time type checks and creation by name. Each class description points to its
 * base's, so a type check follows that chain upwards. Registration objects enter descriptions into
 * a mutex-guarded map, which the name lookups search.
 */
#include "platform/core/Object.h"

#include "platform/core/Debug.h"

#include <map>
#include <mutex>
#include <string>

// The null base pointer ends the walk in IsDerivedFrom, and the null factory makes CreateObject
// answer null.
const CRuntimeClass CObject::classCObject = {"CObject", NO_SCHEMA, nullptr, nullptr};

const CRuntimeClass* CObject::GetThisClass()
{
    return &classCObject;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

namespace {

struct Registry {
    std::mutex mutex;
    // The transparent comparison lets FromName search with a string_view without building a
    // std::string.
    std::map<std::string, const CRuntimeClass*, std::less<>> byName;
};

Registry& TheRegistry()
{
    // Created on first use, because registrations run during the static initialization of other
    // source files, whose order is not fixed.
    static Registry registry;
    return registry;
}

} // namespace

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* pClass)
{
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // On a duplicate name emplace keeps the class registered first.
    [[maybe_unused]] const bool inserted = r.byName.emplace(pClass->m_lpszClassName, pClass).second;
    ASSERT(inserted && "two run-time classes of one name");
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view name)
{
    const CRuntimeClass* pClass = FromName(name);
    return pClass ? pClass->CreateObject() : nullptr;
}

std::vector<const CRuntimeClass*> CRuntimeClass::RegisteredClasses()
{
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<const CRuntimeClass*> classes;
    classes.reserve(r.byName.size());
    // The map's order makes the result sorted by class name.
    for (const auto& [name, pClass] : r.byName)
        classes.push_back(pClass);
    return classes;
}
