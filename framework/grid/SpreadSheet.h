/*
 * Turns typed calls into reads and writes of numbered grid properties. The inline getters and
 * setters each pick one GRID_ identifier and pass it to GetLong, GetBool or Set, so flags, counts
 * and colours share one long form on the way. In the other direction OnGridEvent receives a
 * CGridEvent, and the protected OnGrid handlers are virtual, so that a derived class overrides
 * just the events it needs. The inline setters check no range and no order; that is left to the
 * callers.
 */
#pragma once
// CSpreadSheet: the thin window wrapper of the spreadsheet grid. Each
// property of the grid's dispatch interface that the programs use has a
// typed operation here, and each event of the grid comes to a typed
// handler of the same object; the grid logic of the programs derives from
// it. The wrapper holds no state: a window without a grid reads 0 and
// ignores what is set.

#include "platform/grid/GridWnd.h"

class CSpreadSheet : public CGridWnd {
    // Run-time creation by class needs a default constructor, so a derived class declared the same
    // way must keep one too.
    DECLARE_DYNCREATE(CSpreadSheet)
public:
    // Actions and the cells.
    void SetAction(long nAction) { Set(GRID_ACTION, nAction); }
    // The active column has no setter here, while the active row can be both read and set.
    long GetActiveCol() const { return GetLong(GRID_ACTIVECOL); }
    long GetActiveRow() const { return GetLong(GRID_ACTIVEROW); }
    void SetActiveRow(long nRow) { Set(GRID_ACTIVEROW, nRow); }
    long GetCellType() const { return GetLong(GRID_CELLTYPE); }
    void SetCellType(long nType) { Set(GRID_CELLTYPE, nType); }
    long GetCol() const { return GetLong(GRID_COL); }
    // Col, Row, Col2 and Row2 go out as four separate writes. Nothing here checks that the second
    // corner lies after the first.
    void SetCol(long nCol) { Set(GRID_COL, nCol); }
    long GetCol2() const { return GetLong(GRID_COL2); }
    void SetCol2(long nCol) { Set(GRID_COL2, nCol); }
    long GetRow() const { return GetLong(GRID_ROW); }
    void SetRow(long nRow) { Set(GRID_ROW, nRow); }
    long GetRow2() const { return GetLong(GRID_ROW2); }
    void SetRow2(long nRow) { Set(GRID_ROW2, nRow); }
    BOOL GetChanged() const { return GetBool(GRID_CHANGED); }
    // A flag travels as a long, the form GetBool reads back: TRUE goes out as 1, FALSE as 0.
    void SetChanged(BOOL bChanged) { Set(GRID_CHANGED, long(bChanged)); }
    void SetDecimalSign(short nSign) { Set(GRID_DECIMALSIGN, long(nSign)); }
    // Where a method is named by a number, the GRID_ identifier tells which property it touches:
    // here GRID_DELETEBLOCKONLY, in the pair numbered 68 GRID_LISTROWS.
    BOOL GetProperty62() const { return GetBool(GRID_DELETEBLOCKONLY); }
    BOOL GetLocked() const { return GetBool(GRID_LOCK); }
    void SetLocked(BOOL bLocked) { Set(GRID_LOCK, long(bLocked)); }
    long GetColCount() const { return GetLong(GRID_COLCOUNT); }
    void SetColCount(long nCols) { Set(GRID_COLCOUNT, nCols); }
    long GetProperty68() const { return GetLong(GRID_LISTROWS); }
    void SetProperty68(long nRows) { Set(GRID_LISTROWS, nRows); }
    long GetBlockCount() const { return GetLong(GRID_BLOCKCOUNT); }
    // The index is passed on as given, with no check against GetBlockCount.
    void SetBlockIndex(long nIndex) { Set(GRID_BLOCKINDEX, nIndex); }
    long GetSelLength() const { return GetLong(GRID_SELLENGTH); }
    long GetSelStart() const { return GetLong(GRID_SELSTART); }
    long GetRowCount() const { return GetLong(GRID_ROWCOUNT); }
    void SetRowCount(long nRows) { Set(GRID_ROWCOUNT, nRows); }
    COLORREF GetBackColor() const { return COLORREF(GetLong(GRID_BACKCOLOR)); }
    // A COLORREF holds red in its lowest byte, so RGB(255, 0, 0) is sent as 255 and GetBackColor
    // casts the long back to the same colour.
    void SetBackColor(COLORREF cr) { Set(GRID_BACKCOLOR, long(cr)); }
    void SetForeColor(COLORREF cr) { Set(GRID_FORECOLOR, long(cr)); }
    CString GetText() const;
    void SetText(const char* pszText) { Set(GRID_TEXT, CString(pszText)); }
    // The line shown across the data rows; empty for none.
    CString GetNotice() const;
    void SetNotice(const char* pszText) { Set(GRID_NOTICE, CString(pszText)); }

    // Combo cells.
    short GetItemCount() const { return short(GetLong(GRID_ITEMCOUNT)); }
    // The property is read as a long and narrowed to short, so the result is meaningful up to
    // 32767. SetItemIndex widens it again without loss.
    short GetItemIndex() const { return short(GetLong(GRID_ITEMINDEX)); }
    void SetItemIndex(short nIndex) { Set(GRID_ITEMINDEX, long(nIndex)); }
    BOOL GetComboEditable() const { return GetBool(GRID_COMBOEDITABLE); }
    void SetComboEditable(BOOL bEditable) { Set(GRID_COMBOEDITABLE, long(bEditable)); }
    void SetItemReadIndex(short nIndex) { Set(GRID_ITEMREADINDEX, long(nIndex)); }
    void SetItemList(const char* pszItems) { Set(GRID_ITEMLIST, CString(pszItems)); }
    CString GetItemText() const;

    // The font of the grid.
    void SetFontName(const char* pszFace) { Set(GRID_FONTNAME, CString(pszFace)); }
    // Widening float to double is exact: a size of 8.25 arrives as 8.25.
    void SetFontSize(float fSize) { Set(GRID_FONTSIZE, double(fSize)); }
    void SetProperty207(BOOL b) { Set(GRID_FONTBOLD, long(b)); }
    void SetProperty208(BOOL b) { Set(GRID_FONTITALIC, long(b)); }
    void SetProperty211(BOOL b) { Set(GRID_FONTSTRIKE, long(b)); }
    void SetProperty212(BOOL b) { Set(GRID_FONTUNDERLINE, long(b)); }
    // Not a font setting in spite of its place in this group: it writes GRID_REDRAW.
    void SetProperty12(BOOL b) { Set(GRID_REDRAW, long(b)); }

    // Widths and heights.
    void PutColWidth(long nCol, double dWidth);
    // Widths are doubles and so do not pass through GetLong, which would lose the fraction.
    double GetColWidth(long nCol) const;
    // The width the header text of a column takes (the unit of the widths).
    double GetHeaderWidth(long nCol) const;
    // The width a text takes in the grid's font (the unit of the widths).
    double GetTextWidth(const CString& text) const;
    void SetRowHeight(long nRow, double dHeight);

    // Settings made once at set-up.
    void SetProperty6(BOOL b) { Set(GRID_SETUP6, long(b)); }
    // Writes GRID_ROWHEADERS, unlike its neighbours whose identifiers carry just a set-up number.
    void SetProperty25(BOOL b) { Set(GRID_ROWHEADERS, long(b)); }
    void SetProperty45(BOOL b) { Set(GRID_SETUP45, long(b)); }
    void SetProperty46(long n) { Set(GRID_SETUP46, n); }
    void SetProperty49(BOOL b) { Set(GRID_SETUP49, long(b)); }
    void SetProperty55(COLORREF cr) { Set(GRID_HEADERCOLOR, long(cr)); }
    void SetProperty57(BOOL b) { Set(GRID_SETUP57, long(b)); }
    void SetProperty58(BOOL b) { Set(GRID_SETUP58, long(b)); }
    void SetProperty76(long n) { Set(GRID_SETUP76, n); }
    void SetProperty96(BOOL b) { Set(GRID_SETUP96, long(b)); }
    // Writes GRID_LOCKCHANGED, a different property from the GRID_LOCK of SetLocked and the
    // GRID_CHANGED of SetChanged.
    void SetProperty97(BOOL b) { Set(GRID_LOCKCHANGED, long(b)); }
    void SetProperty108(BOOL b) { Set(GRID_SETUP108, long(b)); }
    void SetProperty109(BOOL b) { Set(GRID_SETUP109, long(b)); }
    void SetProperty110(long n) { Set(GRID_SETUP110, n); }
    void SetProperty111(BOOL b) { Set(GRID_SETUP111, long(b)); }
    void SetProperty116(short n) { Set(GRID_SETUP116, long(n)); }
    long GetProperty129() const { return GetLong(GRID_TOPROW); }
    // Writes GRID_TOPROW. Together with its getter it lets a caller keep the top row and put it
    // back later.
    void SetProperty129(long nRow) { Set(GRID_TOPROW, nRow); }
    long GetProperty168() const { return GetLong(GRID_SETUP168); }
    void SetProperty168(long n) { Set(GRID_SETUP168, n); }
    void SetProperty199(BOOL b) { Set(GRID_SETUP199, long(b)); }
    void SetProperty200(long n) { Set(GRID_SETUP200, n); }
    void SetProperty201(long n) { Set(GRID_FIXEDROWS, n); }
    void SetProperty202(BOOL b) { Set(GRID_SETUP202, long(b)); }
    void SetProperty205(BOOL b) { Set(GRID_SETUP205, long(b)); }
    void SetProperty215(long n) { Set(GRID_SETUP215, n); }
    void SetProperty277(long n) { Set(GRID_SETUP277, n); }
    void SetProperty280(long n) { Set(GRID_SETUP280, n); }

protected:
    // The grid's events, one handler each (arguments as GridDefs.h gives
    // them); TRUE when handled. None is handled here.
    virtual BOOL OnGridAdvance(BOOL bNext) { return FALSE; }
    // Handlers that take cells get the column before the row; for a block, the first corner comes
    // before the second.
    virtual BOOL OnGridBlockSelected(long nCol, long nRow, long nCol2, long nRow2) { return FALSE; }
    virtual BOOL OnGridChange(long nCol, long nRow) { return FALSE; }
    virtual BOOL OnGridClick(long nCol, long nRow) { return FALSE; }
    virtual BOOL OnGridDblClick(long nCol, long nRow) { return FALSE; }
    virtual BOOL OnGridEditMode(long nCol, long nRow, short nMode, BOOL bChanged) { return FALSE; }
    virtual BOOL OnGridEnterRow(long nRow, long nOldRow) { return FALSE; }
    // The answer comes back by two ways: the return value tells whether the event was handled, and
    // *pbCancel carries the veto. This version writes nothing to *pbCancel, so it keeps the value
    // it came with.
    virtual BOOL OnGridLeaveCell(long nCol, long nRow, long nNewCol, long nNewRow, BOOL* pbCancel) { return FALSE; }
    virtual BOOL OnGridLeaveRow(long nRow, BOOL bWasLast, BOOL bChanged, BOOL bAllFilled, long nNewRow,
                                BOOL bNewIsLast, BOOL* pbCancel)
    {
        return FALSE;
    }
    // An override reports through the pointers how many rows it filled and whether it reached
    // either end of the data; returning TRUE alone tells nothing about them.
    virtual BOOL OnGridQueryData(long nFirstRow, long nRowCount, long* pnRowsFilled, short nDirection, BOOL* pbAtTop,
                                 BOOL* pbAtBottom)
    {
        return FALSE;
    }
    virtual BOOL OnGridRightClick(short nClickType, long nCol, long nRow, long x, long y) { return FALSE; }
    virtual BOOL OnGridTopLeftChange(long nOldCol, long nOldRow, long nNewCol, long nNewRow) { return FALSE; }
    // The line mode, width, text and show flag of the tip are all results. Left alone here, they
    // keep what they held before the call.
    virtual BOOL OnGridTipFetch(long nCol, long nRow, short* pnMultiLine, long* pnTipWidth, CString* pText,
                                BOOL* pbShowTip)
    {
        return FALSE;
    }
    // The key comes by pointer, so an override can replace it as well as read it.
    virtual BOOL OnGridKeyDown(short* pnKey, short nShift) { return FALSE; }
    virtual BOOL OnGridKeyPress(short* pnChar) { return FALSE; }

    // An override of the base window's entry point. A derived class that overrides this instead of
    // a typed handler has to pass on the events it does not take itself.
    BOOL OnGridEvent(CGridEvent& event) override;

private:
    long GetLong(long nDispId) const;
    // Folds any non-zero value to TRUE, so that a grid answering -1 for true still compares equal
    // to TRUE.
    BOOL GetBool(long nDispId) const { return GetLong(nDispId) != 0 ? TRUE : FALSE; }
    void Set(long nDispId, const CGridValue& value);
};
