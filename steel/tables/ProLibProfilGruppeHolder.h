#pragma once
// CProLibProfilGruppeHolder: one group of profile tables (list 700 of table
// holders), with its number, code and name. The steel groups decide from a
// code which number, name and holder class a table gets.

#include "framework/records/QvRecord.h"

#include <functional>

class CProLibProfil;
class CProLibProfilTabell;
class CProLibProfilTabellHolder;

class CProLibProfilGruppeHolder : public CQvRecord {
    DECLARE_SERIAL(CProLibProfilGruppeHolder)
public:
    enum : int { fldNumber = 0, fldCode = 1, fldName = 2 };
    // The notice code of records removed from a list.
    static constexpr int kNotifyRemoved = 4;

    CQvRecordList* GetTableList() const { return m_pTables; }

    // Sets number, code and name from a code; nothing here.
    virtual BOOL SetCode(const char* pszCode) { return FALSE; }
    virtual BOOL IsTableCodeRejected(const char* pszCode) { return FALSE; }
    // Sets up a change view of the kind for this group; nothing here.
    virtual BOOL ConfigureChangeView(int nKind, CQvChangeView* pView) { return FALSE; }

    // The holder of the code; when there is none, a new one from
    // CreateChildRecord (kind: the group number) given the code. None when
    // the code is rejected or no holder could be made; *pbCreated tells
    // whether one was.
    CProLibProfilTabellHolder* FindOrCreateTable(const CString& strCode, BOOL* pbCreated);
    // The profile of a text line in the table of the code (Tabell's
    // ReadAsciiProfil); none when the group has no such table.
    CProLibProfil* ReadAsciiProfil(const char* pszCode, const char* pszName, const char* pszText,
                                   const char* pszValues, int nNumber);
    // The group's name as three comment lines, then its tables.
    BOOL WriteAscii(CArchive& ar);

    // The group's change view of the kind, when it has one, is set up anew.
    void RefreshChangeView(int nKind);

    // The table whose holder has the number; -1 gives the first table.
    CProLibProfilTabell* FindTable(int nNumber) const;
    // The table whose holder has the code; an empty code with no match
    // gives the first table.
    CProLibProfilTabell* FindTableByCode(const char* pszCode) const;
    CProLibProfil* GetFirstProfil() const;
    // The holder whose code (field 1) is the code, exactly; none otherwise.
    CProLibProfilTabellHolder* FindHolderByCode(const CString& strCode) const;
    // Calls f for every table in list order until it answers true.
    bool AnyTable(const std::function<bool(CProLibProfilTabell*)>& f) const;
    bool AnyHolder(const std::function<bool(CProLibProfilTabellHolder*)>& f) const;

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // A removal that empties the table list sets the group's view up anew.
    void OnSourceNotify(CQvUndoItem* pItem, int nItemKind) override;

protected:
    int m_nNumber = -1;
    CString m_strCode;
    CString m_strName;

private:
    CQvRecordList* m_pTables = nullptr;
};
