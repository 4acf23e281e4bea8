/*
 * Shows the values of one forces record in a dialog whose content is given by two tables. Each
 * derived class passes its template, its table of edits and fields and its table of prompts and
 * labels to the common constructor. InitControls then binds one column per value entry and
 * replaces the label that matches the prompt. The prompt id serves twice: it picks the label and
 * is also the text put there.
 */
#include "beamviews/properties/TilhorDialog.h"

#include "framework/records/QvRecord.h"
#include "platform/core/StringTable.h"
#include "resources/beamproperties_resourcesIds.h"
#include "resources/statics_resourcesIds.h"

IMPLEMENT_DYNAMIC(CTilhorDialog, CBjelkeDialog)
IMPLEMENT_DYNAMIC(CTilhorSnittDialog, CTilhorDialog)
IMPLEMENT_DYNAMIC(CTilhorOpplDialog, CTilhorDialog)

namespace {

// An entry's position becomes its column number in m_info and its second number is the field read,
// so the two need not agree: shear is column 1 but field 2, and axial is column 2 but field 4.
constexpr CTilhorDialog::SValue kSectionValues[] = {
    {IDC_TILHOR_SNITT_MOMENT, 1}, {IDC_TILHOR_SNITT_SHEAR, 2},  {IDC_TILHOR_SNITT_AXIAL, 4},
    {IDC_TILHOR_SNITT_HMOMENT, 5}, {IDC_TILHOR_SNITT_HSHEAR, 6},
};
// The prompts of the section table's extremes (max, min of a quantity).
constexpr CTilhorDialog::SRelabel kSectionRelabels[] = {
    {IDS_TILHOR_MAX_MOMENT, IDC_TILHOR_SNITT_MOMENT_LABEL},  {IDS_TILHOR_MIN_MOMENT, IDC_TILHOR_SNITT_MOMENT_LABEL},
    {IDS_TILHOR_MAX_SHEAR, IDC_TILHOR_SNITT_SHEAR_LABEL},   {IDS_TILHOR_MIN_SHEAR, IDC_TILHOR_SNITT_SHEAR_LABEL},
    {IDS_TILHOR_MAX_AXIAL, IDC_TILHOR_SNITT_AXIAL_LABEL},   {IDS_TILHOR_MIN_AXIAL, IDC_TILHOR_SNITT_AXIAL_LABEL},
    {IDS_TILHOR_MAX_HMOMENT, IDC_TILHOR_SNITT_HMOMENT_LABEL}, {IDS_TILHOR_MIN_HMOMENT, IDC_TILHOR_SNITT_HMOMENT_LABEL},
    {IDS_TILHOR_MAX_HSHEAR, IDC_TILHOR_SNITT_HSHEAR_LABEL},  {IDS_TILHOR_MIN_HSHEAR, IDC_TILHOR_SNITT_HSHEAR_LABEL},
};

constexpr CTilhorDialog::SValue kSupportValues[] = {
    {IDC_TILHOR_OPPL_MOMENT, 1},   {IDC_TILHOR_OPPL_BELOW, 4}, {IDC_TILHOR_OPPL_ABOVE, 5},
    {IDC_TILHOR_OPPL_VERTICAL, 2}, {IDC_TILHOR_OPPL_HMOMENT, 6}, {IDC_TILHOR_OPPL_AXIAL, 7},
    {IDC_TILHOR_OPPL_HORIZONTAL, 8},
};
constexpr CTilhorDialog::SRelabel kSupportRelabels[] = {
    {IDS_SUPPORT_MAX_VERTICAL, IDC_TILHOR_OPPL_VERTICAL_LABEL},
    {IDS_SUPPORT_MIN_VERTICAL, IDC_TILHOR_OPPL_VERTICAL_LABEL},
    {IDS_SUPPORT_MAX_MOMENT, IDC_TILHOR_OPPL_MOMENT_LABEL},
    {IDS_SUPPORT_MIN_MOMENT, IDC_TILHOR_OPPL_MOMENT_LABEL},
    {IDS_SUPPORT_MAX_AXIAL, IDC_TILHOR_OPPL_AXIAL_LABEL},
    {IDS_SUPPORT_MIN_AXIAL, IDC_TILHOR_OPPL_AXIAL_LABEL},
    {IDS_SUPPORT_MAX_HORIZONTAL, IDC_TILHOR_OPPL_HORIZONTAL_LABEL},
    {IDS_SUPPORT_MIN_HORIZONTAL, IDC_TILHOR_OPPL_HORIZONTAL_LABEL},
    {IDS_SUPPORT_MAX_HMOMENT, IDC_TILHOR_OPPL_HMOMENT_LABEL},
    {IDS_SUPPORT_MIN_HMOMENT, IDC_TILHOR_OPPL_HMOMENT_LABEL},
};

} // namespace

// The spans do not own their entries, so a caller must pass tables that outlive the dialog, as the
// constant tables above do. A temporary array could be gone by the time InitControls reads it.
CTilhorDialog::CTilhorDialog(UINT nIDTemplate, CQvRecord* pForces, int nPromptId, std::span<const SValue> values,
                             std::span<const SRelabel> relabels, CWnd* pParentWnd)
    : CBjelkeDialog(nIDTemplate, FALSE, pForces, pParentWnd), m_pForces(pForces), m_nPromptId(nPromptId),
      m_values(values), m_relabels(relabels)
{
}

void CTilhorDialog::InitControls()
{
    m_info.SetRootSource(m_pForces ? m_pForces->GetRootRecord() : nullptr);
    m_info.SetMainSource(m_pForces);
    for (int nColumn = 0; nColumn < int(m_values.size()); ++nColumn) {
        m_info.SetColumn(nColumn, m_values[std::size_t(nColumn)].nField);
        m_formData.AttachSpreadInfo(m_values[std::size_t(nColumn)].nEditId, &m_info, nColumn);
    }
    // The loop does not stop at a match, so a prompt listed twice would change both labels. A
    // prompt that is not in the table leaves the labels as they are.
    for (const SRelabel& relabel : m_relabels)
        if (relabel.nPromptId == m_nPromptId)
            if (CWnd* pLabel = GetDlgItem(relabel.nLabelId))
                pLabel->SetWindowText(AfxLoadString(UINT(m_nPromptId)));
}

CTilhorSnittDialog::CTilhorSnittDialog(CQvRecord* pForces, int nPromptId, CWnd* pParentWnd)
    : CTilhorDialog(IDD_TILHOR_SNITT, pForces, nPromptId, kSectionValues, kSectionRelabels, pParentWnd)
{
}

CTilhorOpplDialog::CTilhorOpplDialog(CQvRecord* pForces, int nPromptId, CWnd* pParentWnd)
    : CTilhorDialog(IDD_TILHOR_OPPL, pForces, nPromptId, kSupportValues, kSupportRelabels, pParentWnd)
{
}
