#pragma once
// A property dialog as the beam's graphic editor opens it for its
// selection: the first record in the dialog, with the opener's undo action
// "Egenskaper..." when there are several; after OK the others get the
// values inside that action (copyToOthers (first, the others)). Answers
// the dialog's result; IDCANCEL and nothing shown for an empty selection.

#include "framework/undo/QvUndoHeldAction.h"
#include "platform/ui/Wnd.h"
#include "resources/framework_resourcesIds.h"

#include <span>

template <class TDialog, class TRecord, class TCopy>
int ShowPropertiesForSelection(std::span<TRecord* const> records, CWnd* pParentWnd, TCopy copyToOthers)
{
    if (records.empty() || !records.front())
        return IDCANCEL;
    CQvUndoHeldAction action(records.front()->GetDocument(), IDS_ACTION_PROPERTIES);
    const bool bMulti = records.size() > 1;
    TDialog dialog(records.front(), bMulti ? &action : nullptr, pParentWnd);
    const int nResult = int(dialog.DoModal());
    if (nResult == IDOK && bMulti) {
        copyToOthers(records.front(), records.subspan(1));
        action.Commit();
    }
    return nResult;
}
