/*
 * Lays out child windows in one row or one column of a QSplitter, with the child's control id as
 * the link between a pane and its window. CreateStatic comes first, since it sets the counts and
 * size lists that the other methods check against. CreateView then fills the panes, and
 * RecalcLayout hands the stored sizes to the QSplitter. ReplaceView makes its view under an id
 * that is no pane, so AddChild parks it in the holder, and ReplacePane then swaps the widgets and
 * the ids.
 */
#include "platform/ui/SplitterWnd.h"

#include "platform/core/Object.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/NewWndGuard.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/View.h"

#include <QSplitter>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

namespace {

// A view made for a pane takes the pane's id plus this, an id that no pane
// has, until ReplacePane puts it in place.
constexpr int kNewViewIdOffset = 9999;

} // namespace

// A QSplitter whose widgets are the panes in pane order. A window made for
// the splitter under another id waits outside the panes (in a hidden
// holder) until ReplacePane puts it in place.
class QvSplitterWindow : public QvWindow {
public:
    QvSplitterWindow(CSplitterWnd* pSplitter, QSplitter* widget) : QvWindow(pSplitter, widget), m_pSplitter(pSplitter) {}

    QSplitter* Splitter() const { return static_cast<QSplitter*>(Widget()); }

    void AddChild(CWnd* pChild, QWidget* child) override
    {
        // The id alone decides: in a splitter of 3 columns the first pane id plus 1 gives index 1
        // and goes in as a pane, while the first pane id plus 9999 gives -1 and goes to the
        // holder.
        const int index = m_pSplitter->PaneIndexOf(pChild->GetDlgCtrlID());
        if (index < 0)
            child->setParent(Holder());
        else
            Insert(index, child);
    }

    // Before the first pane of a higher index.
    void Insert(int index, QWidget* child)
    {
        QSplitter* s = Splitter();
        // Ends up just after the last widget of a lower index, so panes can be created in any
        // order. With panes 0 and 2 present, a new pane 1 gets at = 1 and lands between them.
        int at = 0;
        for (int i = 0; i < s->count(); ++i) {
            const CWnd* pPane = FromWidget(s->widget(i));
            if (pPane && m_pSplitter->PaneIndexOf(pPane->GetDlgCtrlID()) < index)
                at = i + 1;
        }
        s->insertWidget(at, child);
    }

    static QvSplitterWindow* Of(const CSplitterWnd* pSplitter)
    {
        return dynamic_cast<QvSplitterWindow*>(QvWindow::Of(pSplitter));
    }

private:
    QWidget* Holder()
    {
        // A window is never taken as a pane by the splitter, and a hidden one
        // keeps its children out of sight.
        if (!m_holder)
            m_holder = new QWidget(Splitter(), Qt::Window);
        return m_holder;
    }

    CSplitterWnd* m_pSplitter;
    // Becomes null when Qt deletes the holder, so Holder never returns a dangling pointer.
    QPointer<QWidget> m_holder;
};

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // IdFromRowCol leaves room for 16 columns per row, so a larger count would make two panes
    // share an id. Sizes are kept for one direction only, so a grid is refused.
    if (nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16 || (nRows > 1 && nCols > 1))
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    m_ideal.assign(std::size_t(PaneCount()), 0);
    m_min.assign(std::size_t(PaneCount()), 0);
    return Create(nullptr, dwStyle | WS_CHILD, RECT{}, pParentWnd, nID);
}

QvWindow* CSplitterWnd::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* widget = new QSplitter(m_nCols > 1 ? Qt::Horizontal : Qt::Vertical);
    // Otherwise the user could drag a pane down to nothing.
    widget->setChildrenCollapsible(false);
    auto* pWindow = new QvSplitterWindow(this, widget);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, widget);
    return pWindow;
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext)
{
    const int index = PaneIndexOf(IdFromRowCol(row, col));
    // An occupied pane is refused, as a second child with the same id would make GetPane
    // ambiguous; ReplaceView is the way to change it.
    if (index < 0 || GetPane(row, col) || !pViewClass)
        return FALSE;
    CObject* pObject = pViewClass->CreateObject();
    // The cast gives null both for an object that is no window and for no object at all; the
    // delete handles either.
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView) {
        delete pObject;
        return FALSE;
    }
    // Released only after Create has succeeded; on failure it still holds the view when it goes
    // out of scope.
    CNewWndGuard guard(pView);
    if (!pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, sizeInit.cx, sizeInit.cy}, this,
                       UINT(IdFromRowCol(row, col)), pContext))
        return FALSE;
    guard.Release();
    // Only the extent along the splitter is kept: the width for columns, the height for rows.
    // RecalcLayout applies it.
    m_ideal[std::size_t(index)] = m_nCols > 1 ? sizeInit.cx : sizeInit.cy;
    return TRUE;
}

int CSplitterWnd::PaneIndexOf(int nID) const
{
    // Undoes IdFromRowCol. With 3 rows and 1 column, an offset of 32 is row 2, column 0, so index
    // 2; an offset of 33 is column 1, which this splitter lacks, so -1.
    const int rel = nID - int(AFX_IDW_PANE_FIRST);
    if (rel < 0 || rel > 255)
        return -1;
    const int row = rel / 16;
    const int col = rel % 16;
    if (row >= m_nRows || col >= m_nCols)
        return -1;
    return m_nRows > 1 ? row : col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    if (!pWnd || pWnd->GetParent() != this || PaneIndexOf(pWnd->GetDlgCtrlID()) < 0)
        return FALSE;
    const int rel = pWnd->GetDlgCtrlID() - int(AFX_IDW_PANE_FIRST);
    if (pRow)
        *pRow = rel / 16;
    if (pCol)
        *pCol = rel % 16;
    return TRUE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pPane = pFrame ? pFrame->GetActiveView() : nullptr;
    // The active view may be missing or sit in another splitter, so the focus is tried next.
    // IsChildPane takes direct children only: with the focus on a control inside a pane the result
    // is null. The row and column are written only when a pane is found.
    if (!IsChildPane(pPane, pRow, pCol)) {
        pPane = GetFocus();
        if (!IsChildPane(pPane, pRow, pCol))
            pPane = nullptr;
    }
    return pPane;
}

void CSplitterWnd::SetPaneInfo(int index, int ideal, int min)
{
    if (index < 0 || index >= PaneCount())
        return;
    m_ideal[std::size_t(index)] = std::max(ideal, 0);
    m_min[std::size_t(index)] = std::max(min, 0);
}

void CSplitterWnd::GetPaneInfo(int index, int& cur, int& min) const
{
    cur = 0;
    min = 0;
    if (index < 0 || index >= PaneCount())
        return;
    min = m_min[std::size_t(index)];
    // The wanted size is the answer until the pane has a widget in the QSplitter; from then on the
    // live size replaces it.
    cur = m_ideal[std::size_t(index)];
    const QvSplitterWindow* pWindow = QvSplitterWindow::Of(this);
    const CWnd* pPane = m_nRows > 1 ? GetPane(index, 0) : GetPane(0, index);
    if (QWidget* w = QvWindow::WidgetOf(pPane); pWindow && w) {
        const int at = pWindow->Splitter()->indexOf(w);
        const QList<int> sizes = pWindow->Splitter()->sizes();
        if (at >= 0 && at < sizes.size())
            cur = sizes[at];
    }
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (m_nCols > 1 || m_nRows == 1)
        SetPaneInfo(col, cxIdeal, cxMin);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (m_nRows > 1)
        SetPaneInfo(row, cyIdeal, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    // An index of -1 is out of range for GetPaneInfo, so asking a splitter of rows for a column
    // gives 0 for both values.
    GetPaneInfo(m_nCols > 1 || m_nRows == 1 ? col : -1, cxCur, cxMin);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    GetPaneInfo(m_nRows > 1 ? row : -1, cyCur, cyMin);
}

void CSplitterWnd::RecalcLayout()
{
    QvSplitterWindow* pWindow = QvSplitterWindow::Of(this);
    if (!pWindow)
        return;
    QSplitter* s = pWindow->Splitter();
    // Filled in the order of the QSplitter's widgets, which setSizes expects; the id leads from a
    // widget back to its pane index.
    QList<int> sizes;
    for (int i = 0; i < s->count(); ++i) {
        const CWnd* pPane = QvWindow::FromWidget(s->widget(i));
        const int index = pPane ? PaneIndexOf(pPane->GetDlgCtrlID()) : -1;
        const int ideal = index >= 0 ? m_ideal[std::size_t(index)] : 0;
        const int min = index >= 0 ? m_min[std::size_t(index)] : 0;
        if (m_nCols > 1)
            s->widget(i)->setMinimumWidth(min);
        else
            s->widget(i)->setMinimumHeight(min);
        // A wanted size of 50 with a minimum of 80 is passed on as 80. The QSplitter keeps its own
        // total and shares out what is left or missing, so the result can differ from these
        // numbers.
        sizes.push_back(std::max(ideal, min));
    }
    s->setSizes(sizes);
}

void CSplitterWnd::ReplacePane(int row, int col, CWnd* pNewWnd)
{
    QvSplitterWindow* pWindow = QvSplitterWindow::Of(this);
    QWidget* newWidget = QvWindow::WidgetOf(pNewWnd);
    const int index = PaneIndexOf(IdFromRowCol(row, col));
    if (!pWindow || !newWidget || index < 0 || pNewWnd->GetParent() != this)
        return;
    CWnd* pOld = GetPane(row, col);
    if (pOld == pNewWnd)
        return;
    QSplitter* s = pWindow->Splitter();
    // Looked up while the old widget is still in the QSplitter; -1 means the pane was empty and
    // Insert has to find the place.
    const int at = pOld ? s->indexOf(QvWindow::WidgetOf(pOld)) : -1;
    // The old window gives up the id first, so two children never hold it at once and GetPane
    // finds the new window from here on.
    if (pOld)
        pOld->SetDlgCtrlID(0);
    pNewWnd->SetDlgCtrlID(IdFromRowCol(row, col));
    // QSplitter does not replace with a widget that is already its direct child; one waiting in
    // the holder is not, so it is accepted.
    if (at >= 0)
        s->replaceWidget(at, newWidget); // the new pane keeps the old one's size
    else
        pWindow->Insert(index, newWidget);
    // Qt hides a widget when its parent changes.
    newWidget->show();
    if (pOld)
        pOld->DestroyWindowLater();
}

CWnd* CSplitterWnd::ReplaceView(int row, int col, const CRuntimeClass* pViewClass)
{
    if (!pViewClass || PaneIndexOf(IdFromRowCol(row, col)) < 0)
        return nullptr;
    CObject* pObject = pViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView) {
        delete pObject;
        return nullptr;
    }
    CNewWndGuard guard(pView);
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    context.m_pCurrentFrame = GetParentFrame();
    // The new view gets the old one's document only if the pane holds a CView; an empty pane or a
    // nested splitter passes none on.
    if (const auto* pOld = dynamic_cast<const CView*>(GetPane(row, col)))
        context.m_pCurrentDoc = pOld->GetDocument();
    // Made under a temporary id, out of sight, then put in place.
    if (!pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{}, this, UINT(IdFromRowCol(row, col) + kNewViewIdOffset), &context))
        return nullptr;
    guard.Release();
    ReplacePane(row, col, pView);
    // Sent after the swap, so the handler finds the view in its pane and under the pane's id.
    // CreateView sends no such message itself.
    pView->SendMessage(WM_INITIALUPDATE);
    return pView;
}
