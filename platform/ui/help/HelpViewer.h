#pragma once
// CHelpViewer: the help window of the program. It shows the manuals, each a
// compiled help file (.qch): the program's and the family's, with their
// contents, their index with its search field, a full-text search, the
// pages with their links and pictures, back and forward. The files are read
// in the program itself (nothing to start, nothing online); the collection
// that lists them is made again in the cache folder when a file changed.
// One viewer per program, made on first use; its window opens on demand.

#include "platform/core/String.h"

#include <memory>

class CHelpViewer {
public:
    // The panes beside the page.
    enum Pane { paneContents = 0, paneIndex = 1, paneSearch = 2 };

    static CHelpViewer& Get();
    ~CHelpViewer();
    CHelpViewer(const CHelpViewer&) = delete;
    CHelpViewer& operator=(const CHelpViewer&) = delete;

    // The help files: the program's manual and the family's (paths; empty
    // or missing files are left out). The collection is made or brought up
    // to date when the files change; FALSE when neither file can be read.
    BOOL SetHelpFiles(const CString& programFile, const CString& familyFile);
    BOOL HasProgramHelp() const;
    BOOL HasFamilyHelp() const;

    // The page of a keyword id ("hid-20005"): the program's manual is asked
    // first, then the family's. FALSE, and nothing shown, when neither has
    // the id.
    BOOL ShowKeyword(const char* pszId);
    // The contents of the program's manual with its first page.
    BOOL ShowContents();
    // The index of the manuals in front, its search field focused and
    // holding the text.
    BOOL ShowIndex(const char* pszText);
    // The family's manual at its first page, its contents in front.
    BOOL ShowFamily();
    // A page by its address (qthelp://<namespace>/<folder>/<page>.html).
    BOOL ShowPage(const char* pszUrl);

    // What the window shows: the page's address (empty while no page is
    // shown), the pane in front, the text of the index's search field and
    // whether that field has the focus; whether the window is shown.
    CString GetCurrentUrl() const;
    Pane GetFrontPane() const;
    CString GetIndexText() const;
    BOOL IsIndexFieldFocused() const;
    BOOL IsVisible() const;
    // The window's title.
    CString GetTitle() const;
    // Back and forward through the pages shown, as the window's buttons;
    // FALSE when there is nowhere to go.
    BOOL GoBack();
    BOOL GoForward();
    // Follows the link of the shown page whose text is given, as a click on
    // it; FALSE when the page has no such link.
    BOOL FollowLink(const char* pszText);
    // Hides the window (the user closes it).
    void Hide();
    // Closes the window and forgets the files (a program that ends, a test
    // that starts afresh).
    void Reset();

private:
    CHelpViewer();
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
