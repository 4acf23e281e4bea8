/*
 * Lays the help panes out in a three-row splitter inside a docking bar, keeps their proportions
 * when the bar is resized and carries their heights from one session to the next through the user
 * settings. LoadPaneSizes needs the splitter to exist and takes effect once; the heights are
 * written back in OnDestroy, before the base class handles the destruction. ShowHelpInfo makes an
 * info current and repaints the panes, which draw from it. Info and window refer to each other, so
 * wherever the window drops an info it also calls ReleaseHelpWindow on it.
 */
#include "drawing/help/HelpDockingWnd.h"

#include "drawing/help/HelpAllView.h"
#include "framework/help/TegneInfo.h"
#include "framework/settings/AppUserFile.h"
#include "framework/settings/SettingsText.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CHelpDockingWnd, SECControlBar)

namespace {

constexpr const char* kSplitKey = "Deling";
constexpr int kSettingsSection = 1; // "Oppsett1"
constexpr int kMaxSplitText = 256;
// Heights beyond any screen are cut to this.
constexpr int kMaxHeight = 16384;
constexpr int kInitialWidth = 100;

// The index is the row number: the order must match kInitialHeights and the rows that ShowHelpInfo
// redraws.
const CRuntimeClass* const kRowClasses[CHelpDockingWnd::kRows] = {
    RUNTIME_CLASS(CHelpGraphicView), RUNTIME_CLASS(CHelpAlfaCView), RUNTIME_CLASS(CHelpAlfaVView)};

} // namespace

// The window is destroyed here because a virtual OnDestroy called from a base destructor would no
// longer reach this class, and the heights would go unsaved.
CHelpDockingWnd::~CHelpDockingWnd()
{
    // The row heights are saved while the splitter still exists.
    if (GetSafeHwnd())
        DestroyWindow();
    // An info that outlives the window must not call back into it.
    if (m_pInfo)
        m_pInfo->ReleaseHelpWindow();
}

int CHelpDockingWnd::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (SECControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndSplitter.CreateStatic(this, kRows, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return -1;
    for (int row = 0; row < kRows; ++row) {
        if (!m_wndSplitter.CreateView(row, 0, kRowClasses[row], SIZE{kInitialWidth, kInitialHeights[row]}, nullptr))
            return -1;
        m_wndSplitter.SetRowInfo(row, kInitialHeights[row], kMinHeight);
    }
    m_wndSplitter.RecalcLayout();
    // The window only shows: the focus stays in the form the user works in.
    SetTakesFocus(FALSE);
    return 0;
}

int CHelpDockingWnd::GetRowHeight(int nRow) const
{
    int cur = 0, min = 0;
    m_wndSplitter.GetRowInfo(nRow, cur, min);
    return cur;
}

void CHelpDockingWnd::OnSize(UINT nType, int cx, int cy)
{
    SECControlBar::OnSize(nType, cx, cy);
    // Returning at such small heights keeps the row heights as they were; going on would force the
    // rows to kMinHeight and lose their proportions.
    if (!m_wndSplitter.GetSafeHwnd() || cy <= kMinHeight)
        return;
    int heights[kRows];
    int sum = 0;
    for (int row = 0; row < kRows; ++row)
        sum += heights[row] = GetRowHeight(row);
    double shares[kRows];
    // Rows of 100, 50 and 50 have the shares 0.5, 0.25 and 0.25, and with a total of 400 become
    // 200, 100 and 100. The 300.0 is the sum of kInitialHeights and must follow it.
    for (int row = 0; row < kRows; ++row)
        shares[row] = sum > 0 ? double(heights[row]) / sum : double(kInitialHeights[row]) / 300.0;
    // Measured before MoveWindow, as the bars are the old height less the old rows: 308 less 300
    // leaves 8.
    RECT old;
    m_wndSplitter.GetClientRect(&old);
    // The splitter's bars take what the rows do not.
    const int bars = sum > 0 && old.bottom >= sum ? old.bottom - sum : 0;
    m_wndSplitter.MoveWindow(0, 0, cx, cy);
    const int total = std::max(cy - bars, 0);
    for (int row = 0; row < kRows; ++row)
        m_wndSplitter.SetRowInfo(row, std::max(int(shares[row] * total), kMinHeight), kMinHeight);
    m_wndSplitter.RecalcLayout();
}

// For "250;5" the rows become 250, 10 (raised to kMinHeight) and 80 (the initial height, as the
// third number is missing), and the result is TRUE.
BOOL CHelpDockingWnd::ParsePaneSizes(const char* pszStored, int heights[kRows])
{
    const auto pieces = SettingsText::SplitPieces(pszStored ? pszStored : "", ",;");
    BOOL bFound = FALSE;
    for (int row = 0; row < kRows; ++row) {
        heights[row] = kInitialHeights[row];
        LONGLONG value = 0;
        if (std::size_t(row) < pieces.size() && SettingsText::ParseWholeInteger(pieces[std::size_t(row)], LLONG_MIN / 2,
                                                                                 LLONG_MAX / 2, value)) {
            heights[row] = int(std::clamp<LONGLONG>(value, kMinHeight, kMaxHeight));
            bFound = TRUE;
        }
    }
    return bFound;
}

void CHelpDockingWnd::LoadPaneSizes()
{
    if (!m_bSizesPending)
        return;
    // Cleared before the read, so a later call cannot undo heights the user has since dragged,
    // even if nothing was stored.
    m_bSizesPending = FALSE;
    CString stored;
    CAppUserFile().GetPrivateString(CAppUserFile::SetupSectionName(kSettingsSection), kSplitKey, nullptr, stored,
                                    kMaxSplitText);
    int heights[kRows];
    if (ParsePaneSizes(stored, heights) && m_wndSplitter.GetSafeHwnd()) {
        for (int row = 0; row < kRows; ++row)
            m_wndSplitter.SetRowInfo(row, heights[row], kMinHeight);
        m_wndSplitter.RecalcLayout();
    }
    Redraw();
}

void CHelpDockingWnd::SavePaneSizes()
{
    if (!m_wndSplitter.GetSafeHwnd())
        return;
    CString text;
    text.Format("%d,%d,%d", GetRowHeight(0), GetRowHeight(1), GetRowHeight(2));
    CAppUserFile().WriteString(CAppUserFile::SetupSectionName(kSettingsSection), kSplitKey, text);
}

void CHelpDockingWnd::OnDestroy()
{
    SavePaneSizes();
    SECControlBar::OnDestroy();
}

void CHelpDockingWnd::ShowHelpInfo(CTegneInfo* pInfo, int nContext, int nTextId, int nPartId, int nSecondPartId)
{
    const BOOL bNew = pInfo != m_pInfo;
    if (bNew) {
        // Only the shown info refers to the window.
        if (m_pInfo)
            m_pInfo->ReleaseHelpWindow();
        m_pInfo = pInfo;
        // The context changes only together with the info; a call with the same info leaves it
        // alone.
        m_nContext = pInfo ? nContext : 0;
    }
    if (!m_pInfo)
        return;
    // Must come before the redraw, which paints at once and reads the info's new focus.
    m_pInfo->SetHelp(this, nTextId, nPartId, nSecondPartId);
    if (bNew) {
        Redraw();
    } else {
        RedrawPane(0);
        RedrawPane(1);
    }
}

void CHelpDockingWnd::ForgetInfo(CTegneInfo* pInfo)
{
    // A form that closes while another form's info is shown must not clear that one.
    if (pInfo && pInfo == m_pInfo) {
        m_pInfo->ReleaseHelpWindow();
        m_pInfo = nullptr;
        m_nContext = 0;
    }
}

void CHelpDockingWnd::RedrawPane(int nRow)
{
    if (CWnd* pPane = m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(nRow, 0) : nullptr) {
        pPane->Invalidate(TRUE);
        pPane->UpdateWindow();
    }
}

void CHelpDockingWnd::Redraw()
{
    for (int row = 0; row < kRows; ++row)
        RedrawPane(row);
}
