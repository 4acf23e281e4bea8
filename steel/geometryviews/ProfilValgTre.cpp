/*
 * Runs the profile tree of a form and turns its selection and the menu commands into linking,
 * editing, adding and removing profiles. The form supplies callbacks: m_use links a chosen
 * profile, while m_linked or m_geometry tells what is linked now. OnFormMessage creates the tree
 * control when the form passes on the request for it; Start then fills it and selects the linked
 * profile, and OnTablesHint follows tables that are shown or closed. Commands that alter a table
 * also need its document to be modifiable.
 */
#include "steel/geometryviews/ProfilValgTre.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QmtTreeNode.h"
#include "platform/core/StringTable.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/View.h"
#include "steel/geometry/StalGeomShapes.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/member/StalGeomQvRec.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/views/GeomValgTreeCtrl.h"

#include <memory>

BEGIN_MESSAGE_MAP(CProfilValgTre, CCmdTarget)
    ON_COMMAND(ID_QV_OBJECT_USE, OnUseProfil)
    ON_COMMAND(ID_QV_OBJECT_EDIT, OnEditProfil)
    ON_UPDATE_COMMAND_UI(ID_QV_OBJECT_USE, OnUpdateUseOrEdit)
    ON_UPDATE_COMMAND_UI(ID_QV_OBJECT_EDIT, OnUpdateUseOrEdit)
    ON_COMMAND(ID_PROLIB_NEW_WELDED, OnNewWeldedProfil)
    ON_COMMAND(ID_PROLIB_NEW_IN_TABLE, OnNewProfilInTable)
    ON_COMMAND(ID_PROLIB_EDIT_PROFIL, OnChangeProfil)
    ON_COMMAND(ID_PROLIB_REMOVE_PROFIL, OnRemoveProfil)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_IN_TABLE, OnUpdateNewProfilInTable)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_EDIT_PROFIL, OnUpdateChangeProfil)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_REMOVE_PROFIL, OnUpdateChangeProfil)
END_MESSAGE_MAP()

namespace {

// The name of a table in the menu: by its number, else by its group's.
CString TableMenuName(CQvRecordList* pList)
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(pList);
    if (!pTable)
        return {};
    // Number 0 still counts as a table's own number; only a negative one, such as -1, falls back
    // to the group's name.
    const int nTable = pTable->GetHolderNumber();
    return nTable >= 0 ? CStalProfilKoder::TableName(nTable) : CStalProfilKoder::GroupName(pTable->GetGroupNumber());
}

} // namespace

CProfilValgTre::CProfilValgTre(CView& rForm, int nTreeId, int nUVChoiceId, CUse use, CGeometry geometry)
    : m_rForm(rForm), m_nTreeId(nTreeId), m_nUVChoiceId(nUVChoiceId), m_use(std::move(use)),
      m_geometry(std::move(geometry))
{
}

// Here m_geometry stays empty and the id of the UV choice is 0, so ShowUVChoice returns at once
// and the linked profile comes from m_linked alone.
CProfilValgTre::CProfilValgTre(CView& rForm, int nTreeId, CUse use, CLinked linked)
    : m_rForm(rForm), m_nTreeId(nTreeId), m_nUVChoiceId(0), m_use(std::move(use)), m_linked(std::move(linked))
{
}

CStlProfil* CProfilValgTre::GetLinkedProfil() const
{
    if (m_linked)
        return m_linked();
    CStalGeomQvRec* pGeometry = m_geometry ? m_geometry() : nullptr;
    return pGeometry ? pGeometry->GetStlProfil() : nullptr;
}

BOOL CProfilValgTre::SelectLinkedProfil()
{
    CStalGeomQvRec* pGeometry = m_geometry ? m_geometry() : nullptr;
    const BOOL bSelected = m_linked ? SelectProfil(m_linked()) : pGeometry && SelectProfil(pGeometry->GetProfil());
    // Done even when nothing was selected, because the choice depends on the geometry and not on
    // the tree.
    ShowUVChoice();
    return bSelected;
}

void CProfilValgTre::ShowUVChoice()
{
    if (m_nUVChoiceId == 0)
        return;
    CStalGeomQvRec* pGeometry = m_geometry ? m_geometry() : nullptr;
    if (CWnd* pUV = m_rForm.GetDlgItem(m_nUVChoiceId))
        pUV->ShowWindow(pGeometry && pGeometry->HasPrincipalAxes() ? SW_SHOW : SW_HIDE);
}

BOOL CProfilValgTre::LinkProfil(const std::function<BOOL()>& apply)
{
    // The UV choice is updated after the link, as the new profile may have principal axes where
    // the former had none, or the reverse.
    const BOOL bLinked = LinkAsOneStep(m_rForm.GetDocument(), apply);
    ShowUVChoice();
    return bLinked;
}

BOOL CProfilValgTre::OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // TRUE is answered only for the tree's own control, the one case that sets *pResult. The other
    // messages answer FALSE even when they were acted on here.
    switch (message) {
    case QVM_CREATECONTROL:
        if (int(wParam) != m_nTreeId)
            return FALSE;
        *pResult = CreateTree(reinterpret_cast<HWND>(lParam));
        return TRUE;
    case QVM_CALCBEGIN:
    case QVM_CALCEND:
        m_bCalculating = message == QVM_CALCBEGIN;
        return FALSE;
    case QVM_REFRESHTREE:
        // A refresh during a calculation is dropped, not queued: QVM_CALCEND only clears the flag,
        // so the images wait for the next refresh.
        if (wParam && !m_bCalculating)
            RefreshStateImages();
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CProfilValgTre::IsProfilTableShown()
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    return pApp && !pApp->AreTablesHidden();
}

CStlProfil* CProfilValgTre::GetEditableProfil() const
{
    CStlProfil* pLinked = GetLinkedProfil();
    return pLinked && CStalGeomShapes::IsConcreteShape(pLinked) ? pLinked : nullptr;
}

void CProfilValgTre::OnEditProfil()
{
    CStlProfil* pProfil = GetEditableProfil();
    // No profile and a profile that offers no dialog both end in a null pointer, caught by the one
    // test below. The unique_ptr owns the dialog and deletes it on return.
    std::unique_ptr<CQvDialog> pDialog(pProfil ? pProfil->CreateGeometryDialog() : nullptr);
    if (!pDialog)
        return;
    pDialog->SetDocument(dynamic_cast<CQvDocument*>(m_rForm.GetDocument()));
    pDialog->DoModal();
}

void CProfilValgTre::OnUseProfil()
{
    CProLibProfil* pProfil = GetSelectedProfil();
    if (pProfil && m_use)
        m_use(pProfil);
}

LRESULT CProfilValgTre::OnDoubleClick()
{
    CProLibProfil* pProfil = GetSelectedProfil();
    // 0 means that the profile was used; 1 covers no selected profile, no callback and a callback
    // that answered FALSE.
    return pProfil && m_use && m_use(pProfil) ? 0 : 1;
}

BOOL CProfilValgTre::LinkAsOneStep(CDocument* pDocument, const std::function<BOOL()>& apply)
{
    auto* pModel = dynamic_cast<CQmtDocument*>(pDocument);
    if (!pModel)
        return FALSE;
    pModel->SendMessageToViews(QVM_BEGINCHANGE);
    BOOL bLinked = FALSE;
    {
        // The inner block ends the undo action before QVM_ENDCHANGE goes out, so the views hear of
        // the end only after the step is closed. It is committed only when apply succeeded.
        CQvUndoActionScope action(pModel, IDS_ACTION_WRITE_DATA);
        bLinked = apply();
        if (bLinked)
            action.Commit();
    }
    pModel->SendMessageToViews(QVM_ENDCHANGE);
    return bLinked;
}

void CProfilValgTre::OnUpdateUseOrEdit(CCmdUI* pCmdUI)
{
    // The two commands look at different profiles: use needs one selected in the tree, edit needs
    // a linked one of a concrete shape. Either can be enabled without the other.
    if (pCmdUI->m_nID == ID_QV_OBJECT_USE)
        pCmdUI->Enable(GetSelectedProfil() != nullptr);
    else
        pCmdUI->Enable(GetEditableProfil() != nullptr);
}

LRESULT CProfilValgTre::CreateTree(HWND hPlace)
{
    m_pTree = CProfilValgTreeCtrl::CreateOver<CGeomValgTreeCtrl>(&m_rForm, CWnd::FromHandle(hPlace), UINT(m_nTreeId));
    // The result carries the pointer to the control object, not its window handle.
    return reinterpret_cast<LRESULT>(m_pTree);
}

void CProfilValgTre::Fill()
{
    if (m_pTree)
        m_pTree->Fill(nullptr);
}

void CProfilValgTre::Start()
{
    // The nodes must be there before their images can be updated or the linked profile selected.
    Fill();
    RefreshStateImages();
    SelectLinkedProfil();
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        pApp->EnsureProfilTableOpen();
}

BOOL CProfilValgTre::OnTablesHint(LPARAM lHint, CObject* pHint)
{
    // Both known hints answer TRUE even while there is no tree.
    auto* pDocument = dynamic_cast<CDocument*>(pHint);
    if (lHint == CQvProLibWinApp::kHintProfilClosing) {
        if (m_pTree)
            m_pTree->RemoveTables(pDocument);
        return TRUE;
    }
    if (lHint == CQvProLibWinApp::kHintProfilShown) {
        if (m_pTree)
            m_pTree->InsertTables(pDocument);
        RefreshStateImages();
        return TRUE;
    }
    return FALSE;
}

void CProfilValgTre::RefreshStateImages()
{
    if (m_pTree)
        m_pTree->ForEachNode([](CQmtTreeNode& node) { node.UpdateStateImage(FALSE); });
}

BOOL CProfilValgTre::SelectProfil(CProLibProfil* pLinked)
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    if (!pApp || !pLinked || !m_pTree)
        return FALSE;
    // The tree shows the profiles of the open tables, so the linked profile is first matched to
    // its counterpart there.
    return m_pTree->SelectProfil(pApp->FindProfilInOpenTables(pLinked));
}

CProLibProfil* CProfilValgTre::GetSelectedProfil() const
{
    return m_pTree ? m_pTree->GetProfil() : nullptr;
}

CQvRecordList* CProfilValgTre::GetSelectedTable() const
{
    return m_pTree ? m_pTree->GetTable() : nullptr;
}

CQvProLibProfilDoc* CProfilValgTre::GetSelectedTableDoc() const
{
    // A selected table implies that m_pTree is set, which is why the tree is used below without a
    // further test.
    if (!GetSelectedTable())
        return nullptr;
    auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(m_pTree->GetChosenTableDoc());
    // Adding, changing and removing all get their document here, so a table that cannot be
    // modified stops all three.
    return pTable && pTable->CanModify() ? pTable : nullptr;
}

void CProfilValgTre::UseIfTablesHidden(CProLibProfil* pProfil)
{
    // With the tables shown, a new or changed profile is not linked by itself; the user picks it
    // in the tree. With them hidden it is used at once.
    if (pProfil && !IsProfilTableShown() && m_use)
        m_use(pProfil);
}

void CProfilValgTre::OnNewWeldedProfil()
{
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        UseIfTablesHidden(pApp->NewWeldedProfil());
}

void CProfilValgTre::OnNewProfilInTable()
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(GetSelectedTable());
    if (CQvProLibProfilDoc* pDocument = pTable ? GetSelectedTableDoc() : nullptr)
        UseIfTablesHidden(pDocument->AddNewProfil(pTable));
}

void CProfilValgTre::OnChangeProfil()
{
    CProLibProfil* pProfil = GetSelectedProfil();
    CQvProLibProfilDoc* pDocument = pProfil ? GetSelectedTableDoc() : nullptr;
    // When EditProfil answers FALSE, the profile is not used either.
    if (pDocument && pDocument->EditProfil(pProfil))
        UseIfTablesHidden(pProfil);
}

void CProfilValgTre::OnRemoveProfil()
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(GetSelectedTable());
    CProLibProfil* pProfil = GetSelectedProfil();
    // Both the table and the profile are needed, since RemoveProfil takes the profile together
    // with the table it is removed from.
    CQvProLibProfilDoc* pDocument = pProfil && pTable ? GetSelectedTableDoc() : nullptr;
    if (pDocument)
        pDocument->RemoveProfil(pTable, pProfil);
}

void CProfilValgTre::OnUpdateNewProfilInTable(CCmdUI* pCmdUI)
{
    CQvRecordList* pTable = GetSelectedTable();
    // The same conditions as in OnNewProfilInTable, so the command is enabled just when it would
    // find a table and a document.
    const BOOL bEnable = dynamic_cast<CProLibProfilTabell*>(pTable) && GetSelectedTableDoc();
    pCmdUI->Enable(bEnable);
    // m_pMenu is set only when a menu item is being updated; a toolbar button keeps its own text.
    if (bEnable && pCmdUI->m_pMenu)
        pCmdUI->SetText(AfxLoadString(IDS_PROLIB_NEW_IN_TABLE) + TableMenuName(pTable));
}

void CProfilValgTre::OnUpdateChangeProfil(CCmdUI* pCmdUI)
{
    CProLibProfil* pProfil = GetSelectedProfil();
    const BOOL bEnable = pProfil && GetSelectedTableDoc();
    pCmdUI->Enable(bEnable);
    // Since bEnable implies a selected profile, its name can be read below without another test.
    if (bEnable && pCmdUI->m_pMenu) {
        // Edit and remove share this handler, and the command's id picks the text that the name is
        // appended to.
        const UINT nText = pCmdUI->m_nID == ID_PROLIB_EDIT_PROFIL ? IDS_PROLIB_EDIT_NAMED : IDS_PROLIB_REMOVE_NAMED;
        pCmdUI->SetText(AfxLoadString(nText) + pProfil->GetFieldString(CProLibProfil::fldName));
    }
}
