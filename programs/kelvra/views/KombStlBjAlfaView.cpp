/*
 * Runs the form of one load combination and keeps the moment factor grid and the temperature field
 * in step with the combination's type. OnChangeView hands the combination to m_factors, which
 * feeds the grid, and then sets what is visible; a new choice in the type list does the latter
 * again through OnQvMessage. Both ways ask ShownType, which prefers the key in the list to the
 * stored type. The grid control itself is made in OnQvMessage when the form asks for it, and
 * InitControls binds its columns afterwards.
 */
#include "programs/kelvra/views/KombStlBjAlfaView.h"

#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "framework/tree/QvChangeView.h"
#include "platform/grid/GridDefs.h"
#include "programs/kelvra/model/KombStlBjInfo.h"
#include "programs/kelvra/model/KombStlBjRec.h"
#include "programs/kelvra/views/VuraDeelkCFaktSpreadControl.h"
#include "resources/kelvraforms_resourcesIds.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>

IMPLEMENT_DYNCREATE(CKombStlBjAlfaView, CObjectItemView)

namespace {

constexpr CQvFormData::SBinding kCombinationControls[] = {
    {IDS_COMBINATION_NAME, 1},
    {IDC_KOMB_CALC_TYPE, 0},
    {IDC_KOMBSTL_TEMPERATURE, CKombStlBjInfo::colTemperature},
};
constexpr CQvFormData::SBinding kOnePlaneControls[] = {
    {CKombKBAlfaView::kOnePlaneNameId, 1},
    {CKombKBAlfaView::kOnePlaneTypeId, 0},
    {IDC_KOMBSTL_TEMPERATURE, CKombStlBjInfo::colTemperature},
};

// The first binding becomes the default name control, so the table must not be empty and its name
// control must stand first. The form receives only a span, so the table has to outlive it, as the
// namespace constants here do.
SKBForm MakeForm(std::span<const CQvFormData::SBinding> controls)
{
    SKBForm form{IDD_KOMBSTL_FORM, IDS_KOMB_FORM_HELP, CKombKBAlfaView::kHelpContextId};
    form.controls = controls;
    form.nDefaultNameControl = controls.front().nControlId;
    return form;
}
// FormOf returns references to these two forms, so they have to last as long as the views do.
const SKBForm kCombinationForm = MakeForm(kCombinationControls);
const SKBForm kOnePlaneForm = MakeForm(kOnePlaneControls);

// The types in the order of the list.
struct SType {
    int nKey;
    UINT nText;
};
constexpr SType kTypes[] = {
    {QV_COMB_ULTIMATE, IDS_LIMIT_STATE_ULTIMATE},
    {QV_COMB_SERVICEABILITY, IDS_LIMIT_STATE_SERVICEABILITY},
    {QV_COMB_SKIPPED, IDS_LIMIT_STATE_NONE},
    {QV_COMB_FIRE, IDS_KOMB_FIRE},
};

// The factor grid's columns 1 to 4: header, status prompt, info column.
struct SFactorColumn {
    UINT nHeader;
    UINT nPrompt;
    int nInfoColumn;
};
constexpr SFactorColumn kFactorColumns[] = {
    {IDS_CFAKT_C1_SHORT, IDS_CFAKT_C1, CVuraDeelkCFaktInfo::colC1},
    {IDS_CFAKT_C2_SHORT, IDS_CFAKT_C2, CVuraDeelkCFaktInfo::colC2},
    {IDS_CFAKT_C3_SHORT, IDS_CFAKT_C3, CVuraDeelkCFaktInfo::colC3},
    // zg's prompt says which way is positive: a positive zg lowers Mcr.
    {IDS_CFAKT_ZG_SHORT, IDS_CFAKT_ZG_PROMPT, CVuraDeelkCFaktInfo::colZg},
};
constexpr double kFactorColumnWidth = 6.54;
constexpr double kFactorHeaderHeight = 12.5;
constexpr float kFactorFontSize = 8.0f;
constexpr int kFactorHeaderRow = 0;
constexpr long kFactorRowHeaderColumn = 0;

} // namespace

const SKBForm& CKombStlBjAlfaView::FormOf(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kOnePlaneForm : kCombinationForm;
}

// The base takes the function instead of a finished form, because the choice between the two
// depends on the program.
CKombStlBjAlfaView::CKombStlBjAlfaView() : CKombKBAlfaView(&FormOf) {}

CKombKBInfo* CKombStlBjAlfaView::CreateSpreadInfo()
{
    return new CKombStlBjInfo;
}

CVuraDeelkCFaktSpreadControl* CKombStlBjAlfaView::GetFactorGrid() const
{
    return dynamic_cast<CVuraDeelkCFaktSpreadControl*>(m_formData.FindSpreadControl(IDC_KOMBSTL_FACTORS));
}

void CKombStlBjAlfaView::FillCalcTypeCombo()
{
    // The id is asked for and not fixed, since the one-plane form has a type control of its own.
    auto* pCombo = dynamic_cast<CQvComboBox*>(GetDlgItem(TypeControlId()));
    if (!pCombo)
        return;
    // The cast to WORD turns a negative key into a large positive one, -2 into 65534; ShownType
    // reverses this when it reads the list.
    for (const SType& type : kTypes)
        pCombo->AddItemResource(WORD(type.nKey), type.nText);
    pCombo->SetKeyedList(TRUE);
    pCombo->SetIndexBinding(TRUE);
    pCombo->FillList();
}

void CKombStlBjAlfaView::InitControls()
{
    CKombKBAlfaView::InitControls();
    m_factors.SetOwner(this);
    // No combination is known yet, only the run; OnChangeView supplies it.
    m_factors.SetRecord(GetViewRootRecord(this), nullptr);
    // The form keeps its width; the grids take its height.
    m_formData.SetFlag(CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight, FALSE);
    // Both stretch flags were cleared in one go above, so the height has to be switched on again
    // by itself.
    m_formData.SetFlag(CQvFormData::flagStretchHeight, TRUE);
    if (CVuraDeelkCFaktSpreadControl* pGrid = GetFactorGrid()) {
        pGrid->SetSpreadInfo(&m_factors);
        // The rows stand for the spans of the run, so the user may not add or remove any here.
        pGrid->EnableInsertDelete(FALSE);
        long nGridCol = 1;
        // Grid columns count from 1, because column 0 holds the row headers: C1 lands in column 1
        // and zg in column 4.
        for (const SFactorColumn& column : kFactorColumns)
            pGrid->BindColumn(int(nGridCol++), int(column.nPrompt), column.nInfoColumn);
        FormatFactorGrid(*pGrid);
        pGrid->RefreshRowCount();
    }
}

void CKombStlBjAlfaView::FormatFactorGrid(CVuraDeelkCFaktSpreadControl& rGrid)
{
    // The current cell is saved because the formatting may move it, and restored at the end.
    const long nCol = rGrid.GetCol(), nRow = rGrid.GetRow();
    rGrid.SetGridFont(nullptr, kFactorFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    // The common width comes first; the loop below then sets each factor column by its header.
    rGrid.SetColWidth(-1, kFactorColumnWidth);
    rGrid.SetRowHeight(kFactorHeaderRow, kFactorHeaderHeight);
    rGrid.SetCellTextResource(IDS_PRINT_SPAN_FORCES_SPAN, kFactorRowHeaderColumn, kFactorHeaderRow);
    long nGridCol = 1;
    for (const SFactorColumn& column : kFactorColumns) {
        rGrid.SetCellTextResource(column.nHeader, nGridCol, kFactorHeaderRow);
        // Never narrower than its header: the font standing in for the
        // grid's own is wider.
        rGrid.SetColWidth(nGridCol, std::max(kFactorColumnWidth, rGrid.GetHeaderWidth(nGridCol) + 1.0));
        rGrid.SetColumnCellType(GRIDCELL_EDIT, nGridCol, FALSE);
        ++nGridCol;
    }
    rGrid.SetCol(nCol);
    rGrid.SetRow(nRow);
}

BOOL CKombStlBjAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    if (!CKombKBAlfaView::OnChangeView(pChangeView))
        return FALSE;
    auto* pCombination = dynamic_cast<CKombQvRec*>(pChangeView->GetDataSource());
    if (!pCombination)
        return FALSE;
    // The record is changed first, then the grid is bound to it, its rows counted and its cells
    // redrawn, so that the count and the cells belong to the new combination.
    m_factors.SetRecord(GetViewRootRecord(this), pCombination);
    if (CVuraDeelkCFaktSpreadControl* pGrid = GetFactorGrid()) {
        pGrid->SetSpreadInfo(&m_factors);
        pGrid->RefreshRowCount();
        pGrid->RefreshAll();
    }
    // These come after m_factors has its combination, since ShownType falls back on that
    // combination's type when the list shows no key.
    ShowFactorGrid();
    ShowTemperature();
    return TRUE;
}

int CKombStlBjAlfaView::ShownType() const
{
    const auto* pCombo = dynamic_cast<CQvComboBox*>(GetDlgItem(TypeControlId()));
    // A key of -1 means that nothing is chosen. The test for nKey >= 0 below keeps it from being
    // compared as the word 65535. A list key of 65534 matches the type -2, and the signed -2 is
    // returned, so callers can compare with the QV_COMB constants.
    const int nKey = pCombo ? pCombo->GetItemKey() : -1;
    // The list keeps its keys as words ("Beregnes ikke" is -2).
    for (const SType& type : kTypes)
        if (nKey >= 0 && WORD(nKey) == WORD(type.nKey))
            return type.nKey;
    // With neither a key nor a combination the type counts as skipped, which hides the
    // temperature.
    CKombQvRec* pCombination = m_factors.GetCombination();
    return pCombination ? pCombination->GetFieldInt(CKombQvRec::fldType) : QV_COMB_SKIPPED;
}

void CKombStlBjAlfaView::ShowFactorGrid()
{
    if (CWnd* pGrid = GetDlgItem(IDC_KOMBSTL_FACTORS))
        pGrid->ShowWindow(CKombStlBjRec::IsSteelType(ShownType()) ? SW_SHOW : SW_HIDE);
}

void CKombStlBjAlfaView::ShowTemperature()
{
    const bool bFire = ShownType() == QV_COMB_FIRE;
    // Field, label and unit are switched together, so that no text is left standing beside a
    // hidden field.
    for (const int nID : {IDC_KOMBSTL_TEMPERATURE, IDC_KOMBSTL_TEMPERATURE_LABEL, IDC_KOMBSTL_TEMPERATURE_UNIT})
        if (CWnd* pControl = GetDlgItem(nID))
            pControl->ShowWindow(bFire ? SW_SHOW : SW_HIDE);
}

LRESULT CKombStlBjAlfaView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_CREATECONTROL && int(wParam) == IDC_KOMBSTL_FACTORS) {
        auto pGrid = std::make_unique<CVuraDeelkCFaktSpreadControl>();
        // If subclassing fails, the unique_ptr deletes the grid and 0 reports that no control was
        // made.
        if (!pGrid->SubclassControl(UINT(wParam), this))
            return 0;
        pGrid->SetColCount(long(std::size(kFactorColumns)));
        pGrid->InitColumns(FALSE);
        // Ownership leaves with release(), so whoever sent the message has to keep the grid. The
        // cast to CWnd* comes before the one to LRESULT so that the number carries the address of
        // the CWnd part.
        return reinterpret_cast<LRESULT>(static_cast<CWnd*>(pGrid.release()));
    }
    if (message == QVM_VALUECHANGED) {
        const auto* pControl = dynamic_cast<const CWnd*>(reinterpret_cast<CObject*>(lParam));
        // Only the type list matters here. The message still goes on to the base class below, so
        // the visibility changes before the base handles the new value; this is why ShownType
        // reads the list and not the record.
        if (pControl && pControl == GetDlgItem(TypeControlId())) {
            ShowFactorGrid();
            ShowTemperature();
        }
    }
    return CKombKBAlfaView::OnQvMessage(message, wParam, lParam);
}
