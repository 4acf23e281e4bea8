/*
 * Saves and restores the places of a frame's dockable tool bars, one settings entry of four
 * numbers per bar. Save takes the numbers from the live bars; Load parses the entries into a list
 * of places first and moves bars only when that list is not empty. The main window lays bars out
 * in the order they are added, so Load takes the listed bars out, sorts their places by side, row
 * and position, and adds them again with a break where a new row starts.
 */
#include "platform/ui/ToolBarState.h"

#include "platform/core/AppProfile.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/docking/QvBarState_p.h"

#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

int SideIndex(DWORD dwSide)
{
    for (int i = 0; i < int(std::size(kQvBarSides)); ++i)
        if (kQvBarSides[i].align == dwSide)
            return i;
    return -1;
}

// Save and ReadPlace both build their key here, so a saved place is found again only while the bar
// keeps its control id.
CString EntryOf(const CToolBar& bar)
{
    CString entry;
    entry.Format("Linje%d", bar.GetDlgCtrlID());
    return entry;
}

// The frame's tool bars that the user may move.
std::vector<CToolBar*> DockingBars(const CFrameWnd& frame)
{
    std::vector<CToolBar*> bars;
    for (CWnd* pChild : frame.GetChildren())
        if (pChild->IsKindOf(RUNTIME_CLASS(CToolBar)) && static_cast<CToolBar*>(pChild)->GetDockingSides())
            bars.push_back(static_cast<CToolBar*>(pChild));
    return bars;
}

QToolBar* ToolBarOf(const CToolBar* pBar)
{
    return qobject_cast<QToolBar*>(QvWindow::WidgetOf(pBar));
}

// A bar's saved place.
struct SPlace {
    CToolBar* pBar = nullptr;
    int nSide = -1; // in kQvBarSides, -1 floating
    bool bShown = true;
    QPoint corner;

    // The row (column) of a docked bar and its place along it.
    bool InRows() const { return kQvBarSides[nSide].align & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM); }
    // Valid for a docked bar only, since InRows indexes the side table with nSide. A corner at
    // (120, 26) means row 26, place 120 at the top, but column 120, place 26 at the left.
    int Row() const { return InRows() ? corner.y() : corner.x(); }
    int Along() const { return InRows() ? corner.x() : corner.y(); }
};

// Fills rPlace on success only. "0,1,300,200" reads as floating, shown, corner (300, 200).
bool ReadPlace(CToolBar* pBar, const char* pszSection, SPlace& rPlace)
{
    const CString text = CAppProfile::GetProfileString(pszSection, EntryOf(*pBar));
    std::array<int, 4> numbers{};
    if (text.IsEmpty() || !QvParseBarNumbers(text, numbers) || (numbers[1] != 0 && numbers[1] != 1))
        return false;
    const DWORD dwSide = DWORD(numbers[0]);
    // 0 means floating and skips the lookup; another side must be in the table and still be
    // enabled for this bar.
    if (numbers[0] != 0 && (SideIndex(dwSide) < 0 || !(pBar->GetDockingSides() & dwSide)))
        return false;
    rPlace = SPlace{pBar, numbers[0] == 0 ? -1 : SideIndex(dwSide), numbers[1] == 1, QPoint(numbers[2], numbers[3])};
    return true;
}

bool AreaHasBars(QMainWindow* main, Qt::ToolBarArea area)
{
    const auto bars = main->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
    return std::any_of(bars.begin(), bars.end(),
                       [&](QToolBar* bar) { return !bar->isFloating() && main->toolBarArea(bar) == area; });
}

} // namespace

BOOL CToolBarState::Save(const CFrameWnd& frame, const char* pszSection)
{
    BOOL bWritten = TRUE;
    for (CToolBar* pBar : DockingBars(frame)) {
        const RECT r = pBar->GetBarRect();
        const QToolBar* bar = ToolBarOf(pBar);
        CString value;
        value.Format("%lu,%d,%ld,%ld", static_cast<unsigned long>(pBar->GetDockSide()),
                     bar && QvIsBarShown(bar) ? 1 : 0, long(r.left), long(r.top));
        // The write stands before the && so that one failure does not keep the remaining bars from
        // being written.
        bWritten = CAppProfile::WriteProfileString(pszSection, EntryOf(*pBar), value) && bWritten;
    }
    return bWritten;
}

BOOL CToolBarState::Load(CFrameWnd& frame, const char* pszSection)
{
    auto* main = qobject_cast<QMainWindow*>(QvWindow::WidgetOf(&frame));
    std::vector<SPlace> places;
    for (CToolBar* pBar : DockingBars(frame))
        if (SPlace place; ToolBarOf(pBar) && ReadPlace(pBar, pszSection, place))
            places.push_back(place);
    if (!main || places.empty())
        return FALSE;
    // The bars leave their sides and come back side by side, row by row.
    for (const SPlace& place : places)
        main->removeToolBar(ToolBarOf(place.pBar));
    // Docked bars come before floating ones. Top bars with corners (0, 26), (200, 0) and (0, 0)
    // are added as (0, 0), (200, 0), (0, 26).
    std::stable_sort(places.begin(), places.end(), [](const SPlace& a, const SPlace& b) {
        if (a.nSide < 0 || b.nSide < 0)
            return a.nSide >= 0 && b.nSide < 0;
        return std::tuple(a.nSide, a.Row(), a.Along()) < std::tuple(b.nSide, b.Row(), b.Along());
    });
    const SPlace* pBefore = nullptr;
    for (const SPlace& place : places) {
        QToolBar* bar = ToolBarOf(place.pBar);
        if (bar->isWindow())
            bar->setWindowFlags(Qt::Widget);
        if (place.nSide < 0) {
            main->addToolBar(Qt::TopToolBarArea, bar);
            const QRect r = QvKeepOnScreen(QRect(place.corner, bar->sizeHint()));
            place.pBar->Float(POINT{r.left(), r.top()});
        } else {
            const Qt::ToolBarArea area = kQvBarSides[place.nSide].toolBarArea;
            const bool bSameRow = pBefore && pBefore->nSide == place.nSide && pBefore->Row() == place.Row();
            // Bars without a saved place stay in their area, so even the first restored bar may
            // need a break before it.
            if (!bSameRow && AreaHasBars(main, area))
                main->addToolBarBreak(area);
            main->addToolBar(area, bar);
            pBefore = &place;
        }
        // removeToolBar hid the bar, so its visibility is set again last.
        QvShowBar(bar, place.bShown);
    }
    return TRUE;
}
