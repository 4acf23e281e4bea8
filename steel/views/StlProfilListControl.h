#pragma once
// CStlProfilListControl: the grid of a profile table's list view. The list
// shows the profiles' dimensions in millimetres, as profile tables show
// their dimensions (the profiles hold metres): each with three decimals
// fewer than the field shows in metres.

#include "framework/grid/NodeListControlStatic.h"

class CStlProfilListControl : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CStlProfilListControl)
public:
    // A metre text ("0,190", "0,0100") as millimetres ("190", "10,0") in
    // the same decimal sign; any other text as it is.
    static CString ToMillimetres(const CString& strMetres, float fMetres);

protected:
    BOOL FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell) override;
};
