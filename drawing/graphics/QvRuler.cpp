/*
 * Keeps the state the rulers share: the view they measure and the client position of the mark.
 * Derived rulers pass positions to ShowMarkAt, which reaches MoveMark through their own DrawMark;
 * GetScaleArea gives them the range to draw. The mark is drawn in XOR mode, so m_nMarkPosition has
 * to match what is on the screen.
 */
#include "drawing/graphics/QvRuler.h"

#include "drawing/graphics/DrawMDIChildWnd.h"
#include "drawing/graphics/QvDrawView.h"
#include "drawing/graphics/QvFigure.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/GdiObject.h"
#include "platform/gfx/GdiDefs.h"
#include "platform/ui/scroll/ClientDC.h"
#include "resources/framework_resourcesIds.h"

IMPLEMENT_DYNAMIC(CQvRuler, CPaintBar)

BEGIN_MESSAGE_MAP(CQvRuler, CPaintBar)
    ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
END_MESSAGE_MAP()

BOOL CQvRuler::Create(CWnd* pParentFrame, DWORD dwStyle, UINT nID)
{
    // Under another kind of parent the view stays null, and GetScaleArea then reports that there
    // is nothing to draw.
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
    // Forced with -1, so the old line is inverted away and no new one follows.
    DrawMark(&dc, -1, TRUE, R2_XORPEN);
}

void CQvRuler::ShowMarkAt(int nPosition)
{
    CClientDC dc(this);
    DrawMark(&dc, nPosition, FALSE, R2_XORPEN);
}

void CQvRuler::RepaintNow()
{
    Invalidate();
    UpdateWindow();
}

LRESULT CQvRuler::OnLButtonDblClk(WPARAM, LPARAM)
{
    if (m_pView)
        m_pView->PostMessage(WM_COMMAND, ID_GRAPHIC_OPTIONS, 0);
    return 0;
}

BOOL CQvRuler::GetScaleArea(CQvRect& rVisible, RECT& rViewClient) const
{
    CQvFigure* pFigure = m_pView ? m_pView->GetFirstFigure() : nullptr;
    if (!pFigure)
        return FALSE;
    m_pView->GetClientRect(&rViewClient);
    // An empty client area would give a scale of zero pixels per unit.
    if (rViewClient.right <= 0 || rViewClient.bottom <= 0)
        return FALSE;
    rVisible = pFigure->ViewToFigureRect(m_pView->GetVisibleRect());
    return TRUE;
}

void CQvRuler::MoveMark(CDC* pDC, int nPosition, BOOL bForce, int nRop)
{
    if (!bForce && nPosition == m_nMarkPosition)
        return;
    RECT client;
    GetClientRect(&client);
    const BOOL bVertical = IsVertical();
    const auto line = [&](int n) {
        pDC->MoveTo(bVertical ? 0 : n, bVertical ? n : 0);
        pDC->LineTo(bVertical ? client.right : n, bVertical ? n : client.bottom);
    };
    CPen pen(PS_DOT, 1, RGB(255, 0, 0));
    const int nSaved = pDC->SaveDC();
    pDC->SelectObject(&pen);
    pDC->SetROP2(nRop);
    // With R2_XORPEN a second pass over the same line restores the pixels. Going from 40 to 55
    // draws at 40 again, then at 55. After a repaint has wiped the line the position must be -1,
    // or this would leave a stray line.
    if (m_nMarkPosition != -1)
        line(m_nMarkPosition);
    m_nMarkPosition = nPosition;
    if (nPosition != -1)
        line(nPosition);
    // Takes the pen out of the DC before the local CPen is destroyed.
    pDC->RestoreDC(nSaved);
}
