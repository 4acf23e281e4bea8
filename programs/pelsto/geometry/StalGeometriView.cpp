/*
 * Connects three things: the form's controls, bound through m_info to the run's geometry, the
 * profile tree, and the tool bar. Messages, commands and update hints are offered to the tree
 * first and reach the base form only when the tree declines them. A profile chosen in the tree
 * comes back through UseProfil, which writes it to the geometry. Since that may put another record
 * in the run, the code sets m_info's root source again before it uses it, and SetControlStates
 * then brings the lengths and the tree selection into line.
 */
#include "programs/pelsto/geometry/StalGeometriView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/CmdUI.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "statics/model/SectionChangedHint.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/profiles/StlProfil.h"
#include "steel/views/GeomValgTreeCtrl.h"

IMPLEMENT_DYNCREATE(CStalGeometriView, CQmtAlfaFormView)

BEGIN_MESSAGE_MAP(CStalGeometriView, CQmtAlfaFormView)
    ON_NOTIFY(NM_DBLCLK, IDC_STANAL_GEOM_TREE, OnTreeDoubleClick)
END_MESSAGE_MAP()

namespace {

using I = CStalGeomQvInfo;

constexpr CQvFormData::SBinding kBindings[] = {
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
// Only these three checks govern a length; the check for the principal axes is bound above but
// opens nothing.
constexpr SCheckedLength kLengths[] = {
    {IDC_STANAL_GEOM_KNEKK_Y, IDC_STANAL_GEOM_LKY},
    {IDC_STANAL_GEOM_KNEKK_Z, IDC_STANAL_GEOM_LKZ},
    {IDC_STANAL_GEOM_VIPP, IDC_STANAL_GEOM_LLT},
};

// CToolBar gives the buttons the images of the bitmap in this order, so the ids and the bitmap
// must change together.
constexpr UINT kToolButtons[] = {ID_QV_OBJECT_EDIT, ID_QV_OBJECT_USE, ID_PROLIB_NEW_WELDED};
constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY;

} // namespace

// The tree gets callbacks instead of a record: the geometry is looked up at each call, so a
// replaced record is never held. The callbacks capture this, which is sound because m_tree is a
// member and ends with the view.
CStalGeometriView::CStalGeometriView()
    : CQmtAlfaFormView(IDD_STANAL_GEOMETRY),
      m_tree(
          *this, IDC_STANAL_GEOM_TREE, IDC_STANAL_GEOM_UV,
          [this](CProLibProfil* pProfil) { return UseProfil(pProfil); }, [this] { return GetGeometry(); })
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_STANAL_GEOMETRY_HELP;
}

void CStalGeometriView::OnInitialUpdate()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    CQmtAlfaFormView::OnInitialUpdate();
    const RECT place = CQvFormData::TakePlace(this, GetDlgItem(IDC_QV_NAV_PLACE));
    // The bar sits at the lower edge of the placeholder: with a layout height of 22 and a bottom
    // of 100 it is 28 high and starts at 72. If it can't be created or loaded, the form goes on
    // without it.
    if (m_toolBar.Create(this, kToolBarStyle, IDW_QV_NAV_TOOLBAR) && m_toolBar.LoadBitmap(IDR_STANAL_GEOM_TOOLBAR)) {
        m_toolBar.SetButtons(kToolButtons, int(std::size(kToolButtons)));
        const SIZE size = m_toolBar.CalcFixedLayout(FALSE, TRUE);
        const int nHeight = size.cy + 6;
        m_toolBar.MoveWindow(place.left, place.bottom - nHeight, size.cx, nHeight);
    }
    // The tree is filled before the states are set, because SetControlStates selects the linked
    // profile among its entries.
    m_tree.Fill();
    SetControlStates();
}

void CStalGeometriView::InitControls()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    m_formData.AttachSpreadInfo(&m_info, kBindings);
}

void CStalGeometriView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A hint the tree takes doesn't reach the base form. Only tables newly shown call for a new
    // selection, since the linked profile may be among them.
    if (m_tree.OnTablesHint(lHint, pHint)) {
        if (lHint == CQvProLibWinApp::kHintProfilShown)
            m_tree.SelectLinkedProfil();
        return;
    }
    CQmtAlfaFormView::OnUpdate(pSender, lHint, pHint);
}

BOOL CStalGeometriView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_tree.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQmtAlfaFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CStalGeometriView::UseProfil(CProLibProfil* pProfil)
{
    if (!pProfil)
        return FALSE;
    // The change runs inside LinkProfil, which receives it as a callable; the root source is set
    // within it so that the profile goes to the run's present geometry.
    const BOOL bLinked = m_tree.LinkProfil([&] {
        m_info.SetRootSource(GetViewRootRecord(this));
        return m_info.ApplyProfil(pProfil);
    });
    // The selection follows even when linking failed; the return value alone tells the two cases
    // apart.
    if (CGeomValgTreeCtrl* pTree = m_tree.GetTree())
        pTree->SelectProfil(pProfil);
    return bLinked;
}

CStalGeomQvRec* CStalGeometriView::GetGeometry()
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(GetViewRootRecord(this));
    return pRun ? pRun->GetGeometry() : nullptr;
}

void CStalGeometriView::OnTreeDoubleClick(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = m_tree.OnDoubleClick();
}

void CStalGeometriView::SetControlStates()
{
    // A check that is missing or isn't a button counts as off, so its length is closed.
    for (const SCheckedLength& l : kLengths) {
        auto* pCheck = dynamic_cast<CButton*>(GetDlgItem(l.nCheckId));
        if (CWnd* pLength = GetDlgItem(l.nLengthId))
            pLength->EnableWindow(pCheck && pCheck->GetCheck() == BST_CHECKED);
    }
    m_tree.SelectLinkedProfil();
}

LRESULT CStalGeometriView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT treeResult = 0; m_tree.OnFormMessage(message, wParam, lParam, &treeResult))
        return treeResult;
    // The order matters: first the new record, then the control values, then the states, which are
    // read from the checks just updated. With a zero wParam the message goes on to the base form.
    if (message == kSectionChangedHint && wParam) {
        // The geometry may be a record of another shape now.
        m_info.SetRootSource(GetViewRootRecord(this));
        m_formData.UpdateControls();
        SetControlStates();
        return 0;
    }
    // The base form handles the message first, so the states are set from the values after the
    // change.
    const LRESULT result = CQmtAlfaFormView::OnQvMessage(message, wParam, lParam);
    // A new name may link another profile.
    if (message == QVM_VALUECHANGED)
        SetControlStates();
    return result;
}
