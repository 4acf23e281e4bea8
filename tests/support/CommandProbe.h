#pragma once
// A command of a target as its menu item or tool button would find it:
// the target's update handler is asked whether it is enabled.

#include "platform/ui/CmdUI.h"

inline bool IsCommandEnabled(CCmdTarget* pTarget, UINT nID)
{
    struct CProbe : public CCmdUI {
        using CCmdUI::CCmdUI;
        bool bEnabled = false;
        void Enable(BOOL bOn) override { bEnabled = bOn != FALSE; }
    } probe(nID);
    probe.DoUpdate(pTarget, FALSE);
    return probe.bEnabled;
}
