#pragma once
// CGenGeomListInfo: the grid binding of the run's cross-section
// geometries: column 0 the name, column 1 the kind. A row inserted in the
// grid is a geometry of the kind the program settles, or that the user
// chooses where the program leaves it open.

#include "framework/binding/QvSpreadInfo.h"

class CTverrGeomKBList;

class CGenGeomListInfo : public CQvSpreadInfo {
public:
    enum : int { colName, colKind };

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // Nothing is inserted when the user cancels the choice; the list's
    // kind of new geometries is as before afterwards in every case.
    BOOL InsertRow(int nColumn, int nRow, DWORD dwPutFlags, CObject* pSender) override;

    CTverrGeomKBList* GetGeometryList() const;
};
