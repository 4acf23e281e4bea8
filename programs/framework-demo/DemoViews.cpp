/*
 * Runs the demo's main frame with its bars and help window, and the document frame with the object
 * tree, the item form and the sketch. The tree holds the selection; the form and the sketch keep
 * no copy and look it up through TreeOf each time they draw. A new selection goes through
 * OnNodeSelected, which updates the help and the frame title and invalidates the panes. A command
 * swaps the sketch for the graphics frame and back.
 */
#include "programs/framework-demo/DemoViews.h"

#include "framework/help/QvHelpWindow.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "drawing/QvPrintFile.h"
#include "programs/framework-demo/DemoGraphics.h"

#include "platform/core/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiObject.h"
#include "programs/framework-demo/DemoDocument.h"
#include "programs/framework-demo/DemoReport.h"
#include "resources/qvdemo_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDemoMainFrame, CQvMDIFrameWnd)
IMPLEMENT_DYNCREATE(CDemoTreeView, CTreeViewEx)
IMPLEMENT_DYNAMIC(CDemoPaneView, CQvOutputView)
IMPLEMENT_DYNCREATE(CDemoItemView, CDemoPaneView)
IMPLEMENT_DYNCREATE(CDemoSketchView, CDemoPaneView)
IMPLEMENT_DYNCREATE(CDemoSplitterFrame, CDrawSplitterFrame)

BEGIN_MESSAGE_MAP(CDemoSplitterFrame, CDrawSplitterFrame)
    ON_COMMAND(ID_DEMO_GRAPHICS_PANE, OnGraphicsPane)
    ON_UPDATE_COMMAND_UI(ID_DEMO_GRAPHICS_PANE, OnUpdateGraphicsPane)
END_MESSAGE_MAP()

void CDemoSplitterFrame::OnGraphicsPane()
{
    // The frame now in the bottom pane is the toggle's only state: null or a frame of another
    // class counts as the sketch, so the graphics frame is put in. OnUpdateGraphicsPane makes the
    // same test, which keeps the check mark in step.
    if (dynamic_cast<CDemoGraphicsFrame*>(GetGraphicsFrame()))
        ReplaceGraphicView(RUNTIME_CLASS(CDemoSketchView), 0);
    else
        ReplaceGraphicView(RUNTIME_CLASS(CDemoGraphicsFrame), kGraphicsFrameKind);
}

void CDemoSplitterFrame::OnUpdateGraphicsPane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(dynamic_cast<CDemoGraphicsFrame*>(GetGraphicsFrame()) ? 1 : 0);
}

namespace {

const UINT kIndicators[] = {ID_SEPARATOR};
// The help window: its title, also its settings section, and first width.
constexpr const char* kHelpWindowTitle = "Hjelpeinfo";
constexpr int kHelpWindowWidth = 220;
constexpr int kRowHeight = 20;
constexpr int kPageRows = 5;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kSelection = RGB(0, 0, 128);
constexpr COLORREF kHeading = RGB(0xFF, 0xFF, 0x93); // the framework's help and result fields

// The tree of the frame around a pane view.
CDemoTreeView* TreeOf(const CWnd* pPane)
{
    // Either cast can fail, for a parent that is no three-way frame or a tree of another class.
    // Callers get null and draw with fallback values.
    auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(pPane->GetParentFrame());
    return pFrame ? dynamic_cast<CDemoTreeView*>(pFrame->GetTreeView()) : nullptr;
}

int ClientWidth(const CWnd* pWnd)
{
    RECT rc;
    pWnd->GetClientRect(&rc);
    return int(rc.right);
}

int ClientHeight(const CWnd* pWnd)
{
    RECT rc;
    pWnd->GetClientRect(&rc);
    return int(rc.bottom);
}

} // namespace

BOOL CDemoMainFrame::CreatePrintFile(CObject* pRequest, std::unique_ptr<CQvPrintFile>& rpFile)
{
    auto* pDocument = dynamic_cast<CDemoDocument*>(pRequest);
    // A request that is not a demo document gives TRUE and leaves rpFile alone, the same answer as
    // a report file that could not be opened.
    return pDocument ? WriteDemoReport(*pDocument, rpFile) : TRUE;
}

int CDemoMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    // The bars and the help window are created with this window as parent, so the base has to
    // create it first. A return of -1 makes the creation of the frame fail.
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadToolBar(IDR_DEMO_MAIN) || !m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 1))
        return -1;
    if (!m_wndDrawBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, IDW_DEMO_DRAW_BAR) || !m_wndDrawBar.LoadToolBar(IDR_DEMO_DRAW))
        return -1;
    if (!m_wndHelp.Create(this, kHelpWindowTitle))
        return -1;
    // The default width is set first so that a saved state can replace it. OnClose saves under the
    // same title, and the two must stay equal for the state to be found again.
    m_wndHelp.SetDockedExtent(kHelpWindowWidth);
    m_wndHelp.LoadState(kHelpWindowTitle);
    m_wndHelp.LoadPaneSizes();
    return 0;
}

void CDemoMainFrame::OnClose()
{
    SaveWindowPlacement();
    m_wndHelp.SaveState(kHelpWindowTitle);
    CQvMDIFrameWnd::OnClose();
}

CDemoDocument* CDemoTreeView::GetDemoDocument() const
{
    return dynamic_cast<CDemoDocument*>(GetDocument());
}

CDemoItem* CDemoTreeView::GetSelectedItem() const
{
    // With the run selected the data source is not a CDemoItem, so the cast gives null, just as
    // when nothing is selected. GetSelection tells the two cases apart.
    CQvChangeView* pView = GetSelectedChangeView();
    return pView ? dynamic_cast<CDemoItem*>(pView->GetDataSource()) : nullptr;
}

int CDemoTreeView::GetSelection() const
{
    // Qualified because this class has a GetSelectedItem of its own, which returns the record and
    // not the tree item.
    const CTreeItemRef item = CTreeViewEx::GetSelectedItem();
    if (item.IsNull())
        return -1;
    CQmtTreeNode* pNode = item.GetNode();
    // A node without a parent is the run and gives 0. Rows count from 0, so the first item gives 0
    // + 1 = 1 and the third gives 3.
    return item.GetParent().IsNull() || !pNode ? 0 : pNode->GetRow() + 1;
}

void CDemoTreeView::ShowHelp()
{
    const int nSelected = GetSelection();
    // With nothing selected (-1) no new help is asked for.
    if (nSelected >= 0)
        QvShowNodeHelp(&m_helpInfo, 0, IDS_DEMO_HELP_FORM, nSelected == 0 ? IDS_DEMO_HELP_HEIGHT : IDS_DEMO_HELP_SPAN, -1);
}

void CDemoTreeView::OnSetFocus(CWnd* pOldWnd)
{
    CTreeViewEx::OnSetFocus(pOldWnd);
    ShowHelp();
}

void CDemoTreeView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CDemoDocument* pDocument = GetDemoDocument();
    CDemoRun* pRun = pDocument ? pDocument->GetRun() : nullptr;
    // A tree that already has a root is left as it is, so a repeated call does not insert the run
    // twice.
    if (!pRun || !GetRootItem().IsNull())
        return;
    // The root is kept by the document and not by this view, so it is made only if the document
    // has none yet.
    if (!pDocument->GetTreeRoot()) {
        auto* pTreeRoot = new CQvChangeView; // the document owns its change views
        pTreeRoot->SetOwnsDescendants(TRUE);
        pDocument->SetTreeRoot(pTreeRoot);
    }
    CQvChangeView* pRunView = pRun->GetChangeView(0);
    pDocument->GetTreeRoot()->InsertChild(pRunView);
    const CTreeItemRef runItem = InsertViewItem("Kjøring", 0, 1, pRunView);
    // The list source and the label column are set before FillChildren, which makes the child
    // nodes from them.
    if (auto* pNode = dynamic_cast<CQmtListNode*>(runItem.GetNode())) {
        pNode->SetListSource(pRun, &pRun->m_items);
        pNode->SetListColumn(CDemoItem::F_NAME, 0);
        pNode->FillChildren(1, TRUE, 0, CQvChangeView::nodeLabelEditable | CQvChangeView::nodeTellViews);
    }
    GetTreeCtrl().Expand(runItem.GetHandle(), TVE_EXPAND);
    const CTreeItemRef first = runItem.GetChild();
    // Selects the first item, or the run itself when it has no items, so the panes have something
    // to show from the start.
    GetTreeCtrl().SelectItem((first.IsNull() ? runItem : first).GetHandle());
}

BOOL CDemoTreeView::OnNodeSelected(HTREEITEM hOld, HTREEITEM hNew)
{
    CTreeViewEx::OnNodeSelected(hOld, hNew);
    ShowHelp();
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame())) {
        pFrame->OnUpdateFrameTitle(TRUE);
        // Either pane can be null and is then skipped. Repainting is enough, since the drawing
        // code fetches the selection again.
        for (CWnd* pPane : {pFrame->GetAlfaView(), pFrame->GetGraphicView()})
            if (pPane)
                pPane->Invalidate();
    }
    return TRUE;
}

void CDemoPaneView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    auto* pDocument = dynamic_cast<CDemoDocument*>(GetDocument());
    CDemoRun* pRun = pDocument ? pDocument->GetRun() : nullptr;
    if (!pRun)
        return;
    SetSource(pRun, &pRun->m_items);
    SetColumn(CDemoItem::F_NAME, 0);
    SetColumn(CDemoItem::F_UTILISATION, 1);
}

void CDemoPaneView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == 0)
        Invalidate();
    else
        CQvOutputView::OnUpdate(pSender, lHint, pHint);
}

BOOL CDemoTreeView::GetContextMenu(CMenu* pMenu)
{
    return pMenu->LoadMenu(IDR_DEMO_TREE);
}

void CDemoItemView::OnDraw(CDC* pDC)
{
    const CDemoTreeView* pTree = TreeOf(this);
    const CDemoItem* pItem = pTree ? pTree->GetSelectedItem() : nullptr;
    const int cx = ClientWidth(this);
    pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(0, 0, cx, 28, kHeading);
    pDC->SetTextColor(kBlack);
    pDC->TextOut(10, 6, pTree ? pTree->GetSelectedNodeText() : CString());
    const CDemoDocument* pDocument = pTree ? pTree->GetDemoDocument() : nullptr;
    struct Field {
        const char* label;
        CString value;
    };
    CString number, count, utilisation;
    number.Format("%d", pTree ? pTree->GetSelection() : 0);
    count.Format("%d", pDocument && pDocument->GetRun() ? pDocument->GetRun()->m_items.GetCount() : 0);
    // The results are tested before the item, so an item's number is not shown while the document
    // has no results. With no item selected there is no single number, only the word that the run
    // is calculated.
    if (!pDocument || !pDocument->HasResults())
        utilisation = "ikke beregnet";
    else if (pItem)
        utilisation.Format("%.2f", pItem->m_utilisation);
    else
        utilisation = "beregnet";
    const Field fields[] = {
        {"Navn:", pItem ? pItem->m_name : CString("(hele kjøringen)")},
        {"Nummer i treet:", number},
        {"Objekter i kjøringen:", count},
        {"Utnyttelse:", utilisation},
        {"Dokument:", pDocument ? pDocument->GetTitle() : CString()},
    };
    CPen border(PS_SOLID, 1, kGrey);
    CPen* pOldPen = pDC->SelectObject(&border);
    int y = 44;
    for (const Field& field : fields) {
        pDC->TextOut(14, y + 3, field.label);
        // The field boxes start at 170 and stay at least 160 wide: cx 300 gives 330, and cx 500
        // gives 486.
        const int right = std::max(cx - 14, 330);
        pDC->FillSolidRect(170, y, right - 170, 22, kWhite);
        // One stroke up the left side and along the top; the other two sides get no line.
        pDC->MoveTo(170, y + 21);
        pDC->LineTo(170, y);
        pDC->LineTo(right, y);
        pDC->TextOut(176, y + 3, field.value);
        y += 32;
    }
    // A pen must not be destroyed while it is selected, and border is destroyed when this function
    // ends.
    pDC->SelectObject(pOldPen);
}

void CDemoSketchView::OnDraw(CDC* pDC)
{
    const CDemoTreeView* pTree = TreeOf(this);
    const int cx = ClientWidth(this);
    const int cy = ClientHeight(this);
    const int left = 60;
    // Keeps the beam at least 40 long: cx 120 gives 100 instead of 60.
    const int right = std::max(cx - 60, left + 40);
    const int y = cy / 2;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kBlack);
    pDC->TextOut(10, 8, "Skisse");

    CPen beam(PS_SOLID, 4, kSelection);
    CPen* pOldPen = pDC->SelectObject(&beam);
    pDC->MoveTo(left, y);
    pDC->LineTo(right, y);
    CPen thin(PS_SOLID, 1, kBlack);
    // The pen returned here is beam and need not be kept; pOldPen still holds the one from before
    // both, which is restored at the end.
    pDC->SelectObject(&thin);
    CBrush support(kGrey);
    CBrush* pOldBrush = pDC->SelectObject(&support);
    for (const int x : {left, right}) {
        const POINT triangle[] = {{x, y + 3}, {x - 10, y + 20}, {x + 10, y + 20}};
        pDC->Polygon(triangle, 3);
    }
    // The span's dimension line.
    const int yDim = y + 44;
    pDC->MoveTo(left, yDim - 6);
    pDC->LineTo(left, yDim + 6);
    pDC->MoveTo(right, yDim - 6);
    pDC->LineTo(right, yDim + 6);
    pDC->MoveTo(left, yDim);
    pDC->LineTo(right, yDim);
    pDC->TextOut((left + right) / 2 - 30, yDim + 6, "L = 6000 mm");
    const CString name = pTree ? pTree->GetSelectedNodeText() : CString();
    // Centres the name over the beam: with the middle at 200 and a text 60 wide it starts at 170.
    pDC->TextOut((left + right) / 2 - pDC->GetTextExtent(name).cx / 2, y - 26, name);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
