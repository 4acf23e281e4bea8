#pragma once
// CQvProLibProfilDoc: a profile-table document: the tree of groups, tables
// and profiles under its root, stored as an archive (".spr") or, in text
// mode, as the text form (".sd"). Every change, save and paste is allowed
// only as far as the table may be changed (CanModify); the text commands
// only while editing is allowed. Closing a table's frame asks whether to
// close, save, or hide the tables instead; profiles are added, edited and
// removed through the operations below, each one undo action.

#include "framework/document/QmtDocument.h"
#include "framework/tree/TreeItemRef.h"
#include "platform/core/ValueScope.h"

class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;
class CQvProfilMDTemplate;

class CQvProLibProfilDoc : public CQmtDocument {
    DECLARE_DYNAMIC(CQvProLibProfilDoc)
public:
    // The root record of the table tree; none when the root is another.
    CProLibProfilKjoringRec* GetTableRoot() const;
    BOOL CanModify() const;
    BOOL IsEditingAllowed() const;
    BOOL IsTextMode() const { return m_bTextMode; }
    [[nodiscard]] CValueScope<BOOL> TextModeScope(BOOL bTextMode) { return CValueScope<BOOL>(m_bTextMode, bTextMode); }

    // A new table for a new profile (bFixedNumber) or a new empty one; the
    // shape's document asks which. None when the table may not be changed.
    virtual CProLibProfilTabell* NewTable(BOOL bFixedNumber) = 0;
    // The table's item, titled by its origin, with its groups and tables
    // below, inserted under the parent item of another tree (a model's
    // profile choice); a null item when the table has no tree.
    virtual CTreeItemRef InsertTables(CTreeCtrl* pTree, HTREEITEM hParent) = 0;

    // The text form in text mode, else the archive.
    void Serialize(CArchive& ar) override;
    // A new table is the user's own and shows its frame.
    BOOL OnNewDocument() override;
    // In text mode the header is that of a new document of the program,
    // and the root takes the project's defaults before the lines are read.
    BOOL OnOpenDocument(const char* pszPathName) override;
    // The application is told first.
    void OnCloseDocument() override;
    // The close dialog: close, save and close, hide, save and hide, or
    // cancel.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    // Nothing while the text form is being saved; a path enters the recent
    // list of its kind.
    void SetPathName(const char* pszPathName, BOOL bAddToMRU = TRUE) override;
    // A name asked for has the table's form and extension; saving over a
    // file asks first.
    BOOL DoSave(const char* pszPathName, BOOL bReplace = TRUE) override;
    // A file is a profile table when its header says so.
    int GetProgramMatch() override;
    BOOL ValidateInput() override { return FALSE; }

    // A new profile in the table that NewTable gives; the message
    // "Systemversjonen gjør ikke dette direkte" when the table may not be
    // changed.
    CProLibProfil* NewProfil();
    // A new profile at the end of the table, edited; removed again when
    // the edit is refused. None then, or when the table makes none.
    CProLibProfil* AddNewProfil(CProLibProfilTabell* pTable);
    // Only a profile of the table; TRUE when it was removed.
    BOOL RemoveProfil(CProLibProfilTabell* pTable, CProLibProfil* pProfil);
    // With the tables hidden, the profile's input dialog (TRUE on OK);
    // otherwise the tables are shown and the profile's node selected.
    BOOL EditProfil(CProLibProfil* pProfil);
    // The frames of the document's views are hidden and disabled, or shown
    // and enabled.
    void ShowFrames(BOOL bHide);

    // The commands of the document.
    void OnAllowEditing();
    void OnSave();
    void OnSaveAs();
    void OnSaveAscii();
    void OnReadAscii();
    void OnClose();
    void OnNewTable();
    void OnNewWelded();

protected:
    CQvProfilMDTemplate* GetProfilTemplate() const;
    // The template's text-mode flag (a flag of the document's own without
    // a profile template).
    BOOL& TemplateTextMode();
    // The path of the text file to read, from the open dialog; empty when
    // the user cancels.
    CString PromptTextFileName();

    void OnUpdateAllowEditing(CCmdUI* pCmdUI);
    void OnUpdateSave(CCmdUI* pCmdUI);
    void OnUpdateModify(CCmdUI* pCmdUI);
    void OnUpdateEditing(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bTextMode = FALSE;
    bool m_bSavingText = false;
    BOOL m_bNoTemplateTextMode = FALSE;
};
