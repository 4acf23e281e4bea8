#pragma once
// CDocument: the data of one open file and the views that show it. Without
// a toolkit: title, path, modified flag, the list of views and the update
// fan-out. Opening, saving and closing are added by the framework's
// documents.

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    // The views lose their document; the document does not delete them.
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    // The frames that show the document take the new title.
    virtual void SetTitle(const char* pszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The full path, as the class library keeps it: a relative name (from
    // the command line) is taken from the current folder.
    virtual void SetPathName(const char* pszPathName, BOOL bAddToMRU = TRUE);

    BOOL IsModified() const { return m_bModified; }
    // A change of the flag shows in the frames' titles.
    void SetModifiedFlag(BOOL bModified = TRUE);
    // The title as frame number nWindow (0: the only one) shows it, marked
    // while the document has changes ("qvdok1:2 *").
    CString GetFrameTitle(int nWindow) const;

    // A view joins or leaves the document (done by CView::SetDocument).
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    bool HasView(const CView* pView) const;
    int GetViewCount() const { return int(m_views.size()); }
    // The views in the order they joined.
    const std::vector<CView*>& GetViews() const { return m_views; }

    // OnUpdate of every view but the sender. The walk runs over a snapshot:
    // a view that leaves meanwhile is skipped, one that joins is not asked.
    // Only on the GUI thread (see CGuiThread).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Called after a view joined or left.
    virtual void OnChangedViewList() {}

    // Whether pFrame may close: always when another frame shows the
    // document too, else only when SaveModified agrees.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asked before the document's last frame closes; FALSE keeps it open.
    virtual BOOL SaveModified() { return TRUE; }
    // Closes the document: the frames of its views are destroyed. The
    // framework's documents add clearing and deleting themselves.
    virtual void OnCloseDocument();
    // Numbers the frames that show the document (CFrameWnd::m_nWindow) and
    // updates their titles; nothing by default.
    virtual void UpdateFrameCounts() {}
    // Whether a frame other than pFrame shows one of the document's views; a
    // frame nested inside pFrame is not another.
    bool HasOtherFrame(const CFrameWnd* pFrame) const;

private:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
};
