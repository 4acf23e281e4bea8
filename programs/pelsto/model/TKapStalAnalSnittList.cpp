/*
 * Gives the list of force sets its views, its clipboard exchange, its completeness check and its
 * printed table. The methods that need columns build a short-lived CTKapStalAnalSnittInfo on the
 * root record, so copy, paste and print share one column layout and nothing is kept between calls.
 */
#include "programs/pelsto/model/TKapStalAnalSnittList.h"

#include "drawing/layout/QmtPrintFile.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StanalChangeViews.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/model/TKapStalAnalSnittInfo.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_SERIAL(CTKapStalAnalSnittList, CQvRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

// The table style of the printed sets.
constexpr int kForceSetTableStyle = 3;

} // namespace

CQvChangeView* CTKapStalAnalSnittList::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The base class is passed in as a callback, so the helper can ask it with a query flag of its
    // own choosing while nKind stays the caller's.
    return CStanalChangeViews::Provide([&](BOOL bQuery) { return CQvRecordList::GetChangeView(nKind, bQuery); },
                                       bQueryOnly, true, CStanalChangeViews::kForceSetsView,
                                       CStanalChangeViews::kProfileGraphic, CStanalClipboard::formatForceSets);
}

COleDataSource* CTKapStalAnalSnittList::CopyToClipboard()
{
    CTKapStalAnalSnittInfo info;
    info.SetRootSource(GetRootRecord());
    return CStanalClipboard::CopyParts({{&info, false}}, CStanalClipboard::formatForceSets);
}

void CTKapStalAnalSnittList::PasteFromClipboard(COleDataObject* pDataObject)
{
    CTKapStalAnalSnittInfo info;
    info.SetRootSource(GetRootRecord());
    // The part list and the format must stay equal to those in CopyToClipboard, or a paste would
    // not match what was copied.
    CStanalClipboard::PasteParts({{&info, false}}, pDataObject, CStanalClipboard::formatForceSets);
}

BOOL CTKapStalAnalSnittList::HasViewData()
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetRootRecord());
    return pRun && pRun->CheckInput(CStalAnalyseQvRec::checkForces);
}

UINT CTKapStalAnalSnittList::CheckOwnInput()
{
    // A single set is enough; the values in it are not looked at here.
    return GetCount() > 0 ? 0 : IDS_STANAL_NO_FORCES;
}

BOOL CTKapStalAnalSnittList::UsesPrincipalAxes()
{
    CTKapStalAnalSnittInfo info;
    info.SetRootSource(GetRootRecord());
    return info.UsesPrincipalAxes();
}

void CTKapStalAnalSnittList::PrintForceSets(CQmtPrintFile& rFile)
{
    CTKapStalAnalSnittInfo info;
    info.SetRootSource(GetRootRecord());
    // Must come after SetRootSource, since the answer is found through the root source. Columns
    // with no U and V header, such as N, keep their one header either way.
    const BOOL bUV = info.UsesPrincipalAxes();
    const int nTable =
        rFile.AddTable(&info, IDS_STANAL_FORCE_SETS, 0, IDS_STANAL_CASE_SHORT, 0, 0, kForceSetTableStyle);
    for (const CTKapStalAnalSnittInfo::SColumn& column : CTKapStalAnalSnittInfo::Columns())
        rFile.AddTableColumn(nTable, column.nInfoColumn, column.nPrompt, CTKapStalAnalSnittInfo::HeaderOf(column, bUV),
                             0, 0, 0, 0, 0);
    // The table holds the address of the local info, so the printing has to happen before this
    // method returns.
    rFile.PrintTables();
}
