#pragma once
// CGenGeomInfo: the grid binding of one cross-section geometry of the
// continuous beam: column i shows field i (0 the name, 2 the area, 3 and 4
// the second moments, 8 the standard flag).

#include "framework/binding/QvSpreadInfo.h"

class CGenGeomInfo : public CQvSpreadInfo {
public:
    static constexpr int kColumnCount = 9;
    // The columns of the geometry's clipboard row.
    static constexpr int kClipboardColumns = 8;

    // The geometry becomes the main source; the columns are mapped on
    // first use. None is ignored.
    void SetRecord(CQvRecord* pGeometry);
    // The same with the columns of the clipboard row.
    void SetRecordForClipboard(CQvRecord* pGeometry);
    // The run's first general geometry (kind 0).
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;

private:
    void Bind(CQvRecord* pGeometry, int nColumns);
};
