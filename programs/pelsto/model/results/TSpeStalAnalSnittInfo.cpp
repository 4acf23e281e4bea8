#include "programs/pelsto/model/results/TSpeStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapTverrResult.h"

namespace {

using R = CStalKapTverrResult;

constexpr CStanalResultInfo::SColumn kColumns[] = {
    {R::fldN, IDS_STANAL_SPE_N, IDS_STANAL_SPE_N_SHORT},
    {R::fldMy, IDS_STANAL_SPE_MY, IDS_STANAL_SPE_MY_SHORT, IDS_STANAL_SPE_MU_SHORT},
    {R::fldMz, IDS_STANAL_SPE_MZ, IDS_STANAL_SPE_MZ_SHORT, IDS_STANAL_SPE_MV_SHORT},
    {R::fldVy, IDS_STANAL_SPE_VY, IDS_STANAL_SPE_VY_SHORT, IDS_STANAL_SPE_VU_SHORT},
    {R::fldVz, IDS_STANAL_SPE_VZ, IDS_STANAL_SPE_VZ_SHORT, IDS_STANAL_SPE_VV_SHORT},
    {R::fldTorsion, IDS_STANAL_SPE_MX, IDS_STANAL_SPE_MX_SHORT},
    {R::fldUtn, IDS_STANAL_SPE_UTN, IDS_STANAL_SPE_UTN_SHORT},
    {R::fldCode, IDS_STANAL_SPE_CODE, IDS_STANAL_SPE_CODE_SHORT, 0, IDS_STANAL_CODE_0, 8, false},
    {R::fldNv, IDS_STANAL_SPE_NV, IDS_STANAL_SPE_NV_SHORT},
    {R::fldMny, IDS_STANAL_SPE_MNY, IDS_STANAL_SPE_MNY_SHORT},
    {R::fldMnvy, IDS_STANAL_SPE_MNVY, IDS_STANAL_SPE_MNVY_SHORT},
    {R::fldMnz, IDS_STANAL_SPE_MNZ, IDS_STANAL_SPE_MNZ_SHORT},
    {R::fldMnvz, IDS_STANAL_SPE_MNVZ, IDS_STANAL_SPE_MNVZ_SHORT},
    {R::fldAlpha, IDS_STANAL_SPE_ALFA, IDS_STANAL_SPE_ALFA_SHORT},
    {R::fldBeta, IDS_STANAL_SPE_BETA, IDS_STANAL_SPE_BETA_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTSpeStalAnalSnittInfo::Columns() const
{
    return kColumns;
}
