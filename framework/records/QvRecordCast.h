#pragma once
// QvRecordAs: an object as a T where it is one, for the look-ups that run
// for every point of a calculation. An object of class T itself is told by
// its run-time class at once. Any other (a class derived from T, or
// another) needs the cast, whose answer depends on nothing but the
// object's dynamic type: the last type asked of each T is remembered with
// where its T lies, so that a walk over records of one class casts once.

#include "platform/core/Object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

template <class T>
T* QvRecordAs(CObject* pObject)
{
    static_assert(std::is_same_v<typename T::DeclaredClass, T>, "T must declare its own run-time class");
    if (!pObject)
        return nullptr;
    if (pObject->GetRuntimeClass() == RUNTIME_CLASS(T))
        return static_cast<T*>(pObject);
    struct SLastCast {
        const std::type_info* pType = nullptr;
        bool bIsT = false;
        std::ptrdiff_t offset = 0; // of the T in the object
    };
    thread_local SLastCast last;
    const std::type_info* pType = &typeid(*pObject);
    if (pType != last.pType) {
        T* pCast = dynamic_cast<T*>(pObject);
        last.pType = pType;
        last.bIsT = pCast != nullptr;
        last.offset = pCast ? reinterpret_cast<char*>(pCast) - reinterpret_cast<char*>(pObject) : 0;
    }
    return last.bIsT ? reinterpret_cast<T*>(reinterpret_cast<char*>(pObject) + last.offset) : nullptr;
}
