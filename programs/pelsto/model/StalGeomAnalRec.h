#pragma once
// CStalGeomAnalRec: the cross-section geometry of a cross-section run (list
// 112): the steel geometry that links one profile of a profile table. The
// shape code (field 1) selects the class: one subclass per shape, which
// makes the profile objects of its shape; a new run starts with the
// channel class and no profile, and linking a profile of another shape
// replaces the record by one of that shape. The base alone stands for no
// shape chosen (code 12).

#include "steel/member/StalGeomQvRec.h"
#include "steel/tables/StalShapeList.h"

class CArchive;
class CQmtPrintFile;
class CQvChangeView;
class CStlProfil;

class CStalGeomAnalRec : public CStalGeomQvRec {
    DECLARE_SERIAL(CStalGeomAnalRec)
public:
    int GetClassKind() const override;
    // A new, empty profile object of the shape for the table number; none
    // without a shape.
    CStlProfil* CreateProfil(int nTable) override;
    BOOL UsesPrincipalAxes() override;
    // The name, then the section values from the given or the linked
    // profile; 0 with neither.
    BOOL UpdateFromProfil(CProLibProfil* pProfil, DWORD dwPutFlags, CObject* pOrigin) override;
    // 0 when a steel profile is linked, else the message id of the missing
    // profile.
    UINT CheckOwnInput();
    // Creates the record of a shape code: 13 I, 14 tube, 15 rectangular
    // hollow, 17 angle, 18 tee, 19 hat, 20 general; 12 and 16 the channel.
    // None for any other code.
    static CStalGeomAnalRec* CreateByShape(int nShapeCode);

    // The group "Geometri": the profile's name, the span and the lengths of
    // the checks that are made, the choice of the principal axes where the
    // profile has them; then, with the flag, the profile's section values,
    // and its section drawing.
    void Print(CQmtPrintFile& rFile, BOOL bPropertyRows);

    // The image of the geometry's node: 3 times the shape code minus 22.
    static int ListImageOf(int nShapeCode);
    // The owner list's node takes the image of this record's shape.
    void SetListImage();
    // The form and the graphic of the geometry's node and its clipboard
    // format for a new change view (bNew), and the image in every case;
    // FALSE without a change view.
    BOOL SetupChangeView(CQvChangeView* pView, BOOL bNew);

    // The clipboard rows: the geometry with the member's lengths, the table
    // number and the profile's own rows.
    void CopyRows(CArchive& ar);
    // Reads them back; a profile is read unless the geometry has no shape
    // chosen (code 12), and its run copy is linked.
    void PasteRows(CArchive& ar);

    // After a change of kind: the node's image follows the new shape.
    void CopyFrom(CQvRecord* pRecord) override;
    // Only marks the record initialised: it owns no lists.
    void OnInitNew() override;
};

// The records per shape: each answers its shape code and makes its profile
// objects by the shared shape rules.
#define QV_STALGEOM_ANAL_SHAPE(shape, group)                                                                \
    class CStalGeom_##shape##_AnalRec : public CStalGeomAnalRec {                                           \
        DECLARE_SERIAL(CStalGeom_##shape##_AnalRec)                                                         \
    public:                                                                                                 \
        int GetClassKind() const override;                                                                  \
    };

QV_STAL_FOR_EACH_SHAPE(QV_STALGEOM_ANAL_SHAPE)
#undef QV_STALGEOM_ANAL_SHAPE
