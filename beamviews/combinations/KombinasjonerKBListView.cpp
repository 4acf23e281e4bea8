#include "beamviews/combinations/KombinasjonerKBListView.h"

#include "beamviews/combinations/KombGenererDial.h"
#include "framework/forms/QvFormData.h"
#include "platform/ui/CmdUI.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "resources/framework_resourcesIds.h"

namespace {

using CListBase = CKBFormView<CObjectListView>;

constexpr SKBGridColumn kColumns[] = {{IDS_COMBINATION_NAME, 0, CKombinasjonerKBListInfo::colName, 30.0, false}};

// The view kinds of the combinations' results, which a double click shows.
constexpr int kResultKind = 3;

constexpr SKBForm MakeForm(int nActivationKind)
{
    SKBForm form{IDD_KOMB_LIST, IDS_KOMB_LIST_HELP, CKombinasjonerKBListView::kHelpContextId};
    form.columns = kColumns;
    form.nActivationKind = nActivationKind;
    form.flagsWhen = EKBFormFlags::after;
    form.nFormFlags = CQvFormData::flagStretchHeight;
    return form;
}

const SKBForm kListForm = MakeForm(0);
const SKBForm kResultForm = MakeForm(kResultKind);

} // namespace

IMPLEMENT_DYNCREATE(CKombinasjonerKBListView, CObjectListView)
IMPLEMENT_DYNCREATE(CKombResultKBListView, CKombinasjonerKBListView)

BEGIN_MESSAGE_MAP(CKombinasjonerKBListView, CListBase)
    ON_BN_CLICKED(IDC_KOMB_GENERATE, OnGenerate)
END_MESSAGE_MAP()

CKombinasjonerKBListView::CKombinasjonerKBListView() : CKombinasjonerKBListView(kListForm) {}

CKombinasjonerKBListView::CKombinasjonerKBListView(const SKBForm& form) : CListBase(form) {}

CKombResultKBListView::CKombResultKBListView() : CKombinasjonerKBListView(kResultForm) {}

void CKombinasjonerKBListView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    const int nKind = GetViewKind();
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
