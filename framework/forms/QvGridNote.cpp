#include "framework/forms/QvGridNote.h"

#include "platform/ui/WindowDefs.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/forms/FormView.h"

namespace {

// The room between the grid and the note, and below the note.
constexpr int kGap = 4;

} // namespace

void CQvGridNote::Show(CWnd* pGrid, const CString& text)
{
    CWnd* pNote = m_rForm.GetDlgItem(m_nNoteId);
    if (!pNote)
        return;
    m_bShown = !text.IsEmpty();
    pNote->SetWindowText(text);
    pNote->ShowWindow(m_bShown ? SW_SHOWNOACTIVATE : SW_HIDE);
    LayOut(pGrid);
}

void CQvGridNote::LayOut(CWnd* pGrid)
{
    CWnd* pNote = m_rForm.GetDlgItem(m_nNoteId);
    if (!pNote || !pGrid)
        return;
    if (m_nHeight < 0) {
        RECT note{};
        pNote->GetWindowRect(&note);
        m_nHeight = note.bottom - note.top;
    }
    WINDOWPLACEMENT placement{};
    if (!pGrid->GetWindowPlacement(&placement))
        return;
    // The controls lie on the view itself when it scales to fit, else on
    // the template's area, which scrolls.
    RECT client{};
    m_rForm.GetClientRect(&client);
    const int nFormBottom = m_rForm.IsScaleToFit() ? int(client.bottom) : int(m_rForm.GetTotalSize().cy);
    // The grid reaches the bottom of the form, or the note under it does.
    const RECT grid = placement.rcNormalPosition;
    const int nWidth = grid.right - grid.left;
    int nBottom = nFormBottom;
    if (m_bShown) {
        const int nNoteTop = nFormBottom - kGap - m_nHeight;
        pNote->MoveWindow(grid.left, nNoteTop, nWidth, m_nHeight);
        nBottom = nNoteTop - kGap;
    }
    if (nBottom - grid.top > 0 && nWidth > 0)
        pGrid->MoveWindow(grid.left, grid.top, nWidth, nBottom - grid.top);
}
