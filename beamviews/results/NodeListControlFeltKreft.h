#pragma once
// CNodeListControlFeltKreft: the list of the span forces. Activating a row
// opens its span (the record of column 1, else of column 0) in the
// frame's object tree.

#include "framework/grid/NodeListControlStatic.h"

class CNodeListControlFeltKreft : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlFeltKreft)
public:
    static constexpr int kViewKind = 1;
    CNodeListControlFeltKreft() : CNodeListControlStatic(kViewKind) {}

protected:
    BOOL OnGridDblClick(long nCol, long nRow) override;
};
