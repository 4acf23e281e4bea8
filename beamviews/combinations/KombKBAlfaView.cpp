/*
 * Shows one load combination with its entries in a grid, where two bindings work side by side:
 * m_pCombination for the name and limit state, and m_entries for the grid rows. OnQvMessage
 * creates the grid control, InitControls makes the bindings and lays out the columns, and
 * BindRecord later moves both bindings to another combination together. A third binding,
 * m_loadCases, watches the run's load cases, and OnRecordNotify rebuilds the names offered when
 * that list changes. The program decides which control ids are used, and the run decides whether
 * the grid has five or seven columns.
 */
#include "beamviews/combinations/KombKBAlfaView.h"

#include "beamviews/combinations/KombKBSpreadControl.h"
#include "framework/binding/QvMessages.h"
#include "framework/forms/QvComboBox.h"
#include "framework/frame/3WaySplitterFrame.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/QvCountrySettings.h"
#include "platform/grid/GridDefs.h"
#include "resources/beamcombinations_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/combinations/KombKBInfo.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/loads/LastQvRec.h"

#include <initializer_list>
#include <span>

IMPLEMENT_DYNCREATE(CKombKBAlfaView, CObjectItemView)

namespace {

using CItemBase = CKBFormView<CObjectItemView>;

constexpr CQvFormData::SBinding kControls[] = {
    {IDS_COMBINATION_NAME, 1},
    {IDC_KOMB_CALC_TYPE, 0},
};
// Both tables bind the name to 1 and the limit state to 0; only the control ids differ, so the
// same info serves either form.
constexpr CQvFormData::SBinding kOnePlaneControls[] = {
    {CKombKBAlfaView::kOnePlaneNameId, 1},
    {CKombKBAlfaView::kOnePlaneTypeId, 0},
};

SKBForm MakeForm(std::span<const CQvFormData::SBinding> controls)
{
    SKBForm form{IDD_KOMB_FORM, IDS_KOMB_FORM_HELP, CKombKBAlfaView::kHelpContextId};
    form.controls = controls;
    // The first binding of a table becomes the default name control, so a table must not be empty
    // and must start with the name.
    form.nDefaultNameControl = controls.front().nControlId;
    return form;
}
const SKBForm kForm = MakeForm(kControls);
const SKBForm kOnePlaneForm = MakeForm(kOnePlaneControls);

// How a grid column's cells take their values.
enum class ECell {
    list,   // a drop-down list, nothing typed
    values, // a drop-down list of values, other values typed
    edit,   // typed
};

struct SEntryColumn {
    UINT nHeader;
    UINT nPrompt;
    int nInfoColumn;
    ECell cell;
    double width;
};

// The grid's columns 1 to 7; the last two, the long-term share and the
// crack coefficient, only in a run that uses them.
constexpr SEntryColumn kEntryColumns[] = {
    {IDS_ENTRY_LOADCASE_SHORT, IDS_ENTRY_LOADCASE, CEnkKombQvRec::fldLoadCase, ECell::list, 19.62},
    {IDS_ENTRY_KIND_SHORT, IDS_ENTRY_KIND, CEnkKombQvRec::fldKind, ECell::list, 11.44},
    {IDS_ENTRY_MAX_FACTOR_SHORT, IDS_ENTRY_MAX_FACTOR, CEnkKombQvRec::fldMaxFactor, ECell::values, 6.54},
    {IDS_ENTRY_MIN_FACTOR_SHORT, IDS_ENTRY_MIN_FACTOR, CEnkKombQvRec::fldMinFactor, ECell::values, 6.54},
    {IDS_ENTRY_PSI_SHORT, IDS_ENTRY_PSI, CEnkKombQvRec::fldPsi, ECell::values, 6.54},
    {IDS_ENTRY_LONG_TERM_SHORT, IDS_ENTRY_LONG_TERM, CEnkKombQvRec::fldLongTermShare, ECell::edit, 6.54},
    {IDS_ENTRY_CRACK_SHORT, IDS_ENTRY_CRACK, CEnkKombQvRec::fldCrackCoefficient, ECell::edit, 6.54},
};
// The optional columns are dropped by taking the first five of the table. A new column that is
// always shown has to go before the long-term share, with this count raised.
constexpr std::size_t kColumnsWithoutLongTerm = 5;
// These are grid columns counted from 1 in the order of kEntryColumns: 2 is the kind, 3 and 4 the
// largest and smallest factor, 5 the psi value. Reordering the table means changing them too.
constexpr long kKindCol = 2;
constexpr long kFirstFactorCol = 3;
constexpr long kPsiCol = 5;

constexpr double kDefaultWidth = 6.54;
constexpr double kRowHeaderWidth = 3.27;
constexpr double kHeaderHeight = 21.0;
constexpr float kFontSize = 8.0f;

constexpr std::initializer_list<double> kFactors = {0.0, 0.9, 1.0, 1.2, 1.35, 1.5};
constexpr std::initializer_list<double> kPsiValues = {0.4, 0.5, 0.6, 0.7, 0.9, 1.0};

// The values as the user reads them: two decimals, the local decimal sign.
CString ValueItems(std::initializer_list<double> values)
{
    // The grid takes its items as one string with a tab between them. With a decimal point, the
    // values 0.4 and 0.5 become 0.40, a tab and 0.50.
    CString items;
    for (const double value : values) {
        CString text;
        QvCountrySettings().FormatDouble(value, text, nullptr, FALSE, 2);
        if (!items.IsEmpty())
            items += '\t';
        items += text;
    }
    return items;
}

// The columns the run shows.
std::span<const SEntryColumn> EntryColumns(CQvRecord* pRoot)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(pRoot);
    const std::span<const SEntryColumn> all = kEntryColumns;
    // Without a run the short set is used. The column count, the binding and the layout all ask
    // this function, so they agree on the number of columns.
    return pRun && pRun->Record().UsesExtraEntryFactors() ? all : all.first(kColumnsWithoutLongTerm);
}

} // namespace

const SKBForm& CKombKBAlfaView::FormOf(const CBeamProgram& program)
{
    return program.ShowsEnvelopes() ? kOnePlaneForm : kForm;
}

// The form depends on the program, so the base is given the choosing function and not a finished
// form.
CKombKBAlfaView::CKombKBAlfaView() : CKombKBAlfaView(&FormOf) {}

int CKombKBAlfaView::TypeControlId() const
{
    // The test must match the one in FormOf; otherwise the id would belong to the form that is not
    // shown and the list would not be found.
    return ProgramOfView(this).ShowsEnvelopes() ? kOnePlaneTypeId : int(IDC_KOMB_CALC_TYPE);
}

CKombKBAlfaView::CKombKBAlfaView(FormChoice pfnChoose) : CItemBase(pfnChoose) {}

CKombKBAlfaView::~CKombKBAlfaView() = default;

CQvSpreadInfo* CKombKBAlfaView::GetSpreadInfo()
{
    return m_pCombination.get();
}

CKombKBInfo* CKombKBAlfaView::CreateSpreadInfo()
{
    return new CKombKBInfo;
}

CKombKBSpreadControl* CKombKBAlfaView::GetEntryGrid() const
{
    return dynamic_cast<CKombKBSpreadControl*>(m_formData.FindSpreadControl(IDC_KOMB_ENTRIES));
}

CQvRecordList* CKombKBAlfaView::LoadCaseList() const
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetViewRootRecord(this));
    return pRun ? pRun->List(QVL_LOADCASES) : nullptr;
}

LRESULT CKombKBAlfaView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != QVM_CREATECONTROL || int(wParam) != IDC_KOMB_ENTRIES)
        return CItemBase::OnQvMessage(message, wParam, lParam);
    auto pGrid = std::make_unique<CKombKBSpreadControl>();
    // When subclassing fails, the unique_ptr frees the grid and the message returns 0. On success
    // release() hands the grid over to the receiver of the result.
    if (!pGrid->SubclassControl(UINT(wParam), this))
        return 0;
    pGrid->SetColCount(long(EntryColumns(GetViewRootRecord(this)).size()));
    pGrid->InitColumns(FALSE);
    return reinterpret_cast<LRESULT>(static_cast<CWnd*>(pGrid.release()));
}

void CKombKBAlfaView::InitControls()
{
    // The binding is made before the base sets up the controls, because GetSpreadInfo returns this
    // pointer and BindRecord ignores records while it is null.
    m_pCombination.reset(CreateSpreadInfo());
    // The run's first combination, bound to the name and the limit state.
    CItemBase::InitControls();
    m_formData.SetFlag(CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight, TRUE);
    FillCalcTypeCombo();
    CQvRecord* pRun = GetViewRootRecord(this);
    CKombKBSpreadControl* pGrid = GetEntryGrid();
    // Without the grid the name and the limit state still work; the entries and the watch on the
    // load cases are left out.
    if (!pGrid)
        return;
    m_entries.SetOwner(this);
    m_entries.BindFirstCombination(pRun, FALSE);
    pGrid->SetSpreadInfo(&m_entries);
    long nGridCol = 1;
    // The info columns are the field ids of CEnkKombQvRec, while the grid columns simply count
    // from 1, as column 0 is the row header.
    for (const SEntryColumn& column : EntryColumns(pRun))
        pGrid->BindColumn(int(nGridCol++), int(column.nPrompt), column.nInfoColumn);
    LayOutGrid(*pGrid);
    m_loadCases.SetRootSource(pRun);
    // This is a second binding on the grid's control id, beside m_entries. It adds no rows to the
    // grid but ties the control to the load-case list that OnRecordNotify checks for.
    m_formData.AttachSpreadInfo(IDC_KOMB_ENTRIES, &m_loadCases, CLasterKBListInfo::colName);
    pGrid->RefreshRowCount();
}

void CKombKBAlfaView::FillCalcTypeCombo()
{
    auto* pCombo = dynamic_cast<CQvComboBox*>(GetDlgItem(TypeControlId()));
    if (!pCombo)
        return;
    pCombo->AddItemResource(WORD(QV_COMB_ULTIMATE), IDS_LIMIT_STATE_ULTIMATE);
    pCombo->AddItemResource(WORD(QV_COMB_SERVICEABILITY), IDS_LIMIT_STATE_SERVICEABILITY);
    pCombo->AddItemResource(WORD(QV_COMB_SKIPPED), IDS_LIMIT_STATE_NONE);
    // The items carry the QV_COMB_ values as keys, so the order in which they are added affects
    // only what the user sees.
    pCombo->SetKeyedList(TRUE);
    pCombo->SetIndexBinding(TRUE);
    pCombo->FillList();
}

void CKombKBAlfaView::LayOutGrid(CKombKBSpreadControl& rGrid)
{
    // SetCol and SetRow below choose the cells that the next property applies to, so the current
    // cell is saved first and restored at the end.
    const long nCol = rGrid.GetCol(), nRow = rGrid.GetRow();
    rGrid.SetGridFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    // Column -1 means all columns. The general width comes first so that the widths set for single
    // columns afterwards win.
    rGrid.SetColWidth(-1, kDefaultWidth);
    rGrid.SetColWidth(0, kRowHeaderWidth);
    rGrid.SetRowHeight(0, kHeaderHeight);
    long nGridCol = 1;
    for (const SEntryColumn& column : EntryColumns(GetViewRootRecord(this))) {
        rGrid.SetCellTextResource(column.nHeader, nGridCol, 0);
        rGrid.SetColWidth(nGridCol, column.width);
        rGrid.SetColumnCellType(column.cell == ECell::edit ? GRIDCELL_EDIT : GRIDCELL_COMBO, nGridCol, TRUE);
        if (column.cell != ECell::edit) {
            rGrid.SetCol(nGridCol);
            // Row -1 selects the whole column. The cell type is set before this, as being editable
            // applies to combo cells; the load case and the kind can only be picked, the factors
            // can also be typed.
            rGrid.SetRow(-1);
            rGrid.SetComboEditable(column.cell == ECell::values);
        }
        ++nGridCol;
    }
    FillLoadCaseItems(rGrid);
    rGrid.ClearColumnItems(int(kKindCol));
    rGrid.AddColumnItemResource(int(kKindCol), CEnkKombQvRec::kindPermanent, IDS_ENTRY_KIND_PERMANENT);
    rGrid.AddColumnItemResource(int(kKindCol), CEnkKombQvRec::kindVariableSpanwise, IDS_ENTRY_KIND_SPANWISE);
    rGrid.AddColumnItemResource(int(kKindCol), CEnkKombQvRec::kindVariableTotal, IDS_ENTRY_KIND_TOTAL);
    rGrid.ApplyColumnItems(int(kKindCol));
    rGrid.SetComboColumn(int(kKindCol), TRUE);
    // The values offered; the cells store what they show as numbers.
    for (long nFactorCol = kFirstFactorCol; nFactorCol <= kPsiCol; ++nFactorCol) {
        // Columns 3 and 4 are offered kFactors and column 5 kPsiValues.
        rGrid.SetCol(nFactorCol);
        rGrid.SetRow(-1);
        rGrid.SetItemList(ValueItems(nFactorCol == kPsiCol ? kPsiValues : kFactors));
    }
    rGrid.SetCol(nCol);
    rGrid.SetRow(nRow);
}

void CKombKBAlfaView::FillLoadCaseItems(CKombKBSpreadControl& rGrid)
{
    // The current cell is kept here as well, because OnRecordNotify calls this outside the layout,
    // when the user may be working in the grid.
    const long nCol = rGrid.GetCol(), nRow = rGrid.GetRow();
    const int nGridCol = int(CKombKBSpreadControl::colLoadCase);
    rGrid.ClearColumnItems(nGridCol);
    CQvRecordList* pLoadCases = LoadCaseList();
    // The keys count from 1 in list order, but the grid finds a chosen load case by its text, so
    // the names added here must equal the field that CKombKBSpreadControl compares. Without a list
    // the column ends up with no items.
    for (int i = 0; pLoadCases && i < pLoadCases->GetCount(); ++i)
        rGrid.AddColumnItem(nGridCol, i + 1, pLoadCases->GetAt(i)->GetFieldString(CLastQvRec::fldName));
    rGrid.ApplyColumnItems(nGridCol);
    rGrid.SetComboColumn(nGridCol, TRUE);
    rGrid.SetCol(nCol);
    rGrid.SetRow(nRow);
}

void CKombKBAlfaView::BindRecord(CQvRecord* pRecord)
{
    auto* pCombination = dynamic_cast<CKombQvRec*>(pRecord);
    // A record of another type is ignored, and so is a call made before InitControls has created
    // the binding.
    if (!pCombination || !m_pCombination)
        return;
    m_pCombination->SetRecord(pCombination);
    m_entries.SetCombination(GetViewRootRecord(this), pCombination, FALSE);
    if (CKombKBSpreadControl* pGrid = GetEntryGrid()) {
        // m_entries is the same object as before but now reads another combination, so it is
        // handed to the grid again before the cells are refreshed.
        pGrid->SetSpreadInfo(&m_entries);
        pGrid->RefreshAll();
        // The empty row for a new entry shows nothing of the combination
        // shown before.
        pGrid->RefreshRowCount();
    }
}

BOOL CKombKBAlfaView::OnRecordNotify(CWnd* pSpreadControl, CQvRecordList* pList)
{
    CKombKBSpreadControl* pGrid = GetEntryGrid();
    // Only the run's own load-case list, reported for this grid, is handled. The test for a null
    // list matters: without a run LoadCaseList() is null too, and the two would compare equal.
    if (!pGrid || pSpreadControl != pGrid || !pList || pList != LoadCaseList())
        return FALSE;
    // The items are rebuilt before the cells are refreshed, since the grid selects the item whose
    // text equals the load case's name. In the other order a renamed load case would find no
    // match.
    FillLoadCaseItems(*pGrid);
    pGrid->RefreshAll();
    return TRUE;
}

void CKombKBAlfaView::OnObjectOverview()
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetViewRootRecord(this));
    // The overview needs both a run and a three-way splitter frame around the view; otherwise
    // nothing happens.
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()); pFrame && pRun)
        pFrame->SelectSource(pRun->List(QVL_COMBINATIONS), 0);
}
