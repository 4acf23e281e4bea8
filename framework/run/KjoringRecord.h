#pragma once
// CKjoringRecord: the root record of every document (a "run"). It holds the
// print settings of the document (margins, pen widths, page numbering and
// the texts of the page header, first page, last page and footer) and owns
// two lists: the fonts (CSkriftRecord) and the forms (CBlankeRecord) of the
// printout. A new run takes all of them from the project settings. The
// program layers derive their run records from it; the document calls its
// hooks when a document is created, read, saved and closed.

#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"

class CKjoringRecord : public CQvRecord {
    DECLARE_SERIAL(CKjoringRecord)
public:
    // Field ids.
    enum : int {
        F_PAGELAYOUTFLAG = 0,
        F_TOPMARGIN = 1,
        F_BOTTOMMARGIN = 2,
        F_LEFTMARGIN = 3,
        F_RIGHTMARGIN = 4,
        F_PENWIDTH1 = 5,
        F_PENWIDTH2 = 6,
        F_PAGENOSTART = 7,
        F_PAGENOPREFIX = 8,
        F_SIGNATURE = 9,
        F_DOCUMENTHEADING = 10,
        F_FOOTERTEXT = 11,
        F_DOCUMENTFIRSTPAGE = 12,
        F_LASTPAGETEXT = 13,
        F_PROJECTHEADING = 31,
        F_PROJECTFIRSTPAGE = 32,
    };
    // Files before this version lack the two project texts.
    static constexpr int kProjectTextsVersion = 605;

    CKjoringRecord();
    // Clears the document's root-record reference when it refers here.
    ~CKjoringRecord() override;

    CQvRecordList& GetFontList() { return m_fontList; }
    CQvRecordList& GetFormList() { return m_formList; }

    // Record operations.
    // The two lists become owned sub-lists, not deleted by their owner
    // (they are members of the record).
    void OnInitNew() override;
    // Files before version 605 may lack fields (31 and 32).
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;

    // Hooks of the document.
    // After a new document was created.
    virtual void OnCreateNew() {}
    // Whether the run holds the records that every run of its program has;
    // a file whose run lacks one is damaged. Every run here.
    virtual BOOL HasRequiredRecords() { return TRUE; }
    // After a file was read: pointers resolved, then the tree attached.
    virtual void OnLoaded(const char* pszPathName);
    // Before the document is written, on the GUI thread: what the views
    // show may change here (records dropped from the file), never in
    // Serialize, which runs on a thread of its own.
    virtual void OnSaving() {}
    // After the document was saved.
    virtual void OnSaved(const char* pszPathName) {}
    // When the document closes.
    virtual void DetachRun();
    // The norm description of the application.
    virtual void GetVersionText(CString& rText);
    virtual void GetEmptyText(CString& rText) { rText.Empty(); }

    // The defaults of a new run from the project settings of the user: the
    // page fields, then the fonts (at least seven) and the forms (seven).
    void LoadDefaultsFromIni();

    LONG m_nPageLayoutFlag = 0;
    float m_fTopMargin = 0;
    float m_fBottomMargin = 0;
    float m_fLeftMargin = 0;
    float m_fRightMargin = 0;
    float m_fPenWidth1 = 0;
    float m_fPenWidth2 = 0;
    int m_nPagenoStart = 0;
    CString m_strPagenoPrefix;
    CString m_strSignature;
    CString m_strDocumentHeading;
    CString m_strFooterText;
    CString m_strDocumentFirstPage;
    CString m_strLastPageText;
    CString m_strProjectHeading;
    CString m_strProjectFirstPage;

protected:
    CQvRecordList m_fontList;
    CQvRecordList m_formList;
};
