/*
 * Connects the tree of open tables with the double angle shown. The tree is made when the form
 * asks for its control, filled at the initial update, and kept in step by the hints of tables
 * shown and closing. A double click leads to TakeChosenAngle, which changes the pair and then
 * refreshes what shows it.
 */
#include "steel/itemviews/Profil_DobbLView.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvRecord.h"
#include "platform/ui/Document.h"
#include "resources/profilform_resourcesIds.h"
#include "steel/itemviews/ProfilValgTreeCtrl.h"
#include "steel/itemviews/StlProfilForm.h"
#include "steel/profiles/StlDobbel_L_Profil.h"
#include "steel/tables/ProLibOpenTables.h"

IMPLEMENT_DYNCREATE(CProfil_DobbLView, CStlProfilView)

namespace {

CDocument* AsDocument(CObject* pHint)
{
    // A hint that is null or no document gives null, which both tree methods accept: InsertTables
    // returns at once and RemoveTables finds no entry.
    return dynamic_cast<CDocument*>(pHint);
}

} // namespace

CProfil_DobbLView::CProfil_DobbLView() : CStlProfilView(StlProfilFormOf(RUNTIME_CLASS(CStlDobbel_L_Profil))) {}

void CProfil_DobbLView::OnInitialUpdate()
{
    CStlProfilView::OnInitialUpdate();
    // m_pTree is null when the control was not made; the form then works without a tree.
    if (!m_pTree)
        return;
    CQvRecord* pRoot = GetViewRootRecord(this);
    m_pTree->Fill(pRoot ? pRoot->GetChangeView(CProfilValgTreeCtrl::kRootViewKind) : nullptr);
    m_pTree->SetDoubleClickHandler([this] { TakeChosenAngle(); });
}

void CProfil_DobbLView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Both hints end here even without a tree, so the base view never gets them.
    if (lHint == CProLibOpenTables::kHintTableClosing || lHint == CProLibOpenTables::kHintTableShown) {
        if (m_pTree && lHint == CProLibOpenTables::kHintTableClosing)
            m_pTree->RemoveTables(AsDocument(pHint));
        else if (m_pTree)
            m_pTree->InsertTables(AsDocument(pHint));
        return;
    }
    CStlProfilView::OnUpdate(pSender, lHint, pHint);
}

LRESULT CProfil_DobbLView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_CREATECONTROL && int(wParam) == IDC_PROFIL_ANGLE_TREE) {
        m_pTree = CProfilValgTreeCtrl::CreateOver(this, CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                  IDC_PROFIL_ANGLE_TREE);
        // The pointer is turned into a CWnd pointer before it becomes a number, since the receiver
        // reads it back as a window. A tree that could not be made gives 0.
        return reinterpret_cast<LRESULT>(static_cast<CWnd*>(m_pTree));
    }
    return CStlProfilView::OnQvMessage(message, wParam, lParam);
}

BOOL CProfil_DobbLView::TakeChosenAngle()
{
    auto* pPair = dynamic_cast<CStlDobbel_L_Profil*>(GetSpreadInfo()->GetMainSource());
    CStlProfil_L* pAngle = m_pTree ? m_pTree->GetAngle() : nullptr;
    // The pair, a single angle and the permission are all required before anything changes. A
    // table, a pair or nothing chosen in the tree gives no angle.
    if (!pPair || !pAngle || !CanModifyTable())
        return FALSE;
    if (!pPair->TakeAngle(pAngle))
        return FALSE;
    // Reached only when the pair has taken the angle, so a refusal leaves images, selection and
    // fields as they were.
    pPair->RefreshTreeImages();
    m_pTree->SelectProfil(pAngle);
    m_formData.UpdateControls();
    return TRUE;
}
