#pragma once
// CKnuteOpplKBInfo: the node table of the continuous beam, one row per node
// of list 115 joined with the span to its right: 0 the span length, 1 the
// support type, 2 the release picture, 3 and 4 the names of the columns
// below and above, 5 the support width, 6 the deviation, 7 and 8 the type
// and name of the span's cross-section geometry (that of its first
// segment), 9 the distance to the axis (field 0 of the span's statics
// object), 10 the second moment Iy and 11 the area of that geometry, 12 to
// 14 the span, column below and column above themselves.

#include "framework/binding/QvSpreadInfo.h"

class CKnuteOpplKBInfo : public CQvSpreadInfo {
public:
    enum : int {
        colSpanLength = 0, colSupportType, colReleases, colColumnBelow, colColumnAbove, colWidth, colDeviation,
        colGeometryType, colGeometryName, colAxisDistance, colInertia, colArea, colSpan, colColumnBelowRef,
        colColumnAboveRef,
    };

    // The run record: its node list becomes the main source.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The release record, the segment geometry or the statics object of a
    // node's row; none for other columns.
    CQvRecord* GetRowSource(int nColumn, CQvRecord* pRowRecord) override;
};
