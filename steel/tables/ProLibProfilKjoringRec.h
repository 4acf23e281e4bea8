#pragma once
// CProLibProfilKjoringRec: the root record of a profile-table document. Its
// records form a tree: groups (list 701) hold table holders (list 700), a
// holder owns one table (list 710) and a table lists its profiles. The root
// knows where the document comes from (field 14: 0 a standard table
// delivered with the program, 1 the user's own table of welded profiles,
// 2 a standard table the user has changed) and whether editing is allowed
// while the document is open; together they decide whether the tables may
// be changed.

#include "statics/model/TekKjoringRec.h"

class CArchive;
class CProLibAsciiLine;
class CProLibProfil;
class CProLibProfilGruppeHolder;
class CProLibProfilTabell;

class CProLibProfilKjoringRec : public CTekKjoringRec {
    DECLARE_SERIAL(CProLibProfilKjoringRec)
public:
    enum : int { fldOrigin = 14 };
    enum : int { originUnknown = -1, originStandard = 0, originWelded = 1, originEdited = 2 };
    // Ids of the tree's lists.
    enum : int { listTables = 700, listGroups = 701, listProfiles = 710 };
    // The program type in the header of a table document, and the
    // extensions of the archive and of the text form.
    static constexpr int kProgramType = 71;
    static constexpr const char* kArchiveExtension = ".spr";
    static constexpr const char* kTextExtension = ".sd";
    // "Profiltabell (*.spr)" or "Profiltabell (*.sd)".
    static CString FileFilterText(const char* pszExtension);

    // The object as a profile-table root, or none.
    static CProLibProfilKjoringRec* AsProLibProfilKjoringRec(CObject* pObject);
    // The root of the profile-table document that holds the record, or none.
    static CProLibProfilKjoringRec* OfRecord(const CQvDataSource* pSource);

    int GetOrigin() const { return m_nOrigin; }
    CQvRecordList* GetGroupList() const { return m_pGroups; }

    // Editing is allowed only for a changed standard table, and only while
    // the user keeps it switched on.
    BOOL IsEditingAllowed() const { return m_nOrigin == originEdited && m_bEditingAllowed; }
    // Commands that add, remove, save or paste ask this.
    BOOL CanModify() const { return m_nOrigin >= originWelded || IsEditingAllowed(); }
    // Own and edited tables while editing is off: shapes store their
    // computed section values.
    BOOL IsOwnTableLocked() const { return CanModify() && !IsEditingAllowed(); }
    BOOL IsWeldedTable() const { return m_nOrigin == originWelded; }

    // Searches over the groups in list order.
    // The group whose number (field 0) is nNumber; for -1 without a match,
    // the first group.
    CProLibProfilGruppeHolder* FindGroup(int nNumber) const;
    // The first table whose holder has the number; -1: the first table of
    // the first group that has one.
    CProLibProfilTabell* FindTable(int nNumber) const;
    CProLibProfilTabell* GetFirstTableOfGroup(int nGroupNumber) const;
    CProLibProfil* GetFirstProfilOfGroup(int nGroupNumber) const;
    // The first profile with the profile's name that equals it in every
    // field.
    CProLibProfil* FindEqualProfil(CProLibProfil* pProfil) const;

    // Codes. Every group and table code starts with the prefix of the
    // document's origin followed by a path; a table's group code is its
    // code up to the last "/".
    static const char* OriginPrefix(int nOrigin);
    // The origin of the first prefix (of origins 0, 1, 2 in this order)
    // that occurs anywhere in the code; -1 when none does.
    static int OriginOfCode(const CString& strCode);
    // Every occurrence of the old origin's prefix replaced by the new one's;
    // for old origin -1, of the first prefix that occurs.
    static CString RelabelCode(const CString& strCode, int nOldOrigin, int nNewOrigin);
    // The code up to its last "/"; the whole code when that is at position
    // 0 or absent.
    static CString GroupCodeOf(const CString& strCode);

    // Every group and table code and the origin take the new origin's
    // prefix.
    void RelabelOrigin(int nNewOrigin);
    // The group of a table code, created when missing, and in it the table
    // (FindOrCreateTable). A code of a higher origin relabels the document
    // first; one of a lower origin is itself relabelled to the document's
    // prefix (rCode returns it as stored). None when the code is one that
    // the text form cannot carry (CProLibAsciiLine::CanCarryCode), or the
    // group is rejected or cannot be made; *pbCreated tells whether a table
    // was created.
    CProLibProfilGruppeHolder* FindOrCreateGroup(CString& rCode, BOOL* pbCreated);
    // The table of a code, its group and holder created when missing.
    CProLibProfilTabell* FindTableByCode(const char* pszCode);

    // The text form (.sd). Writing: the header line, then every group's
    // name, every table's name and every profile's line; FALSE when some
    // profile has no text form.
    BOOL WriteAsciiFile(CArchive& ar);
    virtual BOOL WriteAsciiTables(CArchive& ar);
    // Reading merges a whole file into the tables, or nothing at all: every
    // line is checked first, then the lines are applied inside one undo
    // action, which is rolled back when a line's table or profile cannot be
    // made. A refused file is reported (the line and why) and answers
    // FALSE. A file of more than kMaxTextFileSize bytes is refused. A
    // document filled from a text file clears its undo list afterwards.
    static constexpr unsigned long long kMaxTextFileSize = 32ull << 20;
    BOOL ReadAsciiFile(CArchive& ar);
    // One data line, checked and applied (no message); the profile read,
    // none for a comment, a blank or refused line, or a line whose table or
    // profile cannot be made.
    CProLibProfil* ParseAsciiLine(const char* pszLine);

    // A new list of the tree by id (700 and 701 plain, 710 a table); none
    // for other ids.
    CQvRecordList* CreateRecordList(int nListId) override;
    // A new table of the kind in the group at the index; the steel root
    // makes them.
    virtual CProLibProfilTabell* CreateTable(int nGroupIndex, int nKind, int nFixedNumber) { return nullptr; }
    // Every group code is accepted here.
    virtual BOOL IsGroupCodeRejected(const char* pszGroupCode) { return FALSE; }
    // Switching editing on or off belongs to the application layer.
    virtual void SetEditingAllowed(BOOL bAllowed) {}

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    // A new table document is the user's own.
    void OnCreateNew() override;
    // A table file whose tables the text form could not hold (a table code
    // that is empty once cleaned or too long, a name or text that is too
    // long) is refused with a message naming the table; otherwise the
    // tree is attached and profiles of the bare base class become profiles
    // of their tables' classes.
    void OnLoaded(const char* pszPathName) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    BOOL CanPaste(CQvChangeView* pView) override { return IsEditingAllowed(); }
    BOOL IsViewAvailable(CQvChangeView* pView) override;

protected:
    // For the application layer, once the user has confirmed.
    void SetEditingAllowedFlag(BOOL bAllowed) { m_bEditingAllowed = bAllowed; }

    int m_nOrigin = originUnknown;

private:
    // The line's group and table (made when missing) and its profile.
    CProLibProfil* ApplyAsciiLine(const CProLibAsciiLine& line);
    // Throws a user exception after the message.
    void RefuseTablesWithoutTextForm() const;

    // Not stored: editing is off whenever a document is opened.
    BOOL m_bEditingAllowed = FALSE;
    CQvRecordList* m_pGroups = nullptr;
};
