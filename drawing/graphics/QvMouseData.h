#pragma once
// CQvMouseData: a button press kept for its deferred handling.

#include "platform/core/Object.h"

class CQvMouseData : public CObject {
public:
    CQvMouseData(UINT nFlags, int x, int y) : m_nFlags(nFlags), m_x(x), m_y(y) {}
    UINT m_nFlags;
    int m_x;
    int m_y;
};
