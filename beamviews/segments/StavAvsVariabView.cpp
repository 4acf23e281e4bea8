/*
 * Shows the segments of one span in a grid, with two bindings behind it: one gives the grid its
 * rows, the other reads the run's cross-section list and gives the names to choose from.
 * InitControls starts with the run's first span; BindRecord and ShowMemberByIndex later move the
 * form to another. Each switch has to move both the base class's span and the segment binding, and
 * ends in ShowMember, which writes the span's number and repaints the grid.
 */
#include "beamviews/segments/StavAvsVariabView.h"

#include "beamviews/figures/AvsnittTegneInfo.h"
#include "beamviews/segments/StavAvsSpreadControl.h"
#include "framework/binding/QvWndDestination.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamsegments_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"

#include <string>

IMPLEMENT_DYNCREATE(CStavAvsVariabView, CObjectItemView)

namespace {

constexpr int kHelpContext = 0x200eb;
// The span's length in the span info.
constexpr int kLengthColumn = 0;
// The main geometry's view of the member list.
constexpr int kOverviewKind = 0;
// Wide enough for the headers.
constexpr double kPlaceWidth = 10.0;
constexpr double kWidth = 8.5;
constexpr int kFormFlags = CQvFormData::flagStretchWidth | CQvFormData::flagStretchHeight;

using I = CStavAvsVariabInfo;
using G = CStavAvsSpreadControl;

constexpr CQvFormData::SBinding kControls[] = {{IDC_STAVAVS_LENGTH, kLengthColumn}};

// In the order of the grid's columns.
constexpr SKBGridColumn kColumns[] = {
    {IDS_SEGMENT_START_SHORT, IDS_KB_HELP_SEGMENT_START, I::colStart, kPlaceWidth, false},
    {IDS_SEGMENT_END_SHORT, IDS_KB_HELP_SEGMENT_END, I::colEnd, kPlaceWidth, false},
    {IDS_SEGMENT_GEOMETRY_SHORT, IDS_KB_HELP_SEGMENT_GEOMETRY, I::colGeometry, kWidth, true},
    {IDS_SEGMENT_HINGE_SHORT, IDS_KB_HELP_SEGMENT_HINGE, I::colHinge, kWidth, true},
    {IDS_SEGMENT_HINGE_H_SHORT, IDS_KB_HELP_SEGMENT_HINGE_H, I::colHingeH, kWidth, true},
};

CSpreadControl* MakeSegmentGrid()
{
    return new CStavAvsSpreadControl;
}

CTegneInfo* MakeSegmentSketch()
{
    return new CAvsnittTegneInfo;
}

} // namespace

const SKBForm CStavAvsVariabView::kForm{
    .nTemplate = IDD_STAVAVS,
    .nHelpTextId = IDS_STAVAVS_HELP,
    .nHelpContextId = kHelpContext,
    .controls = kControls,
    .columns = kColumns,
    .pfnCreateGrid = MakeSegmentGrid,
    .pfnCreateHelpInfo = MakeSegmentSketch,
    .flagsWhen = EKBFormFlags::before,
    .nFormFlags = kFormFlags,
    .nGridId = IDC_KB_SEGMENT_GRID,
};

CStavAvsVariabView::CStavAvsVariabView() : CTBasKBSnittAlfaView(kForm) {}

CStavAvsVariabView::~CStavAvsVariabView() = default;

// Null when there is no grid or it is of another class, so callers test the result.
CStavAvsSpreadControl* CStavAvsVariabView::GetSegmentGrid() const
{
    return dynamic_cast<CStavAvsSpreadControl*>(GetGrid());
}

void CStavAvsVariabView::InitControls()
{
    // Both the segment binding and the base class's span are set to span 0 before the base class's
    // InitControls runs; the grid is fetched only after it.
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    m_segmentInfo.SetOwner(this);
    m_segmentInfo.SetRootSource(pRun);
    m_segmentInfo.SetMemberByIndex(pRun, 0);
    SetMemberByIndex(pRun, 0);
    CTBasKBSnittAlfaView::InitControls();
    CStavAvsSpreadControl* pGrid = GetSegmentGrid();
    if (!pGrid)
        return;
    // The item keys 0 and 1 are the hinge values themselves, shown as no and yes.
    for (const long nHinge : {G::colHinge, G::colHingeH}) {
        pGrid->AddColumnItemResource(int(nHinge), 0, IDS_NO);
        pGrid->AddColumnItemResource(int(nHinge), 1, IDS_YES);
        pGrid->ApplyColumnItems(int(nHinge));
    }
    // The grid hears of the cross-sections that come and go and of their
    // names.
    m_geometryListInfo.SetRootSource(pRun);
    m_geometryListInfo.SetDestination(new CQvWndDestination(pGrid));
    m_geometryListInfo.SetColumnDestination(CGenGeomListInfo::colName, new CQvWndDestination(pGrid));
    // The names go in before ShowMember repaints, so that the geometry cells find their items.
    FillGeometryItems();
    ShowMember();
}

// Rebuilds the whole item list instead of patching it. Keys are the place in the list plus one:
// three cross-sections get the keys 1, 2 and 3.
void CStavAvsVariabView::FillGeometryItems()
{
    CStavAvsSpreadControl* pGrid = GetSegmentGrid();
    CQvDataSource* pGeometries = m_geometryListInfo.GetMainSource();
    if (!pGrid || !pGrid->GetSafeHwnd())
        return;
    pGrid->ClearColumnItems(int(G::colGeometry));
    // Without a cross-section list the loop is skipped, and the column is left with no items
    // instead of old ones.
    for (int i = 0; pGeometries && i < pGeometries->GetCount(); ++i) {
        CString name;
        m_geometryListInfo.GetCellString(name, CGenGeomListInfo::colName, i);
        pGrid->AddColumnItem(int(G::colGeometry), i + 1, name);
    }
    pGrid->ApplyColumnItems(int(G::colGeometry));
}

void CStavAvsVariabView::ShowMember()
{
    // The number shown counts from 1, so the span at index 0 reads "1". Without a span the field
    // is emptied.
    CStavQvElem* pMember = m_segmentInfo.GetMember();
    if (CWnd* pNumber = GetDlgItem(IDC_STAVAVS_SPAN))
        pNumber->SetWindowText(pMember ? std::to_string(pMember->GetListIndex() + 1).c_str() : "");
    if (CStavAvsSpreadControl* pGrid = GetSegmentGrid())
        pGrid->RefreshAll();
}

// A record that is not a span leaves the form as it was. The run is taken from the span's own root
// record, not from the view's.
void CStavAvsVariabView::BindRecord(CQvRecord* pRecord)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(pRecord);
    if (!pMember)
        return;
    CTBasKBSnittAlfaView::BindRecord(pMember);
    m_segmentInfo.SetMember(CStatBjelkQvRec::ToStatBjelkRec(pMember->GetRootRecord()), pMember);
    ShowMember();
}

void CStavAvsVariabView::ShowMemberByIndex(int nIndex)
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr;
    // An index outside the list keeps the span now shown: with three spans only 0, 1 and 2 pass.
    if (!pMembers || nIndex < 0 || nIndex >= pMembers->GetCount())
        return;
    SetMemberByIndex(pRun, nIndex);
    m_segmentInfo.SetMemberByIndex(pRun, nIndex);
    // Renews the form's bound controls, such as the length; ShowMember sees to the number and the
    // rows.
    m_formData.UpdateControls();
    ShowMember();
}

BOOL CStavAvsVariabView::OnRecordNotify(CWnd*, CQvRecordList* pList)
{
    // Lists are told apart by identity; FALSE leaves a notice about another list unhandled.
    if (!pList || pList != m_geometryListInfo.GetMainSource())
        return FALSE;
    FillGeometryItems();
    if (CStavAvsSpreadControl* pGrid = GetSegmentGrid())
        pGrid->RefreshAll();
    return TRUE;
}

// Opens the run's member list in the frame; does nothing when the view has no run.
void CStavAvsVariabView::OnObjectOverview()
{
    CStatBjelkQvRec* pRun = CStatBjelkQvRec::ToStatBjelkRec(GetViewRootRecord(this));
    if (CQvRecordList* pMembers = pRun ? pRun->List(QVL_MEMBERS) : nullptr)
        ShowInFrame(pMembers, kOverviewKind);
}
