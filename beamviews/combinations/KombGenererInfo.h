#pragma once
// CKombGenererInfo: the load cases as the generation of combinations shows
// them, one row per load case: column 0 its name, 1 its load category, 2
// whether it is taken as the dominant load.

#include "statics/beam/run/RunListInfo.h"

class CKombGenererInfo : public CRunListInfo {
public:
    enum : int { colName, colCategory, colDominant, colCount };

    CKombGenererInfo();
    // The dialog shows the load cases as they are: none added, none removed.
    BOOL CanInsertRow(int) override { return FALSE; }
    BOOL CanRemoveRow(int) override { return FALSE; }
};
