/*
 * Edits a beam's supports and spans in two grids side by side. The window asks for each grid by a
 * message that CreateGrid answers; InitControls then binds each to its info, lays it out from the
 * column tables and fills the name lists. The tables depend on the program and the run, so the
 * column count and the layout must come from the same choice. Later changes to cross-sections or
 * columns arrive through OnRecordNotify, OnUpdate and OnQvMessage, which refill the names and
 * repaint where needed. Deleting works on spans, whichever grid is current.
 */
#include "beamviews/tables/KnuteOpplKBAlfaView.h"

#include "beamviews/figures/HovedGeomTegneInfo.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/binding/QvMessages.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvSpreadControlSeam.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/CmdUI.h"
#include "resources/framework_resourcesIds.h"
#include "resources/beamtables_resourcesIds.h"
#include "resources/statics_resourcesIds.h"
#include "statics/app/ViewProgram.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/spans/StavKBInfo.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/SectionChangedHint.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"

#include <algorithm>
#include <vector>
#include <span>

IMPLEMENT_DYNCREATE(CKnuteOpplKBAlfaView, CObjectListView)

namespace {

constexpr int kHelpContext = 0x20005;
constexpr int kHeaderRow = 0;
constexpr long kRowHeaderColumn = 0;
constexpr float kFontSize = 8.0f;
// The navigation bar's delete removes as the list views' delete does.
constexpr DWORD kRemoveFlags = 0x82000;

// One grid column: header, status prompt, info column, cell kind, width
// and the widest text its cells show when that is known (none: the header
// is the widest).
struct SColumn {
    UINT nHeaderId;
    UINT nPromptId;
    // The column's number in the bound info, which is independent of its place in the grid.
    int nInfoColumn;
    long nCellType;
    double width;
    const char* pszWidest = nullptr;
};

struct SGrid {
    UINT nRowHeaderId;
    // A least width: SetWidth widens the column when the header text needs more.
    double rowHeaderWidth;
    double headerHeight;
    std::span<const SColumn> columns;
};

using V = CKnuteOpplVKBInfo;
using S = CStavKBInfo;

// The support's width and deviation, the last two, only in a run that uses
// long-term data.
constexpr SColumn kSupportColumns[] = {
    {IDS_HOVEDGEOMETRI_X_SHORT, IDS_HOVEDGEOMETRI_X, V::colX, GRIDCELL_EDIT, 6.2},
    {IDS_NODE_SUPPORT_TYPE_SHORT, IDS_NODE_SUPPORT_TYPE, V::colSupportType, GRIDCELL_COMBO, 13.3},
    {IDS_NODE_RELEASES_SHORT, IDS_NODE_RELEASES, V::colReleases, GRIDCELL_STATIC, 9.5, "X  X  X  X  X  X"},
    {IDS_NODE_COLUMN_BELOW_SHORT, IDS_NODE_COLUMN_BELOW, V::colColumnBelow, GRIDCELL_COMBO, 6.2},
    {IDS_NODE_COLUMN_ABOVE_SHORT, IDS_NODE_COLUMN_ABOVE, V::colColumnAbove, GRIDCELL_COMBO, 6.2},
    {IDS_NODE_WIDTH_SHORT, IDS_NODE_WIDTH, V::colWidth, GRIDCELL_EDIT, 6.2},
    {IDS_NODE_DEVIATION_SHORT, IDS_NODE_DEVIATION, V::colDeviation, GRIDCELL_EDIT, 7.0},
};
// The table is cut from its end, so the long-term columns must stay last and this count must
// follow any column added before them.
constexpr std::size_t kSupportColumnsWithoutLongTerm = 5;

// The steel beam program's supports have no releases: the same columns
// without the picture.
std::span<const SColumn> OnePlaneSupportColumns()
{
    // Built once, on the first call. The returned span points into this static vector and so stays
    // valid after the function returns.
    static const std::vector<SColumn> columns = [] {
        std::vector<SColumn> kept;
        for (const SColumn& column : kSupportColumns)
            if (column.nInfoColumn != V::colReleases)
                kept.push_back(column);
        return kept;
    }();
    return columns;
}

// The support grid as the run shows it.
SGrid SupportGrid(CQvRecord* pRoot, const CBeamProgram& program)
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(pRoot);
    // Two choices give four layouts: seven columns with releases and long-term data, five with
    // releases only, six with long-term data only and four with neither. Without a run the short
    // form is used.
    const bool bOnePlane = !program.HasSpatialSupports();
    const std::span<const SColumn> all =
        bOnePlane ? OnePlaneSupportColumns() : std::span<const SColumn>(kSupportColumns);
    // The releases column is among the first five, so leaving it out lowers the cut from 5 to 4.
    const std::size_t nWithoutLongTerm = kSupportColumnsWithoutLongTerm - (bOnePlane ? 1 : 0);
    return {IDS_HOVEDGEOMETRI_SUPPORT_ROW, 4.6, 12.5,
            pRun && pRun->UsesExtraEntryFactors() ? all : all.first(nWithoutLongTerm)};
}

constexpr SColumn kSpanColumns[] = {
    {IDS_NODE_SPAN_LENGTH_SHORT, IDS_NODE_SPAN_LENGTH, S::colLength, GRIDCELL_EDIT, 6.54},
    {IDS_NODE_AXIS_DISTANCE_SHORT, IDS_NODE_AXIS_DISTANCE, S::colAxisDistance, GRIDCELL_EDIT, 6.54},
    {IDS_NODE_GEOMETRY_NAME_SHORT, IDS_NODE_GEOMETRY_NAME, S::colGeometryName, GRIDCELL_COMBO, 8.17},
    {IDS_NODE_GEOMETRY_TYPE_SHORT, IDS_NODE_GEOMETRY_TYPE, S::colGeometryType, GRIDCELL_COMBO, 8.17},
};
constexpr SGrid kSpanGrid{IDS_MAIN_GEOMETRY_ROW, 3.27, 18.75, kSpanColumns};

// The support types offered ("Fjær" is not); the steel beam program
// offers the first six (its supports have no releases).
constexpr int kSupportTypes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
// Counts entries of kSupportTypes, not type numbers: the first six are the types 0, 1, 3, 4, 5 and
// 6.
constexpr std::size_t kOnePlaneSupportTypes = 6;

std::span<const int> SupportTypes(const CBeamProgram& program)
{
    const std::span<const int> all(kSupportTypes);
    return program.HasSpatialSupports() ? all : all.first(kOnePlaneSupportTypes);
}

// The column's width, but never narrower than its header or its widest
// text: the font that stands in for the grid's own is wider.
void SetWidth(CSpreadControl& rGrid, long nGridCol, double width, const char* pszWidest = nullptr)
{
    // The cell's margins take about one character.
    constexpr double kMargins = 1.0;
    const double widest = pszWidest ? rGrid.GetTextWidth(pszWidest) : 0.0;
    // The margin is added to the text only, not to the given width. With a width of 6.2, a header
    // of 4.0 needs 5.0 and the column stays at 6.2; a header of 7.0 makes it 8.0.
    rGrid.SetColWidth(nGridCol, std::max(width, std::max(rGrid.GetHeaderWidth(nGridCol), widest) + kMargins));
}

// Headers, widths and cell kinds of a grid just made.
void LayOut(CSpreadControl& rGrid, const SGrid& grid)
{
    // The font is set first because the column widths below are measured from text.
    rGrid.SetGridFont("MS Sans Serif", kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    rGrid.SetCellTextResource(grid.nRowHeaderId, kRowHeaderColumn, kHeaderRow);
    SetWidth(rGrid, kRowHeaderColumn, grid.rowHeaderWidth);
    rGrid.SetRowHeight(kHeaderRow, grid.headerHeight);
    for (std::size_t i = 0; i < grid.columns.size(); ++i) {
        const SColumn& column = grid.columns[i];
        // Grid column 0 holds the row headers, so table entry 0 goes to grid column 1.
        const long nGridCol = long(i) + 1;
        // The header text has to be in place before SetWidth, which reads its width back from the
        // grid.
        rGrid.SetCellTextResource(column.nHeaderId, nGridCol, kHeaderRow);
        SetWidth(rGrid, nGridCol, column.width, column.pszWidest);
        rGrid.SetColumnCellType(column.nCellType, nGridCol, FALSE);
    }
}

// The columns bound to the grid's info.
void Bind(CSpreadControl& rGrid, const SGrid& grid)
{
    // Uses the same shift by one as LayOut, so both must be given the same table for headers and
    // data to match.
    for (std::size_t i = 0; i < grid.columns.size(); ++i) {
        const SColumn& column = grid.columns[i];
        const int nGridCol = int(i) + 1;
        rGrid.BindColumn(nGridCol, int(column.nPromptId), column.nInfoColumn);
        if (column.nCellType == GRIDCELL_COMBO)
            rGrid.SetComboColumn(nGridCol, TRUE);
    }
}

// The names of a list's records as the items of grid columns, keyed by
// their 1-based place.
void FillNames(CSpreadControl* pGrid, CQvSpreadInfo& rNames, std::initializer_list<int> gridColumns)
{
    CQvDataSource* pList = rNames.GetMainSource();
    // A grid without a window yet is passed over; InitControls fills the names once the grids
    // exist.
    if (!pGrid || !pGrid->GetSafeHwnd())
        return;
    for (const int nGridCol : gridColumns) {
        pGrid->ClearColumnItems(nGridCol);
        // With no list the column is still cleared and applied, so no old names stay on offer.
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            CString name;
            // Column 0 of the name info is read here, so an info passed in must have its name
            // there.
            rNames.GetCellString(name, 0, i);
            pGrid->AddColumnItem(nGridCol, i + 1, name);
        }
        pGrid->ApplyColumnItems(nGridCol);
    }
}

} // namespace

// Names no grid, columns or control bindings: the two grids are made in CreateGrid and laid out by
// this class's own tables.
const SKBForm CKnuteOpplKBAlfaView::kForm{
    .nTemplate = IDD_HOVEDGEOMETRI,
    .nHelpTextId = IDS_HOVEDGEOMETRI_HELP,
    .nHelpContextId = kHelpContext,
    .pfnCreateHelpInfo = []() -> CTegneInfo* { return new CHovedGeomTegneInfo; },
};

CKnuteOpplKBAlfaView::CKnuteOpplKBAlfaView() : CKnuteOpplKBAlfaView(kForm) {}

CKnuteOpplKBAlfaView::CKnuteOpplKBAlfaView(const SKBForm& form) : CTBasKBListAlfaView(form) {}

// CreateGrid sizes the span grid by this before FormatSpanGrid fills it. A derived class that
// changes the columns has to keep the two in step.
long CKnuteOpplKBAlfaView::GetSpanColumnCount() const
{
    return long(kSpanGrid.columns.size());
}

CKnuteOpplKBAlfaView::~CKnuteOpplKBAlfaView() = default;

std::unique_ptr<CStavKBInfo> CKnuteOpplKBAlfaView::CreateSpanInfo()
{
    return std::make_unique<CStavKBInfo>();
}

void CKnuteOpplKBAlfaView::OnInitialUpdate()
{
    // A call from the constructor would reach this class's CreateSpanInfo and not a derived
    // class's. The info must exist before InitControls, which gives up without it. One already
    // made is kept, since the span grid is handed a plain pointer to it.
    if (!m_pSpanInfo)
        m_pSpanInfo = CreateSpanInfo();
    CTBasKBListAlfaView::OnInitialUpdate();
}

CQvSpreadInfo* CKnuteOpplKBAlfaView::GetSpreadInfo()
{
    return m_pSpanInfo.get();
}

CWnd* CKnuteOpplKBAlfaView::GetSpreadControl() const
{
    return GetSpanGrid();
}

int CKnuteOpplKBAlfaView::GetNavButtonCount() const
{
    return ProgramOfView(this).ShowsEnvelopes() ? 0 : CTBasKBListAlfaView::GetNavButtonCount();
}

// Null when the control does not exist or is of another class, which is why callers test it.
CKnuteOpplKBSpreadControl* CKnuteOpplKBAlfaView::GetSupportGrid() const
{
    return dynamic_cast<CKnuteOpplKBSpreadControl*>(GetDlgItem(IDC_HOVEDGEOMETRI_SUPPORTS));
}

CStavKBSpreadControl* CKnuteOpplKBAlfaView::GetSpanGrid() const
{
    return dynamic_cast<CStavKBSpreadControl*>(GetDlgItem(IDC_HOVEDGEOMETRI_SPANS));
}

CWnd* CKnuteOpplKBAlfaView::CreateGrid(UINT nID)
{
    std::unique_ptr<CSpreadControl> pGrid;
    // Any id other than the support grid's gives a span grid; OnQvMessage passes on only the two
    // known ids.
    if (nID == IDC_HOVEDGEOMETRI_SUPPORTS)
        pGrid = std::make_unique<CKnuteOpplKBSpreadControl>();
    else
        pGrid = std::make_unique<CStavKBSpreadControl>();
    // When the control cannot be taken over, the unique_ptr deletes the grid and the caller gets
    // null.
    if (!pGrid->SubclassControl(nID, this))
        return nullptr;
    // SupportGrid is asked here and again in FormatSupportGrid. Both calls must see the same run
    // and program settings, or the grid would have more or fewer columns than are laid out.
    pGrid->SetColCount(nID == IDC_HOVEDGEOMETRI_SUPPORTS ? long(SupportGrid(GetViewRootRecord(this), ProgramOfView(this)).columns.size())
                                                         : GetSpanColumnCount());
    pGrid->InitColumns(FALSE);
    // From here the grid is no longer owned by this function; the plain pointer goes back as the
    // answer to the message.
    return pGrid.release();
}

void CKnuteOpplKBAlfaView::FormatSupportGrid(CKnuteOpplKBSpreadControl* pGrid)
{
    const SGrid grid = SupportGrid(GetViewRootRecord(this), ProgramOfView(this));
    LayOut(*pGrid, grid);
    Bind(*pGrid, grid);
    // The item's key is the support type and its text the resource that many places after the
    // first one, so type 3 takes the first id plus 3. The texts must therefore be numbered in type
    // order, with a place kept for type 2 although it is not offered.
    for (const int nType : SupportTypes(ProgramOfView(this)))
        pGrid->AddColumnItemResource(CKnuteOpplKBSpreadControl::colType, nType,
                                     IDS_SUPPORT_KIND_CANTILEVER + UINT(nType));
    pGrid->ApplyColumnItems(CKnuteOpplKBSpreadControl::colType);
}

void CKnuteOpplKBAlfaView::FormatSpanGrid(CStavKBSpreadControl* pGrid)
{
    LayOut(*pGrid, kSpanGrid);
    Bind(*pGrid, kSpanGrid);
    // The geometry type is the fourth entry of kSpanColumns, and so grid column 4; moving the
    // entry means changing this number.
    constexpr int kTypeColumn = 4;
    if (CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this))) {
        // The kinds on offer come from the run, so without a run the column gets no items.
        pRun->AddGeometriKindItems(pGrid, kTypeColumn);
        pGrid->ApplyColumnItems(kTypeColumn);
    }
}

void CKnuteOpplKBAlfaView::InitControls()
{
    m_formData.SetFlag(CQvFormData::flagStretchHeight, TRUE);
    CQvRecord* pRoot = GetViewRootRecord(this);
    CKnuteOpplKBSpreadControl* pSupports = GetSupportGrid();
    CStavKBSpreadControl* pSpans = GetSpanGrid();
    // If the root record, a grid or the span info is absent, nothing is bound and the base class's
    // InitControls is not run.
    if (!pRoot || !pSupports || !pSpans || !m_pSpanInfo)
        return;
    m_supportInfo.SetOwner(this);
    m_supportInfo.SetRootSource(pRoot);
    // The grid gets the address of a member of this view; the info has to be connected before
    // FormatSupportGrid binds columns to it.
    pSupports->SetSpreadInfo(&m_supportInfo);
    // Rows are not added or removed in the support grid itself; deleting from there goes through
    // the span to the right of the support.
    pSupports->EnableInsertDelete(FALSE);
    FormatSupportGrid(pSupports);
    pSupports->SetSyncRecordSelection(TRUE);

    CTBasKBListAlfaView::InitControls();
    pSpans->SetSpreadInfo(m_pSpanInfo.get());
    FormatSpanGrid(pSpans);
    pSpans->SetSyncRecordSelection(TRUE);

    // The name lists need their root before they are filled, and the grids are repainted last,
    // when the items are there to show.
    m_columnListInfo.SetRootSource(pRoot);
    m_geometryListInfo.SetRootSource(pRoot);
    FillColumnItems();
    FillGeometryItems();
    pSupports->RefreshAll();
    pSpans->RefreshAll();
}

// The two column numbers depend on the program: in the full table they are grid columns 4 and 5,
// and without the releases column 3 and 4.
void CKnuteOpplKBAlfaView::FillColumnItems()
{
    FillNames(GetSupportGrid(), m_columnListInfo,
              {int(CKnuteOpplKBSpreadControl::BelowColumn(ProgramOfView(this))),
               int(CKnuteOpplKBSpreadControl::AboveColumn(ProgramOfView(this)))});
}

void CKnuteOpplKBAlfaView::FillGeometryItems()
{
    FillNames(GetSpanGrid(), m_geometryListInfo, {CStavKBSpreadControl::kNameColumn});
}

void CKnuteOpplKBAlfaView::ShowAll()
{
    // Items first, then the bound controls, then the cells, so that combo cells are drawn with the
    // new names.
    FillColumnItems();
    FillGeometryItems();
    m_formData.UpdateControls();
    if (CSpreadControl* pGrid = GetSupportGrid())
        pGrid->RefreshAll();
    if (CSpreadControl* pGrid = GetSpanGrid())
        pGrid->RefreshAll();
}

void CKnuteOpplKBAlfaView::SetCurrentGrid(const CWnd* pGrid)
{
    // Any window other than the support grid, null included, makes the span grid count as current.
    m_bSupportGridCurrent = pGrid && pGrid == GetSupportGrid();
}

int CKnuteOpplKBAlfaView::GetSpanToDelete() const
{
    // In the span grid the row number is the span's index. In the support grid the row gives a
    // node, the node its right member, and the member's place in the run's list is the answer.
    // With three spans and four supports, the support in row 3 has no right member and gives -1.
    if (!m_bSupportGridCurrent)
        return QvGetSpreadActiveRow(GetSpanGrid());
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    CQvRecordList* pNodes = pRun ? pRun->List(QVL_NODES) : nullptr;
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    const int nRow = QvGetSpreadActiveRow(GetSupportGrid());
    // The row is tested before the lookup, so a grid with no active row leads to -1 like a missing
    // list does.
    auto* pNode = pNodes && pMembers && nRow >= 0 ? dynamic_cast<CKnuteOpplKBElem*>(pNodes->GetAt(nRow)) : nullptr;
    CQvRecord* pSpan = pNode ? pNode->GetRightMember() : nullptr;
    return pSpan ? pMembers->IndexOf(pSpan) : -1;
}

void CKnuteOpplKBAlfaView::OnUpdateObjectCommand(CCmdUI* pCmdUI)
{
    // Only delete depends on the current grid; the other commands keep the base class's rule.
    if (pCmdUI->m_nID != ID_QV_OBJECT_DELETE) {
        CTBasKBListAlfaView::OnUpdateObjectCommand(pCmdUI);
        return;
    }
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    // The row that GetRows reports is not used; the span comes from GetSpanToDelete. When GetRows
    // fails the index is -1, and the test below stops before it touches the list.
    const int nSpan = GetRows(pList, r, n) ? GetSpanToDelete() : -1;
    pCmdUI->Enable(nSpan >= 0 && nSpan < n && pList->CanDeleteAt(nSpan));
}

void CKnuteOpplKBAlfaView::OnObjectDelete()
{
    CQvRecordList* pList = nullptr;
    int r = 0;
    int n = 0;
    const int nSpan = GetRows(pList, r, n) ? GetSpanToDelete() : -1;
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    // Repeats the conditions that enable the command, so a call that did not pass through the
    // button's state meets the same limits.
    if (!pRun || nSpan < 0 || nSpan >= n || !pList->CanDeleteAt(nSpan))
        return;
    CQvUndoActionScope action(GetQmtDocument(), IDS_ACTION_CUT);
    // The order matters: the question about the loads is put only when the row may go, and it
    // needs the record, so it comes before RemoveAt. If the answer is no, the span stays.
    if (pList->CanRemoveRow(nSpan) && pRun->ConfirmDeleteFromLoadCases(pList->GetAt(nSpan)))
        pList->RemoveAt(nSpan, kRemoveFlags, GetSpanGrid());
    action.Commit();
}

void CKnuteOpplKBAlfaView::SetSupportGridRow(long nRow)
{
    if (CSpreadControl* pGrid = GetSupportGrid())
        pGrid->SetProperty129(nRow);
}

void CKnuteOpplKBAlfaView::SetSpanGridRow(long nRow)
{
    if (CSpreadControl* pGrid = GetSpanGrid())
        pGrid->SetProperty129(nRow);
}

BOOL CKnuteOpplKBAlfaView::OnRecordNotify(CWnd*, CQvRecordList* pList)
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    if (!pRun || !pList)
        return FALSE;
    // Cross-section names appear only in the span grid and column names only in the support grid,
    // so each list renews just its own grid. FALSE leaves other lists unhandled.
    if (pList == pRun->List(QVL_GEOMETRIES)) {
        FillGeometryItems();
        if (CSpreadControl* pGrid = GetSpanGrid())
            pGrid->RefreshAll();
        return TRUE;
    }
    if (pList == pRun->List(QVL_COLUMNS)) {
        FillColumnItems();
        if (CSpreadControl* pGrid = GetSupportGrid())
            pGrid->RefreshAll();
        return TRUE;
    }
    return FALSE;
}

void CKnuteOpplKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Answered in full here: everything is shown anew and the base class is not called.
    if (lHint == kSectionChangedHint) {
        ShowAll();
        return;
    }
    // A geometry or a column renamed elsewhere.
    if (lHint == QVM_VALUECHANGED) {
        // Only the items are renewed here; the hint then goes on to the base class.
        FillColumnItems();
        FillGeometryItems();
    }
    CTBasKBListAlfaView::OnUpdate(pSender, lHint, pHint);
}

LRESULT CKnuteOpplKBAlfaView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QVM_CREATECONTROL:
        // The new grid travels back as the message's result, with null for failure. Ids of other
        // controls fall through to the base class.
        if (wParam == IDC_HOVEDGEOMETRI_SUPPORTS || wParam == IDC_HOVEDGEOMETRI_SPANS)
            return reinterpret_cast<LRESULT>(CreateGrid(UINT(wParam)));
        break;
    // Ends here without reaching the base class; the same value as a hint is dealt with in
    // OnUpdate.
    case kSectionChangedHint:
        return 0;
    case QVM_REFRESHTREE:
        // A geometry or a column came or went.
        FillColumnItems();
        // The message still goes to the base class after the names are renewed.
        FillGeometryItems();
        break;
    case QVM_MODELCHANGED:
        // lParam is taken as an object only when wParam is not zero. The cast then lets through
        // cross-sections alone, and other records cause no repaint here.
        if (wParam != 0 && dynamic_cast<CTGeomQvRec*>(reinterpret_cast<CObject*>(lParam)))
            ShowAll();
        break;
    case QVM_SELECTRECORD: {
        auto* pRecord = reinterpret_cast<CQvRecord*>(wParam);
        if (!pRecord)
            return 1;
        // A node is looked up in the support grid and a span in the span grid. For a node the
        // result tells whether the grid selected it, for a span it is 1 in either case, and a
        // record of another kind gives 0.
        if (dynamic_cast<CKnuteOpplKBElem*>(pRecord)) {
            CSpreadControl* pGrid = GetSupportGrid();
            return pGrid && pGrid->SelectRecord(pRecord);
        }
        if (dynamic_cast<CStavQvElem*>(pRecord)) {
            if (CSpreadControl* pGrid = GetSpanGrid())
                pGrid->SelectRecord(pRecord);
            return 1;
        }
        return 0;
    }
    default:
        break;
    }
    return CTBasKBListAlfaView::OnQvMessage(message, wParam, lParam);
}
