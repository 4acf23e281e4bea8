#pragma once
// A compiled resource set (one per program and one for the framework),
// generated from a resource script by the resource compiler.

#include "platform/core/WinTypes.h"

#include <cstddef>

struct QvStringEntry {
    UINT id;
    const char* text; // UTF-8
};

struct CResourceModule {
    const char* m_name;
    const QvStringEntry* m_strings; // sorted by id, ids unique
    std::size_t m_nStrings;
};
