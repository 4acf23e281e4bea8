/*
 * Fills six check boxes and two number fields from the dialog's public members and reads them back
 * on OK. kCheckIds and Flag turn the same check index into a control and a member, so both must
 * follow the order of the enum. OnOK reads both numbers into locals before it stores anything, so
 * a refused number leaves the members unchanged.
 */
#include "drawing/graphics/GrafikkOpsjonerDialog.h"

#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CGrafikkOpsjonerDialog, CQvDialog)

namespace {

constexpr int kCheckIds[CGrafikkOpsjonerDialog::kCheckCount] = {IDC_GRAFIKK_TOOL_LINE, IDC_GRAFIKK_STATUS_BAR,
                                                                IDC_GRAFIKK_RULERS,    IDC_GRAFIKK_CROSSHAIR,
                                                                IDC_GRAFIKK_GRID,      IDC_GRAFIKK_SNAP};

CString FormatNumber(float fValue)
{
    // No decimals are written, so 99.6 shows as "100". The largest float has 39 digits before the
    // point, which fits the buffer with room for a sign.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", double(fValue));
    return text;
}

// The whole text as a finite number ("," or "." as the decimal sign).
bool ParseNumber(CString text, float& rValue)
{
    text.Trim();
    // strtod expects a point in the "C" locale, so "12,5" is read as 12.5. The text is a copy, and
    // the caller's message can still show what was typed.
    text.Replace(",", ".");
    if (text.IsEmpty() || text.GetLength() > 40)
        return false;
    // strtod sets errno on a range error but does not clear it on success, so an older value would
    // look like a failure.
    errno = 0;
    char* pEnd = nullptr;
    const double value = std::strtod(text.c_str(), &pEnd);
    // The end pointer must stand at the terminator, which refuses "12abc" although strtod reads 12
    // from it. isfinite refuses "inf" and "nan", which strtod accepts.
    if (errno != 0 || !pEnd || *pEnd != '\0' || !std::isfinite(value))
        return false;
    rValue = float(value);
    return true;
}

} // namespace

CGrafikkOpsjonerDialog::CGrafikkOpsjonerDialog(CWnd* pParentWnd) : CQvDialog(IDD_GRAFIKK_OPSJONER, FALSE, pParentWnd) {}

// nCheck must lie from 0 to kCheckCount - 1; it is not checked here.
BOOL* CGrafikkOpsjonerDialog::Flag(int nCheck)
{
    BOOL* flags[kCheckCount] = {&m_bToolLineShown, &m_bStatusBarShown, &m_bRulersShown,
                                &m_bCrosshairShown, &m_bGridShown,     &m_bSnap};
    return flags[nCheck];
}

BOOL CGrafikkOpsjonerDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    for (int n = 0; n < kCheckCount; ++n) {
        CheckDlgButton(kCheckIds[n], *Flag(n) ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* pBox = GetDlgItem(kCheckIds[n]))
            pBox->EnableWindow(m_bEnable[n]);
    }
    // Enabling a control does not make a hidden one visible, so the crosshair box is shown
    // separately when it may be used.
    if (m_bEnable[kCrosshair])
        if (CWnd* pBox = GetDlgItem(IDC_GRAFIKK_CROSSHAIR))
            pBox->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_GRAFIKK_GRID_STEP, FormatNumber(m_fGridStep));
    SetDlgItemText(IDC_GRAFIKK_ZOOM, FormatNumber(m_fZoom));
    if (CWnd* pEdit = GetDlgItem(IDC_GRAFIKK_GRID_STEP))
        pEdit->EnableWindow(m_bGridStepEnabled);
    if (CWnd* pEdit = GetDlgItem(IDC_GRAFIKK_ZOOM))
        pEdit->EnableWindow(m_bZoomEnabled);
    return TRUE;
}

BOOL CGrafikkOpsjonerDialog::ReadNumber(int nID, float fLeast, float fGreatest, float& rValue)
{
    CString text;
    GetDlgItemText(nID, text);
    float value = 0;
    CString message;
    UINT nMessageId = 0;
    // Both limits are allowed values: with 50 to 500, 50 passes and 49.9 is reported. A message
    // that is not empty marks the failure, and rValue is then left untouched.
    if (!ParseNumber(text, value)) {
        nMessageId = IDS_CANNOT_CONVERT;
        message.Format(AfxLoadString(IDS_CANNOT_CONVERT), text.c_str(), AfxLoadString(IDS_TYPE_FLOAT).c_str());
    } else if (value < fLeast || value > fGreatest) {
        nMessageId = IDS_LIMITS_TEXT;
        message.Format(AfxLoadString(IDS_LIMITS_TEXT), FormatNumber(fLeast).c_str(), FormatNumber(fGreatest).c_str());
    }
    if (!message.IsEmpty()) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION, nMessageId);
        if (CWnd* pEdit = GetDlgItem(nID))
            pEdit->SetFocus();
        return FALSE;
    }
    rValue = value;
    return TRUE;
}

void CGrafikkOpsjonerDialog::OnOK()
{
    // The locals start from the members because a disabled edit is not read and its value has to
    // survive the store below.
    float fGridStep = m_fGridStep;
    float fZoom = m_fZoom;
    if (m_bGridStepEnabled && !ReadNumber(IDC_GRAFIKK_GRID_STEP, m_fLeastGridStep, m_fGreatestGridStep, fGridStep))
        return;
    if (m_bZoomEnabled && !ReadNumber(IDC_GRAFIKK_ZOOM, m_fLeastZoom, m_fGreatestZoom, fZoom))
        return;
    m_fGridStep = fGridStep;
    m_fZoom = fZoom;
    for (int n = 0; n < kCheckCount; ++n)
        *Flag(n) = IsDlgButtonChecked(kCheckIds[n]) == BST_CHECKED;
    CQvDialog::OnOK();
}
