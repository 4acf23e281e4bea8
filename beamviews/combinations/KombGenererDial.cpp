/*
 * Collects the choices for generating load combinations and, on OK, writes them to the run before
 * the generators work on it. The spin wrapper is made in WindowProc when the control is asked for,
 * and InitControls ties it to the class field and binds the grid and that field to two infos over
 * the same run. OnOK then validates, stores, reads the boxes and generates in that order, since
 * Generate takes its load cases and combinations from the run and not from the controls.
 */
#include "beamviews/combinations/KombGenererDial.h"

#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/SpinButton.h"
#include "framework/grid/SpreadControl.h"
#include "framework/document/QvChangeBracket.h"
#include "framework/undo/QvUndoHeldAction.h"
#include "platform/grid/GridDefs.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "statics/beam/combinations/KombinasjonerKBList.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/common/BeamRunLink.h"

IMPLEMENT_DYNAMIC(CKombGenererDial, CBjelkeDialog)

namespace {

enum : long { kNameCol = 1, kCategoryCol = 2, kDominantCol = 3 };

struct SColumnLayout {
    long nGridCol;
    double dWidth;
    UINT nHeader;
};
constexpr SColumnLayout kLayout[] = {
    {0, 4.27, 0},
    {kNameCol, 12.54, IDS_KOMBGEN_LOADCASE_SHORT},
    {kCategoryCol, 16.54, IDS_KOMBGEN_CATEGORY_SHORT},
    {kDominantCol, 8.54, IDS_KOMBGEN_DOMINANT_SHORT},
};
constexpr double kGenerateHeaderHeight = 12.5;
constexpr float kGenerateFontSize = 8.0f;

} // namespace

CKombGenererDial::CKombGenererDial(CQvRecord* pRunRecord, CWnd* pParentWnd)
    : CBjelkeDialog(IDD_KOMB_GENERER, FALSE, pRunRecord, pParentWnd)
{
    // With storing deferred, edits stay in the controls until OnOK stores them explicitly through
    // StoreGrid and QVM_STORE. Without the flag, a cancelled dialog could leave changed load cases
    // behind.
    m_formData.SetFlag(CQvFormData::flagStoreDeferred, TRUE);
}

CSpreadControl* CKombGenererDial::GetGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindSpreadControl(IDC_QV_OBJECT_GRID));
}

LRESULT CKombGenererDial::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_CREATECONTROL && int(wParam) == IDC_KOMBGEN_SPIN) {
        auto* pSpin = new CSpinButton;
        // A wrapper that fails to attach is still owned here and is deleted; m_pSpin then stays
        // null and InitControls skips the buddy.
        if (!pSpin->Attach(IDC_KOMBGEN_SPIN, this, CSpinButton::flagAddAsIs)) {
            delete pSpin;
            return 0;
        }
        m_pSpin = pSpin;
        // The cast to CWnd* comes before the one to an integer, so that a receiver reading the
        // result as a CWnd* gets the right address.
        return reinterpret_cast<LRESULT>(static_cast<CWnd*>(pSpin));
    }
    return CBjelkeDialog::WindowProc(message, wParam, lParam);
}

void CKombGenererDial::InitControls()
{
    CQvRecord* pRun = GetRootRecord();
    m_reliability.SetOwner(this);
    m_reliability.SetRootSource(pRun);
    m_formData.AttachSpreadInfo(IDS_KOMBGEN_RELIABILITY, &m_reliability, CPalitelighetInfo::colClass);
    if (CSpreadControl* pGrid = GetGrid()) {
        m_loadCases.SetOwner(this);
        m_loadCases.SetRootSource(pRun);
        pGrid->EnableInsertDelete(FALSE);
        pGrid->SetSpreadInfo(&m_loadCases);
        pGrid->BindColumn(kNameCol, IDS_LOADCASE_NAME, CKombGenererInfo::colName);
        pGrid->BindColumn(kCategoryCol, IDS_KOMBGEN_CATEGORY, CKombGenererInfo::colCategory);
        pGrid->BindColumn(kDominantCol, IDS_KOMBGEN_DOMINANT, CKombGenererInfo::colDominant);
        LayOutGrid(*pGrid);
        pGrid->RefreshRowCount();
    }
    // The spin moves the reliability class by whole steps in its buddy field, which has to be
    // bound by then.
    if (m_pSpin) {
        m_pSpin->AttachBuddy(IDS_KOMBGEN_RELIABILITY);
        m_pSpin->SetStep(1.0);
    }
}

void CKombGenererDial::LayOutGrid(CSpreadControl& rGrid)
{
    // The current cell is saved here and put back at the end, so the layout calls in between may
    // move it.
    const long nCol = rGrid.GetCol(), nRow = rGrid.GetRow();
    rGrid.SetGridFont(nullptr, kGenerateFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    for (const SColumnLayout& column : kLayout) {
        rGrid.SetColWidth(column.nGridCol, column.dWidth);
        rGrid.SetColumnCellType(GRIDCELL_STATIC, column.nGridCol, TRUE);
        if (column.nHeader)
            rGrid.SetCellTextResource(column.nHeader, column.nGridCol, 0);
    }
    // The loop above made all four laid-out columns static, which keeps the name read-only. These
    // two are turned into lists afterwards, and their old items are cleared so that a repeated
    // layout does not add them twice.
    for (const long nGridCol : {kCategoryCol, kDominantCol}) {
        rGrid.SetColumnCellType(GRIDCELL_COMBO, nGridCol, TRUE);
        rGrid.SetColumnFreeInput(int(nGridCol), TRUE);
        rGrid.ClearColumnItems(int(nGridCol));
    }
    // Each text id is the first id plus the category's key, so key 2 takes the id two above
    // IDS_KOMBGEN_CATEGORY_NONE. The string ids must therefore stay consecutive and in the order
    // of the category values.
    for (int nKey = CLastKBRec::categoryNone; nKey <= CLastKBRec::categoryTemperature; ++nKey)
        rGrid.AddColumnItemResource(kCategoryCol, nKey, IDS_KOMBGEN_CATEGORY_NONE + UINT(nKey));
    rGrid.AddColumnItemResource(kDominantCol, FALSE, IDS_NO);
    rGrid.AddColumnItemResource(kDominantCol, TRUE, IDS_YES);
    for (const long nGridCol : {kCategoryCol, kDominantCol}) {
        rGrid.ApplyColumnItems(int(nGridCol));
        rGrid.SetComboColumn(int(nGridCol), TRUE);
    }
    rGrid.SetRowHeight(0, kGenerateHeaderHeight);
    rGrid.SetCol(nCol);
    rGrid.SetRow(nRow);
}

void CKombGenererDial::OnOK()
{
    // A class outside its limits keeps the dialog open, nothing stored.
    if (!m_formData.ValidateControls())
        return;
    // The views catch up once, after the stored choices and the
    // generation. One action; the generators' own actions join it.
    const CQvChangeBracket bracket(m_pDocument, 0, QV_VIEWMASK_ALL);
    CQvUndoHeldAction action(dynamic_cast<CQmtDocument*>(m_pDocument), IDS_KOMBGEN_ACTION);
    action.Open();
    if (CSpreadControl* pGrid = GetGrid())
        StoreGrid(*pGrid);
    if (CWnd* pClass = m_formData.FindControl(IDS_KOMBGEN_RELIABILITY))
        pClass->SendMessage(QVM_STORE);
    m_bUltimate = IsDlgButtonChecked(IDC_KOMBGEN_ULTIMATE) == BST_CHECKED;
    m_bServiceability = IsDlgButtonChecked(IDC_KOMBGEN_SERVICEABILITY) == BST_CHECKED;
    // EndDialog only marks the modal loop to finish; the dialog object and its root record are
    // still there for Generate.
    EndDialog(IDOK);
    Generate();
    // Generate may return without making anything, and the commit still follows, so the stored
    // grid and class stay together as one undo step.
    action.Commit();
}

void CKombGenererDial::StoreGrid(CSpreadControl& rGrid)
{
    // Grid row 0 is the header and load case i stands in row i + 1. Three load cases give rows 1
    // to 3 and six stored cells; without a source nothing is stored.
    const CQvDataSource* pLoadCases = m_loadCases.GetMainSource();
    const long nRows = pLoadCases ? pLoadCases->GetCount() : 0;
    for (long nRow = 1; nRow <= nRows; ++nRow)
        for (const long nGridCol : {kCategoryCol, kDominantCol})
            rGrid.StoreCellValue(nGridCol, nRow);
}

void CKombGenererDial::Generate()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    CKombinasjonerKBList* pCombinations = pRun ? dynamic_cast<CKombinasjonerKBList*>(pRun->List(QVL_COMBINATIONS))
                                               : nullptr;
    if (!pCombinations)
        return;
    // The argument of the second generator depends on the first: with both boxes ticked it gets
    // FALSE, with serviceability alone TRUE. With neither ticked only the choices are stored.
    if (m_bUltimate)
        pCombinations->GenerateBruddKombinasjoner();
    // A dominant self-weight case is told once, also when both are made.
    if (m_bServiceability)
        pCombinations->GenerateBrukKombinasjoner(!m_bUltimate);
}
