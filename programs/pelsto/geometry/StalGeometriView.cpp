#include "programs/pelsto/geometry/StalGeometriView.h"

#include "framework/binding/QvMessages.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvFormView.h"
#include "framework/records/QvRecord.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/CmdUI.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalGeomAnalRec.h"
#include "programs/steelgeom/StalGeomShapes.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/views/GeomValgTreeCtrl.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CStalGeometriView, CQmtAlfaFormView)

BEGIN_MESSAGE_MAP(CStalGeometriView, CQmtAlfaFormView)
    ON_COMMAND(ID_QV_OBJECT_EDIT, OnEditProfil)
    ON_COMMAND(ID_QV_OBJECT_USE, OnUseProfil)
    ON_COMMAND(ID_PROLIB_NEW_WELDED, OnNewWeldedProfil)
    ON_COMMAND(ID_PROLIB_NEW_IN_TABLE, OnNewProfilInTable)
    ON_COMMAND(ID_PROLIB_EDIT_PROFIL, OnChangeProfil)
    ON_COMMAND(ID_PROLIB_REMOVE_PROFIL, OnRemoveProfil)
    ON_UPDATE_COMMAND_UI(ID_QV_OBJECT_EDIT, OnUpdateObjectCommand)
    ON_UPDATE_COMMAND_UI(ID_QV_OBJECT_USE, OnUpdateObjectCommand)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_NEW_IN_TABLE, OnUpdateNewProfilInTable)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_EDIT_PROFIL, OnUpdateChangeProfil)
    ON_UPDATE_COMMAND_UI(ID_PROLIB_REMOVE_PROFIL, OnUpdateChangeProfil)
END_MESSAGE_MAP()

namespace {

using I = CStalGeomQvInfo;

struct SBinding {
    int nControlId;
    int nColumn;
};
constexpr SBinding kBindings[] = {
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
constexpr SCheckedLength kLengths[] = {
    {IDC_STANAL_GEOM_KNEKK_Y, IDC_STANAL_GEOM_LKY},
    {IDC_STANAL_GEOM_KNEKK_Z, IDC_STANAL_GEOM_LKZ},
    {IDC_STANAL_GEOM_VIPP, IDC_STANAL_GEOM_LLT},
};

constexpr int kHelpContextBase = 0x20000;
constexpr UINT kToolButtons[] = {ID_QV_OBJECT_EDIT, ID_QV_OBJECT_USE, ID_PROLIB_NEW_WELDED};
constexpr DWORD kToolBarStyle = 0x50000030;

CDocument* AsDocument(CObject* pHint)
{
    return dynamic_cast<CDocument*>(pHint);
}

} // namespace

CStalGeometriView::CStalGeometriView() : CQmtAlfaFormView(IDD_STANAL_GEOMETRY)
{
    m_pHelpInfo = &m_helpInfo;
    m_nHelpSubId = IDS_STANAL_GEOMETRY_HELP;
    SetHelpId(kHelpContextBase + IDD_STANAL_GEOMETRY);
}

void CStalGeometriView::OnInitialUpdate()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    CQmtAlfaFormView::OnInitialUpdate();
    const RECT place = CQvFormData::TakePlace(this, GetDlgItem(IDC_QV_NAV_PLACE));
    if (m_toolBar.Create(this, kToolBarStyle, IDW_QV_NAV_TOOLBAR) && m_toolBar.LoadBitmap(IDR_STANAL_GEOM_TOOLBAR)) {
        m_toolBar.SetButtons(kToolButtons, int(std::size(kToolButtons)));
        const SIZE size = m_toolBar.CalcFixedLayout(FALSE, TRUE);
        const int nHeight = size.cy + 6;
        m_toolBar.MoveWindow(place.left, place.bottom - nHeight, size.cx, nHeight);
    }
    FillProfilTree();
    SetControlStates();
}

void CStalGeometriView::InitControls()
{
    m_info.SetRootSource(GetViewRootRecord(this));
    for (const SBinding& b : kBindings)
        m_formData.AttachSpreadInfo(b.nControlId, &m_info, b.nColumn);
}

void CStalGeometriView::FillProfilTree()
{
    if (m_pTree)
        m_pTree->Fill(nullptr);
}

void CStalGeometriView::InsertTables(CDocument* pDocument)
{
    RemoveTables(pDocument);
    if (m_pTree)
        m_pTree->InsertTables(pDocument);
}

void CStalGeometriView::RemoveTables(CDocument* pDocument)
{
    if (!m_pTree || !m_pTree->RemoveTables(pDocument))
        return;
    m_pSelectedProfil = nullptr;
    m_pSelectedTable = nullptr;
}

void CStalGeometriView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == CQvProLibWinApp::kHintProfilClosing) {
        RemoveTables(AsDocument(pHint));
        return;
    }
    if (lHint == CQvProLibWinApp::kHintProfilShown) {
        InsertTables(AsDocument(pHint));
        SelectLinkedProfil();
        return;
    }
    CQmtAlfaFormView::OnUpdate(pSender, lHint, pHint);
}

void CStalGeometriView::OnTreeSelection(HTREEITEM hItem)
{
    m_pSelectedProfil = nullptr;
    m_pSelectedTable = nullptr;
    CQvChangeView* pView = m_pTree && hItem ? CTreeItemRef(hItem, m_pTree).GetChangeView() : nullptr;
    CQvDataSource* pSource = pView ? pView->GetDataSource() : nullptr;
    if (auto* pProfil = dynamic_cast<CProLibProfil*>(pSource)) {
        m_pSelectedProfil = pProfil;
        m_pSelectedTable = pProfil->GetList();
    } else if (auto* pHolder = dynamic_cast<CProLibProfilTabellHolder*>(pSource)) {
        m_pSelectedTable = pHolder->GetTable();
    } else if (auto* pList = dynamic_cast<CProLibProfilTabell*>(pSource)) {
        m_pSelectedTable = pList;
    }
}

void CStalGeometriView::SelectLinkedProfil()
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(GetViewRootRecord(this));
    CStalGeomAnalRec* pGeometry = pRun ? pRun->GetGeometry() : nullptr;
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    CProLibProfil* pLinked = pGeometry ? pGeometry->GetProfil() : nullptr;
    if (pApp && pLinked && m_pTree)
        m_pTree->SelectProfil(pApp->FindProfilInOpenTables(pLinked));
}

BOOL CStalGeometriView::UseProfil(CProLibProfil* pProfil)
{
    auto* pDocument = dynamic_cast<CQmtDocument*>(GetDocument());
    if (!pProfil || !pDocument)
        return FALSE;
    pDocument->SendMessageToViews(QVM_BEGINCHANGE);
    BOOL bLinked = FALSE;
    {
        CQvUndoActionScope action(pDocument, IDS_ACTION_WRITE_DATA);
        m_info.SetRootSource(GetViewRootRecord(this));
        bLinked = m_info.ApplyProfil(pProfil);
        if (bLinked)
            action.Commit();
    }
    pDocument->SendMessageToViews(QVM_ENDCHANGE);
    if (m_pTree)
        m_pTree->SelectProfil(pProfil);
    ShowUVChoice();
    return bLinked;
}

BOOL CStalGeometriView::IsProfilTableShown() const
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    return pApp && !pApp->AreTablesHidden();
}

void CStalGeometriView::UseIfTablesHidden(CProLibProfil* pProfil)
{
    if (pProfil && !IsProfilTableShown())
        UseProfil(pProfil);
}

CQvProLibProfilDoc* CStalGeometriView::GetSelectedTableDoc() const
{
    if (!m_pSelectedTable || !m_pTree)
        return nullptr;
    auto* pTable = dynamic_cast<CQvProLibProfilDoc*>(m_pTree->GetChosenTableDoc());
    return pTable && pTable->CanModify() ? pTable : nullptr;
}

CStlProfil* CStalGeometriView::GetEditableProfil()
{
    // A profile of a concrete shape has a geometry dialog; the general
    // shape has none.
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(GetViewRootRecord(this));
    CStalGeomAnalRec* pGeometry = pRun ? pRun->GetGeometry() : nullptr;
    CStlProfil* pProfil = pGeometry ? pGeometry->GetStlProfil() : nullptr;
    const int nShape = pProfil ? CStalGeomShapes::ShapeOf(pProfil) : 0;
    return nShape >= CStalGeomShapes::shapeI && nShape < CStalGeomShapes::shapeGEN ? pProfil : nullptr;
}

void CStalGeometriView::OnEditProfil()
{
    CStlProfil* pProfil = GetEditableProfil();
    std::unique_ptr<CQvDialog> pDialog(pProfil ? pProfil->CreateGeometryDialog() : nullptr);
    if (!pDialog)
        return;
    pDialog->SetDocument(dynamic_cast<CQvDocument*>(GetDocument()));
    pDialog->DoModal();
}

void CStalGeometriView::OnUseProfil()
{
    if (m_pSelectedProfil)
        UseProfil(m_pSelectedProfil);
}

void CStalGeometriView::OnNewWeldedProfil()
{
    if (CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp())
        UseIfTablesHidden(pApp->NewWeldedProfil());
}

void CStalGeometriView::OnNewProfilInTable()
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(m_pSelectedTable);
    if (CQvProLibProfilDoc* pDocument = pTable ? GetSelectedTableDoc() : nullptr)
        UseIfTablesHidden(pDocument->AddNewProfil(pTable));
}

void CStalGeometriView::OnChangeProfil()
{
    CProLibProfil* pProfil = m_pSelectedProfil;
    CQvProLibProfilDoc* pDocument = pProfil ? GetSelectedTableDoc() : nullptr;
    if (pDocument && pDocument->EditProfil(pProfil))
        UseIfTablesHidden(pProfil);
}

void CStalGeometriView::OnRemoveProfil()
{
    auto* pTable = dynamic_cast<CProLibProfilTabell*>(m_pSelectedTable);
    CProLibProfil* pProfil = m_pSelectedProfil;
    CQvProLibProfilDoc* pDocument = pProfil && pTable ? GetSelectedTableDoc() : nullptr;
    if (pDocument && pDocument->RemoveProfil(pTable, pProfil)) {
        m_pSelectedProfil = nullptr;
        m_pSelectedTable = nullptr;
    }
}

void CStalGeometriView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nID == ID_QV_OBJECT_USE) {
        pCmdUI->Enable(m_pSelectedProfil != nullptr);
        return;
    }
    if (pCmdUI->m_nID == ID_QV_OBJECT_EDIT) {
        pCmdUI->Enable(GetEditableProfil() != nullptr);
        return;
    }
    CQmtAlfaFormView::OnUpdateObjectCommand(pCmdUI);
}

void CStalGeometriView::OnUpdateNewProfilInTable(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(dynamic_cast<CProLibProfilTabell*>(m_pSelectedTable) && GetSelectedTableDoc());
}

void CStalGeometriView::OnUpdateChangeProfil(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pSelectedProfil && GetSelectedTableDoc());
}

void CStalGeometriView::SetControlStates()
{
    for (const SCheckedLength& l : kLengths) {
        auto* pCheck = dynamic_cast<CButton*>(GetDlgItem(l.nCheckId));
        if (CWnd* pLength = GetDlgItem(l.nLengthId))
            pLength->EnableWindow(pCheck && pCheck->GetCheck() == BST_CHECKED);
    }
    ShowUVChoice();
    SelectLinkedProfil();
}

void CStalGeometriView::ShowUVChoice()
{
    if (CWnd* pUV = GetDlgItem(IDC_STANAL_GEOM_UV))
        pUV->ShowWindow(m_info.ProfilHasPrincipalAxes() ? SW_SHOW : SW_HIDE);
}

LRESULT CStalGeometriView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kSectionChanged:
        if (!wParam)
            break;
        // The geometry may be a record of another shape now.
        m_info.SetRootSource(GetViewRootRecord(this));
        m_formData.UpdateControls();
        SetControlStates();
        return 0;
    case QVM_CREATECONTROL:
        if (int(wParam) == IDC_STANAL_GEOM_TREE)
            return CreateProfilTree(reinterpret_cast<HWND>(lParam));
        break;
    case QVM_CALCBEGIN:
    case QVM_CALCEND:
        m_bCalculating = message == QVM_CALCBEGIN;
        break;
    default:
        break;
    }
    const LRESULT result = CQmtAlfaFormView::OnQvMessage(message, wParam, lParam);
    if (message == QVM_VALUECHANGED) {
        if (int(wParam) == IDC_STANAL_GEOM_NAME)
            SelectLinkedProfil();
        SetControlStates();
    }
    return result;
}

LRESULT CStalGeometriView::CreateProfilTree(HWND hPlace)
{
    // The template's tree gives the place of the profile-choice tree.
    CWnd* pPlace = CWnd::FromHandle(hPlace);
    if (!pPlace)
        return 0;
    const RECT rect = CQvFormData::TakePlace(this, pPlace);
    auto pTree = std::make_unique<CGeomValgTreeCtrl>();
    constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES
                                 | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!pTree->Create(nullptr, kTreeStyle, rect, this, IDC_STANAL_GEOM_TREE))
        return 0;
    pTree->SetSelectionHandler([this](HTREEITEM hItem) { OnTreeSelection(hItem); });
    m_pTree = pTree.get();
    return reinterpret_cast<LRESULT>(pTree.release());
}
