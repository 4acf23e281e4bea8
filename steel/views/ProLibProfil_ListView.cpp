/*
 * Binds the form and grid of a steel table's list view to the table behind the selected tree node.
 * InitControls attaches the fields and grid columns to two infos, one for the table's holder and
 * one for its profiles; OnChangeView later points both at another table and refreshes what is
 * shown. The root record of the document decides what may be changed, and UpdateReadOnly carries
 * that over to the controls. The shapes differ in their static forms, which a macro joins to the
 * list info of the same shape.
 */
#include "steel/views/ProLibProfil_ListView.h"

#include "framework/binding/QvMessages.h"
#include "framework/help/TegneInfo.h"
#include "framework/tree/QvChangeView.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Edit.h"
#include "framework/forms/QvButton.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StlProfilTabell.h"
#include "steel/views/CloseProLibProfileDlg.h"
#include "steel/views/EmptyView.h"
#include "steel/views/ProLibGrafView.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/QvStalProfilTreeCView.h"
#include "steel/views/StalTabellDlg.h"
#include "steel/views/StlProfilListControl.h"
#include "steel/views/StlProfilListInfo.h"

// Both classes need constructor arguments, so they get run-time type information without creation
// by class name; the shapes' classes below add that.
IMPLEMENT_DYNAMIC(CProLibProfil_ListView, CObjectListView)
IMPLEMENT_DYNAMIC(CStlProfilListView, CProLibProfil_ListView)

namespace {

// The grid: its face and size, the width of every column and of the
// first (the name), the height of the header row, and the set-up values
// of its properties 168 (all columns) and 280 (the header row).
constexpr const char* kGridFace = "MS Sans Serif";
constexpr float kGridFontSize = 8.0F;
constexpr double kColumnWidth = 6.54;
// Twice the common column width (2 x 6.54 = 13.08), as names are longer than dimensions.
constexpr double kNameWidth = 13.08;
constexpr double kHeaderHeight = 12.5;
constexpr long kProperty168 = 1;
constexpr long kProperty280 = 2;
constexpr long kAll = -1;

void SetEditable(CQvFormData& rForm, int nID, BOOL bEditable)
{
    // A form without this field, or with another kind of control under the number, gives null and
    // is left alone.
    if (auto* pEdit = dynamic_cast<CEdit*>(rForm.FindControl(nID)))
        pEdit->SetReadOnly(!bEditable);
}

void SetUnlocked(CQvFormData& rForm, int nID, BOOL bUnlocked)
{
    if (auto* pButton = dynamic_cast<CQvButton*>(rForm.FindControl(nID)))
        pButton->SetReadOnly(!bUnlocked);
}

} // namespace

// ---- CProLibProfil_ListView ----

CProLibProfil_ListView::CProLibProfil_ListView(UINT nIDTemplate) : CObjectListView(nIDTemplate) {}

CProLibProfil_ListView::~CProLibProfil_ListView() = default;

CProLibProfilKjoringRec* CProLibProfil_ListView::GetTableRoot() const
{
    return CProLibProfilKjoringRec::AsProLibProfilKjoringRec(GetViewRootRecord(this));
}

BOOL CProLibProfil_ListView::CanModifyTable() const
{
    const CProLibProfilKjoringRec* pRoot = GetTableRoot();
    return pRoot && pRoot->CanModify();
}

void CProLibProfil_ListView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The editing hint changes no data, so the locks alone are refreshed and the hint goes no
    // further; other hints take the normal path.
    if (lHint == ID_PROLIB_ALLOW_EDITING)
        UpdateReadOnly();
    else
        CObjectListView::OnUpdate(pSender, lHint, pHint);
}

void CProLibProfil_ListView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    // New and delete need a table that may be changed. Other object commands, and these two once
    // the table may be changed, are judged by the base class.
    const bool bChanges = pCmdUI->m_nID == ID_QV_OBJECT_NEW || pCmdUI->m_nID == ID_QV_OBJECT_DELETE;
    if (bChanges && !CanModifyTable())
        pCmdUI->Enable(FALSE);
    else
        CObjectListView::OnUpdateObjectCommand(pCmdUI);
}

void CProLibProfil_ListView::OnObjectNew()
{
    // Tested again here, since greying the command does not stop a call that reaches this method
    // by another way.
    if (CanModifyTable())
        CObjectListView::OnObjectNew();
}

void CProLibProfil_ListView::OnObjectDelete()
{
    if (CanModifyTable())
        CObjectListView::OnObjectDelete();
}

// ---- CStlProfilListView ----

CStlProfilListView::CStlProfilListView(const SForm& form, std::unique_ptr<CStlProfilListInfo> pTableInfo)
    : CProLibProfil_ListView(form.nTemplate), m_form(form), m_pTableInfo(std::move(pTableInfo)),
      m_pHolderInfo(std::make_unique<CStlProfilGruppeInfo>()), m_pOwnHelpInfo(std::make_unique<CTegneInfo>())
{
    // The base class gets a plain pointer; m_pOwnHelpInfo keeps the ownership, so the help info
    // lives as long as the view.
    m_pHelpInfo = m_pOwnHelpInfo.get();
}

// Defined here because the header only declares the info classes, and the unique_ptr members need
// the full types to delete them.
CStlProfilListView::~CStlProfilListView() = default;

CQvSpreadInfo* CStlProfilListView::GetSpreadInfo()
{
    return m_pTableInfo.get();
}

BOOL CStlProfilListView::OnChangeView(CQvChangeView* pChangeView)
{
    auto* pHolder = pChangeView ? dynamic_cast<CProLibProfilTabellHolder*>(pChangeView->GetDataSource()) : nullptr;
    // No change view, a source that is no table holder, or a holder without a table: the view
    // keeps its present bindings and answers FALSE.
    if (!pHolder || !pHolder->GetTable())
        return FALSE;
    CQvRecord* pRoot = GetViewRootRecord(this);
    // Both infos move to the new table before anything is refreshed. The row count, the controls
    // and the locks all read through them, so an earlier refresh would show the previous table.
    m_pHolderInfo->SetTable(pRoot, pHolder->GetTable());
    m_pTableInfo->SetTable(pRoot, pHolder->GetTable());
    if (auto* pGrid = dynamic_cast<CSpreadControl*>(GetSpreadControl()))
        pGrid->RefreshRowCount();
    m_formData.UpdateControls();
    UpdateReadOnly();
    return TRUE;
}

void CStlProfilListView::InitControls()
{
    CQvRecord* pRoot = GetViewRootRecord(this);
    m_pHolderInfo->SetOwner(this);
    // Gives the holder info a starting table, and with it its columns, before the fields are
    // attached; OnChangeView replaces the table later.
    m_pHolderInfo->SetRootSource(pRoot);
    m_formData.AttachSpreadInfo(IDC_PROLIB_TABLE_CODE, m_pHolderInfo.get(), CStlProfilGruppeInfo::colCode);
    m_formData.AttachSpreadInfo(IDC_PROLIB_TABLE_NAME, m_pHolderInfo.get(), CStlProfilGruppeInfo::colName);
    // The flags are attached just where the shape's form has them; UpdateReadOnly tests the same
    // two switches, so they must agree with the dialog template.
    if (m_form.bRolled)
        m_formData.AttachSpreadInfo(IDC_PROLIB_ROLLED, m_pHolderInfo.get(), CStlProfilGruppeInfo::colRolled);
    if (m_form.bHotRolled)
        m_formData.AttachSpreadInfo(IDC_PROLIB_HOT_ROLLED, m_pHolderInfo.get(), CStlProfilGruppeInfo::colHotRolled);
    m_pTableInfo->SetOwner(this);
    m_pTableInfo->SetRootSource(pRoot);
    if (auto* pGrid = dynamic_cast<CSpreadControl*>(GetSpreadControl())) {
        pGrid->SetSpreadInfo(m_pTableInfo.get());
        for (int i = 0; i < int(m_form.columns.size()); ++i) {
            const SGridColumn& column = m_form.columns[std::size_t(i)];
            // Grid columns count from 1, as 0 is the header column, while info columns count from
            // 0 and may come in another order. In the Usymm_I form the fourth entry (i = 3) is
            // grid column 4 but reads info column 6.
            pGrid->BindColumn(i + 1, int(column.nPromptId), column.nInfoColumn);
        }
        SetupGrid();
    }
    UpdateReadOnly();
}

void CStlProfilListView::SetupGrid()
{
    auto* pGrid = dynamic_cast<CSpreadControl*>(GetSpreadControl());
    if (!pGrid)
        return;
    pGrid->SetGridFont(kGridFace, kGridFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    // The calls below move the grid's current cell, so its place is kept here and put back at the
    // end.
    const long nCol = pGrid->GetCol();
    const long nRow = pGrid->GetRow();
    pGrid->SetRow(kAll);
    // The common width goes first; set after the name's width, it would overwrite it.
    pGrid->SetColWidth(kAll, kColumnWidth);
    pGrid->SetColWidth(1, kNameWidth);
    pGrid->SetCol(kAll);
    pGrid->SetProperty168(kProperty168);
    pGrid->SetRowHeight(0, kHeaderHeight);
    pGrid->SetRow(0);
    pGrid->SetCol(kAll);
    pGrid->SetProperty280(kProperty280);
    // Row 0 is the header row; the caption of entry i stands above the grid column i + 1 that
    // InitControls bound.
    for (int i = 0; i < int(m_form.columns.size()); ++i)
        pGrid->SetCellTextResource(m_form.columns[std::size_t(i)].nCaptionId, i + 1, 0);
    pGrid->SetCol(nCol);
    pGrid->SetRow(nRow);
}

void CStlProfilListView::UpdateReadOnly()
{
    const CProLibProfilKjoringRec* pRoot = GetTableRoot();
    // Without a table root there is nothing to judge by, and the controls stay as they are.
    if (!pRoot)
        return;
    const BOOL bEditing = pRoot->IsEditingAllowed();
    const BOOL bModify = pRoot->CanModify();
    // The code has a stricter rule than the name: editing must be allowed and the origin must be 0
    // or below. With origin 1 the code stays read-only even while editing is allowed.
    SetEditable(m_formData, IDC_PROLIB_TABLE_CODE, bEditing && pRoot->GetOrigin() <= 0);
    SetEditable(m_formData, IDC_PROLIB_TABLE_NAME, bModify);
    if (m_form.bRolled)
        SetUnlocked(m_formData, IDC_PROLIB_ROLLED, bModify);
    if (m_form.bHotRolled) {
        // Hot rolled has a meaning just for a rolled table, so this button also needs the rolled
        // flag of the table now bound. No table, or one that is no CStlProfilTabell, leaves it
        // locked.
        const auto* pTable = dynamic_cast<const CStlProfilTabell*>(m_pTableInfo->GetMainSource());
        SetUnlocked(m_formData, IDC_PROLIB_HOT_ROLLED, bModify && pTable && pTable->IsRolled());
    }
}

void CStlProfilListView::OnInitialUpdate()
{
    CProLibProfil_ListView::OnInitialUpdate();
    if (auto* pGrid = dynamic_cast<CSpreadControl*>(GetSpreadControl()))
        pGrid->SetFitToParent(FALSE);
    // The grid shares the form with the code and name fields, so it is not marked as the sole
    // grid; instead it stretches in both directions.
    m_formData.SetFlag(CQvFormData::flagSoleGrid, FALSE);
    m_formData.SetFlag(CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight, TRUE);
}

LRESULT CStlProfilListView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Steps in for the creation of the grid alone, to put the millimetre grid in its place; other
    // messages and controls go to the base class.
    if (message != QVM_CREATECONTROL || int(wParam) != IDC_QV_OBJECT_GRID)
        return CProLibProfil_ListView::OnQvMessage(message, wParam, lParam);
    auto pGrid = std::make_unique<CStlProfilListControl>();
    // When subclassing fails, the unique_ptr deletes the grid and the answer 0 reports that none
    // was made.
    if (!pGrid->SubclassControl(UINT(wParam), this))
        return 0;
    pGrid->SetColCount(long(m_form.columns.size()));
    pGrid->InitColumns(FALSE);
    // The caller takes over the grid with the returned pointer, so it must be released here and
    // not deleted.
    return reinterpret_cast<LRESULT>(pGrid.release());
}

// ---- The shapes' list views ----

namespace {

using Col = CStlProfilListView::SGridColumn;

// Info column 0 is the name in the list info of all shapes, so the forms can share this entry.
constexpr Col kName{IDS_PROFIL_NAME_LONG, 0, IDS_PROFIL_NAME_SHORT};

// nColumn is a position in the field list of the shape's CStlProfilListInfo class. A change of
// order there must be followed in the form, or a caption stands above the wrong dimension.
Col C(UINT nPrompt, int nColumn, UINT nCaption)
{
    return Col{nPrompt, nColumn, nCaption};
}

} // namespace

// Views hold a reference to their form, not a copy, so a form must outlive them; as a static
// member it does.
const CStlProfilListView::SForm CProfil_I_ListView::kForm{
    IDD_PROFIL_I_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_WIDTH_LONG, 2, IDS_PROFIL_WIDTH_SHORT),
     C(IDS_PROFIL_FLANGE_LONG, 3, IDS_PROFIL_FLANGE_SHORT), C(IDS_PROFIL_RADIUS_LONG, 4, IDS_PROFIL_RADIUS_SHORT),
     C(IDS_PROFIL_WEB_LONG, 5, IDS_PROFIL_WEB_SHORT)},
    true, false};
const CStlProfilListView::SForm CProfil_GEN_ListView::kForm{IDD_PROFIL_GEN_LIST, {kName}, false, false};
// Shares the dialog template of the GEN shape: both lists show names and no dimensions.
const CStlProfilListView::SForm CProfil_DobbL_ListView::kForm{IDD_PROFIL_GEN_LIST, {kName}, false, false};
const CStlProfilListView::SForm CProfil_HATT_ListView::kForm{
    IDD_PROFIL_HATT_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_BO_LONG, 2, IDS_PROFIL_BO_SHORT),
     C(IDS_PROFIL_BU_LONG, 3, IDS_PROFIL_BU_SHORT), C(IDS_PROFIL_TFO_LONG, 4, IDS_PROFIL_TFO_SHORT),
     C(IDS_PROFIL_TFU_LONG, 5, IDS_PROFIL_TFU_SHORT), C(IDS_PROFIL_RADIUS_LONG, 6, IDS_PROFIL_RADIUS_SHORT),
     C(IDS_PROFIL_WEB_LONG, 7, IDS_PROFIL_WEB_SHORT)},
    false, false};
// The grid places upper and lower flange values side by side, while the info lists the lower ones
// last. Widths therefore read info columns 2 and 6, and thicknesses 3 and 7.
const CStlProfilListView::SForm CProfil_Usymm_I_ListView::kForm{
    IDD_PROFIL_USYMM_I_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_BO_LONG, 2, IDS_PROFIL_BO_SHORT),
     C(IDS_PROFIL_BU_LONG, 6, IDS_PROFIL_BU_SHORT), C(IDS_PROFIL_TFO_LONG, 3, IDS_PROFIL_TFO_SHORT),
     C(IDS_PROFIL_TFU_LONG, 7, IDS_PROFIL_TFU_SHORT), C(IDS_PROFIL_RADIUS_LONG, 4, IDS_PROFIL_RADIUS_SHORT),
     C(IDS_PROFIL_WEB_LONG, 5, IDS_PROFIL_WEB_SHORT)},
    false, false};
// HUP and Ror are the two forms with both flags; the hot-rolled one needs the rolled one beside
// it, since its lock depends on that value.
const CStlProfilListView::SForm CProfil_HUP_ListView::kForm{
    IDD_PROFIL_HUP_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_WIDTH_LONG, 2, IDS_PROFIL_WIDTH_SHORT),
     C(IDS_PROFIL_THICKNESS_LONG, 3, IDS_PROFIL_THICKNESS_SHORT)},
    true, true};
const CStlProfilListView::SForm CProfil_L_ListView::kForm{
    IDD_PROFIL_L_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_WIDTH_LONG, 2, IDS_PROFIL_WIDTH_SHORT),
     C(IDS_PROFIL_THICKNESS_LONG, 3, IDS_PROFIL_THICKNESS_SHORT)},
    true, false};
const CStlProfilListView::SForm CProfil_Ror_ListView::kForm{
    IDD_PROFIL_ROR_LIST,
    {kName, C(IDS_PROFIL_DIAMETER_LONG, 1, IDS_PROFIL_DIAMETER_SHORT),
     C(IDS_PROFIL_THICKNESS_LONG, 2, IDS_PROFIL_THICKNESS_SHORT)},
    true, true};
const CStlProfilListView::SForm CProfil_T_ListView::kForm{
    IDD_PROFIL_T_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_WIDTH_LONG, 2, IDS_PROFIL_WIDTH_SHORT),
     C(IDS_PROFIL_FLANGE_LONG, 3, IDS_PROFIL_FLANGE_SHORT), C(IDS_PROFIL_WEB_LONG, 4, IDS_PROFIL_WEB_SHORT)},
    true, false};
const CStlProfilListView::SForm CProfil_U_ListView::kForm{
    IDD_PROFIL_U_LIST,
    {kName, C(IDS_PROFIL_HEIGHT_LONG, 1, IDS_PROFIL_HEIGHT_SHORT), C(IDS_PROFIL_WIDTH_LONG, 2, IDS_PROFIL_WIDTH_SHORT),
     C(IDS_PROFIL_FLANGE_LONG, 3, IDS_PROFIL_FLANGE_SHORT), C(IDS_PROFIL_WEB_LONG, 4, IDS_PROFIL_WEB_SHORT)},
    true, false};

// The shape's name joins view, form and list info. A shape added to QV_PROFIL_LIST_VIEWS therefore
// needs a kForm here and a CStlProfilListInfo class of that name, or the build fails.
#define QV_PROFIL_LIST_VIEW_IMPLEMENT(shape)                                                           \
    IMPLEMENT_DYNCREATE(CProfil_##shape##_ListView, CStlProfilListView)                                 \
    CProfil_##shape##_ListView::CProfil_##shape##_ListView()                                            \
        : CStlProfilListView(kForm, std::make_unique<CStlProfilListInfo_##shape>())                    \
    {                                                                                                  \
    }

QV_PROFIL_LIST_VIEWS(QV_PROFIL_LIST_VIEW_IMPLEMENT)

#undef QV_PROFIL_LIST_VIEW_IMPLEMENT

void RegisterProfilViews()
{
#define QV_PROFIL_LIST_VIEW_CLASS(shape) RUNTIME_CLASS(CProfil_##shape##_ListView),
    // Naming the run-time classes is what refers to them; the array itself is not read, and the
    // cast to void keeps the compiler quiet about that.
    static const CRuntimeClass* const kClasses[] = {
        QV_PROFIL_LIST_VIEWS(QV_PROFIL_LIST_VIEW_CLASS) RUNTIME_CLASS(CEmptyView), RUNTIME_CLASS(CProLibGrafView),
        RUNTIME_CLASS(CProLibBibGrafView), RUNTIME_CLASS(CProLibProfil3WaySplitter),
        RUNTIME_CLASS(CQvStalProfilTreeCView)};
#undef QV_PROFIL_LIST_VIEW_CLASS
    (void)kClasses;
}
