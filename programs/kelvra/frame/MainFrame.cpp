/*
 * Adds two tool bars and a status bar to the beam program's main window. OnCreate makes them in
 * turn and returns -1 at the first failure, which stops the window's creation. The saved placement
 * and bar layout are applied last, once all three bars exist.
 */
#include "programs/kelvra/frame/MainFrame.h"

#include "platform/core/StringTable.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"

#include <array>

IMPLEMENT_DYNCREATE(CMainFrame, CBjelkeMainFrame)

namespace {

// The control id of the graphic input's tool bar.
constexpr UINT kGraphicsBarId = 0xE80A;

// The status bar: the message pane and the key indicators.
constexpr std::array<UINT, 4> kIndicators = {ID_SEPARATOR, ID_KELVRA_INDICATOR_CAPS, ID_KELVRA_INDICATOR_NUM,
                                             ID_KELVRA_INDICATOR_SCRL};

} // namespace

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP) || !m_wndToolBar.LoadToolBar(IDR_KELVRA_MAIN))
        return -1;
    m_wndToolBar.SetWindowText(AfxLoadString(IDS_KELVRA_TOOLBAR_TITLE));
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The second bar needs an id of its own, since the saved bar layout tells the bars apart by
    // control id.
    if (!m_wndGraphicsBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, kGraphicsBarId) ||
        !m_wndGraphicsBar.LoadToolBar(IDR_KELVRA_GRAPHICS))
        return -1;
    m_wndGraphicsBar.SetWindowText(AfxLoadString(IDS_KELVRA_GRAPHICS_TITLE));
    m_wndGraphicsBar.EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators.data(), int(kIndicators.size())))
        return -1;
    RestoreWindowPlacement();
    // Has to follow the creation of the bars and EnableDocking, as it can only arrange bars that
    // the frame already has.
    LoadBarState(AfxLoadString(IDS_MAIN_TOOLBAR_STATE));
    return 0;
}
