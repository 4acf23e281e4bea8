#pragma once
// CProLibProfilTabellHolder: owns one profile table, with the table's
// number, code and name. Clipboard and view questions go to the table. Each
// holder class knows the number its tables get when the user adds one.

#include "framework/records/QvRecord.h"

class CProLibProfilTabell;

class CProLibProfilTabellHolder : public CQvRecord {
    DECLARE_SERIAL(CProLibProfilTabellHolder)
public:
    enum : int { fldNumber = 0, fldCode = 1, fldName = 2 };

    CProLibProfilTabell* GetTable() const { return m_pTable; }

    // Sets number, code and name from a code; nothing here.
    virtual BOOL SetCode(const char* pszCode) { return FALSE; }
    // Reads one profile of its table from an archive.
    virtual BOOL ReadProfilFromArchive(CArchive& ar);
    // The table's name as three comment lines, then its profiles' lines.
    BOOL WriteAscii(CArchive& ar);

    // The id under which the holder creates and finds its table.
    virtual int GetTableListId() const;

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    // A holder the user adds (not one read or put back by an undo) starts
    // with its class's table number.
    void OnAttach(BOOL bLoadingOrReplaying) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    void RemoveChild(CQvDataSource* pChild) override;
    BOOL CanCopy(CQvChangeView* pView) override;
    BOOL CanCut(CQvChangeView* pView) override;
    BOOL CanPaste(CQvChangeView* pView) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;

protected:
    int m_nNumber = -1;
    CString m_strCode;
    CString m_strName;
    int m_nDefaultTableNumber = -1;

private:
    CProLibProfilTabell* m_pTable = nullptr;
};
