#pragma once
// QvRecordAs: an object as a T where it is one. An object of class T itself
// is told by its run-time class at once; any other (a class derived from T,
// or another) by the cast. For the look-ups that run for every point of a
// calculation.

#include "platform/core/Object.h"

template <class T>
T* QvRecordAs(CObject* pObject)
{
    if (pObject && pObject->GetRuntimeClass() == RUNTIME_CLASS(T))
        return static_cast<T*>(pObject);
    return dynamic_cast<T*>(pObject);
}
