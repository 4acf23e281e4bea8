#include "platform/ui/View.h"

#include "platform/ui/Document.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    SetDocument(nullptr);
}

void CView::SetDocument(CDocument* pDocument)
{
    if (pDocument == m_pDocument)
        return;
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    if (pDocument)
        pDocument->AddView(this);
}
