/*
 * Ties the life and the messages of a form view to its CQvFormData. Wrappers are made in
 * OnInitialUpdate and destroyed in OnDestroy. A framework message enters at OnQvMessage and is
 * offered to the form data first, then to the view's own cases, then to the base class; document
 * hints are turned into such messages by OnUpdate. Edit commands go to the focused control, which
 * is also asked whether they are possible. An optional note under a grid follows the view's size
 * and the calculation messages.
 */
#include "framework/forms/QvFormView.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/document/QmtDocument.h"
#include "framework/help/QvHelpWindow.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWnd.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvFormView, CFormView)

BEGIN_MESSAGE_MAP(CQvFormView, CFormView)
    ON_MESSAGE(QVM_CONTROLFOCUS, OnControlFocus)
    ON_COMMAND_EX(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND_EX(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND_RANGE(ID_EDIT_CUT, ID_EDIT_CUT, OnRoutedCommand)
    ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_COPY, OnRoutedCommand)
    ON_COMMAND_RANGE(ID_EDIT_PASTE, ID_EDIT_PASTE, OnRoutedCommand)
    ON_COMMAND_RANGE(ID_QV_DELETE_ROWS, ID_QV_CHANGE_LIMITS, OnRoutedCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateRoutedCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateRoutedCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateRoutedCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_DELETE_ROWS, ID_QV_CHANGE_LIMITS, OnUpdateRoutedCommand)
END_MESSAGE_MAP()

namespace {

// The question each routed command's update handler asks the control.
struct RoutedCommand {
    UINT nID;
    UINT nQuery;
};
// A command in the message map's range without a row here is shown disabled, so a new routed
// command needs both a map entry and a row.
constexpr RoutedCommand kRouted[] = {
    {ID_EDIT_CUT, QVM_CANCUT},
    {ID_EDIT_COPY, QVM_CANCOPY},
    {ID_EDIT_PASTE, QVM_CANPASTE},
    {ID_QV_DELETE_ROWS, QVM_CANDELETEROWS},
    {ID_QV_INSERT_ROW, QVM_CANINSERTROW},
    {ID_QV_CHANGE_LIMITS, QVM_CANCHANGELIMITS},
};

const RoutedCommand* FindRouted(UINT nID)
{
    const auto it = std::find_if(std::begin(kRouted), std::end(kRouted), [nID](const RoutedCommand& c) { return c.nID == nID; });
    return it == std::end(kRouted) ? nullptr : it;
}

} // namespace

CQvFormView::CQvFormView(UINT nIDTemplate, BOOL bFlag) : CFormView(nIDTemplate)
{
    // Must be set before OnInitialUpdate, where the grids are created with this option.
    m_formData.SetFlag(CQvFormData::flagGridOption, bFlag);
    m_formData.RecordComboLists();
}

CQvFormView::~CQvFormView() = default;

void CQvFormView::ShowNodeHelp(CTegneInfo* pHelpInfo, int nTemplateId, int nSubId, int nFocusId, int nControlId)
{
    QvShowNodeHelp(pHelpInfo, nTemplateId, nSubId, nFocusId, nControlId);
}

BOOL CQvFormView::ReclaimFocus()
{
    CWnd* pFocus = GetFocus();
    // A window is not its own child, so the answer is also FALSE when the form itself already has
    // the focus.
    if (!pFocus || !IsChild(pFocus))
        return FALSE;
    SetFocus();
    return TRUE;
}

void CQvFormView::OnInitialUpdate()
{
    // Wrappers come before the base class update, so that messages sent during it find them. A
    // second initial update does not attach again.
    m_formData.AttachControls(this);
    CFormView::OnInitialUpdate();
    QvEnableFormToolTips(this);
    // No control has reported the focus yet, so -1 stands where OnControlFocus passes a control
    // id.
    if (m_pHelpInfo)
        ShowNodeHelp(m_pHelpInfo, int(GetTemplateID()), m_nHelpSubId, QvFocusedChildId(this, 0), -1);
}

void CQvFormView::OnUpdate(CView*, LPARAM lHint, CObject* pHint)
{
    switch (lHint) {
    case QVM_VALUECHANGED:
        // The view sends the message to itself, so it takes the same path as one from a control;
        // wParam 1 makes the form data set flagModified.
        SendMessage(QVM_VALUECHANGED, 1, reinterpret_cast<LPARAM>(pHint));
        break;
    case QVM_REFRESH:
        // The hint is a control, perhaps of another view. The child with the same id is refreshed
        // here, so forms that show the same field must share its id. Id 0 names no control and is
        // left out.
        if (auto* pControl = dynamic_cast<CWnd*>(pHint); pControl && pControl->GetDlgCtrlID() != 0)
            if (CWnd* pChild = GetDlgItem(pControl->GetDlgCtrlID()))
                pChild->SendMessage(QVM_REFRESH);
        break;
    case QVM_MODELCHANGED:
    case QVM_HINT_802A:
    case QVM_UNDOHINT:
    case QVM_PASTEHINT:
        // The hint value is itself the message number, and the hint object travels in lParam.
        SendMessage(UINT(lHint), 1, reinterpret_cast<LPARAM>(pHint));
        break;
    default:
        // A form never repaints on a plain update.
        break;
    }
}

LRESULT CQvFormView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = HandleQvMessage(message, wParam, lParam);
    // The note comes after the message has been handled, so its text is asked for once the
    // controls have been told.
    if (message == QVM_CALCSTATUS || message == QVM_CALCEND)
        ShowGridNote();
    return result;
}

LRESULT CQvFormView::HandleQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // What the form data takes ends here, so a case below for one of its messages would not be
    // reached.
    if (message != QVM_CONTROLFOCUS && m_formData.HandleFormMessage(message, wParam, lParam, &result))
        return result;
    switch (message) {
    case QVM_COLOURSCHANGED:
        Invalidate(TRUE);
        UpdateWindow();
        return 1;
    case QVM_BEGINCHANGE:
    case QVM_ENDCHANGE:
        m_formData.SendToAllControls(message, wParam, lParam);
        return 0;
    case QVM_CALCBEGIN:
    case QVM_CALCEND:
        // Both parameters are replaced by 0, whereas the change messages above pass theirs on.
        m_formData.SendToAllControls(message, 0, 0);
        return 0;
    default:
        return CFormView::OnQvMessage(message, wParam, lParam);
    }
}

LRESULT CQvFormView::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    if (m_pHelpInfo) {
        int nFocusId = QvFocusedChildId(this, -1);
        // The edit field of a combo box speaks for its combo box.
        const CWnd* pFocus = GetFocus();
        // If the focus is in the edit of a combo box with id 120, the help gets 120 and not the
        // shared edit id. The parent test leaves out a direct child of the form that happens to
        // carry that id.
        if (pFocus && pFocus->GetDlgCtrlID() == QV_COMBO_EDIT_ID && pFocus->GetParent() != this && pFocus->GetParent())
            nFocusId = pFocus->GetParent()->GetDlgCtrlID();
        ShowNodeHelp(m_pHelpInfo, int(GetTemplateID()), m_nHelpSubId, nFocusId, int(wParam));
    }
    m_formData.ShowStatusPrompt(UINT(wParam), lParam);
    return 0;
}

void CQvFormView::OnDestroy()
{
    // The wrappers must go while the form's window still exists, so this precedes the base class.
    m_formData.DetachControls();
    CFormView::OnDestroy();
}

void CQvFormView::OnSize(UINT nType, int cx, int cy)
{
    const BOOL bSoleGrid = m_formData.HasFlag(CQvFormData::flagSoleGrid);
    const BOOL bWidth = m_formData.HasFlag(CQvFormData::flagStretchWidth);
    const BOOL bHeight = m_formData.HasFlag(CQvFormData::flagStretchHeight);
    if (bSoleGrid || bWidth || bHeight) {
        int nTellWidth = cx;
        int nTellHeight = cy;
        // With a sole grid or both stretch flags the whole form follows the window, so it needs no
        // scrolling.
        if (bSoleGrid || (bWidth && bHeight)) {
            SetScaleToFitSize(SIZE{cx, cy});
        } else {
            const SIZE total = GetTotalSize();
            // One side follows the window and the other keeps its size. With width alone, a window
            // of 800 x 600 and a form height of 450, the scroll size is 800 x 450 and the controls
            // are told 800 and 0, where 0 marks the side that does not stretch.
            SetScrollSizes(MM_TEXT, SIZE{bWidth ? cx : total.cx, bHeight ? cy : total.cy});
            nTellWidth = bWidth ? cx : 0;
            nTellHeight = bHeight ? cy : 0;
        }
        // Controls are not told the size of a minimised window.
        if (nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED)
            m_formData.SendToAllControls(QVM_FORMSIZE, nType, MAKELPARAM(WORD(nTellWidth), WORD(nTellHeight)));
    }
    CFormView::OnSize(nType, cx, cy);
    // The note comes last, because its layout reads the client and total sizes settled above and
    // then sets the grid's height.
    if (m_gridNote)
        m_gridNote->LayOut(m_noteGrid());
}

void CQvFormView::KeepGridNote(int nNoteId, std::function<CWnd*()> grid)
{
    // A second call replaces the earlier note. The function must be callable, as an empty one
    // throws when called; it is asked anew at each use, so the grid need not exist yet.
    m_gridNote.emplace(*this, nNoteId);
    m_noteGrid = std::move(grid);
}

void CQvFormView::ShowGridNote()
{
    if (m_gridNote)
        m_gridNote->Show(m_noteGrid(), GridNoteText());
}

BOOL CQvFormView::OnEditUndo(UINT)
{
    // A zero answer returns FALSE, which lets the command go on to the next handler.
    return m_formData.SendToFocusedControl(QVM_UNDO) != 0;
}

BOOL CQvFormView::OnEditRedo(UINT)
{
    return m_formData.SendToFocusedControl(QVM_REDO) != 0;
}

void CQvFormView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    if (m_formData.SendToFocusedControl(QVM_CANUNDO))
        pCmdUI->Enable(TRUE);
    else
        pCmdUI->ContinueRouting();
}

void CQvFormView::OnRoutedCommand(UINT nID)
{
    // The answer is dropped: unlike Undo and Redo, these commands end here even if the control did
    // nothing.
    m_formData.SendToFocusedControl(WM_COMMAND, nID, 0);
}

void CQvFormView::OnUpdateRoutedCommand(CCmdUI* pCmdUI)
{
    const RoutedCommand* pCommand = FindRouted(pCmdUI->m_nID);
    // The null test comes first, so a command without a row is disabled without asking the
    // control.
    pCmdUI->Enable(pCommand && m_formData.SendToFocusedControl(pCommand->nQuery) != 0);
}

CQvRecord* GetViewRootRecord(const CView* pView)
{
    // A null view, a view without a document and a document of another class all give null.
    const auto* pDocument = pView ? dynamic_cast<const CQmtDocument*>(pView->GetDocument()) : nullptr;
    return pDocument ? pDocument->GetRootRecord() : nullptr;
}

CWnd* GetParentFrameOfKind(CWnd* pWnd, int nKind)
{
    CWnd* pFrame = pWnd ? pWnd->GetParentFrame() : nullptr;
    return pFrame ? FindFrameOfKind(pFrame, nKind) : nullptr;
}
