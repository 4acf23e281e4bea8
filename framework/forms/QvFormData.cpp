/*
 * Finds or makes a wrapper object for the child controls of a form, owns those wrappers and passes
 * form messages on to them. AttachControls sends QVM_CREATECONTROL to the form for a child; a form
 * that hands it to HandleFormMessage ends up in CreateControl, and the answer is stored in the
 * control list or, for a grid, in the map by id. The SendTo methods then work on these two stores.
 * Passing states such as validating and saving are bits of one flag word, which HandleFormMessage
 * reports on request. DetachControls empties both stores and makes a new attach possible.
 */
#include "framework/forms/QvFormData.h"

#include "framework/app/QvWinApp.h"
#include "framework/binding/QvMessages.h"
#include "framework/forms/ComboEdit.h"
#include "framework/forms/EditComboBox.h"
#include "framework/forms/ListComboBox.h"
#include "framework/forms/QvButton.h"
#include "framework/forms/QvEdit.h"
#include "framework/forms/QvListBox.h"
#include "framework/forms/QvSpreadControlSeam.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/ResourceModule.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/forms/FormControls.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvFormData, CObject)

namespace {

// Sets one flag bit for a scope and gives it back its former state.
class CFormFlagScope {
public:
    // Pass a single bit: m_bWas is one bool, so with 0x44 passed and 0x04 set before, the
    // destructor would leave both bits set.
    CFormFlagScope(int& rFlags, int nFlag, bool bOn) : m_rFlags(rFlags), m_nFlag(nFlag), m_bWas((rFlags & nFlag) != 0)
    {
        Set(bOn);
    }
    // Touches just its own bit, so other changes made inside the scope last. Flags 0x08 become
    // 0x0C while validating; if a control reports a change meanwhile they are 0x0E, and 0x0A
    // remains afterwards.
    ~CFormFlagScope() { Set(m_bWas); }
    // A copy would restore the bit when it dies, possibly while the first scope still runs.
    CFormFlagScope(const CFormFlagScope&) = delete;
    CFormFlagScope& operator=(const CFormFlagScope&) = delete;

private:
    void Set(bool bOn) { m_rFlags = bOn ? (m_rFlags | m_nFlag) : (m_rFlags & ~m_nFlag); }
    int& m_rFlags;
    int m_nFlag;
    bool m_bWas;
};

// On failure the parameter still owns the wrapper and deletes it on return. Callers attach in a
// statement of its own, because a move and a call on the same pointer within one argument list
// have no fixed order.
template <class T>
std::unique_ptr<CWnd> Subclassed(std::unique_ptr<T> pWrapper, BOOL bAttached)
{
    return bAttached ? std::unique_ptr<CWnd>(std::move(pWrapper)) : nullptr;
}

bool ControlPromptsOn()
{
    const auto* pApp = dynamic_cast<const CQvWinApp*>(AfxGetApp());
    return pApp && (pApp->GetFlags() & CQvWinApp::kFlagControlPrompts);
}

} // namespace

CQvFormData::CQvFormData() = default;

CQvFormData::~CQvFormData()
{
    // DetachControls sets m_bDetaching and AttachControls clears it, so a form that has already
    // detached is not detached again here.
    if (!m_bDetaching)
        DetachControls();
}

void CQvFormData::SetFlag(int nFlag, BOOL bOn)
{
    m_nFlags = bOn ? (m_nFlags | nFlag) : (m_nFlags & ~nFlag);
}

int CQvFormData::GetControlKind(const CWnd* pWnd)
{
    return QvGetControlKind(pWnd);
}

BOOL CQvFormData::AttachControls(CWnd* pForm)
{
    // A repeated call does nothing until DetachControls has set the flag again.
    if (!(m_nFlags & flagNotAttached))
        return TRUE;
    m_pForm = pForm;
    // The loop walks a list taken beforehand, so windows created while wrappers are made are not
    // visited.
    const std::vector<CWnd*> children = pForm->GetChildren();
    for (CWnd* pChild : children) {
        const int nID = pChild->GetDlgCtrlID();
        // This also passes over a place whose id TakePlace has set to 0.
        if (nID <= 0)
            continue;
        // The form is asked by message, so it can answer with a wrapper of its own. The answer
        // must be a CWnd pointer cast as it is, since it is cast straight back, and ownership
        // passes to this object.
        auto* pWrapper = reinterpret_cast<CWnd*>(
            pForm->SendMessage(QVM_CREATECONTROL, WPARAM(nID), reinterpret_cast<LPARAM>(pChild->GetSafeHwnd())));
        if (!pWrapper)
            continue;
        // Grids are keyed by id: a second grid with the same id would replace and delete the
        // first.
        if (GetControlKind(pWrapper) == QV_KIND_GRID)
            m_grids[nID].reset(pWrapper);
        else
            m_controls.emplace_back(pWrapper);
    }
    const bool bDialog = pForm->IsKindOf(RUNTIME_CLASS(CDialog));
    // Children that got no wrapper, such as labels, do not count against the sole grid.
    // CQvFormView::OnSize reads the flag to scale the form to its window.
    if (!bDialog && m_grids.size() == 1 && m_controls.empty()) {
        m_nFlags |= flagSoleGrid;
        QvFitSpreadControl(m_grids.begin()->second.get());
    }
    m_nFlags &= ~flagNotAttached;
    m_bDetaching = FALSE;
    return TRUE;
}

RECT CQvFormData::TakePlace(CWnd* pForm, CWnd* pPlace)
{
    RECT rect{0, 0, 0, 0};
    if (!pForm || !pPlace)
        return rect;
    // The window rectangle is in screen coordinates, so both corners are converted. With the
    // client origin at (250, 150), a place at (300, 200)-(400, 220) gives (50, 50)-(150, 70).
    pPlace->GetWindowRect(&rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    for (POINT& corner : corners)
        pForm->ScreenToClient(&corner);
    pPlace->ShowWindow(SW_HIDE);
    // With its id gone, the place is no longer found by GetDlgItem, and a replacement can use the
    // id.
    pPlace->SetDlgCtrlID(0);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

CWnd* CQvFormData::CreateControl(CWnd* pChild, int nID)
{
    // Before AttachControls has set m_pForm, the parent of the child serves as the form.
    CWnd* pForm = m_pForm ? m_pForm : (pChild ? pChild->GetParent() : nullptr);
    if (!pChild || !pForm)
        return nullptr;
    std::unique_ptr<CWnd> pWrapper;
    switch (GetControlKind(pChild)) {
    case QV_KIND_TEXT: {
        // A label takes the string whose id equals its control id; without such a string it keeps
        // its template text. It needs no wrapper, hence the null answer.
        const CString text = AfxLoadString(UINT(nID));
        if (!text.IsEmpty())
            pChild->SetWindowText(text);
        return nullptr;
    }
    case QV_KIND_PUSHBUTTON: {
        auto p = std::make_unique<CPushButton>();
        const BOOL bOk = p->AttachToForm(UINT(nID), pForm);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_BITMAPBUTTON: {
        auto p = std::make_unique<CQvBitmapButton>();
        const BOOL bOk = p->Attach(UINT(nID), pForm, TRUE);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_CHECKBOX: {
        auto p = std::make_unique<CCheckBox>();
        const BOOL bOk = p->AttachToForm(UINT(nID), pForm);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_RADIOBUTTON: {
        auto p = std::make_unique<CRadioButton>();
        const BOOL bOk = p->Attach(UINT(nID), pForm);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_EDIT: {
        auto p = std::make_unique<CQvEdit>();
        const BOOL bOk = p->Attach(UINT(nID), pForm, CQvEditData::typeText, CQvEditData::classAll);
        // The field starts as unedited, whatever attaching did to the mark.
        p->SetEdited(FALSE);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_LISTCOMBO: {
        auto p = std::make_unique<CListComboBox>();
        const BOOL bOk = p->AttachToForm(UINT(nID), pForm);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_SIMPLECOMBO:
    case QV_KIND_DROPCOMBO: {
        std::unique_ptr<CEditComboBox> p;
        // Both kinds share the attach code below; they differ just in the class created.
        if (GetControlKind(pChild) == QV_KIND_SIMPLECOMBO)
            p = std::make_unique<CSimpleComboBox>();
        else
            p = std::make_unique<CDropComboBox>();
        const BOOL bOk = p->Attach(UINT(nID), pForm, CQvEditData::typeText, CQvEditData::classAll);
        if (p->GetEdit())
            p->GetEdit()->SetEdited(FALSE);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_LISTBOX: {
        auto p = std::make_unique<CQvListBox>();
        const BOOL bOk = p->AttachToForm(UINT(nID), pForm);
        pWrapper = Subclassed(std::move(p), bOk);
        break;
    }
    case QV_KIND_GRID:
        // The grid option is read at this moment, so a form must set flagGridOption before it
        // attaches its controls.
        return QvCreateSpreadControl(pForm, UINT(nID), HasFlag(flagGridOption));
    default:
        // Spin buttons and trees get their wrappers from their own forms.
        return nullptr;
    }
    // The caller takes ownership. The result is null when attaching failed.
    return pWrapper.release();
}

void CQvFormData::DetachControls()
{
    m_bDetaching = TRUE;
    for (auto& pControl : m_controls) {
        // The window goes first, while its wrapper still exists to handle the messages of its
        // destruction.
        pControl->DestroyWindow();
        pControl.reset();
    }
    m_controls.clear();
    for (auto& [nID, pGrid] : m_grids)
        pGrid->DestroyWindow();
    m_grids.clear();
    // The status bar may still show the prompt of a control that is now gone, so the idle text
    // replaces it.
    if (ControlPromptsOn())
        ShowStatusPrompt(AFX_IDS_IDLEMESSAGE, 0);
    m_nFlags |= flagNotAttached;
}

CWnd* CQvFormData::FindControl(int nID) const
{
    // Grids are not searched here; they are in m_grids. A wrapper whose parent is not its owner is
    // passed over even if the id fits.
    for (const auto& pControl : m_controls)
        if (pControl->GetDlgCtrlID() == nID && pControl->GetParent() == pControl->GetOwner())
            return pControl.get();
    return nullptr;
}

CWnd* CQvFormData::FindSpreadControl(int nID) const
{
    // Looks up with find, because indexing the map would add an empty entry for an unknown id.
    const auto it = m_grids.find(nID);
    return it == m_grids.end() ? nullptr : it->second.get();
}

void CQvFormData::AttachSpreadInfo(int nID, CQvSpreadInfo* pInfo, int nColumn)
{
    // The child window is looked up by id, so this serves grids and other controls alike. Before
    // AttachControls, or for an unknown id, nothing is sent.
    CWnd* pChild = m_pForm ? m_pForm->GetDlgItem(nID) : nullptr;
    if (pChild)
        pChild->SendMessage(QVM_ATTACHSOURCE, WPARAM(nColumn), reinterpret_cast<LPARAM>(pInfo));
}

void CQvFormData::AttachSpreadInfo(CQvSpreadInfo* pInfo, std::span<const SBinding> bindings)
{
    for (const SBinding& binding : bindings)
        AttachSpreadInfo(binding.nControlId, pInfo, binding.nColumn);
}

LRESULT CQvFormData::ValidateControl(CWnd* pControl)
{
    // A check that leads back here while it runs gets a refusal instead of starting a second
    // check.
    if (m_nFlags & flagValidating)
        return 1;
    const CFormFlagScope validating(m_nFlags, flagValidating, true);
    // The control learns through wParam whether storing is deferred. The validating flag holds
    // until SendMessage has returned.
    return pControl->SendMessage(QVM_VALIDATE, (m_nFlags & flagStoreDeferred) ? 1 : 0, 0);
}

void CQvFormData::ShowStatusPrompt(UINT nID, LPARAM lArgument)
{
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    if (!pApp || !(pApp->GetFlags() & CQvWinApp::kFlagControlPrompts))
        return;
    // Zero means that lArgument itself is the string id. Standard buttons map to consecutive
    // strings, so IDYES (6) gives IDS_PROMPT_OK + 5; those strings must keep the order of the
    // button ids.
    UINT nShow = nID;
    if (nID == 0)
        nShow = UINT(lArgument);
    else if (nID >= UINT(IDOK) && nID <= UINT(IDNO))
        nShow = IDS_PROMPT_OK + (nID - UINT(IDOK));
    if (AfxLoadString(nShow).IsEmpty()) {
        nShow = AFX_IDS_IDLEMESSAGE;
        lArgument = 0;
    }
    // With nID zero, lArgument is a string id and must not be read as the switch, even if it is 1.
    pApp->ShowStatusMessage(nShow, nID != 0 && lArgument == 1, FALSE);
}

LRESULT CQvFormData::SendToControlList(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT sum = 0;
    // A handler may change m_controls while it runs, so the loop uses a copy of the pointers. The
    // wrappers themselves must stay alive until the loop ends.
    std::vector<CWnd*> controls;
    for (const auto& pControl : m_controls)
        controls.push_back(pControl.get());
    for (CWnd* pControl : controls)
        sum += pControl->SendMessage(message, wParam, lParam);
    return sum;
}

LRESULT CQvFormData::SendToSpreadControls(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT sum = 0;
    // Grids are visited in ascending id order, directly in the map, so a handler must not add or
    // remove grids.
    for (const auto& [nID, pGrid] : m_grids)
        sum += pGrid->SendMessage(message, wParam, lParam);
    return sum;
}

LRESULT CQvFormData::SendToAllControls(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A separate statement fixes the order, controls before grids; within one sum the order of the
    // two calls would be open.
    const LRESULT sum = SendToControlList(message, wParam, lParam);
    return sum + SendToSpreadControls(message, wParam, lParam);
}

LRESULT CQvFormData::SendToFocusedControl(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pFocus = CWnd::GetFocus();
    if (!pFocus || !m_pForm)
        return 0;
    const int nID = pFocus->GetDlgCtrlID();
    // An id unknown to the form means that the focus lies deeper, inside some control.
    if (!m_pForm->GetDlgItem(nID)) {
        // The focus is inside a grid (its cell editor): the grid first.
        for (const auto& [nGridID, pGrid] : m_grids) {
            if (!pGrid->GetDlgItem(nID))
                continue;
            // A zero answer counts as not handled: the search goes on, and in the end the focused
            // window gets the message itself.
            if (const LRESULT answer = pGrid->SendMessage(message, wParam, lParam))
                return answer;
        }
    }
    return pFocus->SendMessage(message, wParam, lParam);
}

void CQvFormData::UpdateControls()
{
    SendToAllControls(QVM_REFRESH);
}

void CQvFormData::ReconnectControls()
{
    SendToAllControls(QVM_RECONNECT);
}

BOOL CQvFormData::SaveControls(BOOL bSaving)
{
    const CFormFlagScope saving(m_nFlags, flagSaving, bSaving != FALSE);
    // A refusal does not stop the round: the rest are still asked to store. Success is a sum of
    // zero, so a control must answer zero when it has stored and a positive number when not.
    return SendToAllControls(QVM_STORE) == 0;
}

BOOL CQvFormData::ValidateControls()
{
    std::vector<CWnd*> controls;
    for (const auto& pControl : m_controls)
        controls.push_back(pControl.get());
    // Unlike saving, this stops at the first refusal, and grids are not asked. A form without
    // listed controls passes.
    for (CWnd* pControl : controls)
        if (ValidateControl(pControl))
            return FALSE;
    return TRUE;
}

void CQvFormData::NotifyCalcStatus(WPARAM wStatus)
{
    // The mask acts as a switch here: while no QVM_ADDCALCMASK has set a bit, controls hear
    // nothing of the status.
    if (m_dwCalcMask)
        SendToAllControls(QVM_CALCSTATUS, wStatus, 0);
}

BOOL CQvFormData::HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    switch (message) {
    case QVM_CREATECONTROL:
        result = reinterpret_cast<LRESULT>(CreateControl(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), int(wParam)));
        break;
    case QVM_VALIDATE:
        // Here lParam is a CWnd pointer, while QVM_CREATECONTROL carries a window handle.
        result = ValidateControl(reinterpret_cast<CWnd*>(lParam));
        break;
    case QVM_ISVALIDATING:
        result = HasFlag(flagValidating);
        break;
    case QVM_ISSTOREDEFERRED:
        result = HasFlag(flagStoreDeferred);
        break;
    case QVM_ISSAVING:
        result = HasFlag(flagSaving);
        break;
    case QVM_ISMODIFIED:
        result = HasFlag(flagModified);
        break;
    case QVM_VALUECHANGED:
        SetFlag(flagModified, wParam != 0);
        break;
    case QVM_INPUTREFUSED:
        MessageBeep(0xFFFFFFFF);
        result = 1;
        break;
    case QVM_CALCSTATUS:
        NotifyCalcStatus(wParam);
        break;
    case QVM_ADDCALCMASK:
        // Just the low 16 bits count, so 0x12345 adds 0x2345. Bits add up over several messages.
        m_dwCalcMask |= DWORD(WORD(wParam));
        break;
    case QVM_REFRESH:
        UpdateControls();
        break;
    case QVM_RECONNECT:
        ReconnectControls();
        break;
    case QVM_MAINSOURCEREPLACED:
    // Taken as handled with result 0, so the caller does not pass these on.
    case QVM_SOURCEDISCONNECTED:
        break;
    default:
        // *pResult stays untouched when the message is not taken.
        return FALSE;
    }
    *pResult = result;
    return TRUE;
}
