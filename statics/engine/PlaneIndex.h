#pragma once
// Where a plane's values lie in the engine's per-plane arrays and systems:
// 0 for plane 2 (the vertical plane), 1 for plane 3.

#include <cstddef>

inline std::size_t PlaneIndex(int nPlane)
{
    return nPlane == 2 ? 0 : 1;
}
