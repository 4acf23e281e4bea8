#pragma once
// CProLibProfilTabell: the profiles of one table, in table order. Its
// number, code and group are its holder's.

#include "framework/records/QvRecordList.h"

class CProLibProfil;
class CProLibProfilTabellHolder;

class CProLibProfilTabell : public CQvRecordList {
    DECLARE_SERIAL(CProLibProfilTabell)
public:
    CProLibProfilTabellHolder* GetHolder() const;
    // The holder's number (-1 without a holder), code and its group's
    // number (-1 without a group).
    int GetHolderNumber() const;
    CString GetTableCode() const;
    int GetGroupNumber() const;

    // The profile at the index, none outside the table.
    CProLibProfil* GetProfil(int nIndex);
    // The first profile named strName that equals pProfil in every field.
    CProLibProfil* FindEqualProfil(CProLibProfil* pProfil, const CString& strName) const;

    // Every profile's text line, in table order; FALSE when a profile has
    // no text form (its line is left out).
    virtual BOOL WriteAscii(CArchive& ar);
    // The profile of a text line: the first one with the name, else (and
    // always for an empty name) a new one from the holder; name, text,
    // number and the values read into it. None when no profile could be
    // made.
    CProLibProfil* ReadAsciiProfil(const char* pszName, const char* pszText, const char* pszValues, int nNumber);

    // Every profile of the bare base class (which has no text line; earlier
    // builds stored the profiles of a table of no known shape so) becomes a
    // profile of the class the holder makes, with the same name, text and
    // number. A table whose holder makes bare profiles keeps them.
    void ReplaceBareProfiles();

    // Reads one profile row of the table's archive form; a table class
    // that has no row form says so and reads nothing.
    virtual BOOL ReadProfilFromArchive(CArchive& ar);
    // Sets up a change view for the table's kind; nothing here.
    virtual BOOL ConfigureChangeView(CQvChangeView* pView, int nNumber) { return FALSE; }

    BOOL CanCopy(CQvChangeView* pView) override { return TRUE; }
    BOOL CanCut(CQvChangeView* pView) override { return FALSE; }
    BOOL CanPaste(CQvChangeView* pView) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
};
