#pragma once
// CCmdTarget: the base of everything that receives commands (windows,
// documents, the application). Its message map lists the commands, update
// handlers and messages it handles (MessageMap.h); OnCmdMsg is the step of
// the command route that asks this target, and derived targets pass a
// command on to others (a view to its document, a frame to its view and the
// application).

#include "platform/core/Object.h"
#include "platform/ui/MessageMap.h"

// Filled instead of calling the handler when OnCmdMsg only looks whether a
// handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const QvMessageMapEntry* pEntry = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Offers a command (CN_COMMAND), its update (CN_UPDATE_COMMAND_UI, the
    // CCmdUI as pExtra) or a control notification (its code) to this
    // target's message map. With pHandlerInfo only looks for a handler.
    // TRUE when handled; an update handler that calls ContinueRouting, and a
    // command handler of ON_COMMAND_EX that answers FALSE, let the route go on.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor while the application works (see CWaitCursor).
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const QvMessageMap* GetThisMessageMap();
    virtual const QvMessageMap* GetMessageMap() const;

    // The first entry of the maps, most derived first, for a message; for
    // WM_COMMAND entries also the code and an id in the entry's range.
    const QvMessageMapEntry* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;
};
