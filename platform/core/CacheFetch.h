#pragma once
// QvFetchLines: asks the processor for every cache line of an object, to
// be read or to be written, without waiting for them. For walks over
// records that lie far apart in memory and whose work is bound by fetching
// them: the records of the next steps are asked for first, so that each
// step finds its own at hand instead of waiting for them one by one.

#include <cstddef>
#include <cstdint>

inline void QvFetchLines(const void* pObject, std::size_t nSize, bool bForWriting = false)
{
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(pObject) & ~(kLine - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(pObject) + (nSize > 0 ? nSize - 1 : 0);
    for (std::uintptr_t line = first; line <= last; line += kLine) {
        if (bForWriting)
            __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
        else
            __builtin_prefetch(reinterpret_cast<const void*>(line), 0);
    }
}

// The whole of *pObject.
template <class T>
void QvFetchObject(const T* pObject, bool bForWriting = false)
{
    QvFetchLines(pObject, sizeof(T), bForWriting);
}
