/*
 * Gives classes a run-time identity through a common base and pairs of macros. A DECLARE macro in
 * the class body adds a static class description and the functions that return it; the matching
 * IMPLEMENT macro in one source file defines them and links the description to the base's. The
 * DYNCREATE and SERIAL forms add a factory and a static object that registers the class by name at
 * start-up.
 */
#pragma once
// CObject: the root of every class that has a run-time class, is created by
// name or is written to an archive.

#include "platform/core/RuntimeClass.h"

class CArchive;

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Does nothing in the base. An override handles both directions, asking the archive which one
    // applies, as CObList does.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* pClass) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

    static const CRuntimeClass* GetThisClass();
    static const CRuntimeClass classCObject;

protected:
    // Protected, so a bare CObject cannot be created or copied by itself, only as part of a
    // derived object.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Resolved at compile time from the class named, whereas GetRuntimeClass is virtual and answers
// for the object's actual class.
#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Declarations inside a class body. DeclaredClass names the class whose
// run-time class RUNTIME_CLASS gives (a class that declares none inherits
// its base's).
#define DECLARE_DYNAMIC(class_name)                                   \
public:                                                               \
    using DeclaredClass = class_name;                                 \
    static const CRuntimeClass class##class_name;                     \
    static const CRuntimeClass* GetThisClass();                       \
    const CRuntimeClass* GetRuntimeClass() const override;

// Access is left at public after these macros, so members that follow need their own access
// specifier.
#define DECLARE_DYNCREATE(class_name)                                 \
    DECLARE_DYNAMIC(class_name)                                       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// Definitions in the class's source file.
#define QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, pfnNew)      \
    const CRuntimeClass class_name::class##class_name = {                    \
        #class_name, schema, pfnNew, &base_name::class##base_name};            \
    const CRuntimeClass* class_name::GetThisClass()                           \
    {                                                                         \
        return &class_name::class##class_name;                                \
    }                                                                         \
    const CRuntimeClass* class_name::GetRuntimeClass() const                  \
    {                                                                         \
        return &class_name::class##class_name;                                \
    }

// Without a factory or a registration, such a class supports IsKindOf but is not entered for
// lookup by name. The base's description is taken by address alone, so it need not be initialized
// first.
#define IMPLEMENT_DYNAMIC(class_name, base_name)                              \
    QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, NO_SCHEMA, nullptr)

// Needs a default constructor and a plain, unqualified class name, which is pasted into
// identifiers. The registration comes last because it reads the name from the description defined
// above it in the same source file.
#define IMPLEMENT_DYNCREATE(class_name, base_name)                            \
    CObject* class_name::CreateObject() { return new class_name; }            \
    QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, NO_SCHEMA,               \
                              class_name::CreateObject)                       \
    static const CRuntimeClassRegistration qv_register_##class_name(          \
        RUNTIME_CLASS(class_name));

// Differs from IMPLEMENT_DYNCREATE in giving the description a real schema in place of NO_SCHEMA.
#define IMPLEMENT_SERIAL(class_name, base_name, schema)                       \
    CObject* class_name::CreateObject() { return new class_name; }            \
    QV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema,                  \
                              class_name::CreateObject)                       \
    static const CRuntimeClassRegistration qv_register_##class_name(          \
        RUNTIME_CLASS(class_name));
