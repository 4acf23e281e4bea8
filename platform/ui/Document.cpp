/*
 * Keeps a document and its views linked from both sides: m_views holds the view, and the view's
 * m_pDocument points back. AddView and RemoveView change both ends before OnChangedViewList runs.
 * Changes to the title and the modified flag go on to UpdateFrameCounts. Closing works through the
 * frames, found by asking the views for their parents.
 */
#include "platform/ui/Document.h"

#include "platform/core/Debug.h"
#include "platform/core/GuiThread.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    // The links are cut directly and not through RemoveView, so no OnChangedViewList runs during
    // destruction.
    const std::vector<CView*> views = m_views;
    m_views.clear();
    for (CView* pView : views)
        pView->m_pDocument = nullptr;
}

void CDocument::SetTitle(const char* pszTitle)
{
    m_strTitle = pszTitle ? pszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    const BOOL bNew = bModified ? TRUE : FALSE;
    // Both sides are exactly TRUE or FALSE, so setting the same state again does not refresh the
    // titles.
    if (bNew == m_bModified)
        return;
    m_bModified = bNew;
    UpdateFrameCounts();
}

CString CDocument::GetFrameTitle(int nWindow) const
{
    CString text = m_strTitle;
    if (nWindow > 0)
        text.AppendFormat(":%d", nWindow);
    if (m_bModified)
        text += " *";
    return text;
}

void CDocument::SetPathName(const char* pszPathName, BOOL /*bAddToMRU*/)
{
    const std::filesystem::path path = pszPathName ? pszPathName : "";
    std::error_code error;
    // The error code keeps a failure from throwing; the path is then stored as given. Otherwise
    // "a/../b.txt" in /home becomes "/home/b.txt". The ".." is removed by text alone, without
    // looking at links on the disk.
    const std::filesystem::path full = path.empty() ? path : std::filesystem::absolute(path, error);
    m_strPathName = (error ? path : full.lexically_normal()).string().c_str();
}

void CDocument::AddView(CView* pView)
{
    ASSERT(pView);
    if (!pView || HasView(pView))
        return;
    // A view has one document at a time; the old one drops it and gets its own OnChangedViewList
    // first.
    if (pView->m_pDocument && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    if (!HasView(pView))
        return;
    std::erase(m_views, pView);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

bool CDocument::HasView(const CView* pView) const
{
    return std::find(m_views.begin(), m_views.end(), pView) != m_views.end();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CGuiThread::Require("CDocument::UpdateAllViews");
    const std::vector<CView*> snapshot = m_views;
    for (CView* pView : snapshot) {
        // An earlier OnUpdate may have removed or deleted this view. HasView compares pointers
        // only, so it can be asked before the view is touched.
        if (pView != pSender && HasView(pView))
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

bool CDocument::HasOtherFrame(const CFrameWnd* pFrame) const
{
    return std::any_of(m_views.begin(), m_views.end(), [pFrame](const CView* pView) {
        // A view in a frame of its own inside pFrame (a pane that is a
        // frame) is shown by pFrame.
        const CFrameWnd* pOuter = pView->GetParentFrame();
        if (!pOuter)
            return false;
        for (const CFrameWnd* pAround = pOuter; pAround; pAround = pAround->GetParentFrame()) {
            if (pAround == pFrame)
                return false;
            // After the walk pOuter is the outermost frame, which the test below needs.
            pOuter = pAround;
        }
        // A pane taken out of its window to be destroyed later (a child
        // window without a parent) shows nothing any more.
        return !((pOuter->GetStyle() & WS_CHILD) && !pOuter->GetParent());
    });
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // SaveModified is not asked while another frame still shows the document.
    return HasOtherFrame(pFrame) ? TRUE : SaveModified();
}

void CDocument::OnCloseDocument()
{
    // A frame takes its views with it; each pass destroys one frame.
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pFrame->GetSafeHwnd())
            pFrame->DestroyWindow();
        // Also guarantees progress: a view still at the front after its frame was handled is taken
        // off, so the loop ends. The pointer is only compared here, as the view may be gone.
        if (!m_views.empty() && m_views.front() == pView)
            RemoveView(pView); // a view without a frame just leaves
    }
}
