#pragma once
// CProLibProfil: one profile of a profile table: its name (for example
// HEA 200), a text and a number, followed by the fields each shape adds
// (dimensions and section values). The shape-specific behaviour (the text
// line of the table file, the section values, the sketch) belongs to the
// shape classes; here are the answers of a profile that has no shape and
// the pieces every shape uses for its table line and its section values.
//
// A model document keeps its own copies of the library profiles it uses
// (CProLibProfilCopies); such a copy finds its library table through the
// open profile tables.

#include "statics/model/QvElemData.h"

class CQmtPrintFile;
class CQvDialog;
class CQvDrawing;
class CQvSpreadInfo;
class CProLibProfilTabell;

class CProLibProfil : public CQvElemData {
    DECLARE_SERIAL(CProLibProfil)
public:
    enum : int { fldName = 0, fldText = 1, fldNumber = 2, fldFirstShapeField = 3 };
    // The warning bit raised on a model document whose profile is in no
    // open table.
    static constexpr UINT kWarningNotInOpenTables = 16;

    // Finds the library profile equal to a model's copy in the open profile
    // tables; the application sets it.
    using OpenTablesFinder = CProLibProfil* (*)(CProLibProfil* pCopy);
    static void SetOpenTablesFinder(OpenTablesFinder pfnFinder);
    // While a scope lives, the finder is asked once per copy and the table
    // of a profile (GetLibraryTable(FALSE)) is looked up once: a calculation
    // that asks for a profile's table at every stress neither opens nor
    // closes tables nor moves profiles. Scopes nest; the outermost keeps the
    // answers.
    class CLookupScope {
    public:
        CLookupScope();
        ~CLookupScope();
        CLookupScope(const CLookupScope&) = delete;
        CLookupScope& operator=(const CLookupScope&) = delete;

    private:
        bool m_bOwner;
    };

    // Copies the source's fields in registration order while their types
    // agree, without change notices.
    virtual void AssignFrom(CProLibProfil* pSource);
    virtual BOOL HasGeometry() { return FALSE; }
    // The sketch: extents, then the section, unless the record is being
    // destroyed, replaced or detached. It turns by the drawing's
    // orientation, which the caller sets (0 upright, or a geometry's
    // rotation).
    virtual void DrawProfil(CQvDrawing* pDrawing, int nFlag);
    virtual void SetDrawingExtents(CQvDrawing* pDrawing, int nFlag) {}
    virtual void DrawSection(CQvDrawing* pDrawing, int nFlag) {}
    // The profile as a line of the table's text form; empty here (the
    // shapes answer FormatTableLine()).
    virtual CString WriteTableLine() { return CString(); }
    // Reads the profile from the value list of a text line; 1 when it did.
    virtual BOOL ReadTableLine(const char* pszValues) { return FALSE; }
    // The first value a section cannot have (a negative area or modulus, a
    // wall thickness that is not positive), as its symbol and value ("Aliv
    // = -5.000e-004"); empty when every value can be. The text form's reader
    // refuses a line that leaves one.
    virtual CString DescribeImpossibleValue() { return CString(); }
    virtual int GetShapeCode() { return 0; }
    // Number of the numbered outline points where stresses are evaluated.
    virtual int GetCornerCount() { return 0; }
    // The dialogs and the clipboard description of the shape; none here.
    virtual CQvDialog* CreateGeometryDialog() { return nullptr; }
    virtual CQvDialog* CreateInputDialog() { return nullptr; }
    virtual CQvSpreadInfo* CreateClipboardInfo() { return nullptr; }
    // The profile's values as printed rows (one print group); nothing here.
    virtual void GetPropertyRows(CQmtPrintFile* pFile, BOOL bWithName) {}

    // The text line of a steel profile: table code, number, name, text,
    // two empty texts and 0, then every field from 3 on as FormatValue
    // writes it; no ";" at the end. Names and texts are written as the
    // reader takes them back (CProLibAsciiLine::LineText); the code loses
    // what a code cannot hold. Empty (no text form) when the line would be
    // longer than the reader takes.
    CString FormatTableLine();
    // Value k of the list goes to field 3 + k (plain set, with undo);
    // empty pieces leave their field, pieces that do not read give 0, and
    // pieces beyond the last field are ignored. Answers the fields set.
    int ReadTableValues(const char* pszValues);

    // The shapes compute section values in tables that the user owns and
    // has not opened for editing; other tables keep the stored values.
    BOOL IsComputedTable() const;
    // A computed section value: stored in a computed table (validated,
    // after the change); otherwise compared with the stored value. FALSE
    // when the value differs from a stored non-zero value by more than
    // dTolerance per cent, or is not a finite number (never stored). A
    // tolerance of 0 or a stored 0 is never compared. Nothing is shown.
    BOOL CheckAgainstTable(const char* pszProfilName, UINT nValueNameId, double dComputed, int nFieldId,
                           double dTolerance);

    // The same class and equal fields (fields that select a kind are not
    // compared).
    BOOL IsEqualProfil(CProLibProfil* pOther);
    // The table that holds the profile.
    CProLibProfilTabell* GetLibraryTable() const;
    // For a model's copy without bDirect: the table of the equal profile in
    // the open tables; none (and the warning on the model document) when
    // no open table has it.
    CProLibProfilTabell* GetLibraryTable(BOOL bDirect);
    // The profile of a table that this one stands for: itself in a table;
    // for a model's copy the equal profile of the open tables, none when no
    // open table holds it (nothing is shown).
    CProLibProfil* FindLibraryProfil();
    // Whether the profile is a copy kept by a model document's run record.
    BOOL IsModelCopy() const;
    // Number and code of the table's holder and the number of its group;
    // -1 and empty without a table.
    int GetHolderNumber() const;
    CString GetTableCode() const;
    int GetGroupNumber() const;

    void DoFieldExchange(CQvDataExchange* pDX) override;
    // Names and texts lose apostrophes, tabs and blanks at their ends and
    // refuse ";", control characters (they would break the text form) and
    // more than MaxLengthOf characters.
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // The longest name (field 0) or text (field 1).
    static int MaxLengthOf(int nFieldId);
    // Whether name and text hold nothing that their entry would refuse.
    BOOL HasValidNameAndText() const;
    // Whether name and text are no longer than their entry takes (what a
    // table file may hold; the writer cleans the characters).
    BOOL FitsTextForm() const;
    BOOL IsTreeTextFromFields() const override { return TRUE; }
    BOOL CanCopy(CQvChangeView* pView) override { return TRUE; }
    // Only a table document that may be changed takes cuts and pastes.
    BOOL CanCut(CQvChangeView* pView) override { return CanModifyDocument(); }
    BOOL CanPaste(CQvChangeView* pView) override { return CanModifyDocument(); }
    // The tree item follows the name.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    // Every tree item of the profile, and those above it, shows again
    // whether its node has data (after the profile got or lost its sizes).
    void RefreshTreeImages();

protected:
    CString m_strName;
    CString m_strText;
    int m_nNumber = 0;

private:
    BOOL CanModifyDocument() const;
};
