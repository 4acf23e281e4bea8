/*
 * Runs the load form from two tables: m_loadInfo feeds the separate controls and m_forceInfo the
 * grid. OnInitialUpdate gives both the root record; InitControls attaches them, formats the grid
 * and sets the first control states. SetControlStates runs again when the end or the stiffener
 * choice changes, and when the section does, since IsPossible may then answer differently.
 */
#include "programs/pelsto/views/StalKonsLastView.h"

#include "framework/binding/QvMessages.h"
#include "framework/grid/SpreadControl.h"
#include "platform/grid/GridDefs.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/views/StanalGridFormat.h"
#include "resources/pelsto_resourcesIds.h"
#include "statics/model/SectionChangedHint.h"

IMPLEMENT_DYNCREATE(CStalKonsLastView, CQmtAlfaFormView)

namespace {

constexpr CQvFormData::SBinding kLoadBindings[] = {
    {IDC_STANAL_ATEND, CStalKonsentrertLast::fldAtEnd},
    {IDC_STANAL_BETWEEN, CStalKonsentrertLast::fldBetweenStiffeners},
    {IDC_STANAL_BOTH, CStalKonsentrertLast::fldBothSides},
    {IDC_STANAL_SS, CStalAnalKonsentrertLast::fldSs},
    {IDC_STANAL_A, CStalAnalKonsentrertLast::fldA},
    {IDC_STANAL_C, CStalAnalKonsentrertLast::fldC},
};

// The texts of a grid column: long (prompt) and short (header) texts four
// ids apart, the force's first.
constexpr int kTextStep = 4;
constexpr double kForceColumnWidth = 8.17;

} // namespace

CStalKonsLastView::CStalKonsLastView() : CQmtAlfaFormView(IDD_STANAL_KONSLAST)
{
    m_pHelpInfo = &m_helpSketch;
    m_nHelpSubId = IDS_STANAL_KONSLAST_HELP;
}

void CStalKonsLastView::OnInitialUpdate()
{
    CQvRecord* pRoot = GetViewRootRecord(this);
    // InitControls attaches both tables without setting a source, so they must have theirs before
    // it runs.
    m_loadInfo.SetRootSource(pRoot);
    m_forceInfo.SetRootSource(pRoot);
    CQmtAlfaFormView::OnInitialUpdate();
}

// Null when the control is not found or is of another type; InitControls and SetupGrid test for
// it.
CSpreadControl* CStalKonsLastView::GetGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindSpreadControl(IDC_STANAL_FORCES));
}

void CStalKonsLastView::InitControls()
{
    m_formData.AttachSpreadInfo(&m_loadInfo, kLoadBindings);
    if (CSpreadControl* pGrid = GetGrid()) {
        pGrid->SetSpreadInfo(&m_forceInfo);
        // Grid columns count from 1 and table columns from 0. Grid column 3 takes the prompt
        // IDS_STANAL_FF + 8 and table column 2, so the string ids must keep the order of the
        // table's columns.
        for (int nGridCol = 1; nGridCol <= CStalKonsKraftInfo::colCount; ++nGridCol)
            pGrid->BindColumn(nGridCol, IDS_STANAL_FF + kTextStep * (nGridCol - 1), nGridCol - 1);
        SetupGrid();
        pGrid->RefreshRowCount();
    }
    SetControlStates();
}

void CStalKonsLastView::SetupGrid()
{
    CSpreadControl* pGrid = GetGrid();
    if (!pGrid)
        return;
    // Every column shows only; the force alone is typed.
    const CStanalGridFormat format(*pGrid, kForceColumnWidth, GRIDCELL_STATIC, CStalKonsKraftInfo::colCount);
    // Has to follow the format object, whose constructor is given the static type for the columns;
    // column 1 is then opened again.
    pGrid->SetColumnCellType(GRIDCELL_EDIT, 1, TRUE);
    pGrid->SetCellTextResource(IDS_STANAL_CASE_SHORT, 0, 0);
    for (long nGridCol = 1; nGridCol <= CStalKonsKraftInfo::colCount; ++nGridCol)
        CStanalGridFormat::SetHeader(*pGrid, nGridCol, UINT(IDS_STANAL_FF_SHORT + kTextStep * (nGridCol - 1)));
}

void CStalKonsLastView::SetControlStates()
{
    // A missing load counts as not possible, which closes the six controls listed below.
    CStalAnalKonsentrertLast* pLoad = m_loadInfo.GetLoad();
    const BOOL bPossible = pLoad && pLoad->IsPossible();
    const BOOL bAtEnd = pLoad && pLoad->GetFieldInt(CStalKonsentrertLast::fldAtEnd) != 0;
    const BOOL bBetween = pLoad && pLoad->GetFieldInt(CStalKonsentrertLast::fldBetweenStiffeners) != 0;
    // At the end, c is open while the stiffener choice, both sides and a are closed. The stiffener
    // choice may still be set in the record then, so the state of a tests bAtEnd as well.
    const struct {
        int nId;
        BOOL bEnabled;
    } states[] = {
        {IDC_STANAL_ATEND, bPossible},
        {IDC_STANAL_SS, bPossible},
        {IDC_STANAL_BETWEEN, bPossible && !bAtEnd},
        {IDC_STANAL_BOTH, bPossible && !bAtEnd},
        {IDC_STANAL_C, bPossible && bAtEnd},
        {IDC_STANAL_A, bPossible && !bAtEnd && bBetween},
    };
    for (const auto& s : states)
        if (CWnd* pControl = GetDlgItem(s.nId))
            pControl->EnableWindow(s.bEnabled);
}

LRESULT CStalKonsLastView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_VALUECHANGED) {
        const auto* pControl = reinterpret_cast<const CWnd*>(lParam);
        const int nId = pControl ? pControl->GetDlgCtrlID() : 0;
        // The choice of both sides opens and closes nothing, so it is left out. The states are
        // read from the load, which must hold the new value by now.
        if (nId == IDC_STANAL_ATEND || nId == IDC_STANAL_BETWEEN)
            SetControlStates();
    }
    return CQmtAlfaFormView::OnQvMessage(message, wParam, lParam);
}

void CStalKonsLastView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A new profile changes none of the load's own fields but may change what IsPossible answers,
    // so the states are set anew and the base class is passed over.
    if (UINT(lHint) == kSectionChangedHint) {
        SetControlStates();
        return;
    }
    CQmtAlfaFormView::OnUpdate(pSender, lHint, pHint);
}
