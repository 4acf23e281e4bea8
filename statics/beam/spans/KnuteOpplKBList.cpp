/*
 * Serves the node list of a beam run with its views, its two printed tables and the release of
 * columns about to go. The node table's check and both print methods reach the run through the
 * owner record; without a run the check answers no and the printing does nothing. A table is built
 * in a fixed sequence: bind an info to the run, open the table on it, add columns from the
 * constant arrays, then print. The arrays decide the order of the columns on paper, and the info
 * must stay alive until the printing is done.
 */
#include "statics/beam/spans/KnuteOpplKBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/document/QmtDocument.h"
#include "framework/tree/QvChangeView.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/model/AskOnceForAll.h"
#include "statics/model/BeamProgram.h"
#include "statics/beam/common/BeamChangeViews.h"
#include "statics/beam/spans/KnuteOpplKBInfo.h"
#include "statics/beam/results/TOpplKKreftKBInfo.h"
#include "statics/model/results/ResultLists.h"

// With VERSIONABLE_SCHEMA, MFC does not refuse an archive whose schema number differs from 510.
IMPLEMENT_SERIAL(CKnuteOpplKBList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {


// Kinds 1 and 2 share one setup, so only the kind number passed beside it tells the two
// support-force views apart. An unknown kind gives nullptr, which GetChangeView hands on as it is.
const SBeamChangeView* NodeListViewSetup(int nKind)
{
    // The setups are static because their addresses outlive the call.
    static const SBeamChangeView kNodes{"CKnuteOpplKBAlfaView", "CKnuteOpplKBGrafFrame", CQvChangeView::alfaNoOwnView};
    static const SBeamChangeView kSupportForces{"COpplKKreftKBAlfaView", "CTKombKBSnittGrafFrame", 0,
                                                CQvChangeView::nodeTellViews};
    switch (nKind) {
    case 0:
        return &kNodes;
    case 1:
    case 2:
        return &kSupportForces;
    default:
        return nullptr;
    }
}

// A printed column: spread-info column, long title, short header, the base
// of its value texts.
struct SPrintColumn {
    int nColumn;
    UINT nTitle;
    UINT nHeader;
    UINT nTextBase = 0;
};
using I = CKnuteOpplKBInfo;
// A row with three values leaves nTextBase at 0. Only the support type and the geometry type name
// a text base, the resource id their value texts start from.
constexpr SPrintColumn kSpanColumns[] = {
    {I::colSpanLength, IDS_NODE_SPAN_LENGTH, IDS_NODE_SPAN_LENGTH_SHORT},
};
constexpr SPrintColumn kGeometryColumns[] = {
    {I::colSupportType, IDS_NODE_SUPPORT_TYPE, IDS_NODE_SUPPORT_TYPE_SHORT, IDS_SUPPORT_KIND_CANTILEVER},
    {I::colReleases, IDS_NODE_RELEASES, IDS_NODE_RELEASES_SHORT},
    {I::colColumnBelow, IDS_NODE_COLUMN_BELOW, IDS_NODE_COLUMN_BELOW_SHORT},
    {I::colColumnAbove, IDS_NODE_COLUMN_ABOVE, IDS_NODE_COLUMN_ABOVE_SHORT},
};
constexpr SPrintColumn kLongTermColumns[] = {
    {I::colWidth, IDS_NODE_WIDTH, IDS_NODE_WIDTH_SHORT},
    {I::colDeviation, IDS_NODE_DEVIATION, IDS_NODE_DEVIATION_SHORT},
};
constexpr SPrintColumn kSectionColumns[] = {
    {I::colGeometryType, IDS_NODE_GEOMETRY_TYPE, IDS_NODE_GEOMETRY_TYPE_SHORT, IDS_GEOMETRY_KIND_GENERAL},
    {I::colGeometryName, IDS_NODE_GEOMETRY_NAME, IDS_NODE_GEOMETRY_NAME_SHORT},
    {I::colAxisDistance, IDS_NODE_AXIS_DISTANCE, IDS_NODE_AXIS_DISTANCE_SHORT},
    {I::colInertia, IDS_NODE_INERTIA, IDS_NODE_INERTIA_SHORT},
    {I::colArea, IDS_NODE_AREA, IDS_NODE_AREA_SHORT},
};
// The support forces: vertical, horizontal moments, along the beam,
// horizontal forces.
constexpr SPrintColumn kVerticalForces[] = {
    {0, IDS_SUPPORT_MIN_MOMENT, IDS_SUPPORT_MIN_MOMENT_SHORT},
    {1, IDS_SUPPORT_MAX_MOMENT, IDS_SUPPORT_MAX_MOMENT_SHORT},
    {2, IDS_SUPPORT_MAX_VERTICAL, IDS_SUPPORT_MAX_VERTICAL_SHORT},
    {3, IDS_SUPPORT_MIN_VERTICAL, IDS_SUPPORT_MIN_VERTICAL_SHORT},
};
constexpr SPrintColumn kHorizontalMoments[] = {
    {4, IDS_SUPPORT_MAX_HMOMENT, IDS_SUPPORT_MAX_HMOMENT_SHORT},
    {5, IDS_SUPPORT_MIN_HMOMENT, IDS_SUPPORT_MIN_HMOMENT_SHORT},
};
constexpr SPrintColumn kAxialForces[] = {
    {6, IDS_SUPPORT_MAX_AXIAL, IDS_SUPPORT_MAX_AXIAL_SHORT},
    {7, IDS_SUPPORT_MIN_AXIAL, IDS_SUPPORT_MIN_AXIAL_SHORT},
};
// The maximum is in info column 9 and the minimum in 8, so the numbers run backwards to print the
// maximum first, as in the two arrays above.
constexpr SPrintColumn kHorizontalForces[] = {
    {9, IDS_SUPPORT_MAX_HORIZONTAL, IDS_SUPPORT_MAX_HORIZONTAL_SHORT},
    {8, IDS_SUPPORT_MIN_HORIZONTAL, IDS_SUPPORT_MIN_HORIZONTAL_SHORT},
};
// The steel beam program's support forces in the order its table shows
// them: the support-force info's columns 9 to 11 before 6 to 8.
constexpr SPrintColumn kEnvelopeForces[] = {
    {0, IDS_ENV_SUPPORT_N1, IDS_ENV_SUPPORT_N1_SHORT},    {1, IDS_ENV_SUPPORT_M1U, IDS_ENV_SUPPORT_M1U_SHORT},
    {2, IDS_ENV_SUPPORT_M1O, IDS_ENV_SUPPORT_M1O_SHORT},  {3, IDS_ENV_SUPPORT_N2, IDS_ENV_SUPPORT_N2_SHORT},
    {4, IDS_ENV_SUPPORT_M2U, IDS_ENV_SUPPORT_M2U_SHORT},  {5, IDS_ENV_SUPPORT_M2O, IDS_ENV_SUPPORT_M2O_SHORT},
    {9, IDS_ENV_SUPPORT_N3, IDS_ENV_SUPPORT_N3_SHORT},    {10, IDS_ENV_SUPPORT_M3U, IDS_ENV_SUPPORT_M3U_SHORT},
    {11, IDS_ENV_SUPPORT_M3O, IDS_ENV_SUPPORT_M3O_SHORT}, {6, IDS_ENV_SUPPORT_N4, IDS_ENV_SUPPORT_N4_SHORT},
    {7, IDS_ENV_SUPPORT_M4U, IDS_ENV_SUPPORT_M4U_SHORT},  {8, IDS_ENV_SUPPORT_M4O, IDS_ENV_SUPPORT_M4O_SHORT},
};
// Table styles: row numbers and headings (3), and notes (7).
constexpr int kTableStyle = 3;
// The tables are sections of the report's part whose heading comes before
// them ("Geometri", "Oppleggskrefter", a combination's results).
constexpr int kTableLevel = 1;
constexpr int kTableStyleWithNotes = 7;

// N is deduced from the array, so a row added to an array is printed without a count to keep up.
// The column numbers go to the table unchanged, unlike in AddNodeColumns.
template <std::size_t N>
void AddColumns(CQmtPrintFile* pFile, int nTable, const SPrintColumn (&columns)[N])
{
    for (const SPrintColumn& column : columns)
        pFile->AddTableColumn(nTable, column.nColumn, column.nTitle, column.nHeader, 0, 0, 0, column.nTextBase, 0);
}

// The node table's columns by their contents, as the info of the run
// numbers them; the releases only where the supports have them.
template <std::size_t N>
void AddNodeColumns(CQmtPrintFile* pFile, int nTable, const CKnuteOpplKBInfo& info, const SPrintColumn (&columns)[N])
{
    // nColumn is the content wanted and ColumnOf gives its number in this info. A negative answer
    // means the info lacks that content, and the column is left out instead of printed empty.
    for (const SPrintColumn& column : columns)
        if (const int nColumn = info.ColumnOf(column.nColumn); nColumn >= 0)
            pFile->AddTableColumn(nTable, nColumn, column.nTitle, column.nHeader, 0, 0, 0, column.nTextBase, 0);
}

} // namespace

CQvChangeView* CKnuteOpplKBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    return GetBeamChangeView(this, nKind, bQueryOnly, NodeListViewSetup(nKind));
}

BOOL CKnuteOpplKBList::IsViewAvailable(CQvChangeView* pView)
{
    // Only view kind 0 depends on the input check. A null view or any other kind falls through to
    // the test for calculated results.
    if (pView && pView->GetViewKind() == 0) {
        CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
        return pRun && pRun->CheckInput(CBeamRunLink::checkMembers, 0);
    }
    const CQmtDocument* pDocument = GetDocument();
    return pDocument && (pDocument->GetCalcStatus() & CQmtDocument::kStaticsResults) != 0;
}

BOOL CKnuteOpplKBList::ReleaseColumnGeometry(CQvRecord* pColumnGeometry)
{
    if (!pColumnGeometry)
        return TRUE;
    // Both flags live outside the loop so that the answer given at the first affected node also
    // holds for the later ones. If no node uses the geometry, no question appears and the answer
    // is TRUE.
    BOOL bAsked = FALSE, bRelease = FALSE;
    for (CKnuteOpplKBElem* pNode : RecordsOfClass<CKnuteOpplKBElem>(this)) {
        if (pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnBelow) != pColumnGeometry
            && pNode->GetFieldRecord(CKnuteOpplKBElem::fldColumnAbove) != pColumnGeometry)
            continue;
        if (!AskOnceForAll(IDS_QUESTION_RELEASE_COLUMN, bAsked, bRelease))
            return FALSE;
        // The whole support becomes simple, even where only one of the two columns is the geometry
        // in question.
        if (bRelease)
            pNode->SetSupportKind(CKnuteOpplKBElem::kindSimple);
    }
    return TRUE;
}

// The printout.

std::unique_ptr<CKnuteOpplKBInfo> CKnuteOpplKBList::CreateMainGeometryInfo()
{
    return std::make_unique<CKnuteOpplKBInfo>();
}

void CKnuteOpplKBList::PrintMainGeometry(CQmtPrintFile* pFile)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    if (!pFile || !pRun)
        return;
    // The table gets only a bare pointer to the info, so this owner has to live until PrintTables
    // has run. The virtual maker lets a derived list supply an info with more columns.
    const std::unique_ptr<CKnuteOpplKBInfo> pInfo = CreateMainGeometryInfo();
    // The run is bound before any column is added, since AddNodeColumns asks the info for its
    // column numbers.
    pInfo->SetRootSource(&pRun->Record());
    const int nTable = pFile->AddTable(pInfo.get(), IDS_MAIN_GEOMETRY, kTableLevel, IDS_MAIN_GEOMETRY_ROW, 0, 0, kTableStyle);
    AddNodeColumns(pFile, nTable, *pInfo, kSpanColumns);
    AddSpanColumns(pFile, nTable, *pRun);
    AddNodeColumns(pFile, nTable, *pInfo, kGeometryColumns);
    // Width and deviation are printed only for runs that use the extra entry factors; the section
    // columns then follow them.
    if (pRun->Record().UsesExtraEntryFactors())
        AddNodeColumns(pFile, nTable, *pInfo, kLongTermColumns);
    AddNodeColumns(pFile, nTable, *pInfo, kSectionColumns);
    pFile->PrintTables();
}

void CKnuteOpplKBList::PrintSupportForces(CQmtPrintFile* pFile, CKombQvRec* pCombination, int nKind,
                                          BOOL bHorizontal, BOOL& rbFirst)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetOwnerRecord());
    if (!pFile || !pRun)
        return;
    CTOpplKKreftKBInfo info;
    info.SetCombination(&pRun->Record(), pCombination, nKind);
    // The kind here is not the view kind: the extremes are 0 and 1, while the views use 1 and 2.
    // Any other value, such as -1 for a single combination, gets the plain title.
    const UINT nTitle = nKind == QV_EXTREME_ULTIMATE         ? IDS_SUPPORT_EXTREMES_ULTIMATE
                        : nKind == QV_EXTREME_SERVICEABILITY ? IDS_SUPPORT_EXTREMES_SERVICE
                                                             : IDS_SUPPORT_FORCES;
    const int nTable = pFile->AddTable(&info, nTitle, kTableLevel, IDS_SUPPORT_ROW, 0, 0,
                                       rbFirst ? kTableStyle : kTableStyleWithNotes);
    // A program that shows envelopes has its own full set of twelve columns, and bHorizontal has
    // no effect on it.
    if (pRun->Program().ShowsEnvelopes()) {
        AddColumns(pFile, nTable, kEnvelopeForces);
    } else {
        // With bHorizontal the info columns come out as 0 1 2 3 4 5 6 7 9 8, without it as 0 1 2 3
        // 6 7.
        AddColumns(pFile, nTable, kVerticalForces);
        if (bHorizontal)
            AddColumns(pFile, nTable, kHorizontalMoments);
        AddColumns(pFile, nTable, kAxialForces);
        if (bHorizontal)
            AddColumns(pFile, nTable, kHorizontalForces);
    }
    pFile->PrintTables();
    // Cleared only after a table was printed; the early return above leaves the flag set for the
    // next call.
    rbFirst = FALSE;
}
