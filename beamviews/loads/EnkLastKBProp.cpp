/*
 * Edits a single load in a dialog, or several at once with some controls switched off.
 * InitControls ties the controls to record fields through m_info, and OnInitDialog adds the root,
 * the span number and the enabling. A change of type or direction runs FixDirection so that the
 * two agree. OnOK writes the span to the record itself, zeroes values the type has no use for and
 * then stores the rest. The span goes its own way through ShowSpan and PutSpan, since the record
 * holds a member and the user sees a number.
 */
#include "beamviews/loads/EnkLastKBProp.h"

#include "beamviews/loads/LoadChoices.h"
#include "framework/forms/QvComboBox.h"
#include "framework/forms/QvEdit.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/MessageResponder.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>
#include <span>

IMPLEMENT_DYNAMIC(CEnkLastKBProp, CBjelkePropDialog)

BEGIN_MESSAGE_MAP(CEnkLastKBProp, CBjelkePropDialog)
    ON_CBN_SELCHANGE(IDC_ENKLAST_KIND, OnTypeChanged)
    ON_CBN_SELCHANGE(IDC_ENKLAST_DIRECTION, OnDirectionChanged)
END_MESSAGE_MAP()

namespace {

using L = CEnkLastQvRec;
using P = CEnkLastKBProp;

struct SBound {
    int nControlId;
    int nColumn;
    int nField;
};
// The span has no entry: its field refers to a record, which the edit control shows as a place in
// the member list.
constexpr SBound kBound[] = {
    {IDC_ENKLAST_KIND, P::colKind, L::fldKind},
    {IDC_ENKLAST_DIRECTION, P::colDirection, L::fldDirection},
    {IDC_ENKLAST_POSITION, P::colPosition, L::fldPosition},
    {IDC_ENKLAST_EXTENT, P::colExtent, L::fldExtent},
    {IDC_ENKLAST_VALUE, P::colValue, L::fldValue},
    {IDC_ENKLAST_VALUE2, P::colValue2, L::fldValue2},
};

constexpr int kSpanDigits = 3;

void FillItems(CWnd* pControl, std::span<const SLoadChoice> items)
{
    // A missing control gives null here too, so a template without the direction combo needs no
    // test by the caller.
    auto* pCombo = dynamic_cast<CQvComboBox*>(pControl);
    if (!pCombo)
        return;
    for (const SLoadChoice& item : items)
        pCombo->AddItemResource(WORD(item.nKey), item.nTextId);
    pCombo->SetKeyedList(TRUE);
    pCombo->SetIndexBinding(TRUE);
    pCombo->FillList();
}

} // namespace

CEnkLastKBProp::CEnkLastKBProp(CEnkLastQvRec* pLoad, CQvUndoHeldAction* pMultiAction, CWnd* pParentWnd)
    : CBjelkePropDialog(IDD_ENKLAST_PROP, pLoad, pMultiAction, TRUE, pParentWnd), m_pLoad(pLoad)
{
    m_pHelpInfo = &m_loadHelp;
}

CEnkLastQvRec* CEnkLastKBProp::GetLoad() const
{
    // The binding follows the record when a type change replaces it.
    CQvDataSource* pSource = m_info.GetMainSource();
    // Before InitControls has bound the info, the load given to the constructor is used.
    return pSource ? dynamic_cast<CEnkLastQvRec*>(pSource) : m_pLoad;
}

CQvRecordList* CEnkLastKBProp::GetMembers() const
{
    CBeamRunLink* pRun = CBeamRunLink::Of(m_pLoad ? m_pLoad->GetRootRecord() : nullptr);
    return pRun ? pRun->List(QVL_MEMBERS) : nullptr;
}

void CEnkLastKBProp::InitControls()
{
    // The load is bound before the columns are mapped and the controls attached to them.
    m_info.SetMainSource(m_pLoad);
    for (const SBound& bound : kBound) {
        // The steel beam program's template has no direction.
        if (!GetDlgItem(bound.nControlId))
            continue;
        m_info.SetColumn(bound.nColumn, bound.nField);
        m_formData.AttachSpreadInfo(bound.nControlId, &m_info, bound.nColumn);
    }
    FillItems(GetDlgItem(IDC_ENKLAST_KIND), LoadKindChoices(ProgramOfRun(*GetRootRecord())));
    FillItems(GetDlgItem(IDC_ENKLAST_DIRECTION), kLoadDirectionChoices);
}

BOOL CEnkLastKBProp::OnInitDialog()
{
    const BOOL bResult = CBjelkePropDialog::OnInitDialog();
    m_info.SetRootSource(GetRootRecord());
    // Three digits allow span numbers up to 999; PutSpan fits the number to the member count.
    if (auto* pSpan = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_ENKLAST_SPAN))) {
        pSpan->LimitText(kSpanDigits);
        pSpan->GetEditData().SetFormat("%i");
        pSpan->GetEditData().m_nClasses = CQvEditData::classDigits;
    }
    ShowSpan();
    UpdateEnabling();
    return bResult;
}

void CEnkLastKBProp::ShowSpan()
{
    auto* pSpan = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_ENKLAST_SPAN));
    CQvRecordList* pMembers = GetMembers();
    CQvRecord* pMember = m_pLoad ? m_pLoad->GetFieldRecord(L::fldMember) : nullptr;
    const int nIndex = pMembers && pMember ? pMembers->IndexOf(pMember) : -1;
    // Places count from 0 and span numbers from 1: place 2 shows as 3. No member gives -1 and
    // shows as 0.
    if (pSpan)
        pSpan->SetInt(nIndex + 1);
}

int CEnkLastKBProp::GetSelectedKey(int nID)
{
    auto* pCombo = dynamic_cast<CQvComboBox*>(GetDlgItem(nID));
    const int nSel = pCombo ? pCombo->GetCurSel() : -1;
    // Returns the key stored with the item, not its place in the combo; -1 means no combo, no
    // selection or no item map.
    return nSel >= 0 && pCombo->GetItemMap() ? pCombo->GetItemMap()->GetKeyAt(nSel) : -1;
}

// Returns the direction that suits the load type, leaving a suitable one as it is. A normal force
// gets X whatever was chosen. The other types may not have X: a moment changes to Y and the rest
// to Z. Going from normal force to uniform load thus turns X into Z, while a uniform load already
// in Y keeps Y.
int CEnkLastKBProp::FitDirection(int nKind, int nDirection)
{
    if (nKind == L::kindNormalForce)
        return directionX;
    if (nDirection == directionX)
        return nKind == L::kindMoment ? directionY : directionZ;
    return nDirection;
}

BOOL CEnkLastKBProp::FixDirection()
{
    // Without a direction control there is nothing to correct, and TRUE keeps the callers quiet.
    if (!GetDlgItem(IDC_ENKLAST_DIRECTION))
        return TRUE;
    const int nDirection = GetSelectedKey(IDC_ENKLAST_DIRECTION);
    const int nFit = FitDirection(GetSelectedKey(IDC_ENKLAST_KIND), nDirection);
    if (nFit == nDirection)
        return TRUE;
    if (auto* pCombo = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_ENKLAST_DIRECTION)))
        pCombo->SelectByKey(WORD(nFit));
    // FALSE tells the caller that the choice did not fit the type and had to be replaced.
    return FALSE;
}

void CEnkLastKBProp::UpdateEnabling()
{
    // The type is read from the combo, not from the record, so the enabling follows a choice that
    // is not yet stored.
    const int nKind = GetSelectedKey(IDC_ENKLAST_KIND);
    // For several loads, type, span, position and direction are switched off; extent and intensity
    // 2 still depend on the type alone.
    const bool bSingle = !IsMulti();
    const std::pair<int, bool> states[] = {
        {IDC_ENKLAST_KIND, bSingle},
        {IDC_ENKLAST_SPAN, bSingle},
        {IDC_ENKLAST_POSITION, bSingle && nKind != L::kindUniform},
        {IDC_ENKLAST_EXTENT, nKind == L::kindTrapezoid},
        {IDC_ENKLAST_VALUE2, nKind == L::kindTrapezoid},
        {IDC_ENKLAST_DIRECTION, bSingle && nKind != L::kindNormalForce},
    };
    for (const auto& [nID, bOn] : states)
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bOn);
}

void CEnkLastKBProp::OnTypeChanged()
{
    // The result is ignored: a direction that has to follow a new type is no mistake of the
    // user's, so no message appears. OnDirectionChanged does report it.
    FixDirection();
    UpdateEnabling();
}

void CEnkLastKBProp::OnDirectionChanged()
{
    if (!FixDirection())
        AfxMessageBox(IDS_LOAD_NOT_ALONG_MEMBER, MB_OK | MB_ICONERROR);
}

BOOL CEnkLastKBProp::PutSpan()
{
    auto* pSpan = dynamic_cast<CQvEdit*>(GetDlgItem(IDC_ENKLAST_SPAN));
    int nSpan = 0;
    if (!pSpan)
        return TRUE;
    // Text that is not a number returns the focus to the field, and FALSE makes OnOK stop with the
    // dialog open.
    if (!pSpan->ParseInt(nSpan)) {
        pSpan->SetFocus();
        return FALSE;
    }
    CQvRecordList* pMembers = GetMembers();
    const int nCount = pMembers ? pMembers->GetCount() : 0;
    CEnkLastQvRec* pLoad = GetLoad();
    // This also guards the clamp below, which needs an upper bound of at least 1.
    if (nCount == 0 || !pLoad)
        return TRUE;
    // Numbers outside the list go to the nearest span. With four members, 0 becomes 1 and takes
    // place 0, and 9 becomes 4 and takes place 3.
    pLoad->PutFieldRecord(pMembers->GetAt(std::clamp(nSpan, 1, nCount) - 1), 0, nullptr, L::fldMember);
    return TRUE;
}

void CEnkLastKBProp::OnOK()
{
    // Opened first because PutSpan already changes the record.
    OpenAction();
    if (!PutSpan())
        return;
    // What the type does not use is stored as 0.
    const int nKind = GetSelectedKey(IDC_ENKLAST_KIND);
    // The zeros go into the controls, so this has to come before StoreInAction.
    if (nKind == L::kindUniform)
        SetDlgItemText(IDC_ENKLAST_POSITION, "0");
    // With no type selected the key is -1, and intensity 2 is left as it stands.
    if (nKind != L::kindTrapezoid && nKind >= 0)
        SetDlgItemText(IDC_ENKLAST_VALUE2, "0");
    // The dialog closes only when storing succeeded.
    if (StoreInAction())
        EndWithOK();
}
