/*
 * Lists the load combinations in one form whose variants differ only in the view kind that a
 * double click opens. The constructors pass that kind down to the base, which gets one of three
 * constant forms. The kind the view itself is shown as is a separate value: it decides whether new
 * and delete are offered. The button runs the generation dialog modally on the view's root record.
 */
#include "beamviews/combinations/KombinasjonerKBListView.h"

#include "beamviews/combinations/KombGenererDial.h"
#include "framework/forms/QvFormData.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/framework_resourcesIds.h"

namespace {

using CListBase = CKBFormView<CObjectListView>;

constexpr SKBGridColumn kColumns[] = {{IDS_COMBINATION_NAME, 0, CKombinasjonerKBListInfo::colName, 30.0, false}};

// The view kinds a double click shows: a combination's form, its results
// and the checks of the members in it.
constexpr int kFormKind = 0;
constexpr int kResultKind = 3;
constexpr int kMemberChecksKind = 2;

constexpr SKBForm MakeForm(int nActivationKind)
{
    SKBForm form{IDD_KOMB_LIST, IDS_KOMB_LIST_HELP, CKombinasjonerKBListView::kHelpContextId};
    form.columns = kColumns;
    form.nActivationKind = nActivationKind;
    form.flagsWhen = EKBFormFlags::after;
    form.nFormFlags = CQvFormData::flagStretchHeight;
    return form;
}

// Built once outside the views, because a base class is constructed before the members of the view
// and could not take its form from one of them.
const SKBForm kListForm = MakeForm(kFormKind);
const SKBForm kResultForm = MakeForm(kResultKind);
const SKBForm kMemberChecksForm = MakeForm(kMemberChecksKind);

const SKBForm& FormOfKind(int nActivationKind)
{
    switch (nActivationKind) {
    case kResultKind:
        return kResultForm;
    case kMemberChecksKind:
        return kMemberChecksForm;
    // A kind other than 3 and 2, such as 0, opens the combination's form.
    default:
        return kListForm;
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CKombinasjonerKBListView, CObjectListView)
IMPLEMENT_DYNCREATE(CKombResultKBListView, CKombinasjonerKBListView)

BEGIN_MESSAGE_MAP(CKombinasjonerKBListView, CListBase)
    ON_BN_CLICKED(IDC_KOMB_GENERATE, OnGenerate)
END_MESSAGE_MAP()

CKombinasjonerKBListView::CKombinasjonerKBListView() : CKombinasjonerKBListView(kFormKind) {}

CKombinasjonerKBListView::CKombinasjonerKBListView(int nActivationKind) : CListBase(FormOfKind(nActivationKind)) {}

CKombResultKBListView::CKombResultKBListView() : CKombinasjonerKBListView(kResultKind) {}

void CKombinasjonerKBListView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    const int nKind = GetViewKind();
    // Tests the kind the view is shown as, not the activation kind it was built with. The return
    // keeps the base from deciding on the two commands again.
    if ((nKind == 1 || nKind == 2) && (pCmdUI->m_nID == ID_QV_OBJECT_NEW || pCmdUI->m_nID == ID_QV_OBJECT_DELETE)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    CListBase::OnUpdateObjectCommand(pCmdUI);
}

void CKombinasjonerKBListView::OnGenerate()
{
    CKombGenererDial dialog(GetViewRootRecord(this), this);
    dialog.DoModal();
}
