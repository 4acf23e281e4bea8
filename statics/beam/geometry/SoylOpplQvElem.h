#pragma once
// CSoylOpplQvElem: a column or wall under or over a support (list 1235 of
// the run record, "Søylegeometrier"): its type, length, second moment,
// fixity at the far end, stiffness modulus and the dimensions that give the
// second moment of a rectangular, circular or wall section. Every float
// keeps to its limits; a change that would leave the second moment
// undefined or outside its limits (a hollow circle whose inner diameter is
// not below the outer one) is refused, and so is a file that holds such
// values.

#include "statics/model/ProgramKind.h"
#include "statics/model/QvElemData.h"

class CQmtPrintFile;
class CSoylOpplQvElem : public CQvElemData {
    DECLARE_SERIAL(CSoylOpplQvElem)
public:
    enum : int {
        fldName = 0,
        fldType = 1,
        fldLength = 2,        // Ls, mm
        fldInertia = 3,       // Is, mm4
        fldFixity = 4,        // ks: 0 pinned, 1 fixed far end
        fldModulus = 5,       // Es, MPa
        fldWidth = 6,         // b, mm
        fldHeight = 7,        // h (wall thickness), mm
        fldOuterDiameter = 8, // dy, mm
        fldInnerDiameter = 9, // di, mm
    };
    enum : int { typeRectangular = 0, typeCircular = 1, typeWall = 2, typeGeneral = 3 };

    CString GetName() { return GetFieldString(fldName); }
    // The rotational stiffness that the column gives its support,
    // 12 / (4 - ks) x Es x Is / Ls (N mm per radian); 0 when the fields
    // would not give a number.
    double GetColumnStiffness();
    // Puts the second moment of the column type through the validated
    // setter; a general column keeps the entered one.
    void ComputeInertia();

    // The heading of its type and its name, then a group of its values
    // and the dimensions of its type.
    virtual void Print(CQmtPrintFile* pFile);
    // The clipboard row: fields 0 to 9, in the format of one column; a
    // paste appends the column to the list.
    virtual void WriteClipboard(CArchive& ar);
    virtual void ReadClipboard(CArchive& ar);
    BOOL IsCopyable() override { return TRUE; }
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;

    void Serialize(CArchive& ar) override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;

protected:
    // The program kind of the run, which forces the column type after a
    // change: the beam run record's, else the continuous-beam statics.
    virtual EProgramKind GetProgramKind();
    // The column types the record takes: rectangular to general here.
    virtual BOOL IsKnownType(int nType) { return nType >= typeRectangular && nType <= typeGeneral; }

private:
    // The type that a program kind makes of the chosen one.
    static int ForcedType(EProgramKind programKind, int nType);
    // The second moment that the record would have with nFieldId set to
    // the value; its own Is for a general column.
    double InertiaWith(int nFieldId, double value);
    BOOL IsInertiaAllowed(double inertia, bool bEntered);

    CString m_strName;
    int m_nType = typeGeneral;
    float m_fLength = 0, m_fInertia = 0, m_fFixity = 0, m_fModulus = 0;
    float m_fWidth = 0, m_fHeight = 0, m_fOuterDiameter = 0, m_fInnerDiameter = 0;
};
