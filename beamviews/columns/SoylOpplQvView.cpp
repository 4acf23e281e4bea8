/*
 * Shows one column geometry in a form whose visible and enabled controls follow the kind picked in
 * the kind list. InitControls binds the run's first column and fills that list from the run, and
 * UpdateKindControls then derives everything else from the key the list shows, not from the
 * record. It therefore has to run again after each event that can change the list: the first
 * update, a change of view, a new value in the list, and the undo, paste and geometry messages.
 */
#include "beamviews/columns/SoylOpplQvView.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/forms/QvComboBox.h"
#include "framework/forms/QvStringMap.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamsegments_resourcesIds.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/ProgramKind.h"
#include "statics/model/StatikkIds.h"

#include <initializer_list>

IMPLEMENT_DYNCREATE(CSoylOpplQvView, CObjectItemView)

namespace {

constexpr int kHelpContext = 0x20007;
// The view kind of the column list's overview.
constexpr int kOverviewKind = 0;

using E = CSoylOpplQvElem;

constexpr CQvFormData::SBinding kControls[] = {
    {IDC_SOYLOPPL_NAME, E::fldName},       {IDC_SOYLOPPL_KIND, E::fldType},
    {IDC_SOYLOPPL_LENGTH, E::fldLength},   {IDC_SOYLOPPL_INERTIA, E::fldInertia},
    {IDC_SOYLOPPL_FIXITY, E::fldFixity},   {IDC_SOYLOPPL_MODULUS, E::fldModulus},
    {IDC_KB_COLUMN_WIDTH, E::fldWidth},    {IDC_KB_COLUMN_HEIGHT, E::fldHeight},
    {IDC_KB_COLUMN_OUTER, E::fldOuterDiameter}, {IDC_KB_COLUMN_INNER, E::fldInnerDiameter},
};

} // namespace

const SKBForm CSoylOpplQvView::kForm{
    .nTemplate = IDD_SOYLOPPL,
    .nHelpTextId = IDS_SOYLOPPL_HELP,
    .nHelpContextId = kHelpContext,
    .controls = kControls,
    .nDefaultNameControl = IDC_SOYLOPPL_NAME,
};

// Keeps the help object that the base constructor set, before UpdateKindControls points
// m_pHelpInfo at a sketch, so that it can be put back for kinds without one.
CSoylOpplQvView::CSoylOpplQvView() : CKBFormView<CObjectItemView>(kForm), m_pPlainHelp(m_pHelpInfo) {}

CSoylOpplQvView::~CSoylOpplQvView() = default;

void CSoylOpplQvView::InitControls()
{
    // Binding the first column ahead of the base call gives m_info its root source and column map
    // before the controls are set up. A run without columns leaves it unbound.
    m_info.SetRecordByIndex(CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this)), 0);
    CKBFormView<CObjectItemView>::InitControls();
    FillKindCombo();
}

void CSoylOpplQvView::FillKindCombo()
{
    auto* pKinds = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_SOYLOPPL_KIND));
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    if (!pKinds || !pRun)
        return;
    // The walls program is tested first, so it gets the wall and general kinds even for a design
    // run. Other design runs get rectangular, circular and general, and the remaining runs only
    // general.
    if (pRun->GetProgramKind() == EProgramKind::walls) {
        pKinds->AddItemResource(E::typeWall, IDS_SOYLOPPL_KIND_WALL);
    } else if (pRun->IsDesignRun()) {
        pKinds->AddItemResource(E::typeRectangular, IDS_SOYLOPPL_KIND_RECTANGULAR);
        pKinds->AddItemResource(E::typeCircular, IDS_SOYLOPPL_KIND_CIRCULAR);
    }
    pKinds->AddItemResource(E::typeGeneral, IDS_SOYLOPPL_KIND_GENERAL);
    // The items are keyed by the E::type values, which UpdateKindControls reads back with
    // GetItemKey, so an item's position in the list carries no meaning.
    pKinds->SetKeyedList(TRUE);
    pKinds->SetIndexBinding(TRUE);
    pKinds->FillList();
}

void CSoylOpplQvView::OnInitialUpdate()
{
    CKBFormView<CObjectItemView>::OnInitialUpdate();
    // The base update comes first, so that the kind list has its value when its key is read.
    UpdateKindControls();
}

BOOL CSoylOpplQvView::OnChangeView(CQvChangeView* pChangeView)
{
    const BOOL bShown = CKBFormView<CObjectItemView>::OnChangeView(pChangeView);
    if (bShown)
        UpdateKindControls();
    return bShown;
}

void CSoylOpplQvView::UpdateKindControls()
{
    const auto* pKinds = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_SOYLOPPL_KIND));
    const int nKey = pKinds ? pKinds->GetItemKey() : -1;
    // A key outside the range from typeRectangular to typeGeneral falls back to typeGeneral; the
    // -1 used when there is no kind list is one such key.
    const int k = nKey >= E::typeRectangular && nKey <= E::typeGeneral ? nKey : int(E::typeGeneral);
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    const EProgramKind p = pRun ? pRun->GetProgramKind() : EProgramKind::statics;
    const auto show = [this](std::initializer_list<int> ids, bool bShow) {
        for (const int nID : ids)
            if (CWnd* pControl = GetDlgItem(nID))
                pControl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };

    // The other kinds compute the second moment from their dimensions.
    if (CWnd* pInertia = GetDlgItem(IDC_SOYLOPPL_INERTIA))
        pInertia->EnableWindow(k == E::typeGeneral);

    CTegneInfo* pSketch = k == E::typeRectangular ? &m_rectangularSketch
                          : k == E::typeCircular  ? &m_circularSketch
                                                  : m_pPlainHelp;
    // The help is redrawn only when the picture changes, for example from rectangular to circular,
    // and only while the focus is on this form or one of its children. Otherwise the new picture
    // is just remembered, and help shown for another window stays.
    if (pSketch != m_pHelpInfo) {
        m_pHelpInfo = pSketch;
        const CWnd* pFocus = GetFocus();
        if (pFocus && (pFocus == this || IsChild(pFocus)))
            ShowNodeHelp(m_pHelpInfo, int(GetTemplateID()), m_nHelpSubId, QvFocusedChildId(this, -1), -1);
    }

    show({IDC_KB_COLUMN_HEIGHT, IDC_SOYLOPPL_HEIGHT_LABEL}, k == E::typeRectangular || k == E::typeWall);
    // The units follow a wider rule than their fields: a circular column hides the height and
    // width fields but keeps both units, since its diameters have no unit controls of their own in
    // these lists.
    show({IDC_SOYLOPPL_HEIGHT_UNIT}, k != E::typeGeneral);
    show({IDC_KB_COLUMN_WIDTH, IDC_SOYLOPPL_WIDTH_LABEL}, k == E::typeRectangular);
    show({IDC_SOYLOPPL_WIDTH_UNIT}, k == E::typeRectangular || k == E::typeCircular);
    show({IDC_KB_COLUMN_OUTER, IDC_KB_COLUMN_INNER, IDC_SOYLOPPL_OUTER_LABEL, IDC_SOYLOPPL_INNER_LABEL},
         k == E::typeCircular);

    CWnd* pWidth = GetDlgItem(IDC_KB_COLUMN_WIDTH);
    // Beyond this test the width field is visible, which the calls above allow only for a
    // rectangular column. Statics and columns then open it for typing, walls lock it, and other
    // program kinds leave its state as it was.
    if (!pWidth || !pWidth->IsWindowVisible())
        return;
    if (p == EProgramKind::statics || p == EProgramKind::columns)
        pWidth->EnableWindow(k != E::typeGeneral);
    else if (p == EProgramKind::walls)
        pWidth->EnableWindow(FALSE);
}

LRESULT CSoylOpplQvView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QVM_VALUECHANGED: {
        // From a control of the form, or an update hint's object.
        const auto* pControl = dynamic_cast<const CWnd*>(reinterpret_cast<CObject*>(lParam));
        if (pControl && pControl == GetDlgItem(IDC_SOYLOPPL_KIND))
            UpdateKindControls();
        break;
    }
    case QVM_UNDOHINT:
    case QVM_PASTEHINT:
    case QVM_GEOMETRYSHOWN: {
        // The base handles these first because they can change what the kind list shows; reading
        // the key earlier would lay the form out for the previous kind.
        const LRESULT result = CKBFormView<CObjectItemView>::OnQvMessage(message, wParam, lParam);
        UpdateKindControls();
        return result;
    }
    default:
        break;
    }
    return CKBFormView<CObjectItemView>::OnQvMessage(message, wParam, lParam);
}

void CSoylOpplQvView::OnObjectOverview()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    if (CQvRecordList* pColumns = pRun ? pRun->List(QVL_COLUMNS) : nullptr)
        ShowInFrame(pColumns, kOverviewKind);
}
