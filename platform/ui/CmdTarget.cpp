/*
 * Finds the handler for a message in a target's message maps and calls it for commands. The
 * virtual GetMessageMap gives the most derived map, and FindMessageEntry walks from there through
 * the base maps, so a derived entry hides a matching one of its base. OnCmdMsg builds on that
 * search.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/WaitCursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const QvMessageMap* CCmdTarget::GetThisMessageMap()
{
    // The null handler ends the scan of the entries, and the null base function ends the walk
    // through the maps.
    static const QvMessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const QvMessageMap map = {nullptr, entries};
    return &map;
}

const QvMessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const QvMessageMapEntry* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const
{
    for (const QvMessageMap* pMap = GetMessageMap(); pMap; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const QvMessageMapEntry* e = pMap->lpEntries; e->pfn; ++e) {
            if (e->nMessage != nMessage)
                continue;
            if ((nMessage == WM_COMMAND || nMessage == WM_NOTIFY) &&
                (e->nCode != nCode || nID < e->nID || nID > e->nLastID))
                continue;
            // A reflected command is matched by its code alone, whatever the id.
            if (nMessage == WM_REFLECT_BASE + WM_COMMAND && e->nCode != nCode)
                continue;
            return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const QvMessageMapEntry* pEntry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (!pEntry)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = pEntry;
        return TRUE;
    }
    if (nCode == CN_UPDATE_COMMAND_UI) {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call, so a flag left by an earlier target on the route does not count
        // as this handler's answer.
        pCmdUI->m_bContinueRouting = FALSE;
        LRESULT unused = 0;
        pEntry->pfn(this, nID, 0, 0, pCmdUI, &unused);
        return pCmdUI->m_bContinueRouting ? FALSE : TRUE;
    }
    LRESULT unused = 0;
    return pEntry->pfn(this, nID, 0, 0, pExtra, &unused);
}

void CCmdTarget::BeginWaitCursor()
{
    CWaitCursor::Begin();
}

void CCmdTarget::EndWaitCursor()
{
    CWaitCursor::End();
}
