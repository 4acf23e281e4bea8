#pragma once
// The steel geometry records per shape, as the three programs share them:
// the shape codes that select a geometry record's class (field 1), the
// profile object each shape makes for a table number of the profile-table
// entries, and which shape reads the principal axes U and V. Each
// program's geometry classes keep their own bases, views and printout and
// take these rules from here.

#include "platform/core/WinTypes.h"

class CObject;
class CProLibProfil;
class CStalGeomQvRec;
class CStlProfil;
class CTGeomQvRec;

class CStalGeomShapes {
public:
    // Shape codes of a steel geometry (field 1).
    enum : int {
        shapeNone = 12, // no profile chosen yet
        shapeI = 13,
        shapeRor = 14,  // circular tube
        shapeHUP = 15,  // rectangular hollow
        shapeU = 16,    // channel
        shapeL = 17,    // angle
        shapeT = 18,    // tee
        shapeHATT = 19, // hat
        shapeGEN = 20,  // general
    };
    // Table numbers of the profile-table entries that make a class of
    // their own.
    enum : int { tableHEA = 0, tableINP = 3, tableUNP = 9, tableUsymmI = 17, tableDoubleAngle = 18 };

    // A new, empty profile object of the shape for the table number; none
    // for the code without a shape or an unknown code. With
    // bDoubleAngleTable an angle makes a double angle for table 18.
    static CStlProfil* CreateProfil(int nShapeCode, int nTable, bool bDoubleAngleTable);
    // The shape code of a profile by its class; the code without a shape
    // for none.
    static int ShapeOf(const CStlProfil* pProfil);
    // A profile of a concrete shape, which has a geometry dialog (the
    // general shape has none).
    static bool IsConcreteShape(const CStlProfil* pProfil)
    {
        const int nShape = ShapeOf(pProfil);
        return nShape >= shapeI && nShape < shapeGEN;
    }
    // Whether the shape answers its geometry's "use U and V" field: angles
    // only.
    static bool ReadsPrincipalAxes(int nShapeCode) { return nShapeCode == shapeL; }
    // The statics' section values of a geometry (fields 2 to 6: area,
    // second moments and elastic moduli about the first and the second
    // axis) from its profile, in millimetres, each through the validated
    // setter with the put flags: a rotation of 90 or 270 degrees (field 10:
    // 1 or 3) makes y the first axis, 0 or 180 degrees z.
    static void PutSectionValues(CTGeomQvRec& rGeometry, CStlProfil& rProfil, DWORD dwPutFlags, CObject* pOrigin);
    // A steel geometry takes what the profile library gives from its
    // profile (the given one, else its own), then the section values of a
    // steel profile. FALSE without a profile.
    static BOOL UpdateFromProfil(CStalGeomQvRec& rGeometry, CProLibProfil* pProfil, DWORD dwPutFlags,
                                 CObject* pOrigin);
};
