#pragma once
// CView: a window that shows a document. Headless: documents, records,
// bindings and undo reach it through OnUpdate and through OnQvMessage, the
// entry point of the framework's private messages (0x8000-0x8037).

#include "platform/ui/Wnd.h"

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    // Leaves its document.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Joins a document (leaving the previous one); null leaves only.
    void SetDocument(CDocument* pDocument);

    // An update hint of the document; nothing by default.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {}
    // A private message sent to the view's window; answers 0 when the view
    // does not handle it.
    virtual LRESULT OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
