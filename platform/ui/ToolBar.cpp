/*
 * Builds a toolbar's buttons as actions of a QToolBar and keeps no list beside them: count, ids
 * and positions are read back from the actions, separators included. The image size and the strip
 * have to be set before SetButtons, which cuts the icons from them. A click goes to the bar's
 * owner as WM_COMMAND, and OnUpdateCmdUI lets the update handlers enable and check the buttons.
 * The docking methods translate between side flags and Qt's toolbar areas through kQvBarSides.
 */
#include "platform/ui/ToolBar.h"

#include "platform/core/Resources.h"
#include "platform/core/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/QvBitmap_p.h"
#include "platform/ui/QvWindow_p.h"
#include "platform/ui/docking/QvBarState_p.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// The toolkit side: a QToolBar with one action per button (the command
// id as its data), and the image strip.
class QvToolBarWindow : public QvWindow {
public:
    QvToolBarWindow(CToolBar* pBar, QToolBar* widget) : QvWindow(pBar, widget), m_pBar(pBar) {}

    QToolBar* Bar() const { return static_cast<QToolBar*>(Widget()); }
    QImage strip;

    void SetButtons(const UINT* ids, int count, SIZE image)
    {
        QToolBar* bar = Bar();
        bar->clear();
        bar->setIconSize(QSize(image.cx, image.cy));
        int imageIndex = 0;
        for (int i = 0; i < count; ++i) {
            // Without an id list the bar gets count separators.
            const UINT nID = ids ? ids[i] : ID_SEPARATOR;
            if (nID == ID_SEPARATOR) {
                bar->addSeparator();
                continue;
            }
            auto* action = new QAction(bar);
            action->setData(nID);
            // Only real buttons use up an image: for a button, a separator and a button, the icons
            // are images 0 and 1.
            const QImage icon = QvStripImage(strip, imageIndex++, image.cx, image.cy);
            if (!icon.isNull())
                action->setIcon(QIcon(QPixmap::fromImage(icon)));
            CString tip;
            // The string holds the prompt, then the tip after a line break; part 1, counted from
            // 0, is the tip. Without a string the text stays empty.
            if (const char* text = CStringTable::Lookup(nID))
                AfxExtractSubString(tip, text, 1);
            action->setText(QString::fromUtf8(tip.c_str()));
            action->setToolTip(QString::fromUtf8(tip.c_str()));
            // A click on a toolbar need not move the focus, so input still open in the focused
            // control is finished before the command goes out. The owner is looked up at the
            // click, so a later change of owner counts.
            connect(action, &QAction::triggered, this, [this, nID] {
                CWnd::FinishInputOfFocus();
                if (CWnd* pOwner = m_pBar->GetOwner())
                    pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0);
            });
            connect(action, &QAction::hovered, this, [this, nID] { ShowPrompt(nID); });
            bar->addAction(action);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Replaces the prompt of the last button under the mouse with the idle message.
        if (watched == Widget() && event->type() == QEvent::Leave)
            ShowPrompt(AFX_IDS_IDLEMESSAGE);
        // A floating bar closed (its entry in the bars' menu unticked) is
        // only hidden: the bar stays, to be shown again.
        if (watched == Widget() && event->type() == QEvent::Close)
            return false;
        return QvWindow::eventFilter(watched, event);
    }

private:
    void ShowPrompt(UINT nID)
    {
        CWnd* pOwner = m_pBar->GetOwner();
        // The owner may be a window other than a frame; the prompt then goes to the frame around
        // the bar.
        CWnd* pFrame = pOwner && pOwner->IsFrameWnd() ? pOwner : m_pBar->GetParentFrame();
        if (pFrame)
            pFrame->SendMessage(WM_SETMESSAGESTRING, nID, 0);
    }

    CToolBar* m_pBar;
};

QvToolBarWindow* BarOf(const CToolBar* pBar)
{
    return dynamic_cast<QvToolBarWindow*>(QvWindow::Of(pBar));
}

QAction* ButtonAt(const CToolBar* pBar, int nIndex)
{
    QvToolBarWindow* pWindow = BarOf(pBar);
    // Covers a bar without a window as well as a bad index, so callers need only test for null.
    if (!pWindow || nIndex < 0 || nIndex >= pWindow->Bar()->actions().size())
        return nullptr;
    return pWindow->Bar()->actions()[nIndex];
}

// A button as its update handler sees it.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(QAction* action) : m_action(action) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // Qt ignores setChecked on an action that is not checkable, so this comes first. Only
        // buttons whose handler sets a check become checkable. A click flips such a button by
        // itself, and the next update puts it back to what the handler says.
        m_action->setCheckable(true);
        m_action->setChecked(nCheck != 0);
    }

private:
    QAction* m_action;
};

} // namespace

QvWindow* CToolBar::CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs)
{
    auto* widget = new QToolBar;
    // The bar stays fixed until EnableDocking names the sides it may go to.
    widget->setMovable(false);
    widget->setFloatable(false);
    auto* pWindow = new QvToolBarWindow(this, widget);
    if (cs.style & WS_CHILD)
        QvWindow::PlaceChild(pParent, this, widget);
    return pWindow;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CWnd::Create(nullptr, dwStyle | WS_CHILD, RECT{}, pParentWnd, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const QvToolBarResource* res = CResources::FindToolBar(nIDResource);
    if (!res)
        return FALSE;
    // Size, strip, buttons, in this order, because SetButtons uses both of the others. The result
    // of LoadBitmap is not looked at: without a bitmap the buttons are still made.
    m_sizeImage = SIZE{LONG(res->cxButton), LONG(res->cyButton)};
    LoadBitmap(nIDResource);
    return SetButtons(res->buttons, int(res->nButtons));
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow)
        return FALSE;
    pWindow->strip = QvLoadBitmap(nIDResource);
    return !pWindow->strip.isNull();
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow || nIDCount < 0)
        return FALSE;
    pWindow->SetButtons(lpIDArray, nIDCount, m_sizeImage);
    return TRUE;
}

void CToolBar::SetSizes(SIZE, SIZE sizeImage)
{
    // Only stored: buttons already made keep their icons until SetButtons runs again.
    m_sizeImage = sizeImage;
}

int CToolBar::GetCount() const
{
    QvToolBarWindow* pWindow = BarOf(this);
    return pWindow ? int(pWindow->Bar()->actions().size()) : 0;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    QAction* action = ButtonAt(this, nIndex);
    // A separator and an index out of range both give ID_SEPARATOR.
    return action && !action->isSeparator() ? action->data().toUInt() : ID_SEPARATOR;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemID(i) == nIDFind)
            return i;
    return -1;
}

SIZE CToolBar::CalcFixedLayout(BOOL, BOOL) const
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow)
        return SIZE{};
    // Both arguments are ignored; the size is the one Qt prefers for the present buttons and
    // orientation.
    const QSize hint = pWindow->Bar()->sizeHint();
    return SIZE{hint.width(), hint.height()};
}

void CToolBar::EnableDocking(DWORD dwDockStyle)
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow)
        return;
    Qt::ToolBarAreas areas;
    for (const auto& side : kQvBarSides)
        if (dwDockStyle & side.align)
            areas |= side.toolBarArea;
    QToolBar* bar = pWindow->Bar();
    // With no side given the bar is held at the top and cannot be moved. GetDockingSides therefore
    // tests isMovable first, or it would report the top as a side the bar may dock at.
    bar->setAllowedAreas(areas ? areas : Qt::ToolBarAreas(Qt::TopToolBarArea));
    bar->setMovable(areas != 0);
    bar->setFloatable(areas != 0);
}

DWORD CToolBar::GetDockingSides() const
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow || !pWindow->Bar()->isMovable())
        return 0;
    DWORD dwSides = 0;
    for (const auto& side : kQvBarSides)
        if (pWindow->Bar()->isAreaAllowed(side.toolBarArea))
            dwSides |= side.align;
    return dwSides;
}

DWORD CToolBar::GetDockSide() const
{
    QvToolBarWindow* pWindow = BarOf(this);
    QToolBar* bar = pWindow ? pWindow->Bar() : nullptr;
    auto* frame = bar ? qobject_cast<QMainWindow*>(bar->parentWidget()) : nullptr;
    // The result 0 stands for a floating bar, for one whose parent is no QMainWindow, and for an
    // area that the table does not list.
    if (!frame || bar->isFloating())
        return 0;
    const Qt::ToolBarArea area = frame->toolBarArea(bar);
    for (const auto& side : kQvBarSides)
        if (side.toolBarArea == area)
            return side.align;
    return 0;
}

void CToolBar::Float(POINT ptScreen)
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow)
        return;
    // As the toolkit floats a bar dragged off its frame: the bar stays in
    // its frame's layout, which passes over it, and can be docked again.
    // A tool window: its frame owns it and keeps it above itself.
    QToolBar* bar = pWindow->Bar();
    // Read before the bar is hidden, so that a bar that was not shown stays that way after
    // floating. New window flags hide a widget in any case.
    const bool shown = QvIsBarShown(bar);
    bar->hide();
    bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // A bar coming from the left or right side would otherwise float as a column. The size is
    // adjusted afterwards because it depends on the orientation.
    bar->setOrientation(Qt::Horizontal);
    bar->adjustSize();
    bar->move(ptScreen.x, ptScreen.y);
    QvShowBar(bar, shown);
}

RECT CToolBar::GetBarRect() const
{
    QvToolBarWindow* pWindow = BarOf(this);
    if (!pWindow)
        return RECT{};
    const QRect r = pWindow->Bar()->geometry();
    // The right and bottom edges of a RECT lie one past the last pixel, while QRect::right() is
    // the last pixel itself: left 10 and width 100 give 110 here, not 109.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        QAction* action = ButtonAt(this, i);
        // Separators count in the index but have no command to ask about.
        if (!action || action->isSeparator())
            continue;
        CToolCmdUI state(action);
        state.m_nID = action->data().toUInt();
        state.m_nIndex = UINT(i);
        state.m_nIndexMax = UINT(count);
        state.m_pOther = this;
        // The handler's answer reaches the action through CToolCmdUI. Unlike the status bar, this
        // passes the caller's flag on, so buttons without a handler can be greyed.
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
