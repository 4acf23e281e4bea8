/*
 * Supplies the fixed column table of the web's plate buckling results; the result view reads it
 * through Columns() to bind, head and format the grid.
 */
#include "programs/pelsto/model/results/TPlakneStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// Only the first column is keyed: its keys 0 to 2 select three consecutive strings from
// IDS_STANAL_WEB_STATE_0.
constexpr CStanalResultInfo::SColumn kPlateBucklingColumns[] = {
    {R::fldWebBuckling, IDS_STANAL_PLAKNE_WEB, IDS_STANAL_PLAKNE_WEB_SHORT, 0, IDS_STANAL_WEB_STATE_0, 3},
    {R::fldShearBuckling, IDS_STANAL_PLAKNE_UTN, IDS_STANAL_PLAKNE_UTN_SHORT},
    {R::fldChiW, IDS_STANAL_PLAKNE_CHI, IDS_STANAL_PLAKNE_CHI_SHORT},
    {R::fldLambdaW, IDS_STANAL_PLAKNE_LAMBDA, IDS_STANAL_PLAKNE_LAMBDA_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTPlakneStalAnalSnittInfo::Columns() const
{
    return kPlateBucklingColumns;
}
