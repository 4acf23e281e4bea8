/*
 * Binds a result table to the run and prints it, steered by what the derived class answers from
 * Columns and RowsAreSets. SetRootSource makes one info column per entry of Columns, and
 * PrintTable walks the same list with the same count, so both agree on the numbering. The source
 * must be set before printing.
 */
#include "programs/pelsto/model/results/StanalResultInfo.h"

#include "drawing/layout/QmtPrintFile.h"
#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalGeomQvRec.h"

namespace {

// The table style of the printed results.
constexpr int kResultTableStyle = 3;

} // namespace

CQvDataSource* CStanalResultInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    // This one answer picks the rows, the result list and the link field below; the three must
    // belong together.
    const bool bSets = RowsAreSets();
    CQvRecordList* pRows = nullptr;
    CQvRecordList* pResults = nullptr;
    if (pRun) {
        pRows = bSets ? pRun->GetForceSets() : pRun->GetMemberCapacities();
        pResults = bSets ? pRun->GetSectionResults() : pRun->GetMemberResults();
    }
    SetMainSource(pRows);
    // The link is a field of the row record that leads to its result. By default that is
    // fldMemberResult of a capacity record, looked up in GetMemberResults.
    const int nLink = bSets ? int(CStaalKapSnittRec::fldPointResult) : int(CStaalKapStavRec::fldMemberResult);
    int nColumn = 0;
    for (const SColumn& column : Columns())
        SetColumn(nColumn++, nLink, column.nField, pResults);
    return pOld;
}

BOOL CStanalResultInfo::UsesPrincipalAxes() const
{
    return ResultsUsePrincipalAxes(*this);
}

void CStanalResultInfo::PrintTable(CQmtPrintFile& rFile, UINT nTitle, int nLevel)
{
    const BOOL bUV = UsesPrincipalAxes();
    const int nTable = rFile.AddTable(this, nTitle, nLevel, IDS_STANAL_CASE_SHORT, 0, 0, kResultTableStyle);
    int nColumn = 0;
    // bOnScreen is not tested, so columns kept off the screen are printed too. nKeyBase is 0 for a
    // column without keys.
    for (const SColumn& column : Columns())
        rFile.AddTableColumn(nTable, nColumn++, column.nPrompt, HeaderOf(column, bUV), 0, 0, 0, column.nKeyBase, 0);
    rFile.PrintTables();
}

BOOL ResultsUsePrincipalAxes(const CQvSpreadInfo& rInfo)
{
    // Takes the plain base type, so an info class outside CStanalResultInfo can ask as well.
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(rInfo.GetRootSource());
    CStalAnalStavElem* pMember = pRun ? pRun->GetMember() : nullptr;
    CStalGeomQvRec* pGeometry = pMember ? pMember->GetGeometry() : nullptr;
    return pGeometry && pGeometry->UsesPrincipalAxes();
}
