#pragma once
// CBjelkePropDialog: the base of the dialogs that edit a record of the beam
// (a span, a support, the releases of a support). Its controls store on OK
// only, every OK press inside the dialog's one undo action "Egenskaper...":
// a refused OK keeps the dialog and the action open, so that Cancel then
// takes back all it stored. Opened for several selected objects the dialog
// gets the opener's action: OK leaves it open, and the opener copies the
// values to the other objects and ends it.

#include "beamviews/figures/HovedGeomTegneInfo.h"
#include "framework/undo/QvUndoHeldAction.h"
#include "statics/app/BjelkeDialog.h"

#include <optional>

class CBjelkePropDialog : public CBjelkeDialog {
    DECLARE_DYNAMIC(CBjelkePropDialog)
public:
    // pOpenerAction: the opener's action for a selection of several (the
    // multi flag), else none. bOwnAction: without the opener's action the
    // dialog takes its own; otherwise the stores go to the action the
    // caller holds open.
    CBjelkePropDialog(UINT nIDTemplate, CQvRecord* pRecord, CQvUndoHeldAction* pOpenerAction, BOOL bOwnAction,
                      CWnd* pParentWnd);

    BOOL IsMulti() const { return m_pOpenerAction != nullptr; }

    void OnCancel() override;

protected:
    // Opens the action at the first press (later presses keep it).
    void OpenAction();
    // Opens the action at the first press and stores every control; FALSE
    // while one refuses (the dialog stays open, the action too).
    BOOL StoreInAction();
    // Closes the dialog with OK and ends its own action.
    void EndWithOK();

    // The sketch of the beam's geometry: the help of the focused control.
    CHovedGeomTegneInfo m_geometryHelp;

private:
    CQvUndoHeldAction* m_pOpenerAction;
    std::optional<CQvUndoHeldAction> m_ownAction;
};
