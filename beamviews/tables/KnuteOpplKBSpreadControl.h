#pragma once
// CKnuteOpplKBSpreadControl: the support grid of the main geometry (grid
// columns 1 "X(mm)", 2 "Oppl.type", 3 "FxFzFyRxRzRy", 4 "idU", 5 "idO").
// The columns below and above are chosen by their names; the picture of
// the releases follows every flag; a double click on the picture of a
// user-defined support opens its releases; choosing "Egendefinert" opens
// them after the edit. A scroll of the grid scrolls the span grid beside
// it to the same top row. The steel beam program's supports have no
// releases: its grid has no picture column, and the columns below and
// above are 3 and 4.

#include "framework/grid/SpreadControl.h"

class CBeamProgram;
class CKnuteOpplKBElem;
class CKnuteOpplVKBInfo;

class CKnuteOpplKBSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CKnuteOpplKBSpreadControl)
public:
    enum : long { colX = 1, colType, colReleases, colBelow, colAbove };
    // The grid columns of the program; 0: none.
    static long ReleasesColumn(const CBeamProgram& program);
    static long BelowColumn(const CBeamProgram& program);
    static long AboveColumn(const CBeamProgram& program);

    // The releases dialog of the node at the row (0-based) of a
    // user-defined support, as an undo step of its own or in the one the
    // caller holds open; afterwards the document's views repaint the beam.
    // FALSE when the support is not user-defined.
    BOOL EditReleases(int nRow, BOOL bOwnAction);

protected:
    BOOL PutCellValue(CQvDataCell& cell, long nCol, long nRow, DWORD dwPutFlags, CObject* pSender) override;
    BOOL FormatCellValue(CString& rText, int nCol, int nRow, CQvDataCell& cell) override;
    BOOL OnGridDblClick(long nCol, long nRow) override;
    // The view learns that the user works in this grid.
    void OnCellActivated(long nCol, long nRow) override;
    BOOL OnGridTopLeftChange(long nOldCol, long nOldRow, long nNewCol, long nNewRow) override;
    // A release flag changed: the picture of its node's row is shown anew.
    LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The program of the view the grid is in.
    const CBeamProgram& Program() const;
    CKnuteOpplVKBInfo* GetSupportInfo() const;
    CKnuteOpplKBElem* NodeAt(int nRow) const;
    void ShowReleases(int nRow);
};
