/*
 * Edits one column of a beam run, either with a typed inertia or with a steel profile picked from
 * a tree. BindRecord and InitControls put the column into m_info, from which the form's controls
 * and GetColumn read it. The helper m_tree handles the profile tree and calls back into the view
 * to link a profile or to learn the linked one. ShownType reads the type list, and UpdateEnabling
 * and OnCmdMsg go by it, so that the tree and its commands work for a profile column alone.
 * Messages and commands are offered to m_tree before the base class.
 */
#include "programs/kelvra/views/SoylOpplSlbjView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "programs/kelvra/model/SoylOpplSlbjElem.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "steel/tables/ProLibProfil.h"

IMPLEMENT_DYNCREATE(CSoylOpplSlbjView, CObjectItemView)

BEGIN_MESSAGE_MAP(CSoylOpplSlbjView, CObjectItemView)
    ON_NOTIFY(NM_DBLCLK, IDC_STALGEOM_TREE, OnTreeDoubleClick)
END_MESSAGE_MAP()

namespace {

constexpr int kColumnHelpContext = 0x20007;
// The view kind of the column list's overview.
constexpr int kColumnOverviewKind = 0;

using E = CSoylOpplSlbjElem;
using ColumnInfo = CSoylOpplSlbjInfo;

constexpr CQvFormData::SBinding kColumnControls[] = {
    {IDC_SOYLOPPL_NAME, ColumnInfo::colName},       {IDC_SOYLOPPL_KIND, ColumnInfo::colType},
    {IDC_SOYLOPPL_LENGTH, ColumnInfo::colLength},   {IDC_SOYLOPPL_INERTIA, ColumnInfo::colInertia},
    {IDC_SOYLOPPL_FIXITY, ColumnInfo::colFixity},   {IDC_SOYLOPPL_MODULUS, ColumnInfo::colModulus},
};

} // namespace

const SKBForm CSoylOpplSlbjView::kForm{
    .nTemplate = IDD_SOYLOPPL_SLBJ,
    .nHelpTextId = IDS_SOYLOPPL_HELP,
    .nHelpContextId = kColumnHelpContext,
    .controls = kColumnControls,
    .nDefaultNameControl = IDC_SOYLOPPL_NAME,
};

// Both callbacks ask for the column anew at each call, so the tree follows whichever column the
// form shows at that moment. They capture this and may not be called after the view is gone.
CSoylOpplSlbjView::CSoylOpplSlbjView()
    : CKBFormView<CObjectItemView>(kForm),
      m_tree(
          *this, IDC_STALGEOM_TREE, [this](CProLibProfil* pProfil) { return UseProfil(pProfil); },
          [this]() -> CStlProfil* {
              CSoylOpplSlbjElem* pColumn = GetColumn();
              return pColumn ? pColumn->GetProfil() : nullptr;
          })
{
}

CSoylOpplSlbjElem* CSoylOpplSlbjView::GetColumn() const
{
    // Null when no column is bound; the callers have to allow for that.
    return dynamic_cast<CSoylOpplSlbjElem*>(m_info.GetMainSource());
}

void CSoylOpplSlbjView::BindRecord(CQvRecord* pRecord)
{
    m_info.SetRecord(dynamic_cast<CSoylOpplSlbjElem*>(pRecord));
}

void CSoylOpplSlbjView::InitControls()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    CQvRecordList* pColumns = pRun ? pRun->List(QVL_COLUMNS) : nullptr;
    // The run's first column is bound before the base class sets up the controls, so that they
    // have a record from the start; without a run the binding is empty.
    m_info.SetRecord(dynamic_cast<CSoylOpplSlbjElem*>(pColumns ? pColumns->GetAt(0) : nullptr));
    CKBFormView<CObjectItemView>::InitControls();
    // The list can be filled only once the base class has set up the controls.
    FillTypeList();
}

void CSoylOpplSlbjView::FillTypeList()
{
    auto* pTypes = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_SOYLOPPL_KIND));
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    if (!pTypes || !pRun)
        return;
    // Only the steel program offers the profile type; in other programs the general type is the
    // sole choice, and the tree therefore stays disabled.
    if (pRun->GetProgramKind() == EProgramKind::steel)
        pTypes->AddItemResource(E::typeSteelProfile, IDS_SOYLE_TYPE_4);
    pTypes->AddItemResource(E::typeGeneral, IDS_SOYLE_TYPE_3);
    pTypes->SetKeyedList(TRUE);
    pTypes->SetIndexBinding(TRUE);
    pTypes->FillList();
}

void CSoylOpplSlbjView::OnInitialUpdate()
{
    CKBFormView<CObjectItemView>::OnInitialUpdate();
    // The tree is started after the base class has done its initial update, and the enabling comes
    // last because it reads the type shown by then.
    m_tree.Start();
    UpdateEnabling();
}

void CSoylOpplSlbjView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A hint that the tree takes as its own does not reach the form.
    if (m_tree.OnTablesHint(lHint, pHint))
        return;
    CKBFormView<CObjectItemView>::OnUpdate(pSender, lHint, pHint);
}

BOOL CSoylOpplSlbjView::OnChangeView(CQvChangeView* pChangeView)
{
    if (!CKBFormView<CObjectItemView>::OnChangeView(pChangeView))
        return FALSE;
    // The new column may link another profile and be of another type, so both the tree selection
    // and the enabling are brought up to date.
    m_tree.SelectLinkedProfil();
    UpdateEnabling();
    return TRUE;
}

int CSoylOpplSlbjView::ShownType() const
{
    const auto* pTypes = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_SOYLOPPL_KIND));
    const int nKey = pTypes ? pTypes->GetItemKey() : -1;
    // Everything but the steel profile key counts as general, including the -1 of a missing or
    // empty list. The form then lets the inertia be typed and keeps the tree off.
    return nKey == E::typeSteelProfile ? nKey : int(E::typeGeneral);
}

void CSoylOpplSlbjView::UpdateEnabling()
{
    // The two types exclude each other, so the inertia field and the tree are never enabled at the
    // same time.
    const int nType = ShownType();
    if (CWnd* pInertia = GetDlgItem(IDC_SOYLOPPL_INERTIA))
        pInertia->EnableWindow(nType == E::typeGeneral);
    if (CWnd* pTree = GetDlgItem(IDC_STALGEOM_TREE))
        pTree->EnableWindow(nType == E::typeSteelProfile);
}

BOOL CSoylOpplSlbjView::UseProfil(CProLibProfil* pProfil)
{
    // Without a profile or a column nothing is linked and FALSE is returned. The change itself
    // runs inside LinkProfil, which receives it as a callback.
    return pProfil && GetColumn() && m_tree.LinkProfil([&] { return m_info.SetProfil(pProfil); });
}

BOOL CSoylOpplSlbjView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // "Use" and "edit" are a steel-profile column's.
    if ((nID == ID_QV_OBJECT_USE || nID == ID_QV_OBJECT_EDIT) && ShownType() != E::typeSteelProfile) {
        // MFC passes a handler info when it only asks who would handle a command; the item is
        // greyed only in a real update call.
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra && !pHandlerInfo)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        // TRUE ends the routing, so neither the tree nor the base class carries out the command
        // for a general column.
        return TRUE;
    }
    // The tree comes before the form, which gets only the commands that the tree leaves.
    if (m_tree.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CKBFormView<CObjectItemView>::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CSoylOpplSlbjView::OnTreeDoubleClick(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = m_tree.OnDoubleClick();
}

LRESULT CSoylOpplSlbjView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message that the tree handles ends here with the tree's own result, and none of the steps
    // below run for it.
    if (LRESULT treeResult = 0; m_tree.OnFormMessage(message, wParam, lParam, &treeResult))
        return treeResult;
    if (message == QVM_VALUECHANGED) {
        const auto* pControl = dynamic_cast<const CWnd*>(reinterpret_cast<CObject*>(lParam));
        // A change of type switches the enabling at once, before the base class handles the
        // message; a change of name has the tree select the linked profile again.
        if (pControl && pControl == GetDlgItem(IDC_SOYLOPPL_KIND))
            UpdateEnabling();
        else if (pControl && pControl == GetDlgItem(IDC_SOYLOPPL_NAME))
            m_tree.SelectLinkedProfil();
    }
    // The base class goes first and its result is kept, so that the steps below work on the form
    // as it stands after the message.
    const LRESULT result = CKBFormView<CObjectItemView>::OnQvMessage(message, wParam, lParam);
    // After an undo, redo, cut or paste the column may link another
    // profile or be of another type.
    if (message == QVM_UNDOHINT || message == QVM_PASTEHINT)
        m_tree.SelectLinkedProfil();
    // Showing the geometry is followed by a new enabling, so that the inertia field and the tree
    // match the type again.
    if (message == QVM_GEOMETRYSHOWN)
        UpdateEnabling();
    return result;
}

void CSoylOpplSlbjView::OnObjectOverview()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    // The overview belongs to the whole list of columns, not to the one shown; without a run
    // nothing opens.
    if (CQvRecordList* pColumns = pRun ? pRun->List(QVL_COLUMNS) : nullptr)
        ShowInFrame(pColumns, kColumnOverviewKind);
}
