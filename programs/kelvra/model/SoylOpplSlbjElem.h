#pragma once
// CSoylOpplSlbjElem: a column under or over a support of a steel run (list
// 1235). Besides the beam's column types it may be a steel profile of a
// profile table (type 4, "Stålprofil"): field 10 links the run's copy of
// the profile, whose name and second moment the column takes. On the
// clipboard the column carries its profile, so that another run gets its
// own copy of it. Es keeps to 100 .. 1000000 MPa.

#include "framework/records/QvRecordPtr.h"
#include "statics/beam/geometry/SoylOpplQvElem.h"

class CQvDialog;
class CStlProfil;

class CSoylOpplSlbjElem : public CSoylOpplQvElem {
    DECLARE_SERIAL(CSoylOpplSlbjElem)
public:
    enum : int { fldProfil = 10 };
    enum : int { typeSteelProfile = 4 };

    CStlProfil* GetProfil();
    // A new, empty profile of the class that the profile table of the
    // holder number holds (the caller owns it); a plain steel profile for a
    // table without a class of its own.
    static CStlProfil* CreateProfil(int nHolderNumber);
    // The linked profile's geometry dialog; none without a profile.
    CQvDialog* GetProfilGeometryDialog();
    // A steel-profile column takes the profile's name and its second
    // moment (m4) as Is in mm4.
    virtual BOOL UpdateFromProfile();
    // The heading of its type and its name, then a group of its values;
    // a name that is not the profile's prints the profile's name and
    // itself as the id.
    void PrintColumn(CQmtPrintFile* pFile);

    // The column form over the beam's graphic, with the column's clipboard
    // format; a steel-profile column's label follows its profile.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    COleDataSource* CopyToClipboard() override;
    // Appended to the list.
    void PasteFromClipboard(COleDataObject* pDataObject) override;
    BOOL HasViewData() override { return GetProfil() != nullptr; }
    void DoFieldExchange(CQvDataExchange* pDX) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    void Print(CQmtPrintFile* pFile) override { PrintColumn(pFile); }
    // The column's rows, then the holder number of its profile's table
    // (int32, -1 without a profile or when no open table holds it) and,
    // with a holder, the profile's own rows. Reading makes the profile,
    // links the run's copy of it and throws the archive exception on a
    // short or malformed block, and when the Is that the profile gives is
    // a number that no file could bring in.
    void WriteClipboard(CArchive& ar) override;
    void ReadClipboard(CArchive& ar) override;

protected:
    BOOL IsKnownType(int nType) override;

private:
    void UpdateLabelEditing();

    CQvRecordPtr m_profil;
};
