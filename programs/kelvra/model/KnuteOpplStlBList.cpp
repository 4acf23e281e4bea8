/*
 * Adapts the beam's node list to the steel program at three points: the input view, the info
 * object behind the printed main geometry, and an extra column in that print. The column is taken
 * from the same info class that the factory method creates, so the two must be changed together.
 */
#include "programs/kelvra/model/KnuteOpplStlBList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "programs/kelvra/model/KnuteOpplVuraDeInfo.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/SteelListViews.h"
#include "resources/kelvramodel_resourcesIds.h"

IMPLEMENT_SERIAL(CKnuteOpplStlBList, CKnuteOpplKBList, VERSIONABLE_SCHEMA | 510)

namespace {

// The views are told of a selection in the table.
constexpr DWORD kTableSelectionFlag = 2;

} // namespace

CQvChangeView* CKnuteOpplStlBList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The base class answers the other kinds, and kind 0 too when the steel table gives no view.
    CQvChangeView* pView = nKind == 0 ? SteelNodeTableView(this, bQueryOnly, kTableSelectionFlag) : nullptr;
    return pView ? pView : CKnuteOpplKBList::GetChangeView(nKind, bQueryOnly);
}

std::unique_ptr<CKnuteOpplKBInfo> CKnuteOpplStlBList::CreateMainGeometryInfo()
{
    return std::make_unique<CKnuteOpplVuraDeInfo>();
}

void CKnuteOpplStlBList::AddSpanColumns(CQmtPrintFile* pFile, int nTable, CBeamRunLink& rRun)
{
    // Runs of other program kinds print the beam's columns alone.
    if (rRun.GetProgramKind() == EProgramKind::steel)
        pFile->AddTableColumn(nTable, CKnuteOpplVuraDeInfo::ColumnOf(rRun.Program(), CKnuteOpplVuraDeInfo::colLtbLength), IDS_SPAN_LLT, IDS_SPAN_LLT_SHORT, 0, 0, 0,
                              0, 0);
}
