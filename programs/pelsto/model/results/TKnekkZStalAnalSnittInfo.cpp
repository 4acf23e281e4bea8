/*
 * Supplies the column list for buckling about the weak axis, read from the member results through
 * the inherited binding.
 */
#include "programs/pelsto/model/results/TKnekkZStalAnalSnittInfo.h"

#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// Runs parallel to the strong-axis list, so a column added there belongs here at the same place.
// The curve strings and the prompts for lambda, betaA and the capacity are shared with it;
// fldBetaA is even the same field, with one header for both axis systems.
constexpr CStanalResultInfo::SColumn kWeakAxisBucklingColumns[] = {
    {R::fldCurveZ, IDS_STANAL_KZ_CURVE, IDS_STANAL_KZ_CURVE_SHORT, IDS_STANAL_KV_CURVE_SHORT, IDS_STANAL_CURVE_A0, 5},
    {R::fldImperfectionZ, IDS_STANAL_KZ_ALFA, IDS_STANAL_KZ_ALFA_SHORT, IDS_STANAL_KV_ALFA_SHORT},
    {R::fldLambdaZ, IDS_STANAL_KNEKK_LAMBDA, IDS_STANAL_KZ_LAMBDA_SHORT, IDS_STANAL_KV_LAMBDA_SHORT},
    {R::fldBetaA, IDS_STANAL_KNEKK_BETAA, IDS_STANAL_KNEKK_BETAA_SHORT},
    {R::fldRelLambdaZ, IDS_STANAL_KZ_RELLAMBDA, IDS_STANAL_KZ_RELLAMBDA_SHORT, IDS_STANAL_KV_RELLAMBDA_SHORT},
    {R::fldChiZ, IDS_STANAL_KZ_CHI, IDS_STANAL_KZ_CHI_SHORT, IDS_STANAL_KV_CHI_SHORT},
    {R::fldNkzd, IDS_STANAL_KNEKK_NKD, IDS_STANAL_KZ_NKD_SHORT, IDS_STANAL_KV_NKD_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTKnekkZStalAnalSnittInfo::Columns() const
{
    return kWeakAxisBucklingColumns;
}
