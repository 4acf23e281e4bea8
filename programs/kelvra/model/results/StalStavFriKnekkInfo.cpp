/*
 * Supplies the member table with its column list for buckling about the z axis.
 */
#include "programs/kelvra/model/results/StalStavFriKnekkInfo.h"

#include "resources/kelvraresults_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// The order here is the order of the columns on screen and in print. Entry 0 becomes info column
// 1, because column 0 holds the member's length.
constexpr SStalResultColumn kFreeBucklingColumns[] = {
    {R::fldMuZ, IDS_KNEKK_MYZ, IDS_KNEKK_MYZ_SHORT},
    {R::fldKz, IDS_KNEKK_KZ, IDS_KNEKK_KZ_SHORT},
    {R::fldLambdaZ, IDS_KNEKK_LAMBDA, IDS_KNEKK_LAMBDAZ_SHORT},
    {R::fldRelLambdaZ, IDS_KNEKK_RELLAMBDAZ, IDS_KNEKK_RELLAMBDAZ_SHORT},
    {R::fldChiZ, IDS_KNEKK_CHIZ, IDS_KNEKK_CHIZ_SHORT},
    {R::fldBetaA, IDS_KNEKK_BETAA, IDS_KNEKK_BETAA_SHORT},
    {R::fldNkzd, IDS_KNEKK_CAPACITY, IDS_KNEKK_NKZD_SHORT},
};

} // namespace

std::span<const SStalResultColumn> CStalStavFriKnekkInfo::Table()
{
    return kFreeBucklingColumns;
}
