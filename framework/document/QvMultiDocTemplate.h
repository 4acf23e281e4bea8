#pragma once
// CQvMultiDocTemplate: the document template of the framework. It creates
// the documents of one document class, names new ones with a running
// number, opens files into new documents and answers the file-dialog and
// registry strings from the application. It keeps the documents it made
// (not owned: a document deletes itself when it closes).
//
// OpenFrame is the point where a frame for a document is created: a frame
// of the template's frame class with a view of its view class, inside the
// main window. Without those classes or a main window a document has no
// frame, and OpenFrame succeeds.

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CQvDocument;

class CQvMultiDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CQvMultiDocTemplate)
public:
    // The indexes of GetDocString.
    enum DocStringIndex {
        windowTitle = 0,
        docName = 1,
        fileNewName = 2,
        filterName = 3,
        filterExt = 4,
        regFileTypeId = 5,
        regFileTypeName = 6,
    };

    // pDocClass must be creatable and derived from CQvDocument.
    CQvMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                        const CRuntimeClass* pViewClass);
    // Its documents forget it.
    ~CQvMultiDocTemplate() override;
    CQvMultiDocTemplate(const CQvMultiDocTemplate&) = delete;
    CQvMultiDocTemplate& operator=(const CQvMultiDocTemplate&) = delete;

    UINT GetResourceId() const { return m_nIDResource; }
    const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    const CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    // A new document of the template's class, in the template's list; none
    // when the class cannot be created.
    virtual CQvDocument* CreateNewDocument();
    // Every document is opened by path here. A file that a document of the
    // template holds already is not read again: that document answers, its
    // window activated, so that two documents never save over each other.
    // (A file is the document of one template: the header check of the
    // program refuses the others' files.) Else OpenNewDocumentFile. A file
    // that does not read, while the copy of it from before an unfinished
    // save lies beside it, is followed by the question whether to open the
    // copy (IDS_OPEN_COPY_BEFORE_SAVE); Yes opens the copy under its own name.
    CQvDocument* OpenDocumentFile(const char* pszPathName, BOOL bMakeVisible = TRUE);
    // The template's document that holds the file (the same file however
    // the path names it); none when the file is not open.
    CQvDocument* FindOpenDocument(const char* pszPathName) const;
    // The document of any template that holds the file, other than
    // pExcept; none when no other document holds it.
    static CQvDocument* FindDocumentOfFile(const char* pszPathName, const CQvDocument* pExcept = nullptr);
    // A frame for the document, shown and given its first update; FALSE
    // when none can be created.
    virtual BOOL CreateFrame(CQvDocument* pDocument);

    // Only the application's first template answers, from the application:
    // 1 the document name, 3 and 4 the filter name and extension (the
    // family's pattern while the open dialog runs), 5 and 6 the registry
    // file type id and name.
    virtual BOOL GetDocString(CString& rString, int nIndex) const;

    void AddDocument(CQvDocument* pDocument);
    void RemoveDocument(CQvDocument* pDocument);
    const std::vector<CQvDocument*>& GetDocuments() const { return m_documents; }
    int GetUntitledCount() const { return m_nUntitledCount; }
    void IncrementUntitledCount() { ++m_nUntitledCount; }

    // The first template that exists (the application's first).
    static CQvMultiDocTemplate* GetFirstTemplate();
    // Every template, in the order they were made.
    static const std::vector<CQvMultiDocTemplate*>& GetTemplates();

protected:
    // With a path: a new document reads the file (OnOpenDocument); a
    // failure deletes it and answers none; success names it after the path
    // (and the recent-file list) and gives it the program's file version.
    // Without a path: an untitled document named after the document name
    // and the running number; with bMakeVisible it is initialised
    // (OnNewDocument). Message IDS_FAILED_TO_CREATE_DOCUMENT when no document can be created.
    virtual CQvDocument* OpenNewDocumentFile(const char* pszPathName, BOOL bMakeVisible);

private:
    CQvDocument* OpenOrActivate(const char* pszPathName, BOOL bMakeVisible);
    // The copy beside the file that the user chose to open; empty when
    // there is none or the user said no.
    static CString AskToOpenCopyBeforeSave(const char* pszPathName);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CQvDocument*> m_documents;
    int m_nUntitledCount = 0;
};
