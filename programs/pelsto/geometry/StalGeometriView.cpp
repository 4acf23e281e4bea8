#include "programs/pelsto/geometry/StalGeometriView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecord.h"
#include "platform/ui/Button.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_DYNCREATE(CStalGeometriView, CQmtAlfaFormView)

namespace {

using I = CStalGeomQvInfo;

struct SBinding {
    int nControlId;
    int nColumn;
};
constexpr SBinding kBindings[] = {
    {IDC_STANAL_GEOM_NAME, I::colName},         {IDC_STANAL_GEOM_L, I::colSpan},
    {IDC_STANAL_GEOM_KNEKK_Y, I::colBucklingY}, {IDC_STANAL_GEOM_LKY, I::colLengthY},
    {IDC_STANAL_GEOM_KNEKK_Z, I::colBucklingZ}, {IDC_STANAL_GEOM_LKZ, I::colLengthZ},
    {IDC_STANAL_GEOM_VIPP, I::colLateral},      {IDC_STANAL_GEOM_LLT, I::colLengthLT},
    {IDC_STANAL_GEOM_UV, I::colPrincipalAxes},
};

// Each check and the length it opens.
struct SCheckedLength {
    int nCheckId;
    int nLengthId;
};
constexpr SCheckedLength kLengths[] = {
    {IDC_STANAL_GEOM_KNEKK_Y, IDC_STANAL_GEOM_LKY},
    {IDC_STANAL_GEOM_KNEKK_Z, IDC_STANAL_GEOM_LKZ},
    {IDC_STANAL_GEOM_VIPP, IDC_STANAL_GEOM_LLT},
};

constexpr int kHelpContextBase = 0x20000;

} // namespace

CStalGeometriView::CStalGeometriView() : CQmtAlfaFormView(IDD_STANAL_GEOMETRY)
{
    m_pHelpInfo = &m_helpInfo;
    SetHelpId(kHelpContextBase + IDD_STANAL_GEOMETRY);
}

void CStalGeometriView::OnInitialUpdate()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    CQmtAlfaFormView::OnInitialUpdate();
    SetControlStates();
}

void CStalGeometriView::InitControls()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    for (const SBinding& b : kBindings)
        m_formData.AttachSpreadInfo(b.nControlId, &m_info, b.nColumn);
}

void CStalGeometriView::SetControlStates()
{
    for (const SCheckedLength& l : kLengths) {
        auto* pCheck = dynamic_cast<CButton*>(GetDlgItem(l.nCheckId));
        if (CWnd* pLength = GetDlgItem(l.nLengthId))
            pLength->EnableWindow(pCheck && pCheck->GetCheck() == BST_CHECKED);
    }
    ShowUVChoice();
}

void CStalGeometriView::ShowUVChoice()
{
    if (CWnd* pUV = GetDlgItem(IDC_STANAL_GEOM_UV))
        pUV->ShowWindow(m_info.ProfilHasPrincipalAxes() ? SW_SHOW : SW_HIDE);
}

LRESULT CStalGeometriView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kSectionChanged && wParam) {
        // The geometry may be a record of another shape now.
        m_info.SetRootSource(GetViewRootRecord(this));
        m_formData.UpdateControls();
        SetControlStates();
        return 0;
    }
    const LRESULT result = CQmtAlfaFormView::OnQvMessage(message, wParam, lParam);
    if (message == QVM_VALUECHANGED)
        SetControlStates();
    return result;
}
