/*
 * Describes the summary table of the member check and decides whether it needs a note on the
 * critical temperature. The columns are a constant table handed out as a span, so their order is
 * the order in the grid. The test for the note follows the run to its document and material, then
 * goes through the bound rows, so SetRootSource must have been called first.
 */
#include "programs/pelsto/model/results/TResStalAnalSnittInfo.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvRecordCast.h"
#include "framework/records/QvRecordList.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StaalKapStavRec.h"
#include "steel/checks/StalKapStavResult.h"

namespace {

using R = CStalKapStavResult;

// A fourth string, where given, is the heading for the principal axes U and V; columns without one
// have no axis in their name.
constexpr CStanalResultInfo::SColumn kSummaryColumns[] = {
    {R::fldUtnY, IDS_STANAL_RES_UTNY, IDS_STANAL_RES_UTNY_SHORT, IDS_STANAL_RES_UTNU_SHORT},
    {R::fldUtnZ, IDS_STANAL_RES_UTNZ, IDS_STANAL_RES_UTNZ_SHORT, IDS_STANAL_RES_UTNV_SHORT},
    {R::fldUtnLT, IDS_STANAL_RES_UTNLT, IDS_STANAL_RES_UTNLT_SHORT},
    {R::fldPlateBuckling, IDS_STANAL_RES_UTNW, IDS_STANAL_RES_UTNW_SHORT, 0, IDS_STANAL_WEB_STATE_0, 3},
    {R::fldUtnS, IDS_STANAL_RES_UTNS, IDS_STANAL_RES_UTNS_SHORT},
    {R::fldVonMises, IDS_STANAL_RES_VMISES, IDS_STANAL_RES_VMISES_SHORT},
    {R::fldClass, IDS_STANAL_RES_CLASS, IDS_STANAL_RES_CLASS_SHORT},
    {R::fldMethod, IDS_STANAL_KIND_HEADING, IDS_STANAL_KIND_SHORT},
    {R::fldThetaCr, IDS_STANAL_RES_THETACR, IDS_STANAL_RES_THETACR_SHORT},
};

} // namespace

std::span<const CStanalResultInfo::SColumn> CTResStalAnalSnittInfo::Columns() const
{
    return kSummaryColumns;
}

bool CTResStalAnalSnittInfo::HasThetaCrNotComputed() const
{
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::ToStalAnalyseRec(GetRootSource());
    CQmtDocument* pDocument = pRun ? pRun->GetDocument() : nullptr;
    // Without the section results flag in the calculation status, the rows are not looked at.
    if (!pDocument || !(pDocument->GetCalcStatus() & CQmtDocument::kSectionResults))
        return false;
    CStaalMatAnalRec* pSteel = pRun->GetMaterial();
    if (!pSteel || !pSteel->GetFieldInt(CStaalMatAnalRec::fldFire))
        return false;
    // A main source that is no record list leaves pRows null, and the loop ends at once with
    // false.
    auto* pRows = dynamic_cast<CQvRecordList*>(GetMainSource());
    for (int i = 0; pRows && i < pRows->GetCount(); ++i) {
        auto* pResult =
            QvRecordAs<CStalKapStavResult>(pRows->GetAt(i)->GetFieldRecord(CStaalKapStavRec::fldMemberResult));
        // One set is enough; rows without a member result are passed over.
        if (pResult && !pResult->IsThetaCrComputed())
            return true;
    }
    return false;
}
