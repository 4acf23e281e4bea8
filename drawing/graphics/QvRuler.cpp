#include "drawing/graphics/QvRuler.h"

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/scroll/ClientDC.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CQvRuler, CPaintBar)

BEGIN_MESSAGE_MAP(CQvRuler, CPaintBar)
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
END_MESSAGE_MAP()

BOOL CQvRuler::Create(CWnd* pParentFrame, DWORD dwStyle, UINT nID)
{
    if (auto* pFrame = dynamic_cast<CDrawMDIChildWnd*>(pParentFrame))
        m_pView = pFrame->GetDrawView();
    if (!CPaintBar::Create(pParentFrame, dwStyle, nID))
        return FALSE;
    CalcHeight();
    return TRUE;
}

void CQvRuler::EraseMark()
{
    if (m_nMarkPosition == -1)
        return;
    CClientDC dc(this);
    DrawMark(&dc, -1, TRUE, R2_XORPEN);
}

LRESULT CQvRuler::OnLButtonDblClk(WPARAM, LPARAM)
{
    if (m_pView)
        m_pView->PostMessage(WM_COMMAND, ID_GRAPHIC_OPTIONS, 0);
    return 0;
}
