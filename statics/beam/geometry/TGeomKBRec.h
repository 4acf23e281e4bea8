#pragma once
// CTGeomKBRec: the general cross-section geometry of the continuous beam
// (list 112 of the run record). It keeps the base geometry's fields and
// gives the area and the two second moments their defaults and limits.
// Setting "Default" on one geometry clears it on the others of the list; a
// name is unique in its list. Entered or read section values that are not
// finite, or not above zero where a stiffness divides by them, are refused.

#include "statics/model/TGeomQvRec.h"

class CQmtPrintFile;
class CTGeomKBRec : public CTGeomQvRec {
    DECLARE_SERIAL(CTGeomKBRec)
public:
    // The number of fields that CopyFrom takes over (0 to 8).
    static constexpr int kCopiedFields = 9;

    CString GetName() { return GetFieldString(fldName); }

    // Reading a document of a sibling program that this program converts
    // sets the horizontal second moment to a quarter of the vertical one.
    void Serialize(CArchive& ar) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // Copies fields 0 to 8 of another geometry.
    void CopyFrom(CQvRecord* pRecord) override;
    // The line "Generelt tverrsnitt: " and the name, then a group of the
    // area and the two second moments.
    virtual void Print(CQmtPrintFile* pFile);
    // The clipboard row: fields 0 to 7. The block of one geometry is its
    // kind (int32) and its row, in the format of one geometry; a paste
    // appends the geometry to the list.
    virtual void WriteClipboard(CArchive& ar);
    virtual void ReadClipboard(CArchive& ar);
    void WriteClipboardBlock(CArchive& ar);
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

    // Writes "AI" centred at (x, y) and the name from (x + offset, y), in
    // the graphic colour "Annen tekst" on a transparent background; the
    // drawing's settings are as before afterwards.
    void DrawLabel(CQvDrawing* pDrawing, float x, float y, float offset);

protected:
    // Recomputes the self-weight loads of the members that use this
    // geometry after its area changed (through the beam's run record).
    virtual void RecalcSelfWeight();

private:
    // Whether a section value may stand in field nFieldId.
    BOOL IsValidSectionValue(int nFieldId, float value, BOOL bEntered);
    // Takes the standard flag from every other geometry of the list.
    void ClearOtherStandards();
};
