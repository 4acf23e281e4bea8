#pragma once
// CTKapStalAnalSnittInfo: the sets of section forces of the run, one a
// row, with twelve columns: 0 to 5 the set's N, Mz, My, Vz, Vy and Mx, 6 to
// 11 its moment factors BetaMy, BetaMz, C1, C2, C3 and zg, read through the
// set's link into the member's capacity records. The columns as the grid
// and the printout show them come in their own order, each with its
// prompt and its header in y and z, or in U and V where that differs, and
// the grid's status prompt where it says more than the printed one.

#include "framework/binding/QvSpreadInfo.h"

#include <span>

class CTKapStalAnalSnittInfo : public CQvSpreadInfo {
public:
    enum : int { colCount = 12 };
    struct SColumn {
        int nInfoColumn;
        UINT nPrompt;
        UINT nHeader;
        UINT nHeaderUV; // 0: as in y and z
        UINT nFieldPrompt; // the grid's status prompt; 0: nPrompt
    };
    // The columns in the order the grid and the printout show them.
    static std::span<const SColumn> Columns();
    // The status prompt of the column's cells in the grid.
    static UINT FieldPromptOf(const SColumn& column) { return column.nFieldPrompt ? column.nFieldPrompt : column.nPrompt; }
    static UINT HeaderOf(const SColumn& column, BOOL bPrincipalAxes)
    {
        return bPrincipalAxes && column.nHeaderUV ? column.nHeaderUV : column.nHeader;
    }

    // The sets of the run's section; none without one.
    CQvDataSource* SetRootSource(CQvDataSource* pSource) override;
    // The member's section is shown in its principal axes U and V.
    BOOL UsesPrincipalAxes() const;
};
