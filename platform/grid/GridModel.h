#pragma once
// CGridModel: the spreadsheet grid without its window. It holds the cells
// (CGridCells), the current cell and block that the cell properties act on,
// the active cell where the user works, the selected blocks, the changed
// flag, the font, column widths and row heights; it answers the dispatch
// interface of GridDefs.h and fires its events to the owner.
//
// Rows are filled on demand: the grid asks its owner (GRIDEV_QUERYDATA)
// for the rows it is about to show that it has not been given since the
// row count was set or the grid was redrawn (GRIDACT_REDRAW).
//
// What the user does comes in through the operations of the last section
// (the view calls them; tests may too). Their events, in order:
// - a move of the active cell: GRIDEV_LEAVECELL (cancel keeps the cell);
//   when the row changes GRIDEV_LEAVEROW (cancel keeps it), the move,
//   GRIDEV_ENTERROW; a move past the last or first row first hands a
//   changed text to the owner (GRIDEV_LEAVECELL without a new cell), then
//   moves when that added the row, else fires GRIDEV_ADVANCE;
// - a key: GRIDEV_KEYDOWN, then for a character GRIDEV_KEYPRESS; either
//   may drop it;
// - editing: GRIDEV_EDITMODE (mode 1), GRIDEV_CHANGE at each change of the
//   text (the changed flag is set), GRIDEV_EDITMODE (mode 0, changed);
// - a click: the move, then GRIDEV_CLICK; a double click GRIDEV_DBLCLICK;
//   a finished block selection GRIDEV_BLOCKSELECTED.

#include "platform/core/String.h"
#include "platform/grid/GridCells.h"
#include "platform/grid/GridEvent.h"
#include "platform/grid/GridValue.h"

#include <functional>
#include <map>
#include <vector>

// A rectangle of cells; -1 for the columns means whole rows, -1 for the
// rows whole columns.
struct CGridBlock {
    long nCol = -1, nRow = -1, nCol2 = -1, nRow2 = -1;
    bool operator==(const CGridBlock&) const = default;
};

// What changed, for the view.
constexpr UINT GRIDCHG_CELLS = 0x01;    // texts, colours, types: repaint
constexpr UINT GRIDCHG_LAYOUT = 0x02;   // counts, widths, heights, font
constexpr UINT GRIDCHG_ACTIVE = 0x04;   // the active cell moved: keep it in sight
constexpr UINT GRIDCHG_EDITOR = 0x08;   // edit mode or the text being edited changed
constexpr UINT GRIDCHG_SCROLLED = 0x10; // the top row or left column changed

struct CGridFont {
    CString face = "MS Sans Serif";
    double size = 8.0;
    bool bold = false, italic = false, strike = false, underline = false;
};

class CGridModel {
public:
    CGridModel();
    CGridModel(const CGridModel&) = delete;
    CGridModel& operator=(const CGridModel&) = delete;

    // The owner's event handler; events without one go nowhere.
    void SetEventSink(std::function<void(CGridEvent&)> sink) { m_sink = std::move(sink); }
    // The view's notice of changes (GRIDCHG_*).
    void SetChangeSink(std::function<void(UINT)> sink) { m_changed = std::move(sink); }
    // Where a copied block goes; without one the text is only kept
    // (GetCopiedText).
    void SetClipboardWriter(std::function<void(const CString&)> writer) { m_clipboard = std::move(writer); }
    const CString& GetCopiedText() const { return m_copiedText; }
    // How wide a text is in the grid's font, in its average characters;
    // without a measure (no window) the number of characters.
    void SetTextMeasure(std::function<double(const CString&)> measure) { m_measure = std::move(measure); }
    // The width a text takes in the grid's font, in average characters.
    double MeasureText(const CString& text) const { return m_measure ? m_measure(text) : double(text.GetCharCount()); }

    // The dispatch interface. Unknown numbers read as 0 and are ignored
    // when set.
    CGridValue GetProperty(long nDispId) const;
    void SetProperty(long nDispId, const CGridValue& value);
    CGridValue GetIndexed(long nDispId, long nIndex) const;
    void PutIndexed(long nDispId, long nIndex, const CGridValue& value);

    // Read access for the view.
    const CGridCells& Cells() const { return m_cells; }
    long GetColCount() const { return m_cells.GetColCount(); }
    long GetRowCount() const { return m_cells.GetRowCount(); }
    long GetActiveCol() const { return m_nActiveCol; }
    long GetActiveRow() const { return m_nActiveRow; }
    // The text shown in a cell: the text being edited in the active cell.
    CString GetCellText(long nCol, long nRow) const;
    double GetColWidth(long nCol) const;   // in average characters
    double GetRowHeight(long nRow) const;  // in points
    const CGridFont& GetFont() const { return m_font; }
    COLORREF GetHeaderColor() const { return m_crHeader; }
    char GetDecimalSign() const { return m_chDecimal; }
    bool IsRedrawHeld() const { return m_bRedrawHeld; }
    // The line shown across the data rows; empty for none.
    const CString& GetNotice() const { return m_notice; }
    const std::vector<CGridBlock>& GetSelection() const { return m_selection; }
    bool IsSelected(long nCol, long nRow) const;
    long GetTopRow() const { return m_nTopRow; }
    long GetLeftCol() const { return m_nLeftCol; }
    bool IsEditing() const { return m_bEditing; }
    // The active cell's text was changed and not yet taken by the owner
    // (a move away or a hand-over it refused).
    bool HasPendingText() const { return m_bCellCommitted; }
    // The text being edited; outside edit mode the active cell's text,
    // which a typed character replaces.
    CString GetEditText() const { return GetCellText(m_nActiveCol, m_nActiveRow); }
    // Whether the user may change the cell: an edit, number, check or
    // combo cell inside the grid that is not locked.
    bool CanEdit(long nCol, long nRow) const;

    // The rows the view shows: the first one and how many fit.
    void SetViewport(long nTopRow, long nPageRows);
    long GetPageRows() const { return m_nPageRows; }
    // Asks the owner for the rows of the range it has not been given.
    void FetchRows(long nFirst, long nLast);
    // The user scrolled: the first data row and column shown.
    void ScrollTo(long nTopRow, long nLeftCol);

    // What the user does (see above). Moves answer whether the active
    // cell moved.
    bool MoveActiveCell(long nCol, long nRow);
    bool MoveActiveBy(long nCols, long nRows);
    // The key (a virtual key) and the shift value of GRIDEV_KEYDOWN;
    // answers the key the owner left (0: dropped).
    short KeyDown(short nKey, short nShift);
    // The character the owner left (0: dropped).
    short KeyPress(short nChar);
    bool BeginEdit(const CString& text);
    // The text in the editor and its selection, as the user changes them.
    void SetEditState(const CString& text, long nSelStart, long nSelLength);
    // Leaves edit mode, keeping the text (bCommit) or the old one.
    void EndEdit(bool bCommit);
    // Leaves edit mode with the old text: the cells edited are replaced
    // (new rows, columns or contents).
    void AbandonEdit();
    // Ends the edit and, when the active cell's text was changed since it
    // became active, hands it to the owner without a move
    // (GRIDEV_LEAVECELL with no new column and row); false when the owner
    // refused it.
    bool CommitActiveCell();
    // A check cell toggled, a combo item chosen: one complete edit.
    void ToggleCheck();
    void ChooseItem(long nIndex);
    void Click(long nCol, long nRow);
    void DoubleClick(long nCol, long nRow);
    void RightClick(long nCol, long nRow, long x, long y);
    // The tip of a cell; false when the owner shows none.
    bool QueryTip(long nCol, long nRow, CString& text);
    // The user's selection: a new block, or one more (bAdd). Whole rows
    // and columns use -1 as in CGridBlock.
    void SelectBlock(const CGridBlock& block, bool bAdd);
    // The last block grows or shrinks (a drag, Shift with a key or click).
    void ExtendSelection(const CGridBlock& block);
    void ClearSelection();
    // The block selection is complete: GRIDEV_BLOCKSELECTED with the last
    // block, when there is one.
    void FinishSelection();
    // The selected block (else the active cell) as text on the clipboard.
    void CopySelection();

private:
    using Getter = CGridValue (CGridModel::*)() const;
    using Setter = void (CGridModel::*)(const CGridValue&);
    struct Property {
        long nDispId;
        Getter get; // null: write only
        Setter set; // null: read only
    };
    static const Property* FindProperty(long nDispId);
    static const Property kProperties[];

    void Fire(CGridEvent& event);
    void Notify(UINT nWhat);
    // The attribute of the current cell, column, row or grid.
    template <class T>
    void SetCurrentAttr(std::optional<T> CGridAttrs::*member, T value, GridAttr attr);
    void DoAction(long nAction);
    // The first and last column and row a block covers in this grid.
    void Bounds(const CGridBlock& block, long& c1, long& r1, long& c2, long& r2) const;
    CString BlockText(const CGridBlock& block);
    // Moves the active cell without events (the owner asked for it).
    void PlaceActiveCell(long nCol, long nRow);
    void ClampActiveCell();
    void MarkUnfetched();
    bool IsRowFilled(long nRow) const;

    // Properties.
    CGridValue GetActiveColProp() const { return m_nActiveCol; }
    CGridValue GetActiveRowProp() const { return m_nActiveRow; }
    void SetActiveRowProp(const CGridValue& v) { PlaceActiveCell(m_nActiveCol, v.AsLong()); }
    void SetActionProp(const CGridValue& v) { DoAction(v.AsLong()); }
    void SetRedrawProp(const CGridValue& v);
    CGridValue GetCellTypeProp() const;
    void SetCellTypeProp(const CGridValue& v);
    CGridValue GetColProp() const { return m_nCol; }
    void SetColProp(const CGridValue& v) { m_nCol = v.AsLong(); }
    CGridValue GetCol2Prop() const { return m_nCol2; }
    void SetCol2Prop(const CGridValue& v) { m_nCol2 = v.AsLong(); }
    CGridValue GetRowProp() const { return m_nRow; }
    void SetRowProp(const CGridValue& v) { m_nRow = v.AsLong(); }
    CGridValue GetRow2Prop() const { return m_nRow2; }
    void SetRow2Prop(const CGridValue& v) { m_nRow2 = v.AsLong(); }
    CGridValue GetChangedProp() const { return m_bChanged ? 1L : 0L; }
    void SetChangedProp(const CGridValue& v) { m_bChanged = v.AsBool(); }
    void SetDecimalSignProp(const CGridValue& v);
    void SetHeaderColorProp(const CGridValue& v);
    CGridValue GetZeroProp() const { return 0L; }
    CGridValue GetLockProp() const;
    void SetLockProp(const CGridValue& v);
    CGridValue GetColCountProp() const { return GetColCount(); }
    void SetColCountProp(const CGridValue& v);
    CGridValue GetBlockCountProp() const { return long(m_blocks.size()); }
    void SetBlockIndexProp(const CGridValue& v);
    CGridValue GetSelLengthProp() const { return m_nSelLength; }
    CGridValue GetSelStartProp() const { return m_nSelStart; }
    CGridValue GetTopRowProp() const { return m_nTopRow; }
    void SetTopRowProp(const CGridValue& v) { ScrollTo(v.AsLong(), m_nLeftCol); }
    CGridValue GetItemCountProp() const;
    CGridValue GetItemIndexProp() const;
    void SetItemIndexProp(const CGridValue& v);
    CGridValue GetComboEditableProp() const;
    void SetComboEditableProp(const CGridValue& v);
    void SetItemReadIndexProp(const CGridValue& v) { m_nItemRead = v.AsLong(); }
    void SetItemListProp(const CGridValue& v);
    CGridValue GetItemTextProp() const;
    CGridValue GetRowCountProp() const { return GetRowCount(); }
    void SetRowCountProp(const CGridValue& v);
    void SetFontBoldProp(const CGridValue& v) { m_font.bold = v.AsBool(); Notify(GRIDCHG_LAYOUT); }
    void SetFontItalicProp(const CGridValue& v) { m_font.italic = v.AsBool(); Notify(GRIDCHG_LAYOUT); }
    void SetFontNameProp(const CGridValue& v);
    void SetFontSizeProp(const CGridValue& v);
    void SetFontStrikeProp(const CGridValue& v) { m_font.strike = v.AsBool(); Notify(GRIDCHG_LAYOUT); }
    void SetFontUnderlineProp(const CGridValue& v) { m_font.underline = v.AsBool(); Notify(GRIDCHG_LAYOUT); }
    CGridValue GetBackColorProp() const;
    void SetBackColorProp(const CGridValue& v);
    CGridValue GetForeColorProp() const;
    void SetForeColorProp(const CGridValue& v);
    CGridValue GetTextProp() const;
    void SetTextProp(const CGridValue& v);
    CGridValue GetNoticeProp() const { return m_notice; }
    void SetNoticeProp(const CGridValue& v);
    // Set-up values that are only kept.
    template <long ID>
    CGridValue GetStored() const;
    template <long ID>
    void SetStored(const CGridValue& v);

    CGridCells m_cells;
    std::function<void(CGridEvent&)> m_sink;
    std::function<void(UINT)> m_changed;
    std::function<void(const CString&)> m_clipboard;
    std::function<double(const CString&)> m_measure;

    long m_nCol = 1, m_nRow = 1, m_nCol2 = -1, m_nRow2 = -1; // current cell and block end
    long m_nActiveCol = 1, m_nActiveRow = 1;
    std::vector<CGridBlock> m_selection; // what the user selected
    std::vector<CGridBlock> m_blocks;    // found by GRIDACT_GETBLOCKS
    CGridBlock m_copyBlock;
    bool m_bHasCopyBlock = false;
    CString m_copiedText;
    bool m_bChanged = false;
    bool m_bRowChanged = false; // a cell of the active row was changed
    bool m_bCellCommitted = false; // the active cell's text changed and was not left since
    long m_nItemRead = -1;

    bool m_bEditing = false;
    bool m_bEditChanged = false;
    CString m_editText, m_editOldText;
    long m_nSelStart = 0, m_nSelLength = 0;

    std::vector<bool> m_filled; // index = row: given by the owner since the last refill
    bool m_bFetching = false;
    long m_nTopRow = 1, m_nLeftCol = 1, m_nPageRows = 20;

    std::vector<double> m_colWidths; // index = column
    double m_dHeaderHeight = 12.5;
    double m_dRowHeight = 12.5;
    std::map<long, double> m_rowHeights; // rows with a height of their own
    CGridFont m_font;
    COLORREF m_crHeader = 0xF0F0F0;
    char m_chDecimal = '.';
    bool m_bRedrawHeld = false;
    CString m_notice;
    std::map<long, CGridValue> m_stored;
};
