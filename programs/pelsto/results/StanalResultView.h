#pragma once
// CStanalResultView: the common form of the result tables of a
// cross-section run: a template holding one grid, bound to the view's
// result binding, with one read-only row per set of section forces. The
// grid's columns are the binding's columns shown on the screen, headed in
// y and z or, when the member uses the principal axes, in U and V; a keyed
// column shows the text of its key. Each table view keeps only its own
// template, grid, binding and widths.

#include "framework/forms/QmtAlfaFormView.h"
#include "programs/pelsto/views/StalAnalTegneinfoKraft.h"

class CSpreadControl;
class CStanalResultInfo;

class CStanalResultView : public CQmtAlfaFormView {
    DECLARE_DYNAMIC(CStanalResultView)
public:
    void OnInitialUpdate() override;
    void InitControls() override;
    CQvSpreadInfo* GetSpreadInfo() override;

    CSpreadControl* GetGrid() const;
    void FormatGrid(CSpreadControl& rGrid);
    void SetHeaderTexts(CSpreadControl& rGrid, BOOL bPrincipalAxes);

    // Column widths in the grid's units.
    static constexpr double kColumnWidth = 8.17;
    static constexpr double kNarrowColumnWidth = 5.54;
    static constexpr double kWideColumnWidth = 9.17;

protected:
    // The template with its grid, the text of the form for the help
    // window, the binding (a member of the derived view) and the width of
    // every column.
    CStanalResultView(UINT nTemplate, int nGridId, int nHelpTextId, CStanalResultInfo& rInfo, double dColumnWidth);
    // The one column (grid column) that is wider than the rest, 0 for none.
    void SetWideColumn(long nGridCol, double dWidth)
    {
        m_nWideColumn = nGridCol;
        m_dWideWidth = dWidth;
    }

private:
    CStanalResultInfo& m_rInfo;
    int m_nGridId;
    double m_dColumnWidth;
    long m_nWideColumn = 0;
    double m_dWideWidth = 0;
    // The help: the section axes and forces.
    CStalAnalTegneinfoKraft m_helpInfo;
};
