#pragma once
// The run-time class record of every CObject class: name, schema, base chain
// and, for creatable classes, a factory. Creatable classes are entered in a
// process-wide registry by name, which is the only source of classes that a
// file or the clipboard may name.

#include "platform/core/WinTypes.h"

#include <string_view>
#include <vector>

class CObject;

// Schema bit: the class reads any stored schema and looks at it itself.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
constexpr UINT NO_SCHEMA = 0xFFFFu;

struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;                        // NO_SCHEMA when not serialisable
    CObject* (*m_pfnCreateObject)();       // null when not creatable
    const CRuntimeClass* m_pBaseClass;     // null for CObject

    // A new object of this class, or null when the class is not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    bool IsSerializable() const { return (m_wSchema & 0xFFFFu) != NO_SCHEMA; }

    // The registered class of that name, or null.
    static const CRuntimeClass* FromName(std::string_view name);
    // A registered class created by name; null when unknown or not creatable.
    static CObject* CreateObject(std::string_view name);
    static std::vector<const CRuntimeClass*> RegisteredClasses();
};

// Enters a class in the registry at static construction. A second class of
// the same name is a programming error and is refused (asserted).
struct CRuntimeClassRegistration {
    explicit CRuntimeClassRegistration(const CRuntimeClass* pClass);
};
