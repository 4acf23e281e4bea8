/*
 * Holds the state of a spreadsheet grid and the rules for changing it, while painting, the
 * clipboard and the owner are reached through callbacks. The owner drives it by number:
 * kProperties maps a property to a getter and setter, and most cell properties act on the current
 * cell (m_nCol, m_nRow), which has to be set first and is separate from the active cell the user
 * moves. User input comes in through the later methods, which fire events the owner can alter or
 * cancel. Handlers may call back into the model, so the code sets its state before firing and
 * checks it again afterwards. Row contents are asked for on demand, with m_filled recording which
 * rows have been given.
 */
#include "platform/grid/GridModel.h"

#include "platform/core/ValueScope.h"

#include <algorithm>
#include <cmath>

namespace {

// Widths are in average characters of the grid font. The first applies to data columns, the second
// to the row header column at index 0.
constexpr double kDefaultColWidth = 9.0;
constexpr double kDefaultHeaderColWidth = 5.0;
// Widths and heights outside these are cut to them.
constexpr double kMaxColWidth = 500.0;
constexpr double kMaxRowHeight = 400.0;

// GRIDCELL_STATIC and GRIDCELL_NONE are left out, so CanEdit refuses such cells even when they are
// not locked.
bool IsEditType(long nType)
{
    return nType == GRIDCELL_EDIT || nType == GRIDCELL_NUMBER || nType == GRIDCELL_CHECK || nType == GRIDCELL_COMBO;
}

// The items of a tab-separated list.
std::vector<CString> SplitItems(const CString& list)
{
    std::vector<CString> items;
    // An empty list means no items; without this test the loop would yield one empty item.
    if (list.IsEmpty())
        return items;
    int start = 0;
    // Empty fields are kept, so the item positions match the owner's: "a", tab, tab, "b" gives
    // three items, the middle one empty.
    for (;;) {
        const int tab = list.Find('\t', start);
        items.push_back(tab < 0 ? list.Mid(start) : list.Mid(start, tab - start));
        if (tab < 0)
            break;
        start = tab + 1;
    }
    return items;
}

// Ignores case and gives the first match, so of two items that differ only in case the lower index
// is returned. -1 means the text is no item.
long FindItem(const std::vector<CString>& items, const CString& text)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].CompareNoCase(text.c_str()) == 0)
            return long(i);
    return -1;
}

} // namespace

// One row per property; the table is the dispatch interface.
const CGridModel::Property CGridModel::kProperties[] = {
    {GRID_ACTION, nullptr, &CGridModel::SetActionProp},
    {GRID_ACTIVECOL, &CGridModel::GetActiveColProp, nullptr},
    {GRID_ACTIVEROW, &CGridModel::GetActiveRowProp, &CGridModel::SetActiveRowProp},
    {GRID_SETUP6, &CGridModel::GetStored<GRID_SETUP6>, &CGridModel::SetStored<GRID_SETUP6>},
    {GRID_REDRAW, nullptr, &CGridModel::SetRedrawProp},
    {GRID_CELLTYPE, &CGridModel::GetCellTypeProp, &CGridModel::SetCellTypeProp},
    {GRID_COL, &CGridModel::GetColProp, &CGridModel::SetColProp},
    {GRID_COL2, &CGridModel::GetCol2Prop, &CGridModel::SetCol2Prop},
    {GRID_ROWHEADERS, &CGridModel::GetStored<GRID_ROWHEADERS>, &CGridModel::SetStored<GRID_ROWHEADERS>},
    {GRID_SETUP45, &CGridModel::GetStored<GRID_SETUP45>, &CGridModel::SetStored<GRID_SETUP45>},
    {GRID_SETUP46, &CGridModel::GetStored<GRID_SETUP46>, &CGridModel::SetStored<GRID_SETUP46>},
    {GRID_CHANGED, &CGridModel::GetChangedProp, &CGridModel::SetChangedProp},
    {GRID_SETUP49, &CGridModel::GetStored<GRID_SETUP49>, &CGridModel::SetStored<GRID_SETUP49>},
    {GRID_DECIMALSIGN, nullptr, &CGridModel::SetDecimalSignProp},
    {GRID_HEADERCOLOR, nullptr, &CGridModel::SetHeaderColorProp},
    {GRID_SETUP57, &CGridModel::GetStored<GRID_SETUP57>, &CGridModel::SetStored<GRID_SETUP57>},
    {GRID_SETUP58, &CGridModel::GetStored<GRID_SETUP58>, &CGridModel::SetStored<GRID_SETUP58>},
    {GRID_DELETEBLOCKONLY, &CGridModel::GetZeroProp, nullptr},
    {GRID_LOCK, &CGridModel::GetLockProp, &CGridModel::SetLockProp},
    {GRID_COLCOUNT, &CGridModel::GetColCountProp, &CGridModel::SetColCountProp},
    {GRID_LISTROWS, &CGridModel::GetStored<GRID_LISTROWS>, &CGridModel::SetStored<GRID_LISTROWS>},
    {GRID_BLOCKCOUNT, &CGridModel::GetBlockCountProp, nullptr},
    {GRID_BLOCKINDEX, nullptr, &CGridModel::SetBlockIndexProp},
    {GRID_SETUP76, &CGridModel::GetStored<GRID_SETUP76>, &CGridModel::SetStored<GRID_SETUP76>},
    {GRID_SETUP96, &CGridModel::GetStored<GRID_SETUP96>, &CGridModel::SetStored<GRID_SETUP96>},
    {GRID_LOCKCHANGED, &CGridModel::GetStored<GRID_LOCKCHANGED>, &CGridModel::SetStored<GRID_LOCKCHANGED>},
    {GRID_ROW, &CGridModel::GetRowProp, &CGridModel::SetRowProp},
    {GRID_ROW2, &CGridModel::GetRow2Prop, &CGridModel::SetRow2Prop},
    {GRID_SETUP108, &CGridModel::GetStored<GRID_SETUP108>, &CGridModel::SetStored<GRID_SETUP108>},
    {GRID_SETUP109, &CGridModel::GetStored<GRID_SETUP109>, &CGridModel::SetStored<GRID_SETUP109>},
    {GRID_SETUP110, &CGridModel::GetStored<GRID_SETUP110>, &CGridModel::SetStored<GRID_SETUP110>},
    {GRID_SETUP111, &CGridModel::GetStored<GRID_SETUP111>, &CGridModel::SetStored<GRID_SETUP111>},
    {GRID_SETUP116, &CGridModel::GetStored<GRID_SETUP116>, &CGridModel::SetStored<GRID_SETUP116>},
    {GRID_SELLENGTH, &CGridModel::GetSelLengthProp, nullptr},
    {GRID_SELSTART, &CGridModel::GetSelStartProp, nullptr},
    {GRID_TOPROW, &CGridModel::GetTopRowProp, &CGridModel::SetTopRowProp},
    {GRID_ITEMCOUNT, &CGridModel::GetItemCountProp, nullptr},
    {GRID_ITEMINDEX, &CGridModel::GetItemIndexProp, &CGridModel::SetItemIndexProp},
    {GRID_COMBOEDITABLE, &CGridModel::GetComboEditableProp, &CGridModel::SetComboEditableProp},
    {GRID_ITEMREADINDEX, nullptr, &CGridModel::SetItemReadIndexProp},
    {GRID_ITEMLIST, nullptr, &CGridModel::SetItemListProp},
    {GRID_ITEMTEXT, &CGridModel::GetItemTextProp, nullptr},
    {GRID_SETUP168, &CGridModel::GetStored<GRID_SETUP168>, &CGridModel::SetStored<GRID_SETUP168>},
    {GRID_ROWCOUNT, &CGridModel::GetRowCountProp, &CGridModel::SetRowCountProp},
    {GRID_SETUP199, &CGridModel::GetStored<GRID_SETUP199>, &CGridModel::SetStored<GRID_SETUP199>},
    {GRID_SETUP200, &CGridModel::GetStored<GRID_SETUP200>, &CGridModel::SetStored<GRID_SETUP200>},
    {GRID_FIXEDROWS, &CGridModel::GetStored<GRID_FIXEDROWS>, &CGridModel::SetStored<GRID_FIXEDROWS>},
    {GRID_SETUP202, &CGridModel::GetStored<GRID_SETUP202>, &CGridModel::SetStored<GRID_SETUP202>},
    {GRID_SETUP205, &CGridModel::GetStored<GRID_SETUP205>, &CGridModel::SetStored<GRID_SETUP205>},
    {GRID_FONTBOLD, nullptr, &CGridModel::SetFontBoldProp},
    {GRID_FONTITALIC, nullptr, &CGridModel::SetFontItalicProp},
    {GRID_FONTNAME, nullptr, &CGridModel::SetFontNameProp},
    {GRID_FONTSIZE, nullptr, &CGridModel::SetFontSizeProp},
    {GRID_FONTSTRIKE, nullptr, &CGridModel::SetFontStrikeProp},
    {GRID_FONTUNDERLINE, nullptr, &CGridModel::SetFontUnderlineProp},
    {GRID_SETUP215, &CGridModel::GetStored<GRID_SETUP215>, &CGridModel::SetStored<GRID_SETUP215>},
    {GRID_SETUP277, &CGridModel::GetStored<GRID_SETUP277>, &CGridModel::SetStored<GRID_SETUP277>},
    {GRID_SETUP280, &CGridModel::GetStored<GRID_SETUP280>, &CGridModel::SetStored<GRID_SETUP280>},
    {GRID_BACKCOLOR, &CGridModel::GetBackColorProp, &CGridModel::SetBackColorProp},
    {GRID_FORECOLOR, &CGridModel::GetForeColorProp, &CGridModel::SetForeColorProp},
    {GRID_TEXT, &CGridModel::GetTextProp, &CGridModel::SetTextProp},
    {GRID_NOTICE, &CGridModel::GetNoticeProp, &CGridModel::SetNoticeProp},
};

CGridModel::CGridModel()
{
    // m_colWidths and m_filled have one entry more than the columns and rows, because index 0 is
    // the header. The header row counts as filled from the start and is never asked for.
    m_colWidths.assign(1, kDefaultHeaderColWidth);
    m_filled.assign(1, true);
}

const CGridModel::Property* CGridModel::FindProperty(long nDispId)
{
    for (const Property& p : kProperties)
        if (p.nDispId == nDispId)
            return &p;
    return nullptr;
}

// An unknown or write-only property reads as 0 rather than failing.
CGridValue CGridModel::GetProperty(long nDispId) const
{
    const Property* p = FindProperty(nDispId);
    return p && p->get ? (this->*p->get)() : CGridValue(0L);
}

// Unknown and read-only properties are ignored without notice to the caller.
void CGridModel::SetProperty(long nDispId, const CGridValue& value)
{
    if (const Property* p = FindProperty(nDispId); p && p->set)
        (this->*p->set)(value);
}

CGridValue CGridModel::GetIndexed(long nDispId, long nIndex) const
{
    if (nDispId == GRID_COLWIDTH2 || nDispId == GRID_COLWIDTH)
        return GetColWidth(nIndex);
    if (nDispId == GRID_ROWHEIGHT)
        return GetRowHeight(nIndex);
    // The header text is measured afresh on each call; a column outside the grid falls through to
    // 0.
    if (nDispId == GRID_HEADERWIDTH && nIndex >= 0 && nIndex <= GetColCount()) {
        return MeasureText(m_cells.GetText(nIndex, 0));
    }
    return 0L;
}

void CGridModel::PutIndexed(long nDispId, long nIndex, const CGridValue& value)
{
    const double d = value.AsDouble();
    // NaN has to be stopped here, since std::clamp would let it through into the layout.
    if (!std::isfinite(d))
        return;
    if (nDispId == GRID_COLWIDTH) {
        const double width = std::clamp(d, 0.0, kMaxColWidth);
        // A negative index sets all data columns but starts at 1, so the row header column keeps
        // its own width.
        if (nIndex < 0)
            std::fill(m_colWidths.begin() + 1, m_colWidths.end(), width);
        else if (nIndex < long(m_colWidths.size()))
            m_colWidths[std::size_t(nIndex)] = width;
    } else if (nDispId == GRID_ROWHEIGHT) {
        // A column may be 0 wide, but a row is at least 1 point high.
        const double height = std::clamp(d, 1.0, kMaxRowHeight);
        if (nIndex == 0) {
            m_dHeaderHeight = height;
        } else if (nIndex < 0) {
            // A height for all rows becomes the new default and drops the heights set singly,
            // which would otherwise still win in GetRowHeight. The header height stays.
            m_dRowHeight = height;
            m_rowHeights.clear();
        } else if (nIndex <= GetRowCount()) {
            m_rowHeights[nIndex] = height;
        }
    } else {
        return;
    }
    Notify(GRIDCHG_LAYOUT);
}

// Serves the properties that are only remembered. The number is a template argument so that each
// table entry has its own member function pointer; a value not yet set reads as 0.
template <long ID>
CGridValue CGridModel::GetStored() const
{
    const auto it = m_stored.find(ID);
    return it == m_stored.end() ? CGridValue(0L) : it->second;
}

template <long ID>
void CGridModel::SetStored(const CGridValue& v)
{
    m_stored[ID] = v;
}

// The handler runs before this returns, so callers read out arguments straight afterwards. Without
// a sink the arguments keep the values they were built with.
void CGridModel::Fire(CGridEvent& event)
{
    if (m_sink)
        m_sink(event);
}

void CGridModel::Notify(UINT nWhat)
{
    // While rows are being fetched the owner stores many cells, and a notice for each would be
    // wasted. The notices are dropped, not queued, so a caller that needs a repaint sends its own
    // after FetchRows.
    if (m_changed && !m_bFetching)
        m_changed(nWhat);
}

// During an edit the typed text lives in m_editText and reaches m_cells only in EndEdit, so
// reading m_cells directly gives the text stored before.
CString CGridModel::GetCellText(long nCol, long nRow) const
{
    if (m_bEditing && nCol == m_nActiveCol && nRow == m_nActiveRow)
        return m_editText;
    return m_cells.GetText(nCol, nRow);
}

double CGridModel::GetColWidth(long nCol) const
{
    return nCol >= 0 && nCol < long(m_colWidths.size()) ? m_colWidths[std::size_t(nCol)] : 0.0;
}

double CGridModel::GetRowHeight(long nRow) const
{
    if (nRow == 0)
        return m_dHeaderHeight;
    // Only rows with a height of their own are in the map; the others share m_dRowHeight.
    const auto it = m_rowHeights.find(nRow);
    return it == m_rowHeights.end() ? m_dRowHeight : it->second;
}

// Blocks are kept as given, with -1 for whole rows or columns, so each is turned into real cell
// limits before the test. Header cells are never selected.
bool CGridModel::IsSelected(long nCol, long nRow) const
{
    for (const CGridBlock& b : m_selection) {
        long c1, r1, c2, r2;
        Bounds(b, c1, r1, c2, r2);
        if (nCol >= c1 && nCol <= c2 && nRow >= r1 && nRow <= r2)
            return true;
    }
    return false;
}

bool CGridModel::CanEdit(long nCol, long nRow) const
{
    return nCol >= 1 && nCol <= GetColCount() && nRow >= 1 && nRow <= GetRowCount() &&
           IsEditType(m_cells.GetType(nCol, nRow)) && !m_cells.IsLocked(nCol, nRow);
}

// ---------------------------------------------------------------------------
// Properties

void CGridModel::SetRedrawProp(const CGridValue& v)
{
    // Holding sends nothing; releasing sends one layout notice, which covers changes made in
    // between.
    m_bRedrawHeld = v.AsBool();
    if (!m_bRedrawHeld)
        Notify(GRIDCHG_LAYOUT);
}

// The member pointer picks the field to fill and attr tells m_cells which one to take; the two
// have to name the same attribute. With -1 as current column or row the setting covers the whole
// row, column or grid.
template <class T>
void CGridModel::SetCurrentAttr(std::optional<T> CGridAttrs::*member, T value, GridAttr attr)
{
    CGridAttrs a;
    a.*member = value;
    m_cells.SetAttr(m_nCol, m_nRow, a, attr);
    Notify(GRIDCHG_CELLS);
}

CGridValue CGridModel::GetCellTypeProp() const
{
    // A header or "all" position is read at the first data column or row: with the current cell at
    // (-1, 5) this gives the type at (1, 5).
    return m_cells.GetType(std::max(m_nCol, 1L), std::max(m_nRow, 1L));
}

void CGridModel::SetCellTypeProp(const CGridValue& v)
{
    SetCurrentAttr(&CGridAttrs::type, v.AsLong(), GridAttr::Type);
}

void CGridModel::SetDecimalSignProp(const CGridValue& v)
{
    const long ch = v.AsLong();
    // Takes printable ASCII other than the space: 44 sets a comma, while 32 or 200 leaves the sign
    // as it was.
    if (ch > ' ' && ch < 0x7F)
        m_chDecimal = char(ch);
}

void CGridModel::SetHeaderColorProp(const CGridValue& v)
{
    // The mask keeps the three colour bytes of 0x00BBGGRR and clears the top one.
    m_crHeader = COLORREF(v.AsLong()) & 0xFFFFFF;
    Notify(GRIDCHG_CELLS);
}

CGridValue CGridModel::GetLockProp() const
{
    return m_cells.IsLocked(m_nCol, m_nRow) ? 1L : 0L;
}

void CGridModel::SetLockProp(const CGridValue& v)
{
    SetCurrentAttr(&CGridAttrs::locked, v.AsBool() != FALSE, GridAttr::Locked);
}

void CGridModel::SetColCountProp(const CGridValue& v)
{
    // The edit has to end while its cell still exists, as EndEdit writes the old text back to it.
    AbandonEdit();
    m_cells.SetColCount(v.AsLong());
    // Sized from the count read back, because the cells may have cut the number asked for. Columns
    // that remain keep their widths and new ones get the default.
    m_colWidths.resize(std::size_t(GetColCount() + 1), kDefaultColWidth);
    m_selection.clear();
    ClampActiveCell();
    Notify(GRIDCHG_LAYOUT);
}

void CGridModel::SetRowCountProp(const CGridValue& v)
{
    AbandonEdit();
    m_cells.SetRowCount(v.AsLong());
    // Drops the heights of rows that are gone: with 10 rows left, the entries from 11 on are
    // erased.
    m_rowHeights.erase(m_rowHeights.upper_bound(GetRowCount()), m_rowHeights.end());
    m_selection.clear();
    // A new row count makes the whole content stale, so even the rows that remain are asked for
    // again.
    MarkUnfetched();
    ClampActiveCell();
    // The inner max keeps the upper limit at 1 in a grid without rows; std::clamp needs limits in
    // order.
    m_nTopRow = std::clamp(m_nTopRow, 1L, std::max(1L, GetRowCount()));
    Notify(GRIDCHG_LAYOUT);
}

void CGridModel::SetBlockIndexProp(const CGridValue& v)
{
    // The index refers to the blocks copied by GRIDACT_GETBLOCKS, not to the live selection. A
    // valid one overwrites the current block, so later property writes act there too; an invalid
    // one changes nothing.
    const long i = v.AsLong();
    if (i < 0 || i >= long(m_blocks.size()))
        return;
    const CGridBlock& b = m_blocks[std::size_t(i)];
    m_nCol = b.nCol;
    m_nRow = b.nRow;
    m_nCol2 = b.nCol2;
    m_nRow2 = b.nRow2;
}

CGridValue CGridModel::GetItemCountProp() const
{
    return long(m_cells.GetItems(m_nCol, m_nRow).size());
}

CGridValue CGridModel::GetItemIndexProp() const
{
    return m_cells.GetItemIndex(m_nCol, m_nRow);
}

// Choosing an item shows its text in the cell.
void CGridModel::SetItemIndexProp(const CGridValue& v)
{
    const std::vector<CString>& items = m_cells.GetItems(m_nCol, m_nRow);
    const long i = v.AsLong();
    // An index outside the list deselects but leaves the cell's text alone: with 3 items, 5 is
    // stored as -1.
    const long index = i >= 0 && i < long(items.size()) ? i : -1;
    m_cells.SetItemIndex(m_nCol, m_nRow, index);
    if (index >= 0)
        m_cells.SetText(m_nCol, m_nRow, items[std::size_t(index)]);
    // Forgets the item picked for reading, so that GRID_ITEMTEXT gives the newly selected one.
    m_nItemRead = -1;
    Notify(GRIDCHG_CELLS);
}

CGridValue CGridModel::GetComboEditableProp() const
{
    return m_cells.IsComboEditable(std::max(m_nCol, 1L), std::max(m_nRow, 1L)) ? 1L : 0L;
}

void CGridModel::SetComboEditableProp(const CGridValue& v)
{
    SetCurrentAttr(&CGridAttrs::comboEditable, v.AsBool() != FALSE, GridAttr::ComboEditable);
}

void CGridModel::SetItemListProp(const CGridValue& v)
{
    CGridAttrs a;
    // The list is built once and held by a shared pointer. An empty text stores an empty list,
    // which is still a setting and differs from the null that means "not set".
    a.items = std::make_shared<const std::vector<CString>>(SplitItems(v.AsText()));
    m_cells.SetAttr(m_nCol, m_nRow, a, GridAttr::Items);
    Notify(GRIDCHG_CELLS);
}

// The item chosen by 147, else the selected one.
CGridValue CGridModel::GetItemTextProp() const
{
    const std::vector<CString>& items = m_cells.GetItems(m_nCol, m_nRow);
    const long i = m_nItemRead >= 0 ? m_nItemRead : m_cells.GetItemIndex(m_nCol, m_nRow);
    return i >= 0 && i < long(items.size()) ? items[std::size_t(i)] : CString();
}

void CGridModel::SetFontNameProp(const CGridValue& v)
{
    const CString face = v.AsText();
    // A Windows font face name holds at most 31 characters besides its terminator.
    m_font.face = face.IsEmpty() ? CString("MS Sans Serif") : face.Left(31);
    Notify(GRIDCHG_LAYOUT);
}

void CGridModel::SetFontSizeProp(const CGridValue& v)
{
    const double size = v.AsDouble();
    // A size outside 4 to 72 points, or one that is not finite, leaves the font unchanged.
    if (std::isfinite(size) && size >= 4.0 && size <= 72.0) {
        m_font.size = size;
        Notify(GRIDCHG_LAYOUT);
    }
}

CGridValue CGridModel::GetBackColorProp() const
{
    return long(m_cells.GetBackColor(m_nCol, m_nRow));
}

void CGridModel::SetBackColorProp(const CGridValue& v)
{
    SetCurrentAttr(&CGridAttrs::backColor, COLORREF(v.AsLong()) & 0xFFFFFF, GridAttr::BackColor);
}

CGridValue CGridModel::GetForeColorProp() const
{
    return long(m_cells.GetForeColor(m_nCol, m_nRow));
}

void CGridModel::SetForeColorProp(const CGridValue& v)
{
    SetCurrentAttr(&CGridAttrs::foreColor, COLORREF(v.AsLong()) & 0xFFFFFF, GridAttr::ForeColor);
}

void CGridModel::SetNoticeProp(const CGridValue& v)
{
    const CString notice = v.AsText();
    // An unchanged notice causes no repaint, so the owner can set it repeatedly at little cost.
    if (notice == m_notice)
        return;
    m_notice = notice;
    Notify(GRIDCHG_CELLS);
}

// A row not yet given is asked for first, so that what is read is what the
// user would see.
CGridValue CGridModel::GetTextProp() const
{
    // Fetching fills cells behind a const read, hence the cast. If the owner reads text while
    // answering a fetch, FetchRows returns at once and the text stored so far is given.
    if (m_nRow >= 1 && !IsRowFilled(m_nRow))
        const_cast<CGridModel*>(this)->FetchRows(m_nRow, m_nRow);
    return GetCellText(m_nCol, m_nRow);
}

void CGridModel::SetTextProp(const CGridValue& v)
{
    const CString text = v.AsText();
    // Text belongs to one cell, so -1 for all columns or rows is refused here, unlike for the
    // attributes. Header cells at 0 are accepted.
    if (m_nCol < 0 || m_nRow < 0)
        return;
    m_cells.SetText(m_nCol, m_nRow, text);
    const std::vector<CString>& items = m_cells.GetItems(m_nCol, m_nRow);
    // Keeps the selected item in step with the text; text that matches no item sets the index to
    // -1.
    if (!items.empty())
        m_cells.SetItemIndex(m_nCol, m_nRow, FindItem(items, text));
    // If this very cell is being edited, the editor has to take the text as well, or EndEdit would
    // overwrite it with the old typing. m_bEditChanged is not touched, as the user did not type
    // this.
    if (m_bEditing && m_nCol == m_nActiveCol && m_nRow == m_nActiveRow) {
        m_editText = text;
        Notify(GRIDCHG_EDITOR);
    }
    Notify(GRIDCHG_CELLS);
}

// ---------------------------------------------------------------------------
// Actions

void CGridModel::DoAction(long nAction)
{
    switch (nAction) {
    case GRIDACT_ACTIVATECELL:
        PlaceActiveCell(m_nCol, m_nRow);
        break;
    case GRIDACT_COPYBLOCK:
        m_bHasCopyBlock = true;
        // Takes the block selected last, or the active cell alone when nothing is selected.
        if (m_selection.empty())
            m_copyBlock = {m_nActiveCol, m_nActiveRow, m_nActiveCol, m_nActiveRow};
        else
            m_copyBlock = m_selection.back();
        break;
    case GRIDACT_CLIPBOARDCOPY:
        // Does nothing unless GRIDACT_COPYBLOCK came first and GRIDACT_COPYDONE has not followed.
        if (m_bHasCopyBlock) {
            m_copiedText = BlockText(m_copyBlock);
            if (m_clipboard)
                m_clipboard(m_copiedText);
        }
        break;
    case GRIDACT_COPYDONE:
        m_bHasCopyBlock = false;
        break;
    case GRIDACT_GETBLOCKS:
        // A copy, so the block numbers the owner steps through stay valid while the selection
        // changes.
        m_blocks = m_selection;
        break;
    case GRIDACT_REDRAW:
        AbandonEdit();
        MarkUnfetched();
        // Only the page shown is fetched now: with top row 11 and 20 rows to the page, rows 11 to
        // 30. The rest wait until they are needed. The layout notice has to come after, since
        // notices are dropped during the fetch.
        FetchRows(m_nTopRow, m_nTopRow + m_nPageRows - 1);
        Notify(GRIDCHG_LAYOUT);
        break;
    default:
        break;
    }
}

// Turns a block into data cell limits, inclusive. In a grid of 8 columns and 20 rows, {-1, 3, -1,
// 5} gives columns 1 to 8 of rows 3 to 5, and {2, 0, 2, -1} gives rows 1 to 20 of column 2. A lone
// -1 as the last column or row means the same as the first. Corners are not swapped, so the first
// has to be the upper left; an end before its start gives an empty range.
void CGridModel::Bounds(const CGridBlock& b, long& c1, long& r1, long& c2, long& r2) const
{
    const bool wholeRows = b.nCol < 0 || (b.nCol <= 0 && b.nCol2 < 0);
    const bool wholeCols = b.nRow < 0 || (b.nRow <= 0 && b.nRow2 < 0);
    c1 = wholeRows ? 1 : std::max(b.nCol, 1L);
    c2 = wholeRows || b.nCol2 < 0 ? (wholeRows ? GetColCount() : c1) : std::min(b.nCol2, GetColCount());
    r1 = wholeCols ? 1 : std::max(b.nRow, 1L);
    r2 = wholeCols || b.nRow2 < 0 ? (wholeCols ? GetRowCount() : r1) : std::min(b.nRow2, GetRowCount());
}

// Cells separated by a tab, each row ended by CR LF.
CString CGridModel::BlockText(const CGridBlock& block)
{
    long c1, r1, c2, r2;
    Bounds(block, c1, r1, c2, r2);
    // Rows never shown may not have been given yet; without this they would be copied as blanks. A
    // block of whole columns therefore asks the owner for all rows still missing.
    FetchRows(r1, r2);
    std::string text;
    for (long r = r1; r <= r2; ++r) {
        for (long c = c1; c <= c2; ++c) {
            if (c > c1)
                text += '\t';
            text += GetCellText(c, r).str();
        }
        text += "\r\n";
    }
    return CString(std::move(text));
}

void CGridModel::ClampActiveCell()
{
    // The active cell is at least (1, 1) even in an empty grid, so code using it still has to
    // allow for a cell that does not exist, as CanEdit does.
    m_nActiveCol = std::clamp(m_nActiveCol, 1L, std::max(1L, GetColCount()));
    m_nActiveRow = std::clamp(m_nActiveRow, 1L, std::max(1L, GetRowCount()));
}

// Moves without asking the owner: no leave or enter events are fired, which is why MoveActiveCell
// fires them around this call. A column or row below 1 keeps the present one.
void CGridModel::PlaceActiveCell(long nCol, long nRow)
{
    // Has to come before the position changes, because EndEdit stores into the active cell.
    if (m_bEditing)
        EndEdit(true);
    if (nCol >= 1)
        m_nActiveCol = nCol;
    if (nRow >= 1) {
        // The changed flag belongs to the row, so moving along the same row keeps it.
        if (nRow != m_nActiveRow)
            m_bRowChanged = false;
        m_nActiveRow = nRow;
    }
    m_bCellCommitted = false;
    ClampActiveCell();
    Notify(GRIDCHG_ACTIVE | GRIDCHG_CELLS);
}

// ---------------------------------------------------------------------------
// Rows on demand

void CGridModel::MarkUnfetched()
{
    m_filled.assign(std::size_t(GetRowCount() + 1), false);
    m_filled[0] = true;
}

bool CGridModel::IsRowFilled(long nRow) const
{
    // Rows outside the grid count as filled, so nobody asks the owner for them.
    return nRow < 0 || nRow >= long(m_filled.size()) || m_filled[std::size_t(nRow)];
}

void CGridModel::SetViewport(long nTopRow, long nPageRows)
{
    m_nPageRows = std::max(1L, nPageRows);
    if (nTopRow != m_nTopRow)
        ScrollTo(nTopRow, m_nLeftCol);
}

void CGridModel::FetchRows(long nFirst, long nLast)
{
    // A handler that reads cell text while filling rows would come back here and ask again without
    // end.
    if (m_bFetching)
        return;
    CFlagScope fetching(m_bFetching);
    nFirst = std::max(nFirst, 1L);
    nLast = std::min(nLast, GetRowCount());
    for (long r = nFirst; r <= nLast;) {
        if (IsRowFilled(r)) {
            ++r;
            continue;
        }
        // Gathers neighbouring missing rows into one request. For rows 1 to 10 with 4 and 5
        // already filled, the owner is asked for 3 rows from 1, then for 5 rows from 6.
        long end = r;
        while (end < nLast && !IsRowFilled(end + 1))
            ++end;
        CGridEvent event(GRIDEV_QUERYDATA, {r, end - r + 1, 0, 0, 0, 0});
        Fire(event);
        // The owner's answer is cut to what was asked. If it fills 2 of the 5 rows from 6, rows 6
        // and 7 are marked and 8 to 10 stay open for a later call.
        const long filled = std::clamp(event.Arg(2), 0L, end - r + 1);
        // The owner may have changed the row count meanwhile.
        for (long i = r; i < r + filled && i < long(m_filled.size()); ++i)
            m_filled[std::size_t(i)] = true;
        // Goes past the whole request even if it was only partly filled, so an owner with no data
        // cannot keep the loop running.
        r = end + 1;
    }
}

void CGridModel::ScrollTo(long nTopRow, long nLeftCol)
{
    nTopRow = std::clamp(nTopRow, 1L, std::max(1L, GetRowCount()));
    nLeftCol = std::clamp(nLeftCol, 1L, std::max(1L, GetColCount()));
    if (nTopRow == m_nTopRow && nLeftCol == m_nLeftCol)
        return;
    // Built before the members change, as it carries the old position as well as the new. It is
    // fired after them, so the handler finds the grid already scrolled.
    CGridEvent event(GRIDEV_TOPLEFTCHANGE, {m_nLeftCol, m_nTopRow, nLeftCol, nTopRow});
    m_nTopRow = nTopRow;
    m_nLeftCol = nLeftCol;
    Fire(event);
    Notify(GRIDCHG_SCROLLED);
}

// ---------------------------------------------------------------------------
// The user's work

bool CGridModel::MoveActiveCell(long nCol, long nRow)
{
    nCol = std::clamp(nCol, 1L, std::max(1L, GetColCount()));
    nRow = std::clamp(nRow, 1L, std::max(1L, GetRowCount()));
    if (m_bEditing)
        EndEdit(true);
    const long oldCol = m_nActiveCol, oldRow = m_nActiveRow;
    if (nCol == oldCol && nRow == oldRow) {
        // No cell to go to (the edge of the grid): what was typed is handed over all the same.
        CommitActiveCell();
        return false;
    }
    // A coordinate that does not change is sent as -1: from (2, 5) to (3, 5) the event carries 2,
    // 5, 3, -1.
    CGridEvent leave(GRIDEV_LEAVECELL, {oldCol, oldRow, nCol == oldCol ? -1 : nCol, nRow == oldRow ? -1 : nRow, 0});
    Fire(leave);
    // The owner may have moved the active cell itself.
    if (leave.Arg(4) || m_nActiveCol != oldCol || m_nActiveRow != oldRow)
        return false;
    // The owner has accepted the cell's text by now. Should the row event below cancel the move,
    // the same text is not handed over a second time.
    m_bCellCommitted = false;
    if (nRow != oldRow) {
        bool allFilled = true;
        // Stops at the first empty cell. The stored text is enough, as the edit was ended above.
        for (long c = 1; c <= GetColCount() && allFilled; ++c)
            allFilled = !m_cells.GetText(c, oldRow).IsEmpty();
        CGridEvent leaveRow(GRIDEV_LEAVEROW, {oldRow, oldRow == GetRowCount(), m_bRowChanged, allFilled, nRow,
                                              nRow == GetRowCount(), 0});
        Fire(leaveRow);
        if (leaveRow.Arg(6) || m_nActiveCol != oldCol || m_nActiveRow != oldRow)
            return false;
    }
    PlaceActiveCell(nCol, nRow);
    if (nRow != oldRow) {
        CGridEvent enter(GRIDEV_ENTERROW, {nRow, oldRow});
        Fire(enter);
    }
    return true;
}

bool CGridModel::MoveActiveBy(long nCols, long nRows)
{
    const long row = m_nActiveRow + nRows;
    if (nRows != 0 && (row < 1 || row > GetRowCount())) {
        // The text typed stays with the owner even though the cell has
        // nowhere to go; storing it in the last row may add a row below.
        if (!CommitActiveCell())
            return false;
        // The count is read again after the handler ran. In the last of 5 rows, moving down aims
        // at row 6: if the commit added that row the move goes ahead, otherwise GRIDEV_ADVANCE is
        // fired.
        if (row >= 1 && row <= GetRowCount())
            return MoveActiveCell(m_nActiveCol + nCols, row);
        CGridEvent advance(GRIDEV_ADVANCE, {nRows > 0 ? 1L : 0L});
        Fire(advance);
        return false;
    }
    return MoveActiveCell(m_nActiveCol + nCols, row);
}

short CGridModel::KeyDown(short nKey, short nShift)
{
    CGridEvent event(GRIDEV_KEYDOWN, {nKey, nShift});
    Fire(event);
    // The owner may have replaced the key; 0 tells the caller to drop it.
    return short(event.Arg(0));
}

short CGridModel::KeyPress(short nChar)
{
    // A character typed outside edit mode replaces the cell's whole text.
    if (!m_bEditing) {
        // The owner sees the selection the typing will have: on a cell holding "abc", start 0 and
        // length 3. Inside edit mode the editor's real selection stands.
        m_nSelStart = 0;
        m_nSelLength = m_cells.GetText(m_nActiveCol, m_nActiveRow).GetLength();
    }
    CGridEvent event(GRIDEV_KEYPRESS, {nChar});
    Fire(event);
    return short(event.Arg(0));
}

// Enters edit mode on the active cell with the given text, usable for a first typed character. If
// an edit is already running it returns true and ignores the text.
bool CGridModel::BeginEdit(const CString& text)
{
    if (m_bEditing)
        return true;
    if (!CanEdit(m_nActiveCol, m_nActiveRow))
        return false;
    // Kept for EndEdit, which restores it on a cancelled edit and compares with it to tell a real
    // change.
    m_editOldText = m_cells.GetText(m_nActiveCol, m_nActiveRow);
    m_editText = m_editOldText;
    m_bEditChanged = false;
    m_nSelStart = m_editText.GetLength();
    m_nSelLength = 0;
    m_bEditing = true;
    CGridEvent event(GRIDEV_EDITMODE, {m_nActiveCol, m_nActiveRow, 1, 0});
    Fire(event);
    // The handler may have ended the edit. Text that differs goes through SetEditState, so the
    // owner gets the change event after the edit mode event.
    if (m_bEditing && text != m_editText)
        SetEditState(text, text.GetLength(), 0);
    Notify(GRIDCHG_EDITOR);
    return m_bEditing;
}

void CGridModel::SetEditState(const CString& text, long nSelStart, long nSelLength)
{
    if (!m_bEditing)
        return;
    // Keeps the selection inside the new text: with 5 characters, start 3 and length 9 become 3
    // and 2.
    m_nSelStart = std::clamp(nSelStart, 0L, long(text.GetLength()));
    m_nSelLength = std::clamp(nSelLength, 0L, long(text.GetLength()) - m_nSelStart);
    // Moving the caret alone is no change and fires nothing.
    if (text == m_editText)
        return;
    m_editText = text;
    // Three flags with different lives: this edit, until the owner clears GRID_CHANGED, and until
    // the active cell reaches another row.
    m_bEditChanged = true;
    m_bChanged = true;
    m_bRowChanged = true;
    CGridEvent event(GRIDEV_CHANGE, {m_nActiveCol, m_nActiveRow});
    Fire(event);
}

void CGridModel::EndEdit(bool bCommit)
{
    if (!m_bEditing)
        return;
    // Cleared first, so that a nested call does nothing and GetCellText reads the stored text
    // again.
    m_bEditing = false;
    // Typing that ends where it began does not count: "5" edited to "57" and back to "5" is
    // reported as unchanged.
    const bool changed = bCommit && m_bEditChanged && m_editText != m_editOldText;
    // Kept across several edits of the same cell until a leave event has handed the text over.
    m_bCellCommitted = m_bCellCommitted || changed;
    m_cells.SetText(m_nActiveCol, m_nActiveRow, bCommit ? m_editText : m_editOldText);
    const std::vector<CString>& items = m_cells.GetItems(m_nActiveCol, m_nActiveRow);
    if (!items.empty())
        m_cells.SetItemIndex(m_nActiveCol, m_nActiveRow, FindItem(items, m_cells.GetText(m_nActiveCol, m_nActiveRow)));
    m_nSelStart = m_nSelLength = 0;
    Notify(GRIDCHG_EDITOR | GRIDCHG_CELLS);
    // Fired last, when the final text and item index are already stored for the owner to read.
    CGridEvent event(GRIDEV_EDITMODE, {m_nActiveCol, m_nActiveRow, 0, changed ? 1L : 0L});
    Fire(event);
}

void CGridModel::AbandonEdit()
{
    // The cells edited are being replaced: the text typed for them goes,
    // and the editor with it.
    if (m_bEditing)
        EndEdit(false);
}

// Offers newly typed text to the owner through a leave event although no move follows, shown by -1
// for both new coordinates. Returns true also when there is nothing to offer. After a refusal the
// flag stays set, so the text is offered again next time.
bool CGridModel::CommitActiveCell()
{
    if (m_bEditing)
        EndEdit(true);
    if (!m_bCellCommitted)
        return true;
    const long col = m_nActiveCol, row = m_nActiveRow;
    CGridEvent leave(GRIDEV_LEAVECELL, {col, row, -1, -1, 0});
    Fire(leave);
    if (leave.Arg(4) || m_nActiveCol != col || m_nActiveRow != row)
        return false;
    m_bCellCommitted = false;
    return true;
}

void CGridModel::ToggleCheck()
{
    if (m_cells.GetType(m_nActiveCol, m_nActiveRow) != GRIDCELL_CHECK || !BeginEdit(GetCellText(m_nActiveCol, m_nActiveRow)))
        return;
    // Works as a short edit, so the owner sees the same events as for typing. The text is read
    // after BeginEdit, whose handler may have changed it; anything other than "1" is ticked.
    SetEditState(m_editText == "1" ? "0" : "1", 1, 0);
    EndEdit(true);
}

void CGridModel::ChooseItem(long nIndex)
{
    const std::vector<CString>& items = m_cells.GetItems(m_nActiveCol, m_nActiveRow);
    if (nIndex < 0 || nIndex >= long(items.size()))
        return;
    // Copied because the events fired below may lead the owner to replace the list this reference
    // points into.
    const CString text = items[std::size_t(nIndex)];
    if (!BeginEdit(GetCellText(m_nActiveCol, m_nActiveRow)))
        return;
    SetEditState(text, text.GetLength(), 0);
    // Stores the text and also finds the item index for it.
    EndEdit(true);
}

// Only reports the click; moving the active cell is left to the caller.
void CGridModel::Click(long nCol, long nRow)
{
    CGridEvent event(GRIDEV_CLICK, {nCol, nRow});
    Fire(event);
}

void CGridModel::DoubleClick(long nCol, long nRow)
{
    CGridEvent event(GRIDEV_DBLCLICK, {nCol, nRow});
    Fire(event);
}

void CGridModel::RightClick(long nCol, long nRow, long x, long y)
{
    CGridEvent event(GRIDEV_RIGHTCLICK, {0, nCol, nRow, x, y});
    Fire(event);
}

bool CGridModel::QueryTip(long nCol, long nRow, CString& text)
{
    CGridEvent event(GRIDEV_TIPFETCH, {nCol, nRow, 0, 0, 0, 0});
    Fire(event);
    text = event.GetText();
    // A tip needs both the owner's show flag and some text. The caller's string is overwritten
    // either way.
    return event.Arg(5) != 0 && !text.IsEmpty();
}

// The newest block is kept at the back, where extending, finishing and copying look for it.
void CGridModel::SelectBlock(const CGridBlock& block, bool bAdd)
{
    if (!bAdd)
        m_selection.clear();
    m_selection.push_back(block);
    Notify(GRIDCHG_CELLS);
}

// Replaces the newest block rather than adding one, as when a drag grows it; earlier blocks stay.
void CGridModel::ExtendSelection(const CGridBlock& block)
{
    if (m_selection.empty())
        m_selection.push_back(block);
    else
        m_selection.back() = block;
    Notify(GRIDCHG_CELLS);
}

void CGridModel::ClearSelection()
{
    if (m_selection.empty())
        return;
    m_selection.clear();
    Notify(GRIDCHG_CELLS);
}

void CGridModel::FinishSelection()
{
    if (m_selection.empty())
        return;
    const CGridBlock b = m_selection.back();
    // Reports only the newest block, with its corners as stored, so -1 can reach the owner.
    CGridEvent event(GRIDEV_BLOCKSELECTED, {b.nCol, b.nRow, b.nCol2, b.nRow2});
    Fire(event);
}

void CGridModel::CopySelection()
{
    // The order matters: the second step needs the block taken by the first, and the third forgets
    // it, so a later clipboard action alone copies nothing.
    DoAction(GRIDACT_COPYBLOCK);
    DoAction(GRIDACT_CLIPBOARDCOPY);
    DoAction(GRIDACT_COPYDONE);
}
