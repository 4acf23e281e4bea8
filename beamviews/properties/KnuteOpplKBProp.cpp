/*
 * Edits one support: its type, width, deviation, columns above and below, and releases.
 * InitControls binds the fields and fills the lists, and UpdateTypeControls then enables what the
 * selected type uses, again on each new selection. The columns are not bound: OnOK writes them
 * itself after the bound controls are stored and the node has accepted the type. It relies on the
 * enabled state left by UpdateTypeControls to know which columns to write.
 */
#include "beamviews/properties/KnuteOpplKBProp.h"

#include "beamviews/properties/RecordNameChoice.h"
#include "framework/document/QvDocument.h"
#include "framework/forms/QvComboBox.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamproperties_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/spans/KBYtreFriRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/StatikkIds.h"

#include <array>
#include <span>
#include <utility>

IMPLEMENT_DYNAMIC(CKnuteOpplKBProp, CBjelkePropDialog)

BEGIN_MESSAGE_MAP(CKnuteOpplKBProp, CBjelkePropDialog)
    ON_CBN_SELCHANGE(IDC_OPPLPROP_TYPE, UpdateTypeControls)
END_MESSAGE_MAP()

namespace {

using E = CKnuteOpplKBElem;

// The types offered; a spring is set in the grid only. The steel beam
// program offers the first six: no roller, lateral or user-defined
// support (its supports have no releases).
constexpr std::array<int, 9> kTypes = {E::kindCantilever, E::kindSimple, E::kindColumnBelow, E::kindColumnAbove,
                               E::kindColumns,    E::kindFixed,  E::kindRoller,      E::kindLateral,
                               E::kindUser};
// Counts from the front of kTypes, so the types for one plane must stay first there; a new spatial
// type belongs after them.
constexpr std::size_t kOnePlaneTypes = 6;

std::span<const int> OfferedTypes(const CBeamProgram& program)
{
    const std::span<const int> all(kTypes);
    return program.HasSpatialSupports() ? all : all.first(kOnePlaneTypes);
}

// The check boxes with their columns (the release fields 1 to 6).
struct SFlag {
    // Ties a check box to its column in m_info and to the field of the release record that the
    // column reads and writes.
    int nControlId;
    int nColumn;
    int nField;
};
constexpr std::array<SFlag, 6> kFlags = {{
    {IDC_FRIHET_ALONG, CKnuteOpplKBProp::colAlong, CYtreFriRec::fldAlong},
    {IDC_FRIHET_VERTICAL, CKnuteOpplKBProp::colVertical, CYtreFriRec::fldVertical},
    {IDC_FRIHET_HORIZONTAL, CKnuteOpplKBProp::colHorizontal, CYtreFriRec::fldHorizontal},
    {IDC_FRIHET_TORSION, CKnuteOpplKBProp::colTorsion, CYtreFriRec::fldTorsion},
    {IDC_FRIHET_ROT_VERTICAL, CKnuteOpplKBProp::colRotVertical, CYtreFriRec::fldRotVertical},
    {IDC_FRIHET_ROT_HORIZONTAL, CKnuteOpplKBProp::colRotHorizontal, CYtreFriRec::fldRotHorizontal},
}};

// What a type enables: the column below, the column above, the width, the
// deviation (at the beam's ends) and the check boxes.
struct STypeControls {
    bool bBelow, bAbove, bWidth, bDeviation, bFlags;
};

// The controls that one support type enables. A type offered in kTypes needs a row here, or
// selecting it leaves the controls of the previous type in place.
struct STypeRow {
    int nType;
    STypeControls controls;
};
constexpr STypeRow kTypeRows[] = {
    {E::kindCantilever, {false, false, false, false, false}},
    {E::kindSimple, {false, false, true, true, false}},
    {E::kindFixed, {false, false, true, true, false}},
    {E::kindRoller, {false, false, true, true, false}},
    {E::kindLateral, {false, false, true, true, false}},
    {E::kindColumnBelow, {true, false, true, true, false}},
    {E::kindColumnAbove, {false, true, true, true, false}},
    {E::kindColumns, {true, true, true, true, false}},
    {E::kindUser, {false, false, true, true, true}},
};

// FALSE for a type without a row: the controls stay as they are.
bool TypeControls(int nType, STypeControls& rControls)
{
    for (const STypeRow& row : kTypeRows)
        if (row.nType == nType) {
            rControls = row.controls;
            return true;
        }
    return false;
}

// The run's list of columns, from which both combo boxes are filled and read back. Null when the
// node is null or no run is found for its root.
CQvRecordList* ColumnList(CQvRecord* pNode)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(pNode ? pNode->GetRootRecord() : nullptr);
    return pRun ? pRun->List(QVL_COLUMNS) : nullptr;
}

} // namespace

CKnuteOpplKBProp::CKnuteOpplKBProp(CKnuteOpplKBElem* pNode, CQvUndoHeldAction* pMultiAction, CWnd* pParentWnd)
    : CBjelkePropDialog(IDD_KNUTE_OPPL_PROP, pNode, pMultiAction, TRUE, pParentWnd), m_pNode(pNode)
{
}

BOOL CKnuteOpplKBProp::OnInitDialog()
{
    // The base call comes first, as UpdateTypeControls reads the type from the list, which must be
    // filled and show its value by then.
    const BOOL bResult = CBjelkePropDialog::OnInitDialog();
    UpdateTypeControls();
    return bResult;
}

void CKnuteOpplKBProp::InitControls()
{
    m_info.SetRootSource(GetRootRecord());
    m_info.SetMainSource(m_pNode);
    // Stays null in a program without spatial supports; the check boxes are then not bound, and
    // OnOK leaves the releases alone.
    m_pReleases = m_pNode && ProgramOfRun(*GetRootRecord()).HasSpatialSupports() ? m_pNode->GetReleases() : nullptr;
    m_info.SetColumn(colType, E::fldKind);
    m_info.SetColumn(colWidth, E::fldWidth);
    m_info.SetColumn(colDeviation, E::fldOffset);
    m_formData.AttachSpreadInfo(IDC_OPPLPROP_TYPE, &m_info, colType);
    m_formData.AttachSpreadInfo(IDC_OPPLPROP_WIDTH, &m_info, colWidth);
    m_formData.AttachSpreadInfo(IDC_OPPLPROP_DEVIATION, &m_info, colDeviation);
    if (m_pReleases)
        for (const SFlag& flag : kFlags) {
            // These columns name their own record: the flags lie in the release record, while the
            // other columns use the node set as main source.
            m_info.SetColumnField(flag.nColumn, flag.nField, m_pReleases);
            m_formData.AttachSpreadInfo(flag.nControlId, &m_info, flag.nColumn);
        }
    if (auto* pTypes = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_OPPLPROP_TYPE))) {
        // The type number is both the key of the item and the offset of its text, so the strings
        // must follow the type numbers: type 3 takes the first string's id plus 3.
        for (const int nType : OfferedTypes(ProgramOfRun(*GetRootRecord())))
            pTypes->AddItemResource(WORD(nType), UINT(IDS_SUPPORT_KIND_CANTILEVER + nType));
        pTypes->SetKeyedList(TRUE);
        pTypes->SetIndexBinding(TRUE);
        pTypes->FillList();
    }
    FillColumns(IDC_OPPLPROP_BELOW, m_pNode ? m_pNode->GetColumnBelow() : nullptr);
    FillColumns(IDC_OPPLPROP_ABOVE, m_pNode ? m_pNode->GetColumnAbove() : nullptr);
}

void CKnuteOpplKBProp::FillColumns(int nComboId, CSoylOpplQvElem* pSelected)
{
    FillRecordNames(dynamic_cast<CComboBox*>(GetDlgItem(nComboId)), ColumnList(m_pNode), pSelected);
}

// Looks the choice up in the same list that FillColumns used, so that the selected entry leads
// back to its record.
CSoylOpplQvElem* CKnuteOpplKBProp::GetSelectedColumn(int nComboId)
{
    return dynamic_cast<CSoylOpplQvElem*>(
        GetChosenRecord(dynamic_cast<CComboBox*>(GetDlgItem(nComboId)), ColumnList(m_pNode)));
}

void CKnuteOpplKBProp::UpdateTypeControls()
{
    const auto enable = [this](int nID, bool bOn) {
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->EnableWindow(bOn);
    };
    const auto showFlags = [this](bool bShow) {
        for (const SFlag& flag : kFlags)
            if (CWnd* pBox = GetDlgItem(flag.nControlId))
                pBox->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    // With several supports only the type can be chosen. The disabled column boxes also make OnOK
    // skip both column fields.
    if (IsMulti()) {
        for (const int nID : {IDC_OPPLPROP_BELOW, IDC_OPPLPROP_ABOVE, IDC_OPPLPROP_WIDTH, IDC_OPPLPROP_DEVIATION})
            enable(nID, false);
        showFlags(false);
        return;
    }
    STypeControls controls{};
    // Without a selection the type is -1, which has no row, and the controls keep their state.
    if (!TypeControls(GetSelectedType(), controls))
        return;
    const bool bEnd = m_pNode && m_pNode->IsEndNode();
    enable(IDC_OPPLPROP_BELOW, controls.bBelow);
    enable(IDC_OPPLPROP_ABOVE, controls.bAbove);
    enable(IDC_OPPLPROP_WIDTH, controls.bWidth);
    // Both conditions must hold: a simple support at an end node opens the deviation, while at a
    // middle node it stays disabled.
    enable(IDC_OPPLPROP_DEVIATION, controls.bDeviation && bEnd);
    showFlags(controls.bFlags);
}

int CKnuteOpplKBProp::GetSelectedType()
{
    auto* pTypes = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_OPPLPROP_TYPE));
    const int nSel = pTypes ? pTypes->GetCurSel() : -1;
    // The list position is not the type, because the one-plane program offers fewer types and
    // kTypes sets its own order; the item map turns the position into the key. Gives -1 without a
    // selection or a map.
    return nSel >= 0 && pTypes->GetItemMap() ? pTypes->GetItemMap()->GetKeyAt(nSel) : -1;
}

// Works only after the store: it compares the type picked with the one the node now holds. If the
// user picks user-defined and the node still answers simple, the type was refused and the focus
// goes back to the list. No selection counts as not refused.
BOOL CKnuteOpplKBProp::IsTypeRefused()
{
    const int nType = GetSelectedType();
    if (nType < 0 || m_pNode->GetSupportKind() == nType)
        return FALSE;
    if (CWnd* pTypes = GetDlgItem(IDC_OPPLPROP_TYPE))
        pTypes->SetFocus();
    return TRUE;
}

void CKnuteOpplKBProp::OnOK()
{
    // The node's rules may refuse the type (not at a middle support); the
    // dialog then stays open like for any refused control.
    if (StoreInAction() && !IsTypeRefused()) {
        // Only a column that the type uses; the type's rules cleared the
        // others.
        for (const auto& [nComboId, nField] : {std::pair{IDC_OPPLPROP_BELOW, int(E::fldColumnBelow)},
                                              std::pair{IDC_OPPLPROP_ABOVE, int(E::fldColumnAbove)}})
            if (CWnd* pCombo = GetDlgItem(nComboId); pCombo && pCombo->IsWindowEnabled())
                m_pNode->PutFieldRecord(GetSelectedColumn(nComboId), QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr,
                                        nField);
        // The hidden boxes stored what they showed: the type sets the
        // flags again; a user-defined support keeps what the boxes hold.
        if (m_pReleases)
            m_pReleases->SetFromSupportType(m_pNode->GetSupportKind(),
                                            QVP_COMBO | QVP_USERENTRY | QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER);
        // Comes after the column and release writes, since it commits the dialog's own action and
        // they must be part of it.
        EndWithOK();
    }
    // Runs after a refused OK too, because some controls may have stored their values before the
    // refusal. The null sender means that no view is left out.
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kSectionChangedHint, this);
}
