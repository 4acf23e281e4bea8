/*
 * Supplies the columns of the section check, for the screen and for the printout. Both take them
 * from one constant table through Columns(), and a flag in the table keeps a column off the
 * screen.
 */
#include "programs/pelsto/model/results/TSpeStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapTverrResult.h"

namespace {

using SR = CStalKapTverrResult;

// The code column has eight keys and ends with false, so the grid skips it. It still counts as
// info column 7: fldUtn is grid column 7 and info column 6, while fldNv is grid column 8 and info
// column 8.
constexpr CStanalResultInfo::SColumn kSectionCheckColumns[] = {
    {SR::fldN, IDS_STANAL_SPE_N, IDS_STANAL_SPE_N_SHORT},
    {SR::fldMy, IDS_STANAL_SPE_MY, IDS_STANAL_SPE_MY_SHORT, IDS_STANAL_SPE_MU_SHORT},
    {SR::fldMz, IDS_STANAL_SPE_MZ, IDS_STANAL_SPE_MZ_SHORT, IDS_STANAL_SPE_MV_SHORT},
    {SR::fldVy, IDS_STANAL_SPE_VY, IDS_STANAL_SPE_VY_SHORT, IDS_STANAL_SPE_VU_SHORT},
    {SR::fldVz, IDS_STANAL_SPE_VZ, IDS_STANAL_SPE_VZ_SHORT, IDS_STANAL_SPE_VV_SHORT},
    {SR::fldTorsion, IDS_STANAL_SPE_MX, IDS_STANAL_SPE_MX_SHORT},
    {SR::fldUtn, IDS_STANAL_SPE_UTN, IDS_STANAL_SPE_UTN_SHORT},
    {SR::fldCode, IDS_STANAL_SPE_CODE, IDS_STANAL_SPE_CODE_SHORT, 0, IDS_STANAL_CODE_0, 8, false},
    {SR::fldNv, IDS_STANAL_SPE_NV, IDS_STANAL_SPE_NV_SHORT},
    {SR::fldMny, IDS_STANAL_SPE_MNY, IDS_STANAL_SPE_MNY_SHORT},
    {SR::fldMnvy, IDS_STANAL_SPE_MNVY, IDS_STANAL_SPE_MNVY_SHORT},
    {SR::fldMnz, IDS_STANAL_SPE_MNZ, IDS_STANAL_SPE_MNZ_SHORT},
    {SR::fldMnvz, IDS_STANAL_SPE_MNVZ, IDS_STANAL_SPE_MNVZ_SHORT},
    {SR::fldAlpha, IDS_STANAL_SPE_ALFA, IDS_STANAL_SPE_ALFA_SHORT},
    {SR::fldBeta, IDS_STANAL_SPE_BETA, IDS_STANAL_SPE_BETA_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTSpeStalAnalSnittInfo::Columns() const
{
    return kSectionCheckColumns;
}
