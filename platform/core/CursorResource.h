#pragma once
// The cursors of a resource module: each the bytes of a picture's image file
// and its hot spot, the pixel that points. The resource compiler writes a
// script's cursors into a table that the module's source attaches to the
// module when the program starts; CResources::FindCursor looks for them in
// the modules the program has added.

#include "platform/core/ResourceModule.h"

#include <cstddef>

// The largest picture of a cursor, in pixels each way.
constexpr int QV_MAX_CURSOR_SIDE = 256;

struct QvCursorResource {
    UINT id;
    const unsigned char* bytes;
    std::size_t size;
    int xHotSpot;
    int yHotSpot;
};

class CCursorTable {
public:
    // The cursors, sorted by id with unique ids, belong to the module while
    // the table lives.
    CCursorTable(const CResourceModule& module, const QvCursorResource* pCursors, std::size_t nCursors);
    ~CCursorTable();
    CCursorTable(const CCursorTable&) = delete;
    CCursorTable& operator=(const CCursorTable&) = delete;

    // The cursor of the module with that id; null when it has none.
    static const QvCursorResource* Find(const CResourceModule& module, UINT nID);

private:
    const CResourceModule& m_module;
    const QvCursorResource* m_pCursors;
    std::size_t m_nCursors;
};
