#pragma once
// CQvHandleStack: the pens, fonts or brushes that selections with push
// replaced, last pushed last; 0 stands for none.

#include "platform/core/Object.h"
#include "platform/gfx/GdiObject.h"

#include <vector>

class CQvHandleStack : public CObject {
    DECLARE_DYNAMIC(CQvHandleStack)
public:
    void Push(HGDIOBJ hObject) { m_handles.push_back(hObject); }
    void Push(const CGdiObject* pObject) { Push(pObject ? pObject->GetSafeHandle() : HGDIOBJ(0)); }
    // The last handle pushed; 0 when the stack is empty.
    HGDIOBJ Pop();
    BOOL IsEmpty() const { return m_handles.empty(); }
    int GetSize() const { return int(m_handles.size()); }

private:
    std::vector<HGDIOBJ> m_handles;
};
