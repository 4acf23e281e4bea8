#pragma once
// CStalGeomQvInfo: the run's cross-section geometry with the lengths of
// its member, as one row: 0 the profile's name; 3 the span L; 4 and 5
// buckling about y and its length; 6 and 7 buckling about z and its
// length; 8 and 9 lateral-torsional buckling and its length; 10 the use of
// the principal axes U and V.

#include "framework/binding/QvSpreadInfo.h"

class CProLibProfil;

class CStalGeomQvInfo : public CQvSpreadInfo {
public:
    enum : int {
        colName = 0,
        colSpan = 3,
        colBucklingY = 4,
        colLengthY = 5,
        colBucklingZ = 6,
        colLengthZ = 7,
        colLateral = 8,
        colLengthLT = 9,
        colPrincipalAxes = 10,
    };

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // Links the profile to the geometry, first switching the geometry to
    // the profile's shape (which may replace the record); the link's answer.
    BOOL ApplyProfil(CProLibProfil* pProfil);
};
