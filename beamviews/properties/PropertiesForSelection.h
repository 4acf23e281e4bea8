#pragma once
// What every property dialog of the graphic editor's selection does alike:
// the dialog for the first record, with the opener's action when there are
// several; after OK the others get the values inside that action, which
// then ends as one undo step "Egenskaper...". Nothing happens for an empty
// selection.

#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoHeldAction.h"
#include "resources/framework_resourcesIds.h"

#include <span>

class CWnd;

// As the editor puts what the user chose.
inline constexpr DWORD kEditorPut = QVP_FIGURE | QVP_USERENTRY | QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

template <class TDialog, class TRecord, class TCopy>
int ShowForSelection(std::span<TRecord* const> records, CWnd* pParentWnd, TCopy copyToOthers)
{
    if (records.empty() || !records.front())
        return IDCANCEL;
    CQvUndoHeldAction action(records.front()->GetSink(), IDS_ACTION_PROPERTIES);
    const bool bMulti = records.size() > 1;
    TDialog dialog(records.front(), bMulti ? &action : nullptr, pParentWnd);
    const int nResult = int(dialog.DoModal());
    if (nResult == IDOK && bMulti) {
        copyToOthers(records.front(), records.subspan(1));
        action.Commit();
    }
    return nResult;
}
