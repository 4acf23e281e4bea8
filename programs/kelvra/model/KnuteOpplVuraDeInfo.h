#pragma once
// CKnuteOpplVuraDeInfo: the node table of a steel run: the beam's columns
// and after them the lateral-torsional buckling length Llt (mm) of the span
// to the node's right, column 15 (14 in the steel beam program, whose table
// has no releases). The printed main geometry of a steel run shows it.

#include "statics/beam/spans/KnuteOpplKBInfo.h"

class CKnuteOpplVuraDeInfo : public CKnuteOpplKBInfo {
public:
    // The content after the beam's; its info column is ColumnOf it.
    enum : int { colLtbLength = 15 };

    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // For the buckling length a new member, as for the span length.
    CQvRecord* CreateRowSource(int nColumn) override;
    // The buckling length of the last node (it has no span) is not typed.
    BOOL IsCellLocked(int nColumn, int nRow) override;
};
