/*
 * Carries a document frame from creation to close. The first size is settled before the window
 * exists; then the nested splitters and their views are made and the stored pane sizes laid over
 * them. After that the right-hand panes are swapped in place, the active view being moved off a
 * pane before its view goes. Title and command routing are worked out from what the panes hold at
 * that moment. The sizes are written back when the window is destroyed, in the order in which the
 * next frame reads them.
 */
#include "framework/frame/3WaySplitterFrame.h"

#include "framework/frame/QvTreePane.h"
#include "framework/records/QvDataSource.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/SettingsText.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/RedrawScope.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <utility>

IMPLEMENT_DYNAMIC(C3WaySplitterFrame, CQvMDIChildWnd)

BEGIN_MESSAGE_MAP(C3WaySplitterFrame, CQvMDIChildWnd)
    ON_COMMAND_RANGE(ID_QV_KEY_PGUP, ID_QV_KEY_DOWN, OnKeyCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_KEY_PGUP, ID_QV_KEY_DOWN, OnUpdateKeyCommand)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSplitKey = "Deling";
// Enough for what SaveSettings writes: four numbers of at most 11 characters and three commas make
// 47.
constexpr int kMaxSplitText = 256;
// The frame's first size without a saved one.
constexpr double kMainWindowShare = 0.8;
// Upper limits, applied after the share is taken: a main window of 1000 x 700 gives 800 x 560, cut
// to 800 x 500.
constexpr int kDefaultWidth = 870;
constexpr int kDefaultHeight = 500;
// Left to the panes of the inner splitter below the frame's title and bars.
constexpr int kFrameChrome = 70;
// Key data of a forwarded key: one repeat, an extended key.
constexpr LPARAM kForwardedKeyData = 0x1000001;
// Indexed by command id less ID_QV_KEY_PGUP, so the order must follow the ids: 26037 is entry 5,
// VK_UP.
constexpr UINT kForwardedKeys[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};

// The placements of the program's three-way frames shown so far: only the
// first one takes its saved show command.
int g_nFramesShown = 0;

// Matches exactly this class; an object of a derived class does not count. A null window or class
// gives false, so a null class is never taken as already shown.
bool HasClass(const CWnd* pWnd, const CRuntimeClass* pClass)
{
    return pWnd && pClass && pWnd->GetRuntimeClass() == pClass;
}

} // namespace

namespace {

// Two panes that share nTotal pixels: their saved sizes when both fit,
// else the shares the saved sizes had (fallback for the first when nothing
// usable was saved); each pane keeps a size it can be used at while the
// frame has room for it.
std::pair<int, int> SharedSizes(LONGLONG nFirst, LONGLONG nSecond, double fallback, int nTotal)
{
    const double first = double(std::max<LONGLONG>(nFirst, 0));
    const double second = double(std::max<LONGLONG>(nSecond, 0));
    // Stored 200 and 600 fit 800 pixels and stay. In 400 pixels they do not, so the first gets 200
    // / 800 of 400 = 100 and the second the other 300. Two zeros hold no proportion and take the
    // fallback.
    const bool bFits = first > 0 && first + second <= nTotal;
    const double size = bFits ? first : (first + second > 0 ? first / (first + second) : fallback) * nTotal;
    // Below 160 pixels two panes cannot both have 80, so the minimum drops to half: 100 pixels
    // give 50 each. The max in the next line keeps the upper bound from falling below the lower
    // one, which std::clamp requires.
    const int nMin = std::min(C3WaySplitterFrame::kUsablePaneSize, nTotal / 2);
    const int nFirstSize = std::clamp(int(std::lround(size)), nMin, std::max(nMin, nTotal - nMin));
    const int nRest = std::max(nTotal - nFirstSize, 0);
    // Fitting sizes may leave pixels over, so the second keeps its own size, cut to what the first
    // leaves and raised to the minimum: 780 and 10 in 800 become 720 and 80.
    return {nFirstSize, bFits ? std::max(std::min(int(second), nRest), nMin) : nRest};
}

} // namespace

C3WaySplitterFrame::SplitSizes C3WaySplitterFrame::ComputeSplitSizes(const char* pszStored, int cx, int cy)
{
    const auto pieces = SettingsText::SplitPieces(pszStored ? pszStored : "", ",;");
    LONGLONG n[4] = {};
    // One piece that is no whole number drops the entire text, not just its own pane; pieces after
    // the fourth are ignored.
    bool found = pieces.size() >= 4;
    for (std::size_t i = 0; found && i < 4; ++i)
        found = SettingsText::ParseWholeInteger(pieces[i], INT_MIN, INT_MAX, n[i]);
    if (!found) {
        SplitSizes sizes;
        // A frame of 1000 x 500 gets columns of 200 and 800 and two rows of 250.
        sizes.c0 = int(0.2 * cx);
        sizes.c1 = int(0.8 * cx);
        sizes.r0 = sizes.r1 = int(0.5 * cy);
        return sizes;
    }
    // Sizes saved from a larger frame (a maximised one, say) share this
    // frame in the same proportions.
    SplitSizes sizes;
    std::tie(sizes.c0, sizes.c1) = SharedSizes(n[0], n[1], 0.2, cx);
    std::tie(sizes.r0, sizes.r1) = SharedSizes(n[2], n[3], 0.5, cy);
    return sizes;
}

CString C3WaySplitterFrame::MakeTitle(const CString& documentTitle, const CString& nodeText)
{
    return documentTitle + " - " + nodeText;
}

// Fills in only the width and height. A saved placement gives those of its normal rectangle, after
// clamping; its position is not used.
BOOL C3WaySplitterFrame::GetInitialFrameSize(CREATESTRUCT& cs)
{
    WINDOWPLACEMENT placement;
    if (CAppUserFile().ReadFramePlacement(m_nSettings, m_nSettings, placement)) {
        RECT area;
        GetPlacementArea(AfxGetMainWnd(), &area);
        CAppUserFile::ClampPlacementToScreen(placement, area);
        const RECT& rc = placement.rcNormalPosition;
        cs.cx = int(rc.right - rc.left);
        cs.cy = int(rc.bottom - rc.top);
        return TRUE;
    }
    RECT main{};
    CWnd* pMain = AfxGetMainWnd();
    if (pMain)
        pMain->GetWindowRect(&main);
    cs.cx = std::min(int(kMainWindowShare * (main.right - main.left)), kDefaultWidth);
    cs.cy = std::min(int(kMainWindowShare * (main.bottom - main.top)), kDefaultHeight);
    // A new window lies whole inside the main window's client area, beside
    // its docked bars.
    if (auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pMain)) {
        const SIZE client = pMDIFrame->GetMDIClientSize();
        if (client.cx > 0 && client.cy > 0) {
            cs.cx = std::min(cs.cx, int(client.cx));
            cs.cy = std::min(cs.cy, int(client.cy));
        }
    }
    return TRUE;
}

BOOL C3WaySplitterFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    GetInitialFrameSize(cs);
    return CQvMDIChildWnd::PreCreateWindow(cs);
}

BOOL C3WaySplitterFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext)
{
    // The context is tested first because its view class fills the tree pane. The 200 x 400 is
    // provisional: RestoreSplitterPositions sets the column widths.
    if (!pContext || !m_wndOuter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) ||
        !m_wndOuter.CreateView(0, 0, pContext->m_pNewViewClass, SIZE{200, 400}, pContext))
        return FALSE;
    // The inner splitter is a child of the outer one and takes the id of the cell at row 0, column
    // 1; by that id the outer splitter finds it as its right pane.
    if (!m_wndInner.CreateStatic(&m_wndOuter, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                 UINT(m_wndOuter.IdFromRowCol(0, 1))))
        return FALSE;
    // A starting height for both views, 430 in a frame 500 high and at least 20; the row heights
    // set below replace it.
    const int h = std::max(lpcs->cy - kFrameChrome, 20);
    if (!m_wndInner.CreateView(0, 0, GetAlfaViewClass(), SIZE{lpcs->cx, h}, pContext) ||
        !m_wndInner.CreateView(1, 0, GetGraphicViewClass(), SIZE{lpcs->cx, h}, pContext))
        return FALSE;
    m_bFirstShowPending = TRUE;
    RestoreSplitterPositions(lpcs->cx, lpcs->cy);
    return TRUE;
}

void C3WaySplitterFrame::RestoreSplitterPositions(int cx, int cy)
{
    CString stored;
    CAppUserFile().GetPrivateString(CAppUserFile::SetupSectionName(m_nSettings), kSplitKey, nullptr, stored,
                                    kMaxSplitText);
    const SplitSizes sizes = ComputeSplitSizes(stored, cx, cy);
    m_wndOuter.SetColumnInfo(0, sizes.c0, kMinPaneSize);
    m_wndOuter.SetColumnInfo(1, sizes.c1, kMinPaneSize);
    m_wndInner.SetRowInfo(0, sizes.r0, kMinPaneSize);
    m_wndInner.SetRowInfo(1, sizes.r1, kMinPaneSize);
    // The outer splitter goes first, since its layout decides the space in which the inner one
    // lays out its rows.
    m_wndOuter.RecalcLayout();
    m_wndInner.RecalcLayout();
}

void C3WaySplitterFrame::SaveSettings()
{
    CAppUserFile settings;
    WINDOWPLACEMENT placement;
    if (GetWindowPlacement(&placement))
        settings.WriteFramePlacement(m_nSettings, m_nSettings, placement);
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0, min = 0;
    m_wndOuter.GetColumnInfo(0, c0, min);
    m_wndOuter.GetColumnInfo(1, c1, min);
    m_wndInner.GetRowInfo(0, r0, min);
    m_wndInner.GetRowInfo(1, r1, min);
    CString text;
    // The order must match ComputeSplitSizes: two column widths, then two row heights, as in
    // "200,600,250,250".
    text.Format("%d,%d,%d,%d", c0, c1, r0, r1);
    settings.WriteString(CAppUserFile::SetupSectionName(m_nSettings), kSplitKey, text);
}

void C3WaySplitterFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQvMDIChildWnd::OnShowWindow(bShow, nStatus);
    if (!bShow || !m_bFirstShowPending)
        return;
    // Cleared before the ShowWindow call below, which can lead back into this handler; the second
    // call then ends at the test above.
    m_bFirstShowPending = FALSE;
    // The panes take their sizes again now that the frame has its own.
    m_wndOuter.RecalcLayout();
    m_wndInner.RecalcLayout();
    WINDOWPLACEMENT placement;
    // The counter is the first operand, so it goes up at each frame's first show whatever the
    // settings hold, and later frames do not even read their placement here.
    if (g_nFramesShown++ == 0 && CAppUserFile().ReadFramePlacement(m_nSettings, m_nSettings, placement) &&
        placement.showCmd == UINT(SW_SHOWMAXIMIZED))
        ShowWindow(SW_SHOWMAXIMIZED);
}

void C3WaySplitterFrame::OnDestroy()
{
    // Must come before the base class call, while the splitters can still be asked for their
    // sizes.
    SaveSettings();
    CQvMDIChildWnd::OnDestroy();
}

// Focus and active view move to the alpha view first, so that neither rests on a graphic view
// about to be replaced. Kind 0 asks for a plain view: with a null class the pane stays as it is,
// and with the class already shown only its flags are set to 0.
void C3WaySplitterFrame::OnClose()
{
    if (auto* pAlfa = dynamic_cast<CView*>(GetAlfaView())) {
        pAlfa->SetFocus();
        SetActiveView(pAlfa);
    }
    ReplaceGraphicView(GetGraphicViewClass(), 0);
    CQvMDIChildWnd::OnClose();
}

CDocument* C3WaySplitterFrame::GetDocument() const
{
    const CView* pTree = GetTreeView();
    return pTree ? pTree->GetDocument() : nullptr;
}

CView* C3WaySplitterFrame::GetTreeView() const
{
    return dynamic_cast<CView*>(m_wndOuter.GetPane(0, 0));
}

CQvTreePane* C3WaySplitterFrame::GetTreePane() const
{
    return dynamic_cast<CQvTreePane*>(GetTreeView());
}

CWnd* C3WaySplitterFrame::GetAlfaView() const
{
    // The inner splitter has no rows until OnCreateClient has made it; asking the count first
    // gives early callers null instead of a pane lookup.
    return m_wndInner.GetRowCount() ? m_wndInner.GetPane(0, 0) : nullptr;
}

CFrameWnd* C3WaySplitterFrame::GetGraphicsFrame() const
{
    CWnd* pPane = m_wndInner.GetRowCount() ? m_wndInner.GetPane(1, 0) : nullptr;
    return pPane && pPane->IsFrameWnd() ? static_cast<CFrameWnd*>(pPane) : nullptr;
}

// With a graphics frame in the pane the answer is that frame's active view, even when it is null;
// the frame itself is not returned in its place.
CWnd* C3WaySplitterFrame::GetGraphicView() const
{
    if (CFrameWnd* pFrame = GetGraphicsFrame())
        return pFrame->GetActiveView();
    return m_wndInner.GetRowCount() ? m_wndInner.GetPane(1, 0) : nullptr;
}

void C3WaySplitterFrame::SetActiveViewQuietly(CWnd* pView)
{
    SetActiveView(dynamic_cast<CView*>(pView), FALSE);
}

// A null class is refused before anything changes. If the pane was active, the graphic view stands
// in during the swap, and afterwards the new view, or the old one when none could be made, becomes
// active.
BOOL C3WaySplitterFrame::ReplaceAlfaView(const CRuntimeClass* pViewClass, BOOL bForce)
{
    CWnd* pOld = GetAlfaView();
    const bool bWasActive = pOld && GetActiveView() == pOld;
    if (HasClass(pOld, pViewClass) && !bForce) {
        OnUpdateFrameTitle(TRUE);
        return TRUE;
    }
    if (!pViewClass)
        return FALSE;
    if (bWasActive)
        SetActiveViewQuietly(GetGraphicView());
    // The new view is made out of sight, takes the pane (and its size) and
    // the old one goes after the current message.
    CWnd* pNew = nullptr;
    {
        const CRedrawScope redrawOff(&m_wndInner);
        pNew = m_wndInner.ReplaceView(0, 0, pViewClass);
    }
    if (bWasActive)
        SetActiveViewQuietly(pNew ? pNew : pOld);
    if (!pNew)
        return FALSE;
    OnUpdateFrameTitle(TRUE);
    UpdateWindow();
    return TRUE;
}

BOOL C3WaySplitterFrame::ReplaceGraphicView(const CRuntimeClass* pViewClass, int nKind, BOOL bForce)
{
    // Bit 0x20 alone picks the route, so 0x21 means a frame; the whole of nKind is still handed on
    // as flags.
    const bool bFrame = (nKind & kGraphicsFrameKind) != 0;
    CWnd* pOldView = GetGraphicView();
    if (!bForce && bFrame && HasClass(GetGraphicsFrame(), pViewClass)) {
        SetGraphicPaneFlags(GetGraphicsFrame(), DWORD(nKind));
        return TRUE;
    }
    if (!bForce && HasClass(pOldView, pViewClass)) {
        SetGraphicPaneFlags(pOldView, DWORD(nKind));
        return TRUE;
    }
    if (!pViewClass)
        return FALSE;
    const bool bWasActive = pOldView && GetActiveView() == pOldView;
    if (bWasActive)
        SetActiveViewQuietly(GetAlfaView());
    CWnd* pNew = nullptr;
    {
        const CRedrawScope redrawOff(&m_wndInner);
        // ReplaceView makes and places a plain view in one call. A frame is made first and placed
        // only if that succeeded, so a null from CreateGraphicsFramePane, the base class answer,
        // leaves the pane untouched and ends in FALSE.
        if (!bFrame) {
            pNew = m_wndInner.ReplaceView(1, 0, pViewClass);
            if (pNew)
                SetGraphicPaneFlags(pNew, DWORD(nKind));
        } else if (CFrameWnd* pFrame = CreateGraphicsFramePane(pViewClass)) {
            m_wndInner.ReplacePane(1, 0, pFrame);
            // The view's first update and activation already see them.
            SetGraphicPaneFlags(pFrame, DWORD(nKind));
            pFrame->InitialUpdateFrame(GetDocument(), TRUE);
            pNew = pFrame;
        }
    }
    // GetGraphicView is asked instead of using pNew, because pNew may be a frame: the cast to
    // CView would then give null and leave no active view.
    if (bWasActive)
        SetActiveViewQuietly(pNew ? GetGraphicView() : pOldView);
    if (!pNew)
        return FALSE;
    if (bFrame)
        pNew->UpdateWindow();
    return TRUE;
}

BOOL C3WaySplitterFrame::SelectSource(CQvDataSource* pSource, int nViewKind)
{
    CQvTreePane* pTree = GetTreePane();
    return pTree && pTree->SelectSourceItem(pSource, nViewKind);
}

// The answer tells whether there was a source, not whether the command was enabled: a source
// without a view of this kind still gives TRUE.
BOOL C3WaySplitterFrame::UpdateViewCommand(CCmdUI* pCmdUI, CQvDataSource* pSource, int nViewKind)
{
    if (!pSource) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return FALSE;
    }
    CQvChangeView* pView = pSource->GetChangeView(nViewKind, TRUE);
    const CQvTreePane* pTree = GetTreePane();
    pCmdUI->Enable(pView != nullptr);
    pCmdUI->SetCheck(pView && pTree && pTree->GetSelectedChangeView() == pView ? 1 : 0);
    return TRUE;
}

// With a graphics frame in the pane, its active view gets the message, not the frame. The answer
// is 0 when no pane was reached.
LRESULT C3WaySplitterFrame::SendMessageToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* pExcept)
{
    LRESULT result = 0;
    for (CWnd* pPane : {GetAlfaView(), GetGraphicView(), static_cast<CWnd*>(GetTreeView())})
        if (pPane && pPane != pExcept)
            result = pPane->SendMessage(message, wParam, lParam);
    return result;
}

void C3WaySplitterFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CQvMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
    const CDocument* pDocument = GetDocument();
    // Without the add-to-title style or a document, the title set by the base class stays.
    if (!bAddToTitle || !(GetStyle() & FWS_ADDTOTITLE) || !pDocument)
        return;
    // From the document's title each time: a title may hold " - " itself.
    const CQvTreePane* pTree = GetTreePane();
    SetWindowText(MakeTitle(pDocument->GetFrameTitle(m_nWindow), pTree ? pTree->GetSelectedNodeText() : CString()));
}

BOOL C3WaySplitterFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A graphics frame in the graphic pane sees the commands first while
    // its view is the active one.
    CFrameWnd* pGraphicsFrame = GetGraphicsFrame();
    // Both views can be null when a graphics frame has no active one; the separate null test keeps
    // that from counting as a match.
    if (pGraphicsFrame && GetActiveView() && GetActiveView() == GetGraphicView() &&
        pGraphicsFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CQvMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The tree's commands (new records, delete the selected one) stay
    // with the user while a form or graphic of the frame has the focus.
    CView* pTree = GetTreeView();
    // An active tree is passed over, since the base class has already offered it the command as
    // the active view.
    return pTree && pTree != GetActiveView() && pTree->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void C3WaySplitterFrame::OnKeyCommand(UINT nID)
{
    CView* pTree = GetTreeView();
    // The range test guards the table of eight: ids 26032 to 26039 become entries 0 to 7.
    if (!pTree || nID < ID_QV_KEY_PGUP || nID > ID_QV_KEY_DOWN)
        return;
    const UINT nKey = kForwardedKeys[nID - ID_QV_KEY_PGUP];
    // Sent straight to the tree's window, so the tree need not have the focus.
    pTree->SendMessage(WM_KEYDOWN, nKey, kForwardedKeyData);
    pTree->SendMessage(WM_KEYUP, nKey, kForwardedKeyData);
}

void C3WaySplitterFrame::OnUpdateKeyCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
