/*
 * Supplies the member table with its column list for buckling about the y axis.
 */
#include "programs/kelvra/model/results/StalStavStyrtKnekkInfo.h"

#include "resources/kelvraresults_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// The order here is the order of the columns on screen and in print. Entry 0 becomes info column
// 1, because column 0 holds the member's length.
constexpr SStalResultColumn kBracedBucklingColumns[] = {
    {R::fldMuY, IDS_KNEKK_MYY, IDS_KNEKK_MYY_SHORT},
    {R::fldKy, IDS_KNEKK_KY, IDS_KNEKK_KY_SHORT},
    {R::fldLambdaY, IDS_KNEKK_LAMBDA, IDS_KNEKK_LAMBDAY_SHORT},
    {R::fldRelLambdaY, IDS_KNEKK_RELLAMBDAY, IDS_KNEKK_RELLAMBDAY_SHORT},
    {R::fldChiY, IDS_KNEKK_CHIY, IDS_KNEKK_CHIY_SHORT},
    {R::fldBetaA, IDS_KNEKK_BETAA, IDS_KNEKK_BETAA_SHORT},
    {R::fldNkyd, IDS_KNEKK_CAPACITY, IDS_KNEKK_NKYD_SHORT},
};

} // namespace

std::span<const SStalResultColumn> CStalStavStyrtKnekkInfo::Table()
{
    return kBracedBucklingColumns;
}
