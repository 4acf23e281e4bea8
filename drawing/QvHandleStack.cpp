#include "drawing/QvHandleStack.h"

IMPLEMENT_DYNAMIC(CQvHandleStack, CObject)

HGDIOBJ CQvHandleStack::Pop()
{
    if (m_handles.empty())
        return 0;
    const HGDIOBJ h = m_handles.back();
    m_handles.pop_back();
    return h;
}
