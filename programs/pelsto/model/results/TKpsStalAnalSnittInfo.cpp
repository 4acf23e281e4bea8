/*
 * Supplies the column list for combined buckling and bending; the base class binds it to the
 * member results and prints it.
 */
#include "programs/pelsto/model/results/TKpsStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// Fields come in pairs, y before z, from info column 0 for fldNChiY to 7 for fldKLT. The last two
// give no U and V header, so HeaderOf returns the same text whichever axes the member uses.
constexpr CStanalResultInfo::SColumn kCombinedBucklingColumns[] = {
    {R::fldNChiY, IDS_STANAL_KPS_NY, IDS_STANAL_KPS_NY_SHORT, IDS_STANAL_KPS_NU_SHORT},
    {R::fldNChiZ, IDS_STANAL_KPS_NZ, IDS_STANAL_KPS_NZ_SHORT, IDS_STANAL_KPS_NV_SHORT},
    {R::fldMuY, IDS_STANAL_KPS_MYY, IDS_STANAL_KPS_MYY_SHORT, IDS_STANAL_KPS_MYU_SHORT},
    {R::fldMuZ, IDS_STANAL_KPS_MYZ, IDS_STANAL_KPS_MYZ_SHORT, IDS_STANAL_KPS_MYV_SHORT},
    {R::fldKy, IDS_STANAL_KPS_KY, IDS_STANAL_KPS_KY_SHORT, IDS_STANAL_KPS_KU_SHORT},
    {R::fldKz, IDS_STANAL_KPS_KZ, IDS_STANAL_KPS_KZ_SHORT, IDS_STANAL_KPS_KV_SHORT},
    {R::fldMuLT, IDS_STANAL_KPS_MYLT, IDS_STANAL_KPS_MYLT_SHORT},
    {R::fldKLT, IDS_STANAL_KPS_KLT, IDS_STANAL_KPS_KLT_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTKpsStalAnalSnittInfo::Columns() const
{
    return kCombinedBucklingColumns;
}
