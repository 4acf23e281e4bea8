/*
 * Runs template dialogs on a QDialog. CreateFromTemplate finds the template, makes the window
 * through CreateWindowObject and then the controls; DoModal and Create send WM_INITDIALOG after
 * that. Buttons, keys, the close box and the responder all arrive as WM_COMMAND, so OnOK and
 * OnCancel decide whether EndDialog is called. EndDialog stores m_nModalResult, whose value -1
 * means not ended yet; the modal code tests it to know whether to go on.
 */
#include "platform/ui/Dialog.h"

#include "platform/core/Resources.h"
#include "platform/core/ValueScope.h"
#include "platform/ui/DialogResponder.h"
#include "platform/ui/QvControls_p.h"
#include "platform/ui/QvModal_p.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

bool& QvModalLoopsAllowed()
{
    static bool allowed = false;
    return allowed;
}

// Enter and Escape, and the toolkit's own accept and reject, become the
// dialog's OK and Cancel commands; only EndDialog ends the dialog.
class QvDialogWidget : public QDialog {
public:
    using QDialog::QDialog;
    // The base accept is not called, as it would close the widget even when OnOK refuses.
    void accept() override { Command(IDOK); }
    void reject() override { Command(IDCANCEL); }
    // Calls done directly, past the two overrides, so that ending does not send the command again.
    void End(int nResult) { QDialog::done(nResult); }

private:
    void Command(int nID)
    {
        if (CWnd* pDialog = QvWindow::FromWidget(this))
            pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), BN_CLICKED), 0);
    }
};

namespace {

bool OnDisplaylessPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

QvWindow* CDialog::CreateWindowObject(CWnd* pParent, const CREATESTRUCT&)
{
    QWidget* owner = QvWindow::WidgetOf(pParent);
    auto* widget = new QvDialogWidget(owner ? owner->window() : nullptr);
    widget->setFont(m_pTemplate ? QvTemplateFont(*m_pTemplate) : QApplication::font());
    // Measured from the font just set, and before MapDialogRect below, which scales by these
    // units.
    m_baseUnits = QvDialogBaseUnits(widget->font());
    if (!m_pTemplate)
        return new QvWindow(this, widget);
    RECT client{0, 0, m_pTemplate->cx, m_pTemplate->cy};
    MapDialogRect(&client);
    widget->setFixedSize(client.right, client.bottom);
    return new QvWindow(this, widget);
}

// MulDiv rounds to nearest. With units of 6 by 13, a width of 200 becomes 200 * 6 / 4 = 300 and a
// height of 100 becomes 100 * 13 / 8 = 162.5, so 163.
void CDialog::MapDialogRect(RECT* lpRect) const
{
    lpRect->left = MulDiv(lpRect->left, m_baseUnits.cx, 4);
    lpRect->right = MulDiv(lpRect->right, m_baseUnits.cx, 4);
    lpRect->top = MulDiv(lpRect->top, m_baseUnits.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, m_baseUnits.cy, 8);
}

BOOL CDialog::CreateFromTemplate(CWnd* pParent)
{
    m_pTemplate = CResources::FindDialog(m_nIDTemplate);
    // An object that already has a window is refused too. m_pTemplate must be set before Create,
    // since CreateWindowObject takes the font and size from it.
    if (!m_pTemplate || GetSafeHwnd())
        return FALSE;
    if (!CWnd::Create(m_pTemplate->caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{}, pParent, 0))
        return FALSE;
    QvCreateTemplateControls(this, *m_pTemplate, [this](RECT* pRect) { MapDialogRect(pRect); });
    return TRUE;
}

int CDialog::DoModal()
{
    CWnd* pParent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_nModalResult = -1;
    const CFlagScope modal(m_bModal);
    if (!CreateDialogWindow(pParent))
        return -1;
    const HWND hWnd = GetSafeHwnd();
    // The dialog's window goes on every way out, also when its
    // initialisation or a handler throws.
    const auto destroy = [&] {
        // A handler may have destroyed the window already; the handle is destroyed only while it
        // still belongs to this object.
        if (CWnd::FromHandle(hWnd) == this)
            DestroyWindow();
    };
    try {
        SendMessage(WM_INITDIALOG);
        // OnInitDialog may have ended the dialog or destroyed its window; then no loop is started.
        if (IsWindow(hWnd) && m_nModalResult == -1)
            RunModalLoop();
    } catch (...) {
        destroy();
        throw;
    }
    // Copied before the window goes, so that nothing run by DestroyWindow can alter the result.
    const int nResult = m_nModalResult;
    destroy();
    return nResult;
}

void CDialog::RunModalLoop()
{
    const HWND hWnd = GetSafeHwnd();
    if (CDialogResponder* pResponder = AfxGetDialogResponder()) {
        // A refused answer leaves the result at -1 and the responder is asked again, up to the
        // limit.
        for (int n = 0; n < kMaxDialogAnswers && m_nModalResult == -1 && IsWindow(hWnd); ++n) {
            const int nAnswer = pResponder->AnswerDialog(*this);
            if (!nAnswer)
                break;
            PressButton(nAnswer);
        }
    } else if (OnDisplaylessPlatform() && !QvModalLoopsAllowed()) {
        std::fprintf(stderr, "dialog %u cancelled: no one can answer it here\n", m_nIDTemplate);
        OnCancel();
    } else if (auto* widget = dynamic_cast<QvDialogWidget*>(QvWindow::WidgetOf(this))) {
        // Tells EndDialog that exec is running and has to be left with done, not just hidden.
        const CFlagScope inLoop(m_bInLoop);
        widget->exec();
    }
    // Catches the ways out without a result: a responder that gave up or ran out of answers, or an
    // OnCancel that refused.
    if (m_nModalResult == -1 && IsWindow(hWnd))
        EndDialog(IDCANCEL);
}

void CDialog::PressButton(int nID)
{
    CWnd* pButton = GetDlgItem(nID);
    // The command is sent even when no control has this id; lParam is then 0.
    SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), BN_CLICKED),
                pButton ? reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()) : 0);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = false;
    if (!CreateDialogWindow(pParentWnd ? pParentWnd : AfxGetMainWnd()))
        return FALSE;
    const HWND hWnd = GetSafeHwnd();
    SendMessage(WM_INITDIALOG);
    // The initialisation may have destroyed the window. Create still returns TRUE in that case.
    if (IsWindow(hWnd))
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    // Stored before the widget is looked up, so the result counts even when there is no widget to
    // close.
    m_nModalResult = nResult;
    auto* widget = dynamic_cast<QvDialogWidget*>(QvWindow::WidgetOf(this));
    if (!widget)
        return;
    if (m_bInLoop)
        widget->End(nResult);
    else
        widget->hide();
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    // Sent as a command rather than calling OnCancel, so that message maps see it as they see the
    // Cancel button.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Control notifications and ids from 0xF000 up stay with the dialog and are not offered to the
    // application.
    if ((nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) || nID >= 0xF000)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
