#pragma once
// CStlProfilTabell: a steel profile table. The generic one (list 710)
// belongs to groups of no known shape; every shape's table derives from it
// and takes its clipboard formats from the shape's entry.
//
// Clipboard data. A table is copied as its code, a 32-bit count and one
// row per profile in table order; a single profile as the code of its
// table and its row. A row is a 32-bit row count (1), a 32-bit cell count
// and the profile's fields in registration order, each as a type byte and
// the value as the archive writes it. Rows are read into profiles of the
// target table's class: a cell whose type does not match the field is an
// error, cells beyond the class's fields are skipped.

#include "steel/tables/ProLibProfilTabell.h"

struct SStalProfilShape;

class CStlProfilTabell : public CProLibProfilTabell {
    DECLARE_SERIAL(CStlProfilTabell)
public:
    // More rows than this in one block are refused.
    static constexpr DWORD kMaxRows = 100000;
    static constexpr DWORD kMaxCells = 256;

    CStlProfilTabell() : CStlProfilTabell(-1) {}

    const SStalProfilShape& GetShape() const { return *m_pShape; }
    // The holder's rolled and hot-rolled flags; FALSE without a holder.
    BOOL IsRolled() const;
    BOOL IsHotRolled() const;

    // The format a copy of the table is offered under (the shape's table
    // format, also for the shape's tables with formats of their own) and
    // the formats its view takes; empty for the generic table.
    CString GetCopyFormat() const;
    CString GetProfilFormat() const;
    // Whether a block of the format may be pasted here.
    BOOL AcceptsFormat(const CString& strFormat) const;

    // The table as clipboard data; FALSE for the generic table.
    BOOL WriteClipboardBlock(CArchive& ar);
    // One profile of the table as clipboard data.
    BOOL WriteProfilBlock(CArchive& ar, CProLibProfil* pProfil);
    // A new profile at the end of the table, read from one row. A row that
    // cannot be read, a name or text with a ";" or control character, or a
    // table that can make no profile, throws; the profile is removed again.
    BOOL ReadProfilFromArchive(CArchive& ar) override;

    // View kind 1 is always there, but for the angles' single-angle
    // tables; otherwise every profile must have its view.
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    // The list view of the table's shape.
    BOOL ConfigureChangeView(CQvChangeView* pView, int nNumber) override;
    // The table under its copy format; none for the generic table.
    COleDataSource* CopyToClipboard() override;
    // A block of a format the table takes goes to the document's root.
    void PasteFromClipboard(COleDataObject* pDataObject) override;

    static void WriteRow(CArchive& ar, CQvRecord* pRecord);
    static void ReadRow(CArchive& ar, CQvRecord* pRecord);

protected:
    // The table of a shape group.
    explicit CStlProfilTabell(int nGroup);

private:
    const SStalProfilShape* m_pShape;
};
