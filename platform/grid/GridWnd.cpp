/*
 * Puts a QvGridView behind a CGridWnd and carries the grid's events into window messages.
 * CreateWindowObject and the template functions both get their view from MakeGridView, whose sink
 * sends an event as WM_GRIDEVENT; OnGridEventMessage passes it to the virtual OnGridEvent, and the
 * answer returns as the event's handled flag. GridOf leads from a window back to its model, or to
 * null when the widget is no grid.
 */
#include "platform/grid/GridWnd.h"

#include "platform/grid/GridView_p.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/QvControls_p.h"
#include "platform/ui/QvWindow_p.h"

IMPLEMENT_DYNAMIC(CGridWnd, CWnd)

BEGIN_MESSAGE_MAP(CGridWnd, CWnd)
    ON_MESSAGE(WM_GRIDEVENT, OnGridEventMessage)
    ON_MESSAGE(WM_FINISHINPUT, OnFinishInput)
END_MESSAGE_MAP()

namespace {

// The grid's events go to the window that owns its widget now.
QvGridView* MakeGridView(QWidget* parent)
{
    auto* view = new QvGridView(parent);
    // The owner is looked up anew for an event, so a wrapper that has since taken the widget over
    // gets it. SendMessage answers before the sink returns, which lets the message carry a bare
    // pointer to the event.
    view->Model().SetEventSink([view](CGridEvent& event) {
        if (CWnd* pWnd = QvWindow::FromWidget(view))
            event.SetHandled(pWnd->SendMessage(WM_GRIDEVENT, 0, reinterpret_cast<LPARAM>(&event)) != 0);
    });
    return view;
}

QWidget* MakeTemplateGrid(const QvDialogControl& control, QWidget* parent)
{
    QvGridView* view = MakeGridView(parent);
    if (control.grid)
        CGridWnd::ApplyDescription(view->Model(), *control.grid);
    return view;
}

CWnd* MakeTemplateGridObject(QWidget* widget, QvWindow** ppWindow)
{
    auto* pGrid = new CGridWnd;
    *ppWindow = new QvWindow(pGrid, widget);
    return pGrid;
}

// Dialog templates make their grids through this component from the
// start.
const bool kRegistered = [] {
    QvRegisterControlKind(QV_KIND_GRID, MakeTemplateGrid, MakeTemplateGridObject);
    return true;
}();

} // namespace

BOOL CGridWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QvWindow* CGridWnd::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    (void)kRegistered;
    auto* pWindow = new QvWindow(this, MakeGridView(nullptr));
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, pWindow->Widget());
    return pWindow;
}

LRESULT CGridWnd::OnFinishInput(WPARAM, LPARAM)
{
    if (CGridModel* pGrid = GridOf(this))
        pGrid->CommitActiveCell();
    return 0;
}

CGridModel* CGridWnd::GridOf(const CWnd* pWnd)
{
    auto* view = dynamic_cast<QvGridView*>(QvWindow::WidgetOf(pWnd));
    return view ? &view->Model() : nullptr;
}

// GRID_COL and GRID_ROW choose the cell that the next GRID_TEXT or GRID_CELLTYPE goes to, so the
// order of the calls matters. Header texts start at column 1 but widths at column 0: headers[0]
// and widths[1] belong to the same column.
void CGridWnd::ApplyDescription(CGridModel& grid, const QvGridResource& d)
{
    grid.SetProperty(GRID_COLCOUNT, long(d.nCols));
    grid.SetProperty(GRID_ROW, 0L);
    for (std::size_t i = 0; i < d.nHeaders; ++i) {
        grid.SetProperty(GRID_COL, long(i + 1));
        grid.SetProperty(GRID_TEXT, d.headers[i]);
    }
    for (std::size_t i = 0; i < d.nWidths; ++i)
        grid.PutIndexed(GRID_COLWIDTH, long(i), d.widths[i]);
    // The first height goes to row 0, the second to index -1; further ones are ignored.
    for (std::size_t i = 0; i < d.nHeights && i < 2; ++i)
        grid.PutIndexed(GRID_ROWHEIGHT, i == 0 ? 0L : -1L, d.heights[i]);
    grid.SetProperty(GRID_ROW, -1L);
    for (std::size_t i = 0; i < d.nCellTypes; ++i) {
        grid.SetProperty(GRID_COL, long(i + 1));
        grid.SetProperty(GRID_CELLTYPE, long(d.cellTypes[i]));
    }
    grid.SetProperty(GRID_COL, 1L);
    grid.SetProperty(GRID_ROW, 1L);
}

BOOL CGridWnd::OnGridEvent(CGridEvent&)
{
    return FALSE;
}

LRESULT CGridWnd::OnGridEventMessage(WPARAM, LPARAM lParam)
{
    auto* pEvent = reinterpret_cast<CGridEvent*>(lParam);
    return pEvent && OnGridEvent(*pEvent) ? 1 : 0;
}
