/*
 * Picks a colour with the toolkit's colour dialog. m_color is both the colour shown first and the
 * place a choice is stored, so DoModal saves it before the base class runs a responder or
 * RunToolkitDialog.
 */
#include "platform/ui/commdlg/ColorDialog.h"

#include "platform/ui/QvWindow_p.h"

#include <QColorDialog>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_color((dwFlags & CC_RGBINIT) ? clrInit : 0), m_dwFlags(dwFlags)
{
}

int CColorDialog::DoModal()
{
    const COLORREF initial = m_color;
    const int nResult = CCommonDialog::DoModal();
    // A responder may have set a colour and then cancelled.
    if (nResult != IDOK)
        m_color = initial;
    return nResult;
}

int CColorDialog::RunToolkitDialog(CWnd* pOwner)
{
    QWidget* owner = QvWindow::WidgetOf(pOwner);
    const QColor initial(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    const QColor chosen =
        QColorDialog::getColor(initial, owner ? owner->window() : nullptr, QString(),
                               QColorDialog::DontUseNativeDialog);
    // The toolkit reports Cancel as an invalid colour.
    if (!chosen.isValid())
        return IDCANCEL;
    m_color = RGB(BYTE(chosen.red()), BYTE(chosen.green()), BYTE(chosen.blue()));
    return IDOK;
}
