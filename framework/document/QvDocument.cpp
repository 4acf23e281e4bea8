#include "framework/document/QvDocument.h"

#include "platform/ui/View.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvDocument, CDocument)

BOOL CQvDocument::GetFormatFlags(DWORD& rFlags)
{
    rFlags = m_nFileVersion == 0 ? 0x01u : 0u;
    return TRUE;
}

LRESULT CQvDocument::SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CView* pExcept)
{
    LRESULT result = 0;
    const std::vector<CView*> snapshot = GetViews();
    for (CView* pView : snapshot) {
        if (pView != pExcept && HasView(pView))
            result = pView->OnQvMessage(message, wParam, lParam);
    }
    return result;
}
