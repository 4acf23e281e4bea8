#pragma once
// CRecentFileList: the most recently used files, newest first, shown as the
// items "&1 path" .. "&n path" of a menu in place of its placeholder item.

#include "platform/core/String.h"
#include "platform/ui/WindowDefs.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    // Entries get the commands nStart .. nStart + nSize - 1.
    CRecentFileList(UINT nStart, int nSize);

    int GetSize() const { return int(m_names.size()); }
    CString& operator[](int nIndex) { return m_names.at(std::size_t(nIndex)); }
    const CString& operator[](int nIndex) const { return m_names.at(std::size_t(nIndex)); }
    // Puts the path first; an entry of the same path moves up, the last
    // entry falls off.
    void Add(const char* lpszPathName);
    void Remove(int nIndex);
    // The update handler of the recent-file items: the placeholder item is
    // disabled while the list is empty, else the items of the entries
    // replace the recent-file items of the menu (a file in the current
    // directory shown without it).
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    UINT m_nStart;
    std::vector<CString> m_names; // empty entries at the end
};
