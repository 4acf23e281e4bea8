#pragma once
// CNodeListControlStaldim: the grid of the member results. Activating a
// row opens, in the frame's object tree, the stresses of its member: the
// record of the moment factors' column (the member's capacity record of
// the combination, or of the governing one among the extremes).

#include "framework/grid/NodeListControlStatic.h"

class CNodeListControlStaldim : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlStaldim)
public:
    // The stresses of a member's capacity record.
    CNodeListControlStaldim();

protected:
    BOOL OnGridDblClick(long nCol, long nRow) override;
};
