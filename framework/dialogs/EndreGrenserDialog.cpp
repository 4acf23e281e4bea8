/*
 * Edits the user limits and the default kept in a field's column info, for int, long, float and
 * double fields. The constructor finds the field type and column info from the cell, OnInitDialog
 * shows the values and check marks, and OnOK reads them back, checks them against each other and
 * saves them. The table kRows sets the order shared by controls, flags and value arrays, and
 * Values ties each field type to its getters and setters. Nothing is stored until every check has
 * passed.
 */
#include "framework/dialogs/EndreGrenserDialog.h"

#include "framework/forms/QvEdit.h"
#include "framework/records/QvColInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordInfo.h"
#include "framework/settings/QvCountrySettings.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"

#include <array>

IMPLEMENT_DYNAMIC(CEndreGrenserDialog, CQvDialog)

BEGIN_MESSAGE_MAP(CEndreGrenserDialog, CQvDialog)
    ON_BN_CLICKED(IDC_LIMIT_USER_MAX_ON, OnUserMaxClicked)
    ON_BN_CLICKED(IDC_LIMIT_DEFAULT_ON, OnDefaultClicked)
    ON_BN_CLICKED(IDC_LIMIT_USER_MIN_ON, OnUserMinClicked)
END_MESSAGE_MAP()

namespace {

// The five limits in the order they are read: fixed lower, fixed upper,
// user lower, user upper, default; with their check boxes and flags.
struct LimitRow {
    int nEdit;
    int nCheck;
    // Set in the column info's flags when the limit applies; the check box mirrors it.
    WORD wFlag;
};
// ShowValues and ReadAndCheck pair these rows with the value arrays by position, so the order must
// match both the enum below and the list in Values::Get.
constexpr std::array<LimitRow, 5> kRows{{
    {IDC_LIMIT_FIXED_MIN, IDC_LIMIT_FIXED_MIN_ON, QVF_FIXEDMIN},
    {IDC_LIMIT_FIXED_MAX, IDC_LIMIT_FIXED_MAX_ON, QVF_FIXEDMAX},
    {IDC_LIMIT_USER_MIN, IDC_LIMIT_USER_MIN_ON, QVF_USERMIN},
    {IDC_LIMIT_USER_MAX, IDC_LIMIT_USER_MAX_ON, QVF_USERMAX},
    {IDC_LIMIT_DEFAULT, IDC_LIMIT_DEFAULT_ON, QVF_DEFAULT},
}};
// Indexes into the value arrays: kUserMin is 2, the place of the user lower limit in kRows.
enum { kFixedMin, kFixedMax, kUserMin, kUserMax, kDefault };

// The column info's values of one type, in the order of kRows.
template <int nType>
struct Values;

// Name is pasted onto the accessor names, so Int yields GetFixedMinInt and its fellows. SetUser
// writes the user limits and the default but never the fixed limits.
#define QV_LIMIT_VALUES(nType, T, Name)                                                                  \
    template <>                                                                                          \
    struct Values<nType> {                                                                               \
        using Type = T;                                                                                  \
        static std::array<T, 5> Get(const CQvColInfo& c)                                                 \
        {                                                                                                \
            return {c.GetFixedMin##Name(), c.GetFixedMax##Name(), c.GetUserMin##Name(), c.GetUserMax##Name(), \
                    c.GetDefault##Name()};                                                               \
        }                                                                                                \
        static void SetUser(CQvColInfo& c, const std::array<T, 5>& v)                                    \
        {                                                                                                \
            c.SetUserMin##Name(v[kUserMin]);                                                             \
            c.SetUserMax##Name(v[kUserMax]);                                                             \
            c.SetDefault##Name(v[kDefault]);                                                             \
        }                                                                                                \
    };

QV_LIMIT_VALUES(QVT_INT, int, Int)
QV_LIMIT_VALUES(QVT_LONG, LONG, Long)
QV_LIMIT_VALUES(QVT_FLOAT, float, Float)
QV_LIMIT_VALUES(QVT_DOUBLE, double, Double)
#undef QV_LIMIT_VALUES

// The edit's own parse of the type (reporting a failure) or, quietly, the
// country settings' parse.
template <int nType, class T>
BOOL ParseAs(CQvEdit& edit, T& rValue, BOOL bReport)
{
    // The branches are chosen at compile time, so rValue is passed only to the parser for its own
    // type.
    if (bReport) {
        if constexpr (nType == QVT_INT)
            return edit.ParseInt(rValue);
        else if constexpr (nType == QVT_LONG)
            return edit.ParseLong(rValue);
        else if constexpr (nType == QVT_FLOAT)
            return edit.ParseFloat(rValue);
        else
            return edit.ParseDouble(rValue);
    }
    const CString text = edit.GetWindowText();
    CQvCountrySettings& cs = QvCountrySettings();
    if constexpr (nType == QVT_INT)
        return cs.ParseInt(text, rValue) == CQvCountrySettings::parseOk;
    else if constexpr (nType == QVT_LONG)
        return cs.ParseLong(text, rValue) == CQvCountrySettings::parseOk;
    else if constexpr (nType == QVT_FLOAT)
        return cs.ParseFloat(text, rValue) == CQvCountrySettings::parseOk;
    else
        return cs.ParseNumber(text, rValue) == CQvCountrySettings::parseOk;
}

} // namespace

CEndreGrenserDialog::CEndreGrenserDialog(const CQvDataCell& cell, CWnd* pParentWnd)
    : CQvDialog(IDD_CHANGE_LIMITS, FALSE, pParentWnd), m_cell(cell)
{
    // m_pColInfo is set only if the cell has a record and that record's class has an info; later
    // methods test it for null or rely on OnOK having done so.
    if (CQvRecord* pRecord = m_cell.GetRecord()) {
        m_nFieldType = pRecord->GetFieldType(m_cell.GetFieldId());
        if (CQvRecordInfo* pInfo = pRecord->GetClassRecordInfo())
            m_pColInfo = pInfo->LookupColInfo(m_cell.GetFieldId());
    }
}

BOOL CEndreGrenserDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The fixed limits are shown but cannot be edited here. Being disabled, their edits are later
    // parsed without a message.
    for (const int nID : {IDC_LIMIT_FIXED_MIN_ON, IDC_LIMIT_FIXED_MAX_ON, IDC_LIMIT_FIXED_MIN, IDC_LIMIT_FIXED_MAX})
        if (CWnd* pItem = GetDlgItem(nID))
            pItem->EnableWindow(FALSE);
    // Without column info every box starts unchecked, which also disables the three user edits
    // below.
    const WORD wFlags = m_pColInfo ? m_pColInfo->GetFlags() : 0;
    for (const LimitRow& row : kRows)
        CheckDlgButton(row.nCheck, (wFlags & row.wFlag) ? BST_CHECKED : BST_UNCHECKED);
    // Has to follow the loop above, because it reads the check boxes just set.
    EnableByCheck(IDC_LIMIT_USER_MIN_ON, IDC_LIMIT_USER_MIN);
    EnableByCheck(IDC_LIMIT_USER_MAX_ON, IDC_LIMIT_USER_MAX);
    EnableByCheck(IDC_LIMIT_DEFAULT_ON, IDC_LIMIT_DEFAULT);
    switch (m_nFieldType) {
    case QVT_INT:
        ShowValues<QVT_INT>();
        break;
    case QVT_LONG:
        ShowValues<QVT_LONG>();
        break;
    case QVT_FLOAT:
        ShowValues<QVT_FLOAT>();
        break;
    case QVT_DOUBLE:
        ShowValues<QVT_DOUBLE>();
        break;
    default:
        break;
    }
    return TRUE;
}

template <int nType>
void CEndreGrenserDialog::ShowValues()
{
    // OnInitDialog calls this whether or not there is column info.
    if (!m_pColInfo)
        return;
    const auto values = Values<nType>::Get(*m_pColInfo);
    const CString format = m_pColInfo->GetFormat();
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // A control that is missing or is not a CQvEdit gives null and is passed over.
        auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(kRows[i].nEdit));
        if (!pEdit)
            continue;
        // Set before the value, so that the column's format is in place when the text is made.
        pEdit->GetEditData().SetFormat(format);
        if constexpr (nType == QVT_INT)
            pEdit->SetIntText(values[i]);
        else if constexpr (nType == QVT_LONG)
            pEdit->SetLongText(values[i]);
        else if constexpr (nType == QVT_FLOAT)
            pEdit->SetFloatText(values[i]);
        else
            pEdit->SetDoubleText(values[i]);
    }
}

void CEndreGrenserDialog::EnableByCheck(int nCheckId, int nEditId)
{
    if (CWnd* pEdit = GetDlgItem(nEditId))
        pEdit->EnableWindow(IsDlgButtonChecked(nCheckId) == BST_CHECKED);
}

void CEndreGrenserDialog::OnUserMaxClicked()
{
    EnableByCheck(IDC_LIMIT_USER_MAX_ON, IDC_LIMIT_USER_MAX);
}

void CEndreGrenserDialog::OnDefaultClicked()
{
    EnableByCheck(IDC_LIMIT_DEFAULT_ON, IDC_LIMIT_DEFAULT);
}

void CEndreGrenserDialog::OnUserMinClicked()
{
    EnableByCheck(IDC_LIMIT_USER_MIN_ON, IDC_LIMIT_USER_MIN);
}

// Reads the five edits, checks the limits that are switched on, and only then writes to the column
// info. On failure it returns FALSE with the focus on the field to correct and the column info
// untouched. m_pColInfo must not be null, which OnOK sees to.
template <int nType>
BOOL CEndreGrenserDialog::ReadAndCheck()
{
    using T = typename Values<nType>::Type;
    // Starting from the stored values means that a skipped or unreadable disabled field falls back
    // to what it had.
    std::array<T, 5> values = Values<nType>::Get(*m_pColInfo);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        auto* pEdit = dynamic_cast<CQvEdit*>(GetDlgItem(kRows[i].nEdit));
        if (!pEdit)
            continue;
        // A disabled field that does not parse keeps the value it had.
        const BOOL bEnabled = pEdit->IsWindowEnabled();
        // Parsed into a local, so a failed parse cannot disturb the value kept in the array.
        T value{};
        if (ParseAs<nType>(*pEdit, value, bEnabled))
            values[i] = value;
        else if (bEnabled) {
            // The edit's own parse has already reported the error, so only the focus is moved.
            pEdit->SetFocus();
            return FALSE;
        }
    }
    // The disabled boxes of the fixed limits are read too. They still show the state from
    // OnInitDialog, so those flags carry over.
    WORD wFlags = 0;
    for (const LimitRow& row : kRows)
        if (IsDlgButtonChecked(row.nCheck) == BST_CHECKED)
            wFlags |= row.wFlag;
    const auto on = [wFlags](WORD wFlag) { return (wFlags & wFlag) != 0; };
    const auto refuse = [this](UINT nMessage, int nFocusId) {
        AfxMessageBox(nMessage, MB_OK | MB_ICONERROR);
        if (CWnd* pEdit = GetDlgItem(nFocusId))
            pEdit->SetFocus();
        return FALSE;
    };
    // Each check counts only when both limits are on, and equal limits pass: 10 to 10 is a valid
    // range.
    if (on(QVF_FIXEDMIN) && on(QVF_FIXEDMAX) && values[kFixedMax] < values[kFixedMin])
        return refuse(IDS_FIXED_LOWER_ABOVE_UPPER, IDC_LIMIT_FIXED_MIN);
    if (on(QVF_USERMIN) && on(QVF_USERMAX) && values[kUserMax] < values[kUserMin])
        return refuse(IDS_USER_LOWER_ABOVE_UPPER, IDC_LIMIT_USER_MIN);
    // A user limit may narrow the fixed range but not widen it: with a fixed lower limit of 0, a
    // user lower limit of -5 is refused.
    if (on(QVF_USERMIN) && on(QVF_FIXEDMIN) && values[kUserMin] < values[kFixedMin])
        return refuse(IDS_USER_LOWER_BELOW_FIXED, IDC_LIMIT_USER_MIN);
    if (on(QVF_USERMAX) && on(QVF_FIXEDMAX) && values[kUserMax] > values[kFixedMax])
        return refuse(IDS_USER_UPPER_ABOVE_FIXED, IDC_LIMIT_USER_MAX);
    // The default must satisfy every limit that is on. With fixed limits 0 to 100 and user limits
    // 10 to 50, a default of 60 passes the fixed test but is refused as above the user's upper
    // limit.
    if (on(QVF_DEFAULT)) {
        const T def = values[kDefault];
        const bool bBelow = (on(QVF_FIXEDMIN) && def < values[kFixedMin]) || (on(QVF_USERMIN) && def < values[kUserMin]);
        const bool bAbove = (on(QVF_FIXEDMAX) && def > values[kFixedMax]) || (on(QVF_USERMAX) && def > values[kUserMax]);
        if (bBelow || bAbove)
            return refuse(IDS_DEFAULT_OUTSIDE_LIMITS, IDC_LIMIT_DEFAULT);
    }
    // Values of unchecked rows are stored as well; the flags alone tell whether they apply.
    Values<nType>::SetUser(*m_pColInfo, values);
    // Replaces the low five bits and keeps the rest: 0x0123 with new flags 0x05 becomes 0x0125.
    m_pColInfo->SetFlags(WORD((m_pColInfo->GetFlags() & ~WORD(0x1F)) | wFlags));
    return TRUE;
}

void CEndreGrenserDialog::OnOK()
{
    // With no column info there is nothing to store, and the dialog stays open.
    if (!m_pColInfo)
        return;
    BOOL bDone = FALSE;
    // The type must select the same instance here as in OnInitDialog, since the edits hold text
    // written for that type.
    switch (m_nFieldType) {
    case QVT_INT:
        bDone = ReadAndCheck<QVT_INT>();
        break;
    case QVT_LONG:
        bDone = ReadAndCheck<QVT_LONG>();
        break;
    case QVT_FLOAT:
        bDone = ReadAndCheck<QVT_FLOAT>();
        break;
    case QVT_DOUBLE:
        bDone = ReadAndCheck<QVT_DOUBLE>();
        break;
    default:
        return;
    }
    // A refused entry leaves the dialog open for correction.
    if (!bDone)
        return;
    // The record needs no null test: m_pColInfo could only have come from one. Saving comes after
    // ReadAndCheck, which has just put the new limits into the column info.
    if (CQvRecordInfo* pInfo = m_cell.GetRecord()->GetClassRecordInfo())
        pInfo->SaveLimits(m_cell.GetFieldId());
    EndDialog(IDOK);
}
