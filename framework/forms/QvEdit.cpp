/*
 * Runs a data-bound edit field: it filters typing, checks the text and stores it through the
 * control source. Typing sets the edited flag; losing the focus, WM_FINISHINPUT or Enter outside a
 * dialog then leads through OnFocusLost to ValidateAndStore, which asks the form before Store
 * writes the value. The edited flag says that there may be something to store, and m_bRefused that
 * the shown text failed its check. Refreshes and cell changes end in ShowText, which replaces the
 * text and lifts the refusal.
 */
#include "framework/forms/QvEdit.h"

#include "framework/app/QvWinApp.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvWndDestination.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvControlSource.h"
#include "framework/forms/QvHeldValue.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/View.h"
#include "platform/ui/forms/ClipboardText.h"
#include "platform/ui/forms/FormControls.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CQvEdit, CEdit)

BEGIN_MESSAGE_MAP(CQvEdit, CEdit)
    ON_MESSAGE(QVM_ATTACHSOURCE, OnAttachSource)
    ON_MESSAGE(QVM_DETACHSOURCE, OnDetachSource)
    ON_MESSAGE(QVM_RECONNECT, OnReconnect)
    ON_MESSAGE(QVM_REFRESH, OnRefresh)
    ON_MESSAGE(QVM_CALCSTATUS, OnRefresh)
    ON_MESSAGE(QVM_CELLCHANGED, OnCellChanged)
    ON_MESSAGE(QVM_STORE, OnStore)
    ON_MESSAGE(WM_FINISHINPUT, OnFinishInput)
    ON_MESSAGE(QVM_VALIDATE, OnValidate)
    ON_MESSAGE(QVM_CANUNDO, OnCanUndo)
    ON_MESSAGE(QVM_CANCUT, OnCanCut)
    ON_MESSAGE(QVM_CANCOPY, OnCanCopy)
    ON_MESSAGE(QVM_CANPASTE, OnCanPaste)
    ON_MESSAGE(QVM_CANCHANGELIMITS, OnCanChangeLimits)
    ON_MESSAGE(QVM_UNDO, OnUndoTyping)
    ON_MESSAGE(QVM_REDO, OnUndoTyping)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_QV_CHANGE_LIMITS, OnChangeLimits)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kEditPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY | QVP_EDIT;

bool KeyDown(UINT nVirtKey)
{
    // GetKeyState sets the high bit of its result for a key that is down, which makes the value
    // negative.
    return GetKeyState(int(nVirtKey)) < 0;
}

} // namespace

CQvEdit::CQvEdit() = default;
CQvEdit::~CQvEdit() = default;

BOOL CQvEdit::Attach(UINT nID, CWnd* pForm, int nValueType, int nClasses)
{
    m_nFlags |= QvFormKindFlag(pForm);
    // If subclassing fails, the value type and classes are not taken over, though the form kind is
    // already noted.
    if (!SubclassDlgItem(nID, pForm))
        return FALSE;
    m_data.m_nType = BYTE(nValueType);
    m_data.m_nClasses = BYTE(nClasses);
    return TRUE;
}

void CQvEdit::SetEdited(BOOL bEdited)
{
    QvSetFlag(m_nFlags, kQvCtlEdited, bEdited);
}

void CQvEdit::MarkEdited()
{
    // Read-only fields are never marked here, so leaving one does not start a store on account of
    // a key press.
    if (!IsReadOnly())
        SetEdited(TRUE);
}

void CQvEdit::ReleaseFocus()
{
    if (GetFocus() == this && GetParent())
        GetParent()->SetFocus();
}

LRESULT CQvEdit::OnAttachSource(WPARAM wParam, LPARAM lParam)
{
    auto* pInfo = reinterpret_cast<CQvSpreadInfo*>(lParam);
    m_pSource = std::make_unique<CQvControlSource>(pInfo, int(wParam), 0, this);
    const CQvDataCell cell = m_pSource->GetCell();
    // Without a record there is nothing to bind to yet; OnReconnect binds m_data when the source
    // is connected again.
    if (cell.GetRecord())
        m_data.BindToCell(cell);
    return 1;
}

LRESULT CQvEdit::OnDetachSource(WPARAM, LPARAM)
{
    m_data.Reset();
    m_pSource.reset();
    return 1;
}

LRESULT CQvEdit::OnReconnect(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    m_pSource->Connect();
    m_data.BindToCell(m_pSource->GetCell());
    return 1;
}

void CQvEdit::ShowText(const CString& text)
{
    // The text now comes from the field or is blank, so an earlier refusal no longer counts, and
    // the callback left by RefuseText will do nothing.
    m_bRefused = false;
    SetWindowText(text);
    // The colour the field has while it is read-only, also when a form
    // locks it later; open to typing it has its normal one.
    auto* pApp = dynamic_cast<CQvWinApp*>(AfxGetApp());
    // Stays FALSE without a source or a record, which selects the result field colour.
    BOOL bExceeded = FALSE;
    if (m_pSource)
        m_pSource->GetState(bExceeded);
    if (pApp)
        QvSetReadOnlyBackColour(this, bExceeded ? pApp->GetExceedanceColour() : pApp->GetResultFieldColour());
}

LRESULT CQvEdit::OnRefresh(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    CString text;
    m_pSource->FormatText(text);
    ShowText(text);
    return 1;
}

LRESULT CQvEdit::OnCellChanged(WPARAM, LPARAM lParam)
{
    if (!m_pSource)
        return 0;
    return m_pSource->OnCellChanged(lParam, [this](const CQvDataCell& cell) {
        CString text;
        // A cell without a record leaves the text empty, so the control is blanked.
        if (cell.GetRecord())
            cell.GetRecord()->FormatField(text, cell.GetFieldId(), 0, 0);
        ShowText(text);
    });
}

// Answers 1 when the text is refused and 0 otherwise. The 0 does not promise a write: it also
// stands for a read-only field and for a value that Store finds unchanged.
LRESULT CQvEdit::OnStore(WPARAM, LPARAM)
{
    // A read-only field shows a value; it has nothing of the user's to
    // store, and its text may be older than what another field stored.
    if (IsReadOnly())
        return 0;
    if (!ParseAndCheck(GetWindowText(), TRUE))
        return 1;
    Store();
    return 0;
}

// wParam says whether an accepted text is rewritten in the field's format. As in OnStore, 1 means
// refused, but nothing is stored.
LRESULT CQvEdit::OnValidate(WPARAM wParam, LPARAM)
{
    if (IsReadOnly())
        return 0;
    return ParseAndCheck(GetWindowText(), BOOL(wParam)) ? 0 : 1;
}

LRESULT CQvEdit::OnCanUndo(WPARAM, LPARAM)
{
    return CanUndo();
}

LRESULT CQvEdit::OnCanCut(WPARAM, LPARAM)
{
    return !IsReadOnly();
}

LRESULT CQvEdit::OnCanCopy(WPARAM, LPARAM)
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    // A bare caret has equal ends, such as 3 and 3, and leaves nothing to copy.
    return nEnd > nStart;
}

LRESULT CQvEdit::OnCanPaste(WPARAM, LPARAM)
{
    return !IsReadOnly() && QvHasClipboardText();
}

LRESULT CQvEdit::OnCanChangeLimits(WPARAM, LPARAM)
{
    const int nType = m_pSource ? m_pSource->GetFieldType() : -1;
    // This is a range test, so a type code added between QVT_INT and QVT_DOUBLE would be offered
    // limits as well.
    return nType >= QVT_INT && nType <= QVT_DOUBLE;
}

// Repeating the undo of an edit control reverses it, so one handler serves both QVM_UNDO and
// QVM_REDO.
LRESULT CQvEdit::OnUndoTyping(WPARAM, LPARAM)
{
    const BOOL bUndone = CanUndo() && Undo();
    // Giving up the focus runs OnKillFocus, so a field still marked edited is validated and stored
    // with the text the undo left.
    ReleaseFocus();
    return bUndone;
}

void CQvEdit::OnCut()
{
    Cut();
}

void CQvEdit::OnCopy()
{
    Copy();
}

void CQvEdit::OnPaste()
{
    CString clip;
    if (!QvGetClipboardText(clip))
        return;
    const CString previous = GetWindowText();
    // The paste is tried in place, because only the whole resulting text can be checked, not the
    // pasted piece.
    ReplaceSel(QvFirstCell(clip), TRUE);
    if (!ParseAndCheck(GetWindowText(), FALSE)) {
        // The earlier text comes back whole. ParseAndCheck has just marked a refusal, which no
        // longer fits the restored text; clearing it also stops RefuseText's callback from
        // replacing that text with the stored value.
        SetWindowText(previous);
        m_bRefused = false;
    } else {
        MarkEdited();
    }
}

void CQvEdit::OnChangeLimits()
{
    ChangeLimitsOfField();
}

void CQvEdit::ChangeLimitsOfField()
{
    if (!m_pSource)
        return;
    const CQvDataCell cell = m_pSource->GetCell();
    if (cell.GetRecord())
        CQvEditData::ChangeLimits(cell);
}

BOOL CQvEdit::FilterChar(UINT nChar)
{
    // Control characters such as Backspace (8) are commands to the edit control and not text, so
    // they skip the character check.
    if (nChar < 32) {
        MarkEdited();
        return TRUE;
    }
    // A nonzero answer is the sign to insert in place of the typed one. It is inserted here, and
    // FALSE keeps the typed character from being added as well.
    if (const char cDecimal = IsReadOnly() || nChar >= 0x80 ? 0 : m_data.DecimalSignFor(char(nChar))) {
        const char text[] = {cDecimal, '\0'};
        ReplaceSel(text, TRUE);
        MarkEdited();
        return FALSE;
    }
    BOOL bAllowed = FALSE;
    if (!IsReadOnly()) {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        const CString text = GetWindowText();
        // Typing replaces the selection, so the check sees the text without it: with 12345 and the
        // selection from 2 to 4, around is 125 and the insert position 2.
        const CString around = text.Left(nStart) + text.Mid(nEnd);
        // Only the first byte of a character beyond ASCII is looked at: it
        // is a letter.
        const char ch = nChar < 0x80 ? char(nChar) : char(0xC3);
        bAllowed = m_data.IsCharAllowed(ch, nStart, around);
    }
    if (bAllowed) {
        MarkEdited();
        return TRUE;
    }
    // The form may deal with the refused character itself; a nonzero answer suppresses the beep.
    CWnd* pForm = GetForm();
    if (!pForm || !pForm->SendMessage(QVM_INPUTREFUSED))
        MessageBeep(0xFFFFFFFF);
    return FALSE;
}

void CQvEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (FilterChar(nChar))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
}

BOOL CQvEdit::HandleKeyDown(UINT nChar)
{
    const bool bControl = KeyDown(VK_CONTROL);
    const bool bShift = KeyDown(VK_SHIFT);
    const bool bAlt = KeyDown(VK_MENU);
    // Ctrl+F1 opens the limits of the field; TRUE keeps the key from CEdit.
    if (nChar == VK_F1 && bControl && !bShift && !bAlt) {
        ChangeLimitsOfField();
        return TRUE;
    }
    // Enter in a view's form hands the typed value over as leaving the
    // field does, the focus staying (a dialog's Enter is its default
    // button's, which stores every field).
    if (nChar == VK_RETURN && !bControl && !bShift && !bAlt && !(m_nFlags & kQvCtlDialog) && IsEdited()) {
        OnFinishInput(0, 0);
        return TRUE;
    }
    // Delete and Shift+Insert yield no character for FilterChar to see, so the flag is set here,
    // before CEdit acts on the key. It may be set although the text stays the same; Store compares
    // the text itself.
    if ((nChar == VK_INSERT && bShift && !bControl && !bAlt) || nChar == VK_DELETE || nChar == VK_BACK
        || (nChar == 'V' && bControl && !bAlt))
        MarkEdited();
    return FALSE;
}

void CQvEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!HandleKeyDown(nChar))
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CQvEdit::OnFocusGained()
{
    CWnd* pForm = GetForm();
    // Focus that arrives while the form is validating leaves the edited flag alone and is not
    // reported to the form.
    if (pForm && pForm->SendMessage(QVM_ISVALIDATING))
        return;
    // A refused text that gets the focus back stays to be checked again.
    if (!IsReadOnly() && !m_bRefused)
        SetEdited(FALSE);
    if (pForm)
        pForm->SendMessage(QVM_CONTROLFOCUS, WPARAM(GetControlId()), 1);
}

// Killed focus, WM_FINISHINPUT and Enter all meet here. ValidateAndStore clears the edited flag
// after storing, so pressing Enter and then leaving the field stores once.
void CQvEdit::OnFocusLost()
{
    // While the form stores all its controls, a refusing control takes the
    // focus: the field left then is stored by the form, not validated twice.
    if (!CQvEditData::IsChangeLimitsOpen() && IsEdited() && !QvAskForm(this, QVM_ISSAVING))
        ValidateAndStore();
}

void CQvEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    OnFocusGained();
}

LRESULT CQvEdit::OnFinishInput(WPARAM, LPARAM)
{
    OnFocusLost();
    return 0;
}

void CQvEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    OnFocusLost();
}

void CQvEdit::ValidateAndStore()
{
    CWnd* pForm = GetForm();
    // A nonzero answer means refused. Both early returns come before the edited flag is cleared,
    // so a refused or deferred value is not marked as stored.
    if (pForm && pForm->SendMessage(QVM_VALIDATE, 0, reinterpret_cast<LPARAM>(this)))
        return;
    if (pForm && pForm->SendMessage(QVM_ISSTOREDEFERRED))
        return;
    Store();
    if (!IsReadOnly())
        SetEdited(FALSE);
}

// OnStore, OnValidate and OnPaste share this check. It takes the text as an argument but acts on
// the control: an accepted text may be rewritten, and a refused one calls the focus back.
BOOL CQvEdit::ParseAndCheck(const char* pszText, BOOL bReformat)
{
    const CQvDataCell cell = m_pSource ? m_pSource->GetCell() : CQvDataCell();
    // Without a source OnRefresh does nothing, so an accepted text is formatted here even if the
    // caller did not ask for it.
    const bool bFormat = bReformat || !m_pSource;
    std::optional<CString> formatted;
    const BOOL bAccepted = m_data.ParseChecked(pszText, cell, formatted);
    if (bAccepted && formatted && bFormat)
        SetWindowText(*formatted);
    if (bAccepted)
        m_bRefused = false;
    else
        RefuseText();
    return bAccepted;
}

void CQvEdit::RefuseText()
{
    // Must be set before the focus is asked back: OnFocusGained clears the edited flag of a field
    // that is not marked refused, and the refused text would then count as untouched.
    m_bRefused = true;
    const HWND hWnd = GetSafeHwnd();
    ReturnFocus([this, hWnd] {
        // The window may be gone when the callback runs, so the handle is compared with this
        // object before any member is read. If the text was accepted or replaced meanwhile,
        // m_bRefused is false and nothing happens; otherwise the field goes back to its stored
        // value, unedited.
        if (CWnd::FromHandle(hWnd) != this || !m_bRefused || !m_pSource)
            return;
        if (!IsReadOnly())
            SetEdited(FALSE);
        OnRefresh(0, 0);
    });
}

// TRUE means that a put reached a record, not that the record took the value. FALSE covers a
// missing source, a text that does not parse and also an unchanged value, so it is not an error by
// itself.
BOOL CQvEdit::Store()
{
    if (!m_pSource)
        return FALSE;
    const CString text = GetWindowText();
    // A value typed over the one the field holds (a number also as the
    // field shows it) changes nothing: the results stay and no step is made
    // to undo. The field shows the held value as the field formats it.
    CString shown;
    m_pSource->FormatText(shown);
    if (QvFieldHoldsTypedText(m_data, m_pSource->GetCell(), text, shown)) {
        OnRefresh(0, 0);
        return FALSE;
    }
    CQvSpreadInfo* pInfo = m_pSource->GetSpreadInfo();
    CQvUndoActionScope action(pInfo->GetDocument(), IDS_ACTION_WRITE_DATA);
    // Names this control and its column to the binding as the sender of the value; it lives only
    // until Store returns.
    CQvWndDestination sender(this, m_pSource->GetColumn());
    BOOL bPut = FALSE;
    // The numbers and times are parsed anew with the country settings. If that fails, no put is
    // made, bPut stays FALSE and the field is refreshed below.
    switch (m_data.m_nType) {
    case CQvEditData::typeText:
        bPut = m_pSource->PutString(text, kEditPutFlags, &sender);
        break;
    case CQvEditData::typeInt: {
        int v = 0;
        if (QvCountrySettings().ParseInt(text, v) == CQvCountrySettings::parseOk)
            bPut = m_pSource->PutInt(v, kEditPutFlags, &sender);
        break;
    }
    case CQvEditData::typeLong: {
        LONG v = 0;
        if (QvCountrySettings().ParseLong(text, v) == CQvCountrySettings::parseOk)
            bPut = m_pSource->PutLong(v, kEditPutFlags, &sender);
        break;
    }
    case CQvEditData::typeFloat: {
        float v = 0;
        if (QvCountrySettings().ParseFloat(text, v) == CQvCountrySettings::parseOk)
            bPut = m_pSource->PutFloat(v, kEditPutFlags, &sender);
        break;
    }
    case CQvEditData::typeDouble: {
        double v = 0;
        if (QvCountrySettings().ParseNumber(text, v) == CQvCountrySettings::parseOk)
            bPut = m_pSource->PutDouble(v, kEditPutFlags, &sender);
        break;
    }
    case CQvEditData::typeTime: {
        CTime v;
        // ParseTime is handed the field's current value to work on, while the date case starts
        // from a default CTime. Without a record GetTime fails and nothing is put.
        if (m_pSource->GetTime(v) && QvCountrySettings().ParseTime(text, v) == CQvCountrySettings::parseOk)
            bPut = m_pSource->PutTime(v, kEditPutFlags, &sender);
        break;
    }
    case CQvEditData::typeDate: {
        CTime v;
        if (QvCountrySettings().ParseDate(text, v) == CQvCountrySettings::parseOk)
            bPut = m_pSource->PutTime(v, kEditPutFlags, &sender);
        break;
    }
    default:
        break;
    }
    // The action is committed before the views hear of the store, and both steps run even when no
    // put was made.
    action.Commit();
    m_pSource->AfterStore();
    // A value the field did not take is not left shown as if it were.
    if (!bPut)
        OnRefresh(0, 0);
    return bPut;
}

int CQvEdit::GetInt() const
{
    int v = 0;
    // Only the first 40 characters are parsed, and v starts at 0.
    QvCountrySettings().ParseInt(GetWindowText().Left(40), v);
    return v;
}

// Writes bare digits, where SetIntText uses the format of m_data. Neither sets the edited flag, so
// a value set by the program is not by itself stored when the field is left.
void CQvEdit::SetInt(int v)
{
    CString text;
    text.Format("%d", v);
    SetWindowText(text);
}

void CQvEdit::SetIntText(int v)
{
    CString text;
    m_data.FormatInt(v, text);
    SetWindowText(text);
}

void CQvEdit::SetLongText(LONG v)
{
    CString text;
    m_data.FormatLong(v, text);
    SetWindowText(text);
}

void CQvEdit::SetFloatText(float v)
{
    CString text;
    m_data.FormatFloat(v, text);
    SetWindowText(text);
}

void CQvEdit::SetDoubleText(double v)
{
    CString text;
    m_data.FormatDouble(v, text);
    SetWindowText(text);
}

BOOL CQvEdit::SetFloatChecked(float v)
{
    const CQvDataCell cell = m_pSource ? m_pSource->GetCell() : CQvDataCell();
    // The value is refused only if IsValidFloat rejects it and CheckFloat then answers nonzero;
    // one that IsValidFloat accepts is not checked against the cell. A refused value leaves the
    // shown text as it was.
    if (!m_data.IsValidFloat(v) && m_data.CheckFloat(v, cell))
        return FALSE;
    SetFloatText(v);
    return TRUE;
}

BOOL CQvEdit::ParseInt(int& rValue) const
{
    // Goes through m_data, as the parsers below do, whereas GetInt and Store use the country
    // settings directly. Reading this way changes neither the text nor m_bRefused.
    return m_data.ParseInt(GetWindowText(), rValue);
}

BOOL CQvEdit::ParseLong(LONG& rValue) const
{
    return m_data.ParseLong(GetWindowText(), rValue);
}

BOOL CQvEdit::ParseFloat(float& rValue) const
{
    return m_data.ParseFloat(GetWindowText(), rValue);
}

BOOL CQvEdit::ParseDouble(double& rValue) const
{
    return m_data.ParseDouble(GetWindowText(), rValue);
}

BOOL CQvEdit::ParseTime(CTime& rValue) const
{
    return m_data.ParseTime(GetWindowText(), rValue);
}

BOOL CQvEdit::ParseDate(CTime& rValue) const
{
    return m_data.ParseDate(GetWindowText(), rValue);
}
