#include "programs/framework-demo/DemoViews.h"

#include "framework/help/QvHelpWindow.h"
#include "drawing/QvPrintFile.h"
#include "programs/framework-demo/DemoGraphics.h"

#include "platform/core/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiObject.h"
#include "programs/framework-demo/DemoDocument.h"
#include "programs/framework-demo/DemoReport.h"
#include "resources/qvdemo_resourcesIds.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDemoMainFrame, CQvMDIFrameWnd)
IMPLEMENT_DYNCREATE(CDemoTreeView, CView)
IMPLEMENT_DYNCREATE(CDemoItemView, CView)
IMPLEMENT_DYNCREATE(CDemoSketchView, CView)
IMPLEMENT_DYNCREATE(CDemoSplitterFrame, CDrawSplitterFrame)

BEGIN_MESSAGE_MAP(CDemoSplitterFrame, CDrawSplitterFrame)
    ON_COMMAND(ID_DEMO_GRAPHICS_PANE, OnGraphicsPane)
    ON_UPDATE_COMMAND_UI(ID_DEMO_GRAPHICS_PANE, OnUpdateGraphicsPane)
END_MESSAGE_MAP()

void CDemoSplitterFrame::OnGraphicsPane()
{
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
    return pDocument ? WriteDemoReport(*pDocument, rpFile) : TRUE;
}

int CDemoMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadToolBar(IDR_DEMO_MAIN) || !m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 1))
        return -1;
    if (!m_wndHelp.Create(this, kHelpWindowTitle))
        return -1;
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

int CDemoTreeView::RowCount() const
{
    const CDemoDocument* pDocument = GetDemoDocument();
    return pDocument && pDocument->GetRun() ? 1 + pDocument->GetRun()->m_items.GetCount() : 0;
}

CDemoItem* CDemoTreeView::GetSelectedItem() const
{
    CDemoDocument* pDocument = GetDemoDocument();
    if (!pDocument || !pDocument->GetRun() || m_nSelected < 1)
        return nullptr;
    return dynamic_cast<CDemoItem*>(pDocument->GetRun()->m_items.GetAt(m_nSelected - 1));
}

CString CDemoTreeView::RowText(int nRow) const
{
    if (nRow == 0)
        return "Kjøring";
    CDemoDocument* pDocument = GetDemoDocument();
    const auto* pItem = pDocument && pDocument->GetRun() && nRow > 0
                            ? dynamic_cast<CDemoItem*>(pDocument->GetRun()->m_items.GetAt(nRow - 1))
                            : nullptr;
    return pItem ? pItem->m_name : CString();
}

void CDemoTreeView::Select(int nRow)
{
    nRow = std::clamp(nRow, -1, RowCount() - 1);
    if (nRow == m_nSelected)
        return;
    m_nSelected = nRow;
    Invalidate();
    ShowHelp();
    if (auto* pFrame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame())) {
        pFrame->OnUpdateFrameTitle(TRUE);
        for (CWnd* pPane : {pFrame->GetAlfaView(), pFrame->GetGraphicView()})
            if (pPane)
                pPane->Invalidate();
    }
}

void CDemoTreeView::ShowHelp()
{
    if (m_nSelected >= 0)
        QvShowNodeHelp(&m_helpInfo, 0, IDS_DEMO_HELP_FORM, m_nSelected == 0 ? IDS_DEMO_HELP_HEIGHT : IDS_DEMO_HELP_SPAN,
                       -1);
}

void CDemoTreeView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    ShowHelp();
}

CString CDemoTreeView::GetSelectedNodeText() const
{
    return m_nSelected < 0 ? CString() : RowText(m_nSelected);
}

BOOL CDemoTreeView::SelectSourceItem(CQvDataSource* pSource, int)
{
    CDemoDocument* pDocument = GetDemoDocument();
    if (!pDocument || !pDocument->GetRun() || !pSource)
        return FALSE;
    if (pSource == pDocument->GetRun()) {
        Select(0);
        return TRUE;
    }
    const int nIndex = pDocument->GetRun()->m_items.IndexOf(dynamic_cast<CQvRecord*>(pSource));
    if (nIndex < 0)
        return FALSE;
    Select(nIndex + 1);
    return TRUE;
}

void CDemoTreeView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_nSelected < 0)
        Select(RowCount() > 1 ? 1 : 0);
}

void CDemoTreeView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int nLast = RowCount() - 1;
    switch (nChar) {
    case VK_UP:
        Select(std::max(m_nSelected - 1, 0));
        break;
    case VK_DOWN:
        Select(std::min(m_nSelected + 1, nLast));
        break;
    case VK_PRIOR:
        Select(std::max(m_nSelected - kPageRows, 0));
        break;
    case VK_NEXT:
        Select(std::min(m_nSelected + kPageRows, nLast));
        break;
    case VK_HOME:
    case VK_LEFT:
        Select(0);
        break;
    case VK_END:
        Select(nLast);
        break;
    case VK_RIGHT:
        Select(std::min(1, nLast));
        break;
    default:
        CView::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void CDemoTreeView::OnDraw(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    CPen line(PS_SOLID, 1, kGrey);
    CPen* pOldPen = pDC->SelectObject(&line);
    const int nRows = RowCount();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        const int y = 6 + nRow * kRowHeight;
        const int x = nRow == 0 ? 8 : 32;
        if (nRow > 0) {
            // The branch from the run down to the item.
            pDC->MoveTo(16, y - kRowHeight + 14);
            pDC->LineTo(16, y + kRowHeight / 2);
            pDC->LineTo(x - 4, y + kRowHeight / 2);
        }
        pDC->FillSolidRect(x, y + 4, 10, 10, nRow == 0 ? kSelection : kGrey);
        const CString text = RowText(nRow);
        const SIZE extent = pDC->GetTextExtent(text);
        if (nRow == m_nSelected)
            pDC->FillSolidRect(x + 14, y, extent.cx + 6, kRowHeight - 2, kSelection);
        pDC->SetTextColor(nRow == m_nSelected ? kWhite : kBlack);
        pDC->TextOut(x + 17, y + 2, text);
    }
    pDC->SelectObject(pOldPen);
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
        const int right = std::max(cx - 14, 330);
        pDC->FillSolidRect(170, y, right - 170, 22, kWhite);
        pDC->MoveTo(170, y + 21);
        pDC->LineTo(170, y);
        pDC->LineTo(right, y);
        pDC->TextOut(176, y + 3, field.value);
        y += 32;
    }
    pDC->SelectObject(pOldPen);
}

void CDemoSketchView::OnDraw(CDC* pDC)
{
    const CDemoTreeView* pTree = TreeOf(this);
    const int cx = ClientWidth(this);
    const int cy = ClientHeight(this);
    const int left = 60;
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
    pDC->TextOut((left + right) / 2 - pDC->GetTextExtent(name).cx / 2, y - 26, name);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
