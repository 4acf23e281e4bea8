/*
 * Connects the material form to the table m_info and keeps its edits in step with the grade and
 * the fire choice. InitControls sets the source, binds the controls and fills the grade list
 * before it calls SetControlStates. After that, OnQvMessage calls SetControlStates again when one
 * of the two choices changes.
 */
#include "programs/pelsto/views/MatAnalAlfaView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "platform/ui/Edit.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CMatAnalAlfaView, CQmtAlfaFormView)

namespace {

constexpr CQvFormData::SBinding kMaterialBindings[] = {
    {IDC_STANAL_FY, CStalMatAnalInfo::colFy},       {IDC_STANAL_GAMMAM, CStalMatAnalInfo::colGammaM},
    {IDC_STANAL_E, CStalMatAnalInfo::colE},         {IDC_STANAL_G, CStalMatAnalInfo::colG},
    {IDC_STANAL_RHO, CStalMatAnalInfo::colRho},     {IDC_STANAL_GRADE, CStalMatAnalInfo::colGrade},
    {IDC_STANAL_FU, CStalMatAnalInfo::colFu},       {IDC_STANAL_FIRE, CStalMatAnalInfo::colFire},
    {IDC_STANAL_TEMPERATURE, CStalMatAnalInfo::colTemperature},
};


} // namespace

CMatAnalAlfaView::CMatAnalAlfaView() : CQmtAlfaFormView(IDD_STANAL_MATERIAL)
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_STANAL_MATERIAL_HELP;
}

void CMatAnalAlfaView::InitControls()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    m_formData.AttachSpreadInfo(&m_info, kMaterialBindings);
    if (auto* pGrades = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_STANAL_GRADE))) {
        // The grade number is both the item's value and the offset of its text, so the string ids
        // must follow the grades without gaps: grade 2 takes IDS_STANAL_GRADE_0 + 2.
        for (int nGrade = 0; nGrade < CStaalMatQvRec::kGradeCount; ++nGrade)
            pGrades->AddItemResource(WORD(nGrade), IDS_STANAL_GRADE_0 + nGrade);
        pGrades->SetIndexBinding(TRUE);
        pGrades->FillList();
    }
    SetControlStates();
}

void CMatAnalAlfaView::SetControlStates()
{
    // Without a steel record both choices count as off, which leaves the three edits open and the
    // temperature closed.
    auto* pSteel = dynamic_cast<CStaalMatAnalRec*>(m_info.GetMainSource());
    const BOOL bGrade = pSteel && pSteel->GetFieldInt(CStaalMatQvRec::fldGrade) != CStaalMatQvRec::kGradeUnknown;
    const BOOL bFire = pSteel && pSteel->GetFieldInt(CStaalMatAnalRec::fldFire) != 0;
    for (const int nId : {IDC_STANAL_FY, IDC_STANAL_FU, IDC_STANAL_RHO})
        if (auto* pEdit = dynamic_cast<CEdit*>(GetDlgItem(nId)))
            pEdit->SetReadOnly(bGrade);
    if (CWnd* pTemperature = GetDlgItem(IDC_STANAL_TEMPERATURE))
        pTemperature->EnableWindow(bFire);
}

LRESULT CMatAnalAlfaView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_VALUECHANGED) {
        const auto* pControl = reinterpret_cast<const CWnd*>(lParam);
        const int nId = pControl ? pControl->GetDlgCtrlID() : 0;
        // SetControlStates reads the record, not the control, so the new value must already be
        // there when this message arrives. A message without a control gives id 0 and changes no
        // states.
        if (nId == IDC_STANAL_GRADE || nId == IDC_STANAL_FIRE)
            SetControlStates();
    }
    return CQmtAlfaFormView::OnQvMessage(message, wParam, lParam);
}
