/*
 * Shows the run's load cases in a one-column form and switches the self-weight case on and off. A
 * click changes the list, renews this view's button and then notifies the document's views;
 * OnQvMessage renews the button when such a notice names it. The list's current state decides both
 * the text and the action, so no flag has to be kept in step.
 */
#include "beamviews/lists/LasterKBListView.h"

#include "framework/binding/QvMessages.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Document.h"
#include "resources/beamlists_resourcesIds.h"
#include "statics/beam/loads/LasterKBList.h"

IMPLEMENT_DYNCREATE(CLasterKBListView, CObjectListView)

BEGIN_MESSAGE_MAP(CLasterKBListView, CObjectListView)
    ON_BN_CLICKED(IDC_LASTER_SELF_WEIGHT, OnSelfWeight)
END_MESSAGE_MAP()

namespace {

constexpr int kLoadListHelpContext = 0x20017;
constexpr double kLoadNameWidth = 30.0;

constexpr SKBGridColumn kLoadColumns[] = {
    {IDS_LOADCASE_NAME, 0, CLasterKBListInfo::colName, kLoadNameWidth, false},
};

} // namespace

const SKBForm CLasterKBListView::kForm{
    .nTemplate = IDD_LASTER_LIST,
    .nHelpTextId = IDS_LASTER_LIST_HELP,
    .nHelpContextId = kLoadListHelpContext,
    .columns = kLoadColumns,
    .flagsWhen = EKBFormFlags::before,
    .nFormFlags = CQvFormData::flagStretchHeight,
};

CLasterKBListView::CLasterKBListView() : CKBFormView<CObjectListView>(kForm) {}

CLasterKBList* CLasterKBListView::GetLoadCaseList() const
{
    // Null while the info has no main source, or one of another type; callers test for it.
    return dynamic_cast<CLasterKBList*>(m_info.GetMainSource());
}

void CLasterKBListView::InitControls()
{
    CKBFormView<CObjectListView>::InitControls();
    UpdateSelfWeightButton();
}

void CLasterKBListView::UpdateSelfWeightButton()
{
    CWnd* pButton = GetDlgItem(IDC_LASTER_SELF_WEIGHT);
    CLasterKBList* pList = GetLoadCaseList();
    if (!pButton)
        return;
    // Without a list the button offers to add.
    const BOOL bHas = pList && pList->HasSelfWeight();
    pButton->SetWindowText(AfxLoadString(bHas ? IDS_LASTER_REMOVE_SELF_WEIGHT : IDS_LASTER_ADD_SELF_WEIGHT));
    pButton->Invalidate();
}

void CLasterKBListView::OnSelfWeight()
{
    CLasterKBList* pList = GetLoadCaseList();
    if (!pList)
        return;
    ReclaimFocus();
    if (pList->HasSelfWeight())
        pList->RemoveSelfWeight();
    else
        pList->AddSelfWeight();
    // This view's text is renewed directly, before the document is told, and so does not hang on
    // the notice.
    UpdateSelfWeightButton();
    if (CDocument* pDocument = GetDocument())
        pDocument->UpdateAllViews(nullptr, QVM_VALUECHANGED, GetDlgItem(IDC_LASTER_SELF_WEIGHT));
}

LRESULT CLasterKBListView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_VALUECHANGED && wParam != 0) {
        const auto* pControl = reinterpret_cast<const CWnd*>(lParam);
        // Compared by control ID, not by pointer, since the button may belong to another view of
        // the document.
        if (pControl && pControl->GetDlgCtrlID() == IDC_LASTER_SELF_WEIGHT)
            UpdateSelfWeightButton();
    }
    return CKBFormView<CObjectListView>::OnQvMessage(message, wParam, lParam);
}
