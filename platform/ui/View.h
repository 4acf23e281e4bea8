#pragma once
// CView: a window that shows a document. Documents, records, bindings and
// undo reach it through OnUpdate and through OnQvMessage, the entry point
// of the framework's private messages (0x8000-0x8037), also without a
// toolkit window. With a window it is a pane of its frame: the command
// route goes from the active view to its document; painting is left to
// OnPaint (OnDraw for the derived views). A view deletes itself when its
// window is destroyed.

#include "platform/ui/Wnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;
class CPrintPreviewWnd;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    // Leaves its document and stops being its frame's active view.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Joins a document (leaving the previous one); null leaves only.
    void SetDocument(CDocument* pDocument);

    // An update hint of the document; repaints by default.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // A private message (WM_APP and above) sent to the view: by default its
    // message map, 0 when it does not handle it.
    virtual LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The first update after the frame was made: OnUpdate(null, 0, null).
    virtual void OnInitialUpdate();
    // The view became (bActivate) or stopped being its frame's active view.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Drawing of the derived views, called by their paint handling.
    virtual void OnDraw(CDC* pDC) {}

    // Printing, the class library's way (print/ViewPrinting.cpp). The print
    // command prepares the job (the print dialog), then prints the pages
    // asked for, each prepared and printed by the hooks, and ends the
    // document; a page that failed aborts it. The preview command prepares
    // the job without the dialog and opens the preview window, which calls
    // the same hooks page by page until it is closed.
    void OnFilePrint();
    void OnFilePrintPreview();
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // Printing: whether the page asked for exists (by default page 1 of a
    // document of unknown length, else the pages up to the maximum).
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) { OnDraw(pDC); }
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // After the preview window closed; the job ended before.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo) {}
    // The print dialog (the printer of the settings for a preview) and the
    // printer's device context; FALSE when cancelled or no printer can be
    // made.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The preview window open on this view, or null.
    CPrintPreviewWnd* GetPreviewWindow() const;

    // The route: the view's map, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Joins the document of the creation context.
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnDestroy() override;
    // Clears the view to the window colour and lets OnDraw paint on a
    // device context over it.
    void OnPaint() override;
    void PostNcDestroy() override;
    QvWindow* CreateWindowObject(CWnd* pParent, const CREATESTRUCT& cs) override;

private:
    friend class CDocument;
    void LeaveFrame();
    CDocument* m_pDocument = nullptr;
};
