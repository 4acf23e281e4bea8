/*
 * Runs a standard dialog until its choice is accepted or given up. An installed responder answers
 * in place of the toolkit's dialog; on both ways IDOK counts only once AcceptChoice agrees, and
 * the tries are limited by kMaxDialogAnswers.
 */
#include "platform/ui/commdlg/CommonDialog.h"

#include "platform/ui/DialogResponder.h"
#include "platform/ui/QvModal_p.h"
#include "platform/ui/WinApp.h"

#include <QGuiApplication>

#include <cstdio>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog(0, pParentWnd) {}

int CCommonDialog::DoModal()
{
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (CDialogResponder* pResponder = AfxGetDialogResponder()) {
        for (int n = 0; n < kMaxDialogAnswers; ++n) {
            const int nAnswer = pResponder->AnswerDialog(*this);
            if (nAnswer == IDOK && AcceptChoice())
                return IDOK;
            // A refused IDOK falls through to here and is asked again.
            if (nAnswer == 0 || nAnswer == IDCANCEL)
                break;
        }
        return IDCANCEL;
    }
    // Without a screen the toolkit's loop would wait for good.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !QvModalLoopsAllowed()) {
        std::fprintf(stderr, "%s cancelled: no one can answer it here\n", GetRuntimeClass()->m_lpszClassName);
        return IDCANCEL;
    }
    for (int n = 0; n < kMaxDialogAnswers; ++n) {
        if (RunToolkitDialog(pOwner) != IDOK)
            return IDCANCEL;
        if (AcceptChoice())
            return IDOK;
    }
    return IDCANCEL;
}
