#pragma once
// CStalProfilKjoringRec: the root of a steel profile-table document. Its
// groups are steel groups, which give each table the holder, table and
// profile classes of its shape; it creates the user's own tables and
// pastes tables and profiles from clipboard data.

#include "steel/tables/ProLibProfilKjoringRec.h"

#include <functional>

class CStalProfilKjoringRec : public CProLibProfilKjoringRec {
    DECLARE_SERIAL(CStalProfilKjoringRec)
public:
    static CStalProfilKjoringRec* AsStalProfilKjoringRec(CObject* pObject);

    // The group index and table kind of a choice of the new-table dialog
    // ("Symmetriske I-profiler" 0 ... "Generelle profiler" 9); a choice
    // outside gives group -1 and an own table.
    static void TableOfChoice(int nChoice, int& rGroupIndex, int& rKind);

    // A table of the group: kind 21 the user's own (a fixed number puts it
    // in /OPS0 of the group, else it gets the next number), any other kind
    // the table of that number in the code list. Own tables of a standard
    // document are rolled, all others welded. None when the group is
    // refused.
    CProLibProfilTabell* CreateTable(int nGroupIndex, int nKind, int nFixedNumber) override;

    // The first of the clipboard formats (in their registration order)
    // that isOffered accepts; empty when there is none.
    static CString FirstOfferedFormat(const std::function<bool(const char*)>& isOffered);
    // Pastes a block of the format: its table (made when missing) is
    // refilled by a table block, a profile block adds one profile, all in
    // one undo action. Data that does not read (or holds a code, name or
    // text that the text form could not carry) changes nothing and shows
    // a message; FALSE for an unknown format or an error.
    BOOL PasteClipboardData(const CString& strFormat, CArchive& ar);
    // Reads a block of one of the formats as PasteClipboardData does,
    // without its undo action; throws on data that cannot be read.
    void ReadClipboardBlock(const CString& strFormat, CArchive& ar);

    CQvRecordList* CreateRecordList(int nListId) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    // View kind 2 is always there.
    BOOL IsViewAvailable(CQvChangeView* pView) override;

    // Switching editing on for a table that is not yet an edited one asks
    // first; OK makes it an edited table (its codes relabelled), Cancel
    // changes nothing.
    void SetEditingAllowed(BOOL bAllowed) override;
    // An edited table is reported as not the program's; a standard table
    // of another format version than the program's is reported as older
    // or newer.
    void OnLoaded(const char* pszPathName) override;

    // Kind 0 (the tables, or nothing to show) and 1 (nothing to show).
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    // The node of the root lists the groups.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    // The first of the clipboard formats that the data offers.
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL HasTable() const;
    // Tables are pasted wherever they may be changed.
    BOOL CanPaste(CQvChangeView* pView) override { return CanModify(); }
};
