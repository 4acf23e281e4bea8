/*
 * Records where the mouse was pressed and last seen, and turns a double click and some unmodified
 * keys into command messages that the view handles through its message map.
 */
#include "drawing/graphics/QvDrawTool.h"

#include "drawing/graphics/QvDrawView.h"
#include "platform/ui/WindowDefs.h"
#include "platform/ui/mouse/Cursor.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CQvDrawTool, CObject)

POINT CQvDrawTool::s_ptPress{};
POINT CQvDrawTool::s_ptLast{};

CQvDrawTool::CQvDrawTool()
{
    // The program's cursors of the tools and of a move.
    static const bool registered = [] {
        // The static initializer runs once, so further tools do not register the cursors again.
        RegisterCursorResource(IDC_QV_DRAW_TOOL, IDC_CROSS);
        RegisterCursorResource(IDC_QV_MOVE, IDC_SIZEALL);
        return true;
    }();
    (void)registered;
}

void CQvDrawTool::OnLButtonDown(UINT, POINT point)
{
    s_ptPress = point;
    s_ptLast = point;
}

void CQvDrawTool::OnLButtonUp(UINT, POINT point)
{
    s_ptLast = point;
}

void CQvDrawTool::OnLButtonDblClk(UINT nFlags, POINT)
{
    if (!(nFlags & (MK_SHIFT | MK_CONTROL)) && m_pView)
        m_pView->SendMessage(WM_COMMAND, ID_GRAPHIC_PROPERTIES, 0);
}

void CQvDrawTool::OnMouseMove(UINT, POINT point)
{
    s_ptLast = point;
}

void CQvDrawTool::OnKeyDown(UINT nChar, UINT, UINT)
{
    // A negative GetKeyState means that the key is held down; such a combination gives no command
    // here, nor does a tool without a view.
    if (!m_pView || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0)
        return;
    UINT nCommand = 0;
    if (nChar == VK_RETURN)
        nCommand = ID_GRAPHIC_PROPERTIES;
    else if (nChar == VK_INSERT)
        nCommand = ID_QV_INSERT_ROW;
    else if (nChar == VK_DELETE)
        nCommand = ID_QV_DELETE_ROWS;
    if (nCommand)
        m_pView->SendMessage(WM_COMMAND, nCommand, 0);
}
