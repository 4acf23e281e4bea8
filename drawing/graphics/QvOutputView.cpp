/*
 * Binds a view to a spread info and repaints it whenever the bound data changes. SetSource builds
 * the binding with this window as its destination, SetColumn adds columns to it, and the four
 * binding messages all end in OnDataChanged. Hints that pass the filter in OnUpdate are resent as
 * window messages, so they travel through the same message map.
 */
#include "drawing/graphics/QvOutputView.h"

#include "drawing/graphics/ForwardedHints.h"
#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvWndDestination.h"

IMPLEMENT_DYNAMIC(CQvOutputView, CView)

BEGIN_MESSAGE_MAP(CQvOutputView, CView)
    ON_MESSAGE(QVM_CELLCHANGED, OnDataChanged)
    ON_MESSAGE(QVM_ROWINSERTED, OnDataChanged)
    ON_MESSAGE(QVM_ROWSREMOVED, OnDataChanged)
    ON_MESSAGE(QVM_MODELCHANGED, OnDataChanged)
END_MESSAGE_MAP()

CQvOutputView::CQvOutputView() = default;

CQvOutputView::~CQvOutputView()
{
    // Released by hand because members are destroyed only after this body, which would be after
    // RemoveWindow.
    m_pSpreadInfo.reset();
    CQvWndDestination::RemoveWindow(this);
}

void CQvOutputView::SetSource(CQvDataSource* pRootSource, CQvDataSource* pMainSource)
{
    m_pSpreadInfo = std::make_unique<CQvSpreadInfo>();
    m_pSpreadInfo->SetRootSource(pRootSource);
    m_pSpreadInfo->SetMainSource(pMainSource);
    m_pSpreadInfo->SetDestination(new CQvWndDestination(this));
}

void CQvOutputView::SetColumn(int nFieldId, int nColumn)
{
    // Does nothing before SetSource, and a later SetSource replaces the binding together with the
    // columns set here.
    if (m_pSpreadInfo) {
        m_pSpreadInfo->SetColumn(nColumn, nFieldId, -1, nullptr);
        m_pSpreadInfo->SetColumnDestination(nColumn, new CQvWndDestination(this));
    }
}

void CQvOutputView::OnUpdate(CView*, LPARAM lHint, CObject* pHint)
{
    // The hint value doubles as the message number.
    if (QvIsForwardedHint(lHint))
        SendMessage(UINT(lHint), 1, reinterpret_cast<LPARAM>(pHint));
}

LRESULT CQvOutputView::OnDataChanged(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 0;
}
