#pragma once
// CStavKBClipInfo: the member part of the main geometry on the clipboard:
// the member rows (length, distance to the axis, the material and the two
// nodes as indexes in their lists, -1 for none), then per member its
// segment rows and the index of the member to the right of the node of
// the same number. In the steel beam program a member has one section: in
// place of its segment rows stands the index of its geometry in the
// geometry list (-1 for none).

#include "statics/beam/spans/StavKBInfo.h"

class CStavKBClipInfo : public CStavKBInfo {
public:
    enum : int { colMaterial = 6, colStartNode = 8, colEndNode = 9 };

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The member list is replaced by the rows read; a block that does not
    // read throws the archive exception.
    void ReadRows(CArchive& ar) override;
    void WriteRows(CArchive& ar) override;
};
