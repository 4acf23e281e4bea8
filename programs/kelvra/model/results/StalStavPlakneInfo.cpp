/*
 * Supplies the member table with its column list for the web's plate buckling.
 */
#include "programs/kelvra/model/results/StalStavPlakneInfo.h"

#include "resources/kelvraresults_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// The first column is keyed: key 2 shows the string at IDS_WEBCHECK_0 + 2, so those three strings
// must keep consecutive ids.
constexpr SStalResultColumn kPlateBucklingColumns[] = {
    {R::fldWebBuckling, IDS_PLAKNE_WEB, IDS_PLAKNE_WEB_SHORT, 0, IDS_WEBCHECK_0, 3},
    {R::fldShearBuckling, IDS_PLAKNE_SHEAR, IDS_PLAKNE_SHEAR_SHORT},
    {R::fldChiW, IDS_PLAKNE_CHIW, IDS_PLAKNE_CHIW_SHORT},
    {R::fldLambdaW, IDS_PLAKNE_LAMBDAW, IDS_PLAKNE_LAMBDAW_SHORT},
};

} // namespace

std::span<const SStalResultColumn> CStalStavPlakneInfo::Table()
{
    return kPlateBucklingColumns;
}
