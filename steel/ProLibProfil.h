#pragma once
// CProLibProfil: one profile of a profile table: its name (for example
// HEA 200), a text and a number, followed by the fields each shape adds
// (dimensions and section values). The shape-specific behaviour (the text
// line of the table file, the section values) belongs to the shape classes;
// here are the answers of a profile that has no shape.

#include "statics/QvElemData.h"

class CProLibProfilTabell;

class CProLibProfil : public CQvElemData {
    DECLARE_SERIAL(CProLibProfil)
public:
    enum : int { fldName = 0, fldText = 1, fldNumber = 2 };

    // Copies the source's fields in registration order while their types
    // agree, without change notices.
    virtual void AssignFrom(CProLibProfil* pSource);
    virtual BOOL HasGeometry() { return FALSE; }
    // The profile as a line of the table's text form; empty here.
    virtual CString WriteTableLine() { return CString(); }
    // Reads the profile from the values of a text line; 1 when it did.
    virtual BOOL ReadTableLine(const char* pszValues) { return FALSE; }
    virtual int GetShapeCode() { return 0; }
    // Number of the numbered outline points where stresses are evaluated.
    virtual int GetCornerCount() { return 0; }

    // The same class and equal fields (fields that select a kind are not
    // compared).
    BOOL IsEqualProfil(CProLibProfil* pOther);
    // The table that holds the profile.
    CProLibProfilTabell* GetLibraryTable() const;
    // Number and code of the table's holder and the number of its group;
    // -1 and empty without a table.
    int GetHolderNumber() const;
    CString GetTableCode() const;
    int GetGroupNumber() const;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL IsTreeTextFromFields() const override { return TRUE; }
    BOOL CanCopy(CQvChangeView* pView) override { return TRUE; }
    // Only a table document that may be changed takes cuts and pastes.
    BOOL CanCut(CQvChangeView* pView) override { return CanModifyDocument(); }
    BOOL CanPaste(CQvChangeView* pView) override { return CanModifyDocument(); }

protected:
    CString m_strName;
    CString m_strText;
    int m_nNumber = 0;

private:
    BOOL CanModifyDocument() const;
};
