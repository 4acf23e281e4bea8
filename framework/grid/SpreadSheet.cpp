/*
 * Connects the grid model to C++ code in both directions. Events come in through OnGridEvent,
 * which finds the event's id in a table and unpacks its numbered arguments into a typed handler
 * call; what a handler changes goes back into the same event. The accessors go the other way and
 * read or write the model's properties by id. Each of them asks GetGrid() anew and copes with a
 * null grid: a read then gives zero or an empty text, a write does nothing.
 */
#include "framework/grid/SpreadSheet.h"

IMPLEMENT_DYNCREATE(CSpreadSheet, CGridWnd)

namespace {

// A BOOL or short argument that the handler may change, written back into
// the event when it goes out of scope.
template <class T>
class CEventArg {
public:
    // The value starts as the event's own, so a handler that leaves it alone writes the same value
    // back.
    CEventArg(CGridEvent& event, int nIndex) : m_event(event), m_nIndex(nIndex), m_value(T(event.Arg(nIndex))) {}
    // Runs after the handler has returned and before the thunk hands its result to OnGridEvent, so
    // whoever raised the event finds the changed argument in it.
    ~CEventArg() { m_event.SetArg(m_nIndex, long(m_value)); }
    // A copy would write to the same argument a second time, and the later write would win.
    CEventArg(const CEventArg&) = delete;
    CEventArg& operator=(const CEventArg&) = delete;
    // Lets a thunk pass &cancel where the handler takes a BOOL*: the pointer is to the held value,
    // not to this object.
    T* operator&() { return &m_value; }

private:
    CGridEvent& m_event;
    int m_nIndex;
    T m_value;
};

} // namespace

// One row per event: how its arguments reach its handler.
BOOL CSpreadSheet::OnGridEvent(CGridEvent& event)
{
    using Thunk = BOOL (*)(CSpreadSheet* p, CGridEvent& e);
    // The lambdas capture nothing, so they convert to plain function pointers, and one static
    // table serves every instance; the object comes in as p.
    struct Row {
        long nId;
        Thunk thunk;
    };
    static const Row kRows[] = {
        {GRIDEV_ADVANCE, [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridAdvance(e.Arg(0) != 0); }},
        {GRIDEV_BLOCKSELECTED,
         [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridBlockSelected(e.Arg(0), e.Arg(1), e.Arg(2), e.Arg(3)); }},
        {GRIDEV_CHANGE, [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridChange(e.Arg(0), e.Arg(1)); }},
        {GRIDEV_CLICK, [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridClick(e.Arg(0), e.Arg(1)); }},
        {GRIDEV_DBLCLICK, [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridDblClick(e.Arg(0), e.Arg(1)); }},
        {GRIDEV_EDITMODE,
         [](CSpreadSheet* p, CGridEvent& e) {
             return p->OnGridEditMode(e.Arg(0), e.Arg(1), short(e.Arg(2)), e.Arg(3) != 0);
         }},
        {GRIDEV_ENTERROW, [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridEnterRow(e.Arg(0), e.Arg(1)); }},
        {GRIDEV_LEAVECELL,
         [](CSpreadSheet* p, CGridEvent& e) {
             // If the handler stores TRUE to keep the cell, argument 4 becomes 1 when cancel is
             // destroyed.
             CEventArg<BOOL> cancel(e, 4);
             return p->OnGridLeaveCell(e.Arg(0), e.Arg(1), e.Arg(2), e.Arg(3), &cancel);
         }},
        {GRIDEV_LEAVEROW,
         [](CSpreadSheet* p, CGridEvent& e) {
             CEventArg<BOOL> cancel(e, 6);
             return p->OnGridLeaveRow(e.Arg(0), e.Arg(1) != 0, e.Arg(2) != 0, e.Arg(3) != 0, e.Arg(4), e.Arg(5) != 0,
                                      &cancel);
         }},
        {GRIDEV_QUERYDATA,
         [](CSpreadSheet* p, CGridEvent& e) {
             CEventArg<BOOL> top(e, 4), bottom(e, 5);
             return p->OnGridQueryData(e.Arg(0), e.Arg(1), e.ArgPtr(2), short(e.Arg(3)), &top, &bottom);
         }},
        {GRIDEV_RIGHTCLICK,
         [](CSpreadSheet* p, CGridEvent& e) {
             return p->OnGridRightClick(short(e.Arg(0)), e.Arg(1), e.Arg(2), e.Arg(3), e.Arg(4));
         }},
        {GRIDEV_TOPLEFTCHANGE,
         [](CSpreadSheet* p, CGridEvent& e) { return p->OnGridTopLeftChange(e.Arg(0), e.Arg(1), e.Arg(2), e.Arg(3)); }},
        {GRIDEV_TIPFETCH,
         [](CSpreadSheet* p, CGridEvent& e) {
             // Arguments 2 and 5 need a wrapper because the handler wants a short and a BOOL;
             // argument 3 is passed as a long pointer directly.
             CEventArg<short> multiLine(e, 2);
             CEventArg<BOOL> show(e, 5);
             return p->OnGridTipFetch(e.Arg(0), e.Arg(1), &multiLine, e.ArgPtr(3), e.TextPtr(), &show);
         }},
        {GRIDEV_KEYDOWN,
         [](CSpreadSheet* p, CGridEvent& e) {
             // A handler that sets the key to 0, as CSpreadControl does after Ctrl+F1, leaves 0 in
             // argument 0.
             CEventArg<short> key(e, 0);
             return p->OnGridKeyDown(&key, short(e.Arg(1)));
         }},
        {GRIDEV_KEYPRESS,
         [](CSpreadSheet* p, CGridEvent& e) {
             CEventArg<short> ch(e, 0);
             return p->OnGridKeyPress(&ch);
         }},
    };
    for (const Row& row : kRows)
        if (row.nId == event.GetId())
            return row.thunk(this, event);
    // An event without a row reaches no handler.
    return FALSE;
}

// A result of 0 can also mean that there is no grid.
long CSpreadSheet::GetLong(long nDispId) const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->GetProperty(nDispId).AsLong() : 0;
}

void CSpreadSheet::Set(long nDispId, const CGridValue& value)
{
    if (CGridModel* pGrid = GetGrid())
        pGrid->SetProperty(nDispId, value);
}

CString CSpreadSheet::GetText() const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->GetProperty(GRID_TEXT).AsText() : CString();
}

CString CSpreadSheet::GetNotice() const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->GetNotice() : CString();
}

CString CSpreadSheet::GetItemText() const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->GetProperty(GRID_ITEMTEXT).AsText() : CString();
}

void CSpreadSheet::PutColWidth(long nCol, double dWidth)
{
    if (CGridModel* pGrid = GetGrid())
        pGrid->PutIndexed(GRID_COLWIDTH, nCol, dWidth);
}

double CSpreadSheet::GetColWidth(long nCol) const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->GetIndexed(GRID_COLWIDTH2, nCol).AsDouble() : 0.0;
}

double CSpreadSheet::GetHeaderWidth(long nCol) const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->GetIndexed(GRID_HEADERWIDTH, nCol).AsDouble() : 0.0;
}

// Measured by the grid itself, not read from a property.
double CSpreadSheet::GetTextWidth(const CString& text) const
{
    const CGridModel* pGrid = GetGrid();
    return pGrid ? pGrid->MeasureText(text) : 0.0;
}

void CSpreadSheet::SetRowHeight(long nRow, double dHeight)
{
    if (CGridModel* pGrid = GetGrid())
        pGrid->PutIndexed(GRID_ROWHEIGHT, nRow, dHeight);
}
