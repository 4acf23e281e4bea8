#pragma once
// CKombKBRec: a load combination of the continuous beam (list 119): the
// combination of the statics with the flag that the NS 3490 generation
// made it (field 2), its views and tree nodes, its printed table of
// entries, its clipboard row (the combination, then its entries) and the
// removal of a load case from its entries.
//
// Files before version 617 lack field 2.

#include "statics/model/loads/KombQvRec.h"

class CArchive;
class CBeamProgram;
class CLastQvRec;
class CQmtPrintFile;

class CKombKBRec : public CKombQvRec {
    DECLARE_SERIAL(CKombKBRec)
public:
    enum : int { fldGenerated = 2 };
    static constexpr int kGeneratedFlagVersion = 617;

    BOOL IsGenerated() { return GetFieldInt(fldGenerated); }

    // The view kinds of a combination's results: the section forces 3, the
    // horizontal ones 4, the displacements 5 and the support forces 6;
    // Dunmar, with one plane, has the displacements at 4 and the support
    // forces at 5.
    enum : int { viewForces = 3, viewHorizontal = 4, viewDisplacements = 5, viewSupports = 6 };
    static int ResultViewKind(const CBeamProgram& program, int nResult);
    // The result (one of the kinds above) that a view kind of the program
    // shows; the kind itself for others.
    static int ResultOfViewKind(const CBeamProgram& program, int nViewKind);

    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;
    // The view kind is that of the change view the node is made for.
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    BOOL CanCopy(CQvChangeView* pView) override;
    COleDataSource* CopyToClipboard() override;
    // Appends the pasted combination to the owning list.
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL IsViewAvailable(CQvChangeView* pView) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // 1170 when an entry has a fault, else 0; in a run without the
    // long-term share the entries' fields 5 and 6 go back to their defaults.
    int CheckEntries() override;

    // A heading of the name and limit state, then the table of entries.
    virtual void Print(CQmtPrintFile* pFile, BOOL bFirst);
    // "Beregnes ikke", "Brudd" or "Bruks" by the type.
    virtual CString GetLimitStateText();
    // The combination's row, then its entries' rows. Reading throws the
    // archive exception on a short or malformed block.
    virtual void WriteClipboard(CArchive& ar);
    virtual void ReadClipboard(CArchive& ar);
    // Drops the entries of the load case. The first such entry asks once
    // for all combinations (rAsked, rRemove are the caller's); FALSE when
    // the user cancelled.
    virtual BOOL RemoveLoadCaseFromCombination(CLastQvRec* pLoadCase, BOOL& rAsked, BOOL& rRemove);

protected:
    BOOL m_bGenerated = FALSE;

private:
    // The type before a change of field 0, -1 when none is pending.
    int m_nRememberedType = -1;
};
