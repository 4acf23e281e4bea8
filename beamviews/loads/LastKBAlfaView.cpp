/*
 * Shows one load case as a form with its name and a grid of its single loads. CreateLoadGrid
 * builds the grid when a message asks for that control, and InitControls binds it to m_loadInfo;
 * both walk the column table from LoadColumns, so headers and bound fields stay matched. On a
 * change of node OnChangeView sets the grid's read-only state before it calls SetUpChoiceColumn,
 * which reads that state to choose the cell type. BindRecord points the name and the loads to the
 * new case.
 */
#include "beamviews/loads/LastKBAlfaView.h"

#include "beamviews/figures/HovedLastTegneInfo.h"
#include "beamviews/loads/LoadChoices.h"
#include "framework/binding/QvMessages.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecord.h"
#include "framework/tree/QvChangeView.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/FrameWnd.h"
#include "resources/beamloads_resourcesIds.h"
#include "resources/beamviews_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/common/BeamChangeView.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/loads/EnkLastQvRec.h"

#include <memory>
#include <span>

IMPLEMENT_DYNCREATE(CLastKBAlfaView, CObjectItemView)

namespace {

constexpr int kHelpContext = 0x200d0;
constexpr long kHeaderRow = 0;
constexpr long kRowHeaderColumn = 0;
constexpr double kRowHeaderWidth = 3.27;
constexpr double kHeaderHeight = 12.5;
constexpr float kFontSize = 8.0f;

using I = CEnkLastKBInfo;

// One grid column: its header text, its prompt text, the CEnkLastKBInfo column bound to it and its
// width. The place in the table decides the grid column: index 0 becomes grid column 1, since
// column 0 holds the row headers.
struct SLoadColumn {
    UINT nHeaderId;
    UINT nPromptId;
    int nInfoColumn;
    double width;
};

// In grid order from column 1.
constexpr SLoadColumn kLoadColumns[] = {
    {IDS_LOAD_SPAN_HEADER, IDS_LOAD_SPAN, I::colSpan, 6.54},
    {IDS_LOAD_KIND_HEADER, IDS_LOAD_KIND, I::colKind, 9.4},
    {IDS_LOAD_DIRECTION_HEADER, IDS_LOAD_DIRECTION, I::colDirection, 4.27},
    {IDS_LOAD_POSITION_HEADER, IDS_LOAD_POSITION, I::colPosition, 6.54},
    {IDS_LOAD_VALUE_HEADER, IDS_LOAD_VALUE, I::colValue, 6.54},
    {IDS_LOAD_EXTENT_HEADER, IDS_LOAD_EXTENT, I::colExtent, 6.54},
    {IDS_LOAD_VALUE2_HEADER, IDS_LOAD_VALUE2, I::colValue2, 6.54},
};
// The steel beam program's loads act in the vertical plane: no direction.
constexpr SLoadColumn kVerticalLoadColumns[] = {
    {IDS_LOAD_SPAN_HEADER, IDS_LOAD_SPAN, I::colSpan, 6.54},
    {IDS_LOAD_KIND_HEADER, IDS_LOAD_KIND, I::colKind, 9.4},
    {IDS_LOAD_POSITION_HEADER, IDS_LOAD_POSITION, I::colPosition, 6.54},
    {IDS_LOAD_VALUE_HEADER, IDS_LOAD_VALUE, I::colValue, 6.54},
    {IDS_LOAD_EXTENT_HEADER, IDS_LOAD_EXTENT, I::colExtent, 6.54},
    {IDS_LOAD_VALUE2_HEADER, IDS_LOAD_VALUE2, I::colValue2, 6.54},
};

// Without load directions there are six columns instead of seven, and the position moves from grid
// column 4 to 3.
std::span<const SLoadColumn> LoadColumns(const CBeamProgram& program)
{
    return program.HasLoadDirections() ? std::span<const SLoadColumn>(kLoadColumns)
                                          : std::span<const SLoadColumn>(kVerticalLoadColumns);
}

constexpr CQvFormData::SBinding kControls[] = {{IDC_LASTKB_NAME, CLastKBInfo::colName}};

} // namespace

const SKBForm CLastKBAlfaView::kForm{
    .nTemplate = IDD_LASTKB,
    .nHelpTextId = IDS_LASTKB_HELP,
    .nHelpContextId = kHelpContext,
    .controls = kControls,
    .pfnCreateHelpInfo = []() -> CTegneInfo* { return new CHovedLastTegneInfo; },
    .nDefaultNameControl = IDC_LASTKB_NAME,
};

CLastKBAlfaView::CLastKBAlfaView() : CKBFormView<CObjectItemView>(kForm) {}

CLastKBAlfaView::~CLastKBAlfaView() = default;

CSpreadControl* CLastKBAlfaView::GetLoadGrid() const
{
    // Null while the control is absent or is no CSpreadControl, so the callers test the result.
    return dynamic_cast<CSpreadControl*>(GetDlgItem(IDC_LASTKB_GRID));
}

// If subclassing fails, the unique_ptr deletes the grid and the answer is null. On success
// release() gives up ownership, and the raw pointer goes back as the result of the message.
CWnd* CLastKBAlfaView::CreateLoadGrid(UINT nID)
{
    auto pGrid = std::make_unique<CSpreadControl>();
    if (!pGrid->SubclassControl(nID, this))
        return nullptr;
    const std::span<const SLoadColumn> columns = LoadColumns(ProgramOfView(this));
    pGrid->SetColCount(long(columns.size()));
    pGrid->InitColumns(FALSE);
    pGrid->SetGridFont("MS Sans Serif", kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    pGrid->SetColWidth(kRowHeaderColumn, kRowHeaderWidth);
    pGrid->SetRowHeight(kHeaderRow, kHeaderHeight);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const long nGridCol = long(i) + 1;
        pGrid->SetCellTextResource(columns[i].nHeaderId, nGridCol, kHeaderRow);
        pGrid->SetColWidth(nGridCol, columns[i].width);
    }
    return pGrid.release();
}

void CLastKBAlfaView::SetUpChoiceColumn(CSpreadControl& rGrid, long nGridCol)
{
    const std::span<const SLoadChoice> choices =
        nGridCol == kKindColumn ? LoadKindChoices(ProgramOfView(this)) : std::span<const SLoadChoice>(kLoadDirectionChoices);
    const BOOL bReadOnly = rGrid.IsReadOnly();
    rGrid.SetColumnCellType(bReadOnly ? GRIDCELL_STATIC : GRIDCELL_COMBO, nGridCol, FALSE);
    // OnChangeView runs this again on a grid that already has its items, so the old ones are
    // cleared before the choices are added.
    rGrid.ClearColumnItems(int(nGridCol));
    for (const SLoadChoice& choice : choices)
        rGrid.AddColumnItemResource(int(nGridCol), choice.nKey, choice.nTextId);
    if (!bReadOnly)
        rGrid.ApplyColumnItems(int(nGridCol));
    rGrid.SetComboColumn(int(nGridCol), TRUE);
}

void CLastKBAlfaView::InitControls()
{
    CKBFormView<CObjectItemView>::InitControls();
    m_formData.SetFlag(CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight, TRUE);
    CSpreadControl* pGrid = GetLoadGrid();
    if (!pGrid)
        return;
    m_loadInfo.SetOwner(pGrid);
    m_loadInfo.SetRecordByIndex(GetViewRootRecord(this), 0);
    pGrid->SetSpreadInfo(&m_loadInfo);
    const std::span<const SLoadColumn> columns = LoadColumns(ProgramOfView(this));
    for (std::size_t i = 0; i < columns.size(); ++i)
        pGrid->BindColumn(int(i) + 1, int(columns[i].nPromptId), columns[i].nInfoColumn);
    pGrid->EnableInsertDelete(TRUE);
    SetUpChoiceColumn(*pGrid, kKindColumn);
    // In the one-plane program grid column 3 is the position, so a list of directions there would
    // take over a column of numbers.
    if (ProgramOfView(this).HasLoadDirections())
        SetUpChoiceColumn(*pGrid, kDirectionColumn);
    pGrid->SetSyncRecordSelection(TRUE);
}

void CLastKBAlfaView::BindRecord(CQvRecord* pRecord)
{
    m_caseInfo.SetRecord(pRecord);
    // Without a record there is no root to ask for, so the loads then get null for both.
    m_loadInfo.SetLoadCase(pRecord ? pRecord->GetRootRecord() : nullptr, pRecord);
}

BOOL CLastKBAlfaView::OnChangeView(CQvChangeView* pChangeView)
{
    if (!CKBFormView<CObjectItemView>::OnChangeView(pChangeView))
        return FALSE;
    if (CSpreadControl* pGrid = GetLoadGrid()) {
        // This must come before SetUpChoiceColumn, which asks the grid whether it is read-only. A
        // node without kBeamLoadsEditable thus gets static type cells, and the next editable node
        // gets its drop-down lists back.
        pGrid->SetReadOnly((pChangeView->GetGraphicFlags() & kBeamLoadsEditable) == 0);
        SetUpChoiceColumn(*pGrid, kKindColumn);
        pGrid->RefreshRowCount();
    }
    return TRUE;
}

void CLastKBAlfaView::OnObjectOverview()
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_COMMAND, ID_BEAM_SHOW_LOAD_CASES);
}

LRESULT CLastKBAlfaView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_CREATECONTROL && UINT(wParam) == IDC_LASTKB_GRID)
        return reinterpret_cast<LRESULT>(CreateLoadGrid(UINT(wParam)));
    // Null answers 1 and leaves the selected row alone, a record that is no single load answers 0,
    // and a load answers 1 even when there is no grid to select it in.
    if (message == QVM_SELECTRECORD) {
        auto* pRecord = reinterpret_cast<CQvRecord*>(wParam);
        if (!pRecord)
            return 1;
        auto* pLoad = dynamic_cast<CEnkLastQvRec*>(pRecord);
        if (!pLoad)
            return 0;
        if (CSpreadControl* pGrid = GetLoadGrid())
            pGrid->SelectRecord(pLoad);
        return 1;
    }
    return CKBFormView<CObjectItemView>::OnQvMessage(message, wParam, lParam);
}
