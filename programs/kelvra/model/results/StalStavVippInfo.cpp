/*
 * Supplies the column list for lateral-torsional buckling.
 */
#include "programs/kelvra/model/results/StalStavVippInfo.h"

#include "resources/kelvraresults_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// The order here is the order of the list Table hands out. No entry has a header in U and V, keys
// or the capacity flag, so the defaults of SStalResultColumn apply.
constexpr SStalResultColumn kLateralTorsionalColumns[] = {
    {R::fldMuLT, IDS_VIPP_MYLT, IDS_VIPP_MYLT_SHORT},
    {R::fldKLT, IDS_VIPP_KLT, IDS_VIPP_KLT_SHORT},
    {R::fldMcr, IDS_VIPP_MCR, IDS_VIPP_MCR_SHORT},
    {R::fldRelLambdaLT, IDS_VIPP_RELLAMBDA, IDS_VIPP_RELLAMBDA_SHORT},
    {R::fldChiLT, IDS_VIPP_KAPPA, IDS_VIPP_KAPPA_SHORT},
    {R::fldBetaW, IDS_VIPP_BETAW, IDS_VIPP_BETAW_SHORT},
    {R::fldMdb, IDS_VIPP_MDB, IDS_VIPP_MDB_SHORT},
};

} // namespace

std::span<const SStalResultColumn> CStalStavVippInfo::Table()
{
    return kLateralTorsionalColumns;
}
