#pragma once
// CStalGeomKBRec: a cross-section geometry of the continuous beam of a
// steel run (list 112): it links one steel profile and takes the section
// values that the statics need from it. One class per profile shape; the
// shape code (field 1) selects the class, and linking a profile of another
// shape replaces the record by one of that shape. The base alone stands
// for no shape chosen (code 12): it draws no symbol and asks for a profile.
// Like every beam geometry, one geometry of the run is the standard one, a
// name is unique in the list, and a new area renews the self-weight.

#include "steel/member/StalGeomQvRec.h"
#include "steel/tables/StalShapeList.h"

class CArchive;
class CQmtPrintFile;
class CQvDialog;
class CQvDrawing;
class CStlProfil;

class CStalGeomKBRec : public CStalGeomQvRec {
    DECLARE_SERIAL(CStalGeomKBRec)
public:
    // The graphic colour of other texts ("Annen tekst").
    static constexpr int kOtherTextColour = 22;
    // The tree images: shape code x 3 + 14, and 23 for no shape. Dunmar
    // takes the same: its tree shows Kelvra's bitmap, in which the images
    // one triple lower are those of the previous shape, of the support
    // forces (50) and of the cross-section list (20).
    static int TreeImageOf(int nShapeCode);
    // The record of a shape code 12 to 20; none for any other code.
    static CStalGeomKBRec* CreateByShape(int nShapeCode);

    int GetClassKind() const override;
    // A new, empty profile object of the shape for the table number; none
    // without a shape.
    CStlProfil* CreateProfil(int nTable) override;
    // Whether the section is drawn and checked in the principal axes U and
    // V: angles only, by field 11.
    virtual BOOL UseUV();
    BOOL UsesPrincipalAxes() override { return UseUV(); }
    // The name, then the section values in mm from the given or the linked
    // profile, by the rotation; 0 with neither.
    BOOL UpdateFromProfil(CProLibProfil* pProfil, DWORD dwPutFlags, CObject* pOrigin) override;
    // 0 when a steel profile is linked, else the message of the missing one.
    UINT GetInputMessage();
    BOOL HasViewData() override { return GetInputMessage() == 0; }

    // The shape's symbol in the box whose top-left corner is (x, y) (y up),
    // then the name beside it.
    void DrawSymbol(CQvDrawing* pDrawing, float x, float y, float fHeight, float fWidth);
    // A segment of the beam figure: the symbol and the name at (x, y) in a
    // box of the two sizes.
    void DrawSegment(CQvDrawing* pDrawing, float x, float y, float fHeight, float fWidth) override;
    // The name as figures and the printout show it: with the linked
    // profile's name in parentheses when the geometry is named otherwise.
    CString GetShownName();
    // The shown name at (x + 1.2 width, y), left and top aligned,
    // transparent, in the colour of other texts.
    void DrawLabel(CQvDrawing* pDrawing, float x, float y, float fHeight, float fWidth);
    // The image of the record's tree item, when it has one.
    void SetTreeImage(int nImage);
    // The profile's geometry dialog; none without a profile.
    CQvDialog* CreateProfilDialog();
    // The printout, as the run's print contents ask: with the figure the
    // profile's section drawn turned by the rotation; with the table (or a
    // name other than the profile's) the rotation, the choice of the
    // principal axes and the profile's section values.
    void PrintGeometry(CQmtPrintFile* pFile);

    // The clipboard: the record's rows, the table of its profile and the
    // profile's own rows. Reading throws the archive exception on a short
    // or malformed block, and when the section values that the profile
    // gives are numbers that no file could bring in.
    static UINT GetClipboardFormat();
    void WriteClipboard(CArchive& ar);
    void ReadClipboard(CArchive& ar);
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* pDataObject) override;

    // A new view of kind 0: the geometry form and the profile graphic of the
    // beam program (by class name: a program that does not link them shows
    // none), its clipboard format, a fixed label and the shape's image.
    CQvChangeView* GetChangeView(int nKind, BOOL bQueryOnly = FALSE) override;
    BOOL IsCopyable() override { return TRUE; }
    BOOL IsCuttable() override { return TRUE; }
    CQmtTreeNode* CreateTreeNode(void* pArgument) override;
    BOOL ValidateFieldChange(void* pValue, DWORD dwFlags, CObject* pOrigin, int nFieldId) override;
    // The printout shows the name as GetShownName gives it.
    void FormatField(CString& rText, int nFieldId, DWORD dwFormatFlags, UINT nStringBase) override;
    // After a change of kind: the standard flag and the rotation of the
    // replaced record, its tree image, and the views told.
    void CopyFrom(CQvRecord* pRecord) override;
    void OnInitNew() override;
};

// The records per shape: each answers its shape code.
#define QV_STALGEOM_KB_SHAPE(shape, group)                                                                  \
    class CStalGeom_##shape##_KBRec : public CStalGeomKBRec {                                               \
        DECLARE_SERIAL(CStalGeom_##shape##_KBRec)                                                           \
    public:                                                                                                 \
        int GetClassKind() const override;                                                                  \
    };

QV_STAL_FOR_EACH_SHAPE(QV_STALGEOM_KB_SHAPE)
#undef QV_STALGEOM_KB_SHAPE
