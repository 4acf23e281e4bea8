/*
 * Keeps recent paths in a fixed number of slots, used ones first and empty ones behind them. Add
 * and Remove keep the number of slots, so each slot keeps its command id, and UpdateMenu rebuilds
 * the menu items from the slots.
 */
#include "platform/ui/RecentFileList.h"

#include "platform/core/Environment.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"

#include <algorithm>

CRecentFileList::CRecentFileList(UINT nStart, int nSize) : m_nStart(nStart), m_names(std::size_t(std::max(nSize, 0)))
{
}

void CRecentFileList::Add(const char* lpszPathName)
{
    if (m_names.empty() || !lpszPathName || !*lpszPathName)
        return;
    auto it = std::find(m_names.begin(), m_names.end(), CString(lpszPathName));
    if (it == m_names.end())
        it = m_names.end() - 1;
    // With a, b, c, adding c gives c, a, b. Adding d instead moves the last slot to the front,
    // where d overwrites c: d, a, b.
    std::rotate(m_names.begin(), it, it + 1);
    m_names.front() = lpszPathName;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_names.erase(m_names.begin() + nIndex);
    m_names.emplace_back();
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (!pMenu)
        return;
    if (m_names.empty() || m_names.front().IsEmpty()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    for (std::size_t i = 0; i < m_names.size(); ++i)
        pMenu->DeleteMenu(m_nStart + UINT(i), MF_BYCOMMAND);
    // Files in the current directory are shown by their names alone.
    CString currentDir;
    // The closing slash limits the match to whole directory names: under /data, /data/x.txt is
    // shown as x.txt, but /database/y.txt stays complete.
    if (AfxGetCurrentDirectory(currentDir) && currentDir.Right(1) != "/")
        currentDir += '/';
    UINT nIndex = pCmdUI->m_nIndex;
    for (std::size_t i = 0; i < m_names.size() && !m_names[i].IsEmpty(); ++i) {
        CString shown = m_names[i];
        if (!currentDir.IsEmpty() && shown.Left(currentDir.GetLength()) == currentDir)
            shown = shown.Mid(currentDir.GetLength());
        CString text;
        text.Format("&%d %s", int(i + 1), shown.c_str());
        pMenu->InsertMenu(nIndex++, MF_BYPOSITION | MF_STRING, m_nStart + UINT(i), text);
    }
    // The menu update goes on after the inserted items.
    pCmdUI->m_nIndex = nIndex - 1;
    pCmdUI->m_nIndexMax = UINT(pMenu->GetMenuItemCount());
    pCmdUI->m_bEnableChanged = TRUE;
}
