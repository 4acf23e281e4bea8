/*
 * Shows one geometry record in a form and lets the user link a profile to it. The profile tree is
 * given UseProfil as its callback, and a name typed into the name field reaches the same method
 * through UseProfilNamed, so both routes make the link through LinkProfil. Commands, form messages
 * and table hints are offered to the tree first and go on to the base view only when the tree
 * leaves them. The record held by m_info is what the controls, the callbacks and the tree's
 * selection read, so it has to be set before any of them is brought up to date.
 */
#include "steel/geometryviews/StalGeometriKBView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/geometryviews/ProfilNavnEdit.h"
#include "resources/steelgeomviews_resourcesIds.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"

#include <memory>

IMPLEMENT_DYNCREATE(CStalGeometriKBView, CBasGeomView)

BEGIN_MESSAGE_MAP(CStalGeometriKBView, CBasGeomView)
    ON_NOTIFY(NM_DBLCLK, IDC_STALGEOM_TREE, OnTreeDoubleClick)
END_MESSAGE_MAP()

namespace {

using I = CStalGeomKBInfo;

// Each row pairs a control of the template with the field it shows; InitControls attaches them all
// to m_info in one call.
constexpr CQvFormData::SBinding kBindings[] = {
    {IDC_STALGEOM_NAME, CTGeomQvRec::fldName},
    {IDC_STALGEOM_ROTATION, I::colRotation},
    {IDC_STALGEOM_STANDARD, CTGeomQvRec::fldStandard},
    {IDC_STALGEOM_UV, I::colUseUV},
};

// The form's help context.
constexpr int kHelpContext = 0x20014;
// The keys run from 0 to 3, and key n takes the string IDS_STALGEOM_ROTATION_0 + n, so the four
// string ids must be consecutive and in key order.
constexpr int kRotationCount = 4;

} // namespace

// Both callbacks capture only this and read m_info when they are called, so the tree works on the
// geometry shown at that moment, not on the one present at construction.
CStalGeometriKBView::CStalGeometriKBView()
    : CBasGeomView(IDD_STALGEOM_KB),
      m_tree(
          *this, IDC_STALGEOM_TREE, IDC_STALGEOM_UV, [this](CProLibProfil* pProfil) { return UseProfil(pProfil); },
          [this] { return GetGeometry(); })
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_STALGEOM_VIEW_HELP;
    SetHelpId(kHelpContext);
}

void CStalGeometriKBView::InitControls()
{
    // A geometry that is set already is kept; otherwise the form starts with record 0 under the
    // view's root. This comes before the controls are attached to m_info.
    if (!m_info.GetGeometry())
        m_info.SetRecordByIndex(GetViewRootRecord(this), 0);
    m_formData.AttachSpreadInfo(&m_info, kBindings);
    if (auto* pRotations = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_STALGEOM_ROTATION))) {
        for (int n = 0; n < kRotationCount; ++n)
            pRotations->AddItemResource(WORD(n), IDS_STALGEOM_ROTATION_0 + n);
        // The field holds the key of the angle shown.
        pRotations->SetKeyedList(TRUE);
        pRotations->SetIndexBinding(TRUE);
        pRotations->FillList();
    }
}

void CStalGeometriKBView::OnInitialUpdate()
{
    // The base update runs first, since Start selects the profile linked by the geometry the form
    // shows.
    CBasGeomView::OnInitialUpdate();
    m_tree.Start();
}

void CStalGeometriKBView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A hint about the profile tables ends here and never reaches the base view.
    if (m_tree.OnTablesHint(lHint, pHint))
        return;
    CBasGeomView::OnUpdate(pSender, lHint, pHint);
}

BOOL CStalGeometriKBView::OnChangeView(CQvChangeView* pChangeView)
{
    auto* pGeometry = pChangeView ? dynamic_cast<CStalGeomKBRec*>(pChangeView->GetDataSource()) : nullptr;
    // Without a geometry of this kind the record shown stays as it was; only the U/V choice is
    // renewed.
    if (!pGeometry) {
        m_tree.ShowUVChoice();
        return FALSE;
    }
    // The record is changed first, because both the controls and the search for the linked profile
    // read it from m_info.
    m_info.SetRecord(pGeometry);
    m_formData.UpdateControls();
    m_tree.SelectLinkedProfil();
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
    // A null profile is turned away before LinkProfil, so no undo step is begun for it.
    return pProfil && m_tree.LinkProfil([&] { return m_info.ApplyProfil(pProfil); });
}

BOOL CStalGeometriKBView::UseProfilNamed(const CString& name)
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    // An empty name is not looked up, so clearing the field can link nothing.
    CProLibProfil* pProfil = pApp && !name.IsEmpty() ? pApp->FindOpenProfilByName(name) : nullptr;
    CStalGeomKBRec* pGeometry = GetGeometry();
    if (!pProfil || !pGeometry)
        return FALSE;
    // The name of the profile the geometry links already: nothing to link.
    CProLibProfil* pLinked = pGeometry->GetProfil();
    // Both names must match. A geometry renamed to "A" that links profile "B" still links again
    // when "B" is typed, because its own name differs.
    if (pLinked && pLinked->GetFieldString(CProLibProfil::fldName) == name
        && pGeometry->GetFieldString(CTGeomQvRec::fldName) == name)
        return FALSE;
    return UseProfil(pProfil);
}

CWnd* CStalGeometriKBView::CreateNameField(HWND hPlace)
{
    if (!hPlace)
        return nullptr;
    // The pointer owns the field until Attach has succeeded, so a failed takeover deletes it;
    // release then hands it to the form's controls.
    auto pEdit = std::make_unique<CProfilNavnEdit>([this](const CString& name) { return UseProfilNamed(name); });
    if (!pEdit->Attach(IDC_STALGEOM_NAME, this, CQvEditData::typeText, CQvEditData::classAll))
        return nullptr;
    pEdit->SetEdited(FALSE);
    return pEdit.release();
}

void CStalGeometriKBView::OnTreeDoubleClick(NMHDR* /*pHeader*/, LRESULT* pResult)
{
    *pResult = m_tree.OnDoubleClick();
}

LRESULT CStalGeometriKBView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tree's answer is returned as it is, so the base view does not handle the same message
    // again.
    if (LRESULT treeResult = 0; m_tree.OnFormMessage(message, wParam, lParam, &treeResult))
        return treeResult;
    // The form's controls own the name field.
    if (message == QVM_CREATECONTROL && int(wParam) == IDC_STALGEOM_NAME)
        return reinterpret_cast<LRESULT>(CreateNameField(reinterpret_cast<HWND>(lParam)));
    // The base view handles the message first, so the record already has its new content when the
    // linked profile is looked up below.
    const LRESULT result = CBasGeomView::OnQvMessage(message, wParam, lParam);
    // After an undo, redo, cut or paste the geometry may link another
    // profile.
    if (message == QVM_UNDOHINT || message == QVM_PASTEHINT)
        m_tree.SelectLinkedProfil();
    if (message == QVM_VALUECHANGED) {
        // For this message lParam is read as the control that changed. A new name may have linked
        // another profile, so the tree's selection follows it.
        const auto* pControl = reinterpret_cast<const CWnd*>(lParam);
        if (pControl && pControl->GetDlgCtrlID() == IDC_STALGEOM_NAME)
            m_tree.SelectLinkedProfil();
    }
    return result;
}
