#include "platform/ui/Wnd.h"

#include "platform/core/Debug.h"
#include "platform/ui/FrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::~CWnd()
{
    SetParent(nullptr);
    for (CWnd* pChild : m_children)
        pChild->m_pParent = nullptr;
}

CWnd* CWnd::SetParent(CWnd* pNewParent)
{
    CWnd* pOld = m_pParent;
    if (pNewParent == pOld)
        return pOld;
    for (const CWnd* p = pNewParent; p; p = p->m_pParent)
        if (p == this) {
            ASSERT(!"a window cannot become its own descendant");
            return pOld;
        }
    if (pOld)
        std::erase(pOld->m_children, this);
    m_pParent = pNewParent;
    if (pNewParent)
        pNewParent->m_children.push_back(this);
    return pOld;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = m_pParent; p; p = p->m_pParent)
        if (p->IsFrameWnd())
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}
