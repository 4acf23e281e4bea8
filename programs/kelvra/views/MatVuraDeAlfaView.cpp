/*
 * Shows the material of a steel run and locks the values that follow from a chosen grade.
 * InitControls fills the grade list once the base class has bound the controls, then sets the lock
 * for the first time. Later changes of the list arrive in OnQvMessage, which calls SetGradeLock
 * again before the base class sees the message.
 */
#include "programs/kelvra/views/MatVuraDeAlfaView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "platform/ui/Edit.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/kelvraforms_resourcesIds.h"

IMPLEMENT_DYNCREATE(CMatVuraDeAlfaView, CQmtAlfaFormView)

namespace {

using I = CStalMatBjelInfo;

constexpr CQvFormData::SBinding kBindings[] = {
    {IDC_MATVURADE_GRADE, I::colGrade},     {IDC_MATVURADE_GAMMAM, I::colGammaM},
    {IDC_MATVURADE_YIELD, I::colYield},     {IDC_MATVURADE_ULTIMATE, I::colUltimate},
    {IDC_MATVURADE_MODULUS, I::colModulus}, {IDC_MATVURADE_SHEAR, I::colShearModulus},
    {IDC_MATVURADE_WEIGHT, I::colWeight},
};

// The grades after NS 3472; 0 "Ukjent" leaves the strengths to the user.
constexpr int kGradeCount = 15;
// This key leaves the fields in kGradeLocked open for typing.
constexpr int kUnknownGrade = 0;
// What a chosen grade gives.
constexpr int kGradeLocked[] = {IDC_MATVURADE_YIELD, IDC_MATVURADE_ULTIMATE, IDC_MATVURADE_WEIGHT};

const SKBForm kMaterialForm{
    .nTemplate = IDD_MATVURADE,
    .nHelpTextId = IDS_BEAM_MATERIAL_HELP,
    .nHelpContextId = CMatVuraDeAlfaView::kHelpContextId,
    .controls = kBindings,
};

} // namespace

CMatVuraDeAlfaView::CMatVuraDeAlfaView() : CKBFormView<CQmtAlfaFormView>(kMaterialForm) {}

void CMatVuraDeAlfaView::InitControls()
{
    // The run's material, bound to the seven controls.
    CKBFormView<CQmtAlfaFormView>::InitControls();
    if (auto* pGrades = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_MATVURADE_GRADE))) {
        // Keys run from 0 to 14 and are the grade numbers themselves. The names are reached by
        // adding the key to IDS_STALMAT_GRADE_0, so the fifteen string ids must stay consecutive
        // and in grade order.
        for (int nGrade = 0; nGrade < kGradeCount; ++nGrade)
            pGrades->AddItemResource(WORD(nGrade), IDS_STALMAT_GRADE_0 + UINT(nGrade));
        pGrades->SetKeyedList(TRUE);
        pGrades->SetIndexBinding(TRUE);
        pGrades->FillList();
    }
    // This has to follow the filling of the list, because the lock is read from the list's key
    // first.
    SetGradeLock();
}

void CMatVuraDeAlfaView::SetGradeLock()
{
    const auto* pGrades = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_MATVURADE_GRADE));
    int nGrade = pGrades ? pGrades->GetItemKey() : -1;
    if (nGrade < 0) {
        // Nothing shown yet: the material's own grade.
        int nStored = kUnknownGrade;
        // If the cell gives no value, the grade counts as unknown and the fields stay open.
        nGrade = m_info.GetCellInt(nStored, I::colGrade, 0) ? nStored : kUnknownGrade;
    }
    // Grade 3, for example, makes the three fields read-only, and grade 0 opens them again.
    for (const int nID : kGradeLocked)
        if (auto* pEdit = dynamic_cast<CEdit*>(GetDlgItem(nID)))
            pEdit->SetReadOnly(nGrade != kUnknownGrade);
}

LRESULT CMatVuraDeAlfaView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_VALUECHANGED) {
        const auto* pControl = dynamic_cast<const CWnd*>(reinterpret_cast<CObject*>(lParam));
        // Changes in the other controls leave the lock as it is.
        if (pControl && pControl == GetDlgItem(IDC_MATVURADE_GRADE))
            SetGradeLock();
    }
    return CKBFormView<CQmtAlfaFormView>::OnQvMessage(message, wParam, lParam);
}
