#pragma once
// CQvPropertyInfo: the data behind a property sheet, a working copy of what
// its pages edit. The sheet attaches it (loading it from the document when
// the mode asks) and applies it after OK; until then the document is not
// touched.

#include "platform/core/Object.h"

class CQmtDocument;
class CQvPropertySheet;

class CQvPropertyInfo : public CObject {
    DECLARE_DYNCREATE(CQvPropertyInfo)
public:
    CQvPropertyInfo() = default;
    CQvPropertyInfo(const CQvPropertyInfo&) = delete;
    CQvPropertyInfo& operator=(const CQvPropertyInfo&) = delete;

    // The document whose run record is edited.
    void SetChangeView(CQmtDocument* pDocument) { m_pDocument = pDocument; }
    CQmtDocument* GetDocument() const { return m_pDocument; }
    CQvPropertySheet* GetSheet() const { return m_pSheet; }

    // The sheet that shows the info; a non-zero mode loads it.
    virtual int Attach(CQvPropertySheet* pSheet, int nMode);
    // From the document into the working copy; nothing here.
    virtual int Load() { return 0; }
    // From the working copy into the document; nothing here.
    virtual int Apply() { return 0; }

private:
    CQmtDocument* m_pDocument = nullptr;  // not owned
    CQvPropertySheet* m_pSheet = nullptr; // not owned
};
