/*
 * Form for one steel geometry record, with bound controls beside a tree in which the user picks
 * the profile. A pick goes through UseProfil, which links the profile to the record in m_info as
 * one undo step; the other way, SelectLinkedProfil moves the tree's selection to the profile the
 * record links. Both paths end in ShowUVChoice, so the UV control follows the linked profile.
 * Commands and table hints are offered to m_tree first and reach the base class only when it
 * leaves them.
 */
#include "programs/steelgeomviews/StalGeometriKBView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "programs/steelgeom/StalGeomKBRec.h"
#include "resources/steelgeomviews_resourcesIds.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/profiles/StlProfil.h"

IMPLEMENT_DYNCREATE(CStalGeometriKBView, CBasGeomView)

BEGIN_MESSAGE_MAP(CStalGeometriKBView, CBasGeomView)
    ON_NOTIFY(NM_DBLCLK, IDC_STALGEOM_TREE, OnTreeDoubleClick)
END_MESSAGE_MAP()

namespace {

using I = CStalGeomKBInfo;

struct SBinding {
    int nControlId;
    int nColumn;
};
constexpr SBinding kBindings[] = {
    {IDC_STALGEOM_NAME, CTGeomQvRec::fldName},
    {IDC_STALGEOM_ROTATION, I::colRotation},
    {IDC_STALGEOM_STANDARD, CTGeomQvRec::fldStandard},
    {IDC_STALGEOM_UV, I::colUseUV},
};

// The form's help context.
constexpr int kHelpContext = 0x20014;
constexpr int kRotationCount = 4;

} // namespace

CStalGeometriKBView::CStalGeometriKBView()
    : CBasGeomView(IDD_STALGEOM_KB),
      m_tree(*this, IDC_STALGEOM_TREE, [this](CProLibProfil* pProfil) { return UseProfil(pProfil); },
             [this] { return GetLinkedProfil(); })
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_STALGEOM_VIEW_HELP;
    SetHelpId(kHelpContext);
}

void CStalGeometriKBView::InitControls()
{
    // A record set earlier is kept; only an m_info without geometry falls back to index 0 under
    // the view's root record.
    if (!m_info.GetGeometry())
        m_info.SetRecordByIndex(GetViewRootRecord(this), 0);
    for (const SBinding& b : kBindings)
        m_formData.AttachSpreadInfo(b.nControlId, &m_info, b.nColumn);
    if (auto* pRotations = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_STALGEOM_ROTATION))) {
        // Key n shows string IDS_STALGEOM_ROTATION_0 + n, so keys 0 to 3 need four consecutive
        // string ids.
        for (int n = 0; n < kRotationCount; ++n)
            pRotations->AddItemResource(WORD(n), IDS_STALGEOM_ROTATION_0 + n);
        pRotations->SetKeyedList(TRUE);
        pRotations->FillList();
    }
}

void CStalGeometriKBView::OnInitialUpdate()
{
    CBasGeomView::OnInitialUpdate();
    // The tree must hold its items before SelectLinkedProfil can look for the linked profile among
    // them.
    m_tree.Fill();
    m_tree.RefreshStateImages();
    SelectLinkedProfil();
    // A profile table to choose from; its tables come in with its notice.
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        pApp->EnsureProfilTableOpen();
}

void CStalGeometriKBView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A hint the tree takes ends here and does not reach the base class.
    if (m_tree.OnTablesHint(lHint, pHint))
        return;
    CBasGeomView::OnUpdate(pSender, lHint, pHint);
}

BOOL CStalGeometriKBView::OnChangeView(CQvChangeView* pChangeView)
{
    // A null change view and a source of another record class both end in FALSE, with the bound
    // record unchanged.
    auto* pGeometry = pChangeView ? dynamic_cast<CStalGeomKBRec*>(pChangeView->GetDataSource()) : nullptr;
    if (!pGeometry) {
        ShowUVChoice();
        return FALSE;
    }
    // The controls are bound to m_info, so the record is exchanged before they are updated.
    m_info.SetRecord(pGeometry);
    m_formData.UpdateControls();
    SelectLinkedProfil();
    return TRUE;
}

BOOL CStalGeometriKBView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The table commands of the tree's menu.
    if (m_tree.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CBasGeomView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CStalGeometriKBView::UseProfil(CProLibProfil* pProfil)
{
    if (!pProfil)
        return FALSE;
    const BOOL bLinked = CProfilValgTre::LinkAsOneStep(GetDocument(), [&] { return m_info.ApplyProfil(pProfil); });
    ShowUVChoice();
    return bLinked;
}

BOOL CStalGeometriKBView::SelectLinkedProfil()
{
    CStalGeomKBRec* pGeometry = GetGeometry();
    const BOOL bSelected = pGeometry && m_tree.SelectProfil(pGeometry->GetProfil());
    ShowUVChoice();
    return bSelected;
}

void CStalGeometriKBView::ShowUVChoice()
{
    // Only the control's visibility changes here; the stored value of its column is left alone.
    if (CWnd* pUV = GetDlgItem(IDC_STALGEOM_UV))
        pUV->ShowWindow(m_info.ProfilHasPrincipalAxes() ? SW_SHOW : SW_HIDE);
}

CStlProfil* CStalGeometriKBView::GetLinkedProfil() const
{
    CStalGeomKBRec* pGeometry = GetGeometry();
    return pGeometry ? pGeometry->GetStlProfil() : nullptr;
}

void CStalGeometriKBView::OnTreeDoubleClick(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = m_tree.OnDoubleClick();
}

LRESULT CStalGeometriKBView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QVM_CREATECONTROL:
        if (int(wParam) == IDC_STALGEOM_TREE)
            return m_tree.CreateTree(reinterpret_cast<HWND>(lParam));
        break;
    case QVM_REFRESHTREE:
        // m_bCalculating holds from QVM_CALCBEGIN to QVM_CALCEND, and state images are not
        // refreshed in that time.
        if (wParam && !m_bCalculating)
            m_tree.RefreshStateImages();
        break;
    case QVM_CALCBEGIN:
    case QVM_CALCEND:
        m_bCalculating = message == QVM_CALCBEGIN;
        break;
    default:
        break;
    }
    // The base handles the message first, so the selections below read the geometry as it stands
    // afterwards.
    const LRESULT result = CBasGeomView::OnQvMessage(message, wParam, lParam);
    // After an undo, redo, cut or paste the geometry may link another
    // profile.
    if (message == QVM_UNDOHINT || message == QVM_PASTEHINT)
        SelectLinkedProfil();
    if (message == QVM_VALUECHANGED) {
        // For this message lParam is taken as the changed control; a change in the name field is
        // the one that moves the tree's selection.
        const auto* pControl = reinterpret_cast<const CWnd*>(lParam);
        if (pControl && pControl->GetDlgCtrlID() == IDC_STALGEOM_NAME)
            SelectLinkedProfil();
    }
    return result;
}
