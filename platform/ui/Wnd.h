#pragma once
// CWnd: a window in the window tree. A window does not own its parent or
// children; a window that goes away unlinks itself from both, so no window
// is left pointing at a destroyed one.

#include "platform/ui/CmdTarget.h"

#include <vector>

class CFrameWnd;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    CWnd* GetParent() const { return m_pParent; }
    // Moves the window under a new parent (null: a top-level window);
    // returns the old parent.
    CWnd* SetParent(CWnd* pNewParent);

    virtual bool IsFrameWnd() const { return false; }
    // The nearest ancestor that is a frame window, or null.
    CFrameWnd* GetParentFrame() const;

private:
    CWnd* m_pParent = nullptr;
    std::vector<CWnd*> m_children;
};
