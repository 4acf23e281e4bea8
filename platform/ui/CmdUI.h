#pragma once
// CCmdUI: the state of one command's menu item or button while it is being
// updated (enabled, text, check mark). The window layer sets real menu
// items and buttons through it; tests record what the handlers set.

#include "platform/core/WinTypes.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT nID = 0) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE) = 0;
    virtual void SetText(const char* pszText) = 0;
    virtual void SetCheck(int nCheck = 1) {}

    UINT m_nID;
};
