/*
 * Supplies the columns of the lateral-torsional buckling table as a constant span, in display
 * order.
 */
#include "programs/pelsto/model/results/TVippStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// No column has a heading for the principal axes or a key text, so the remaining values keep their
// defaults.
constexpr CStanalResultInfo::SColumn kLateralTorsionalColumns[] = {
    {R::fldMcr, IDS_STANAL_VIPP_MCR, IDS_STANAL_VIPP_MCR_SHORT},
    {R::fldRelLambdaLT, IDS_STANAL_VIPP_LAMBDA, IDS_STANAL_VIPP_LAMBDA_SHORT},
    {R::fldChiLT, IDS_STANAL_VIPP_CHI, IDS_STANAL_VIPP_CHI_SHORT},
    {R::fldBetaW, IDS_STANAL_VIPP_BETAW, IDS_STANAL_VIPP_BETAW_SHORT},
    {R::fldMdb, IDS_STANAL_VIPP_MDB, IDS_STANAL_VIPP_MDB_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTVippStalAnalSnittInfo::Columns() const
{
    return kLateralTorsionalColumns;
}
