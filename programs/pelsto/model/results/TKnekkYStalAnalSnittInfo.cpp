/*
 * Supplies the column list for buckling about the strong axis; binding and printing are inherited
 * from CStanalResultInfo. RowsAreSets is not overridden, so the fields are read from the member
 * results.
 */
#include "programs/pelsto/model/results/TKnekkYStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// The place in the list is the info column. The curve is keyed with 5 keys: key 2 shows the string
// two places after IDS_STANAL_CURVE_A0, so those five string ids must stay consecutive.
constexpr CStanalResultInfo::SColumn kStrongAxisBucklingColumns[] = {
    {R::fldCurveY, IDS_STANAL_KY_CURVE, IDS_STANAL_KY_CURVE_SHORT, IDS_STANAL_KU_CURVE_SHORT, IDS_STANAL_CURVE_A0, 5},
    {R::fldImperfectionY, IDS_STANAL_KY_ALFA, IDS_STANAL_KY_ALFA_SHORT, IDS_STANAL_KU_ALFA_SHORT},
    {R::fldLambdaY, IDS_STANAL_KNEKK_LAMBDA, IDS_STANAL_KY_LAMBDA_SHORT, IDS_STANAL_KU_LAMBDA_SHORT},
    {R::fldBetaA, IDS_STANAL_KNEKK_BETAA, IDS_STANAL_KNEKK_BETAA_SHORT},
    {R::fldRelLambdaY, IDS_STANAL_KY_RELLAMBDA, IDS_STANAL_KY_RELLAMBDA_SHORT, IDS_STANAL_KU_RELLAMBDA_SHORT},
    {R::fldChiY, IDS_STANAL_KY_CHI, IDS_STANAL_KY_CHI_SHORT, IDS_STANAL_KU_CHI_SHORT},
    {R::fldNkyd, IDS_STANAL_KNEKK_NKD, IDS_STANAL_KY_NKD_SHORT, IDS_STANAL_KU_NKD_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTKnekkYStalAnalSnittInfo::Columns() const
{
    return kStrongAxisBucklingColumns;
}
