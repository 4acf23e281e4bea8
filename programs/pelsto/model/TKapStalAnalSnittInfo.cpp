/*
 * Ties the sets of section forces to info columns and lists how those columns are shown.
 * SetRootSource fills the info columns in the order of the two field arrays, while Columns gives
 * the display order and names the info column behind each entry, so the arrays and the table must
 * be changed together. Values and UsesPrincipalAxes need SetRootSource first; Columns is static
 * and needs no source.
 */
#include "programs/pelsto/model/TKapStalAnalSnittInfo.h"

#include "programs/pelsto/model/StalAnalStavElem.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/member/StalGeomQvRec.h"

namespace {

using S = CStaalKapSnittRec;
using K = CStaalKapStavRec;

// Info columns 0 to 5 read these fields of the set, 6 to 11 these of its
// capacity record.
constexpr int kSetFields[] = {S::fldN, S::fldMz, S::fldMy, S::fldVz, S::fldVy, S::fldT};
// The info column is the place in this array plus 6: fldC1 at place 2 becomes column 8.
constexpr int kCapacityFields[] = {K::fldBetaMy, K::fldBetaMz, K::fldC1, K::fldC2, K::fldC3, K::fldZg};

// The first number is an info column, not a place in this table: the second entry shows column 2,
// which is kSetFields[2], fldMy. An entry left out would still compile as zeros at the end and
// show column 0 again without texts.
constexpr CTKapStalAnalSnittInfo::SColumn kForceSetColumns[CTKapStalAnalSnittInfo::colCount] = {
    {0, IDS_STANAL_SET_N, IDS_STANAL_SET_N_SHORT, 0, 0},
    {2, IDS_STANAL_SET_MY, IDS_STANAL_SET_MY_SHORT, IDS_STANAL_SET_MU_SHORT, 0},
    {1, IDS_STANAL_SET_MZ, IDS_STANAL_SET_MZ_SHORT, IDS_STANAL_SET_MV_SHORT, 0},
    {4, IDS_STANAL_SET_VY, IDS_STANAL_SET_VY_SHORT, IDS_STANAL_SET_VU_SHORT, 0},
    {3, IDS_STANAL_SET_VZ, IDS_STANAL_SET_VZ_SHORT, IDS_STANAL_SET_VV_SHORT, 0},
    {5, IDS_STANAL_SET_MX, IDS_STANAL_SET_MX_SHORT, 0, 0},
    {6, IDS_STANAL_SET_BETAMY, IDS_STANAL_SET_BETAMY_SHORT, IDS_STANAL_SET_BETAMU_SHORT, 0},
    {7, IDS_STANAL_SET_BETAMZ, IDS_STANAL_SET_BETAMZ_SHORT, IDS_STANAL_SET_BETAMV_SHORT, 0},
    {8, IDS_STANAL_SET_C1, IDS_STANAL_SET_C1_SHORT, 0, 0},
    {9, IDS_STANAL_SET_C2, IDS_STANAL_SET_C2_SHORT, 0, 0},
    {10, IDS_STANAL_SET_C3, IDS_STANAL_SET_C3_SHORT, 0, 0},
    // zg's prompt says which way is positive: a positive zg lowers Mcr.
    {11, IDS_STANAL_SET_ZG, IDS_STANAL_SET_ZG_SHORT, 0, IDS_STANAL_SET_ZG_PROMPT},
};

} // namespace

std::span<const CTKapStalAnalSnittInfo::SColumn> CTKapStalAnalSnittInfo::Columns()
{
    return kForceSetColumns;
}

CQvDataSource* CTKapStalAnalSnittInfo::SetRootSource(CQvDataSource* pSource)
{
    CQvDataSource* pOld = CQvSpreadInfo::SetRootSource(pSource);
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(pSource);
    SetMainSource(pRun ? pRun->GetForceSets() : nullptr);
    CQvRecordList* pCapacities = pRun ? pRun->GetMemberCapacities() : nullptr;
    // The counter runs on through both loops, so the capacity fields start at 6 only because
    // kSetFields has six entries.
    int nColumn = 0;
    for (const int nFieldId : kSetFields)
        SetColumn(nColumn++, nFieldId);
    for (const int nFieldId : kCapacityFields)
        SetColumn(nColumn++, S::fldMemberCapacity, nFieldId, pCapacities);
    return pOld;
}

BOOL CTKapStalAnalSnittInfo::UsesPrincipalAxes() const
{
    // A missing run, member or geometry gives FALSE, so the headers fall back to y and z.
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetRootSource());
    CStalAnalStavElem* pMember = pRun ? pRun->GetMember() : nullptr;
    CStalGeomQvRec* pGeometry = pMember ? pMember->GetGeometry() : nullptr;
    return pGeometry && pGeometry->UsesPrincipalAxes();
}
