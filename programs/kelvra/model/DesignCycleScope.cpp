/*
 * Records the profile of every geometry and the number of profile copies when a design cycle
 * starts, and puts them back in the destructor unless Commit was called. It holds plain pointers
 * and a reference, so the run, its geometries and the recorded profiles must outlive the scope.
 */
#include "programs/kelvra/model/DesignCycleScope.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/StaalMatKBRec.h"
#include "statics/beam/run/CancelPauseScope.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/results/ResultLists.h"
#include "steel/tables/ProLibGeomQvRec.h"

CDesignCycleScope::CDesignCycleScope(CStaalBjelkeQvRec& run) : m_run(run)
{
    for (auto* pGeometry : RecordsOfClass<CProLibGeomQvRec>(run.GetChildListById(QVL_GEOMETRIES)))
        m_profiles.push_back({pGeometry, pGeometry->GetFieldRecord(CProLibGeomQvRec::fldProfil)});
    // The copies beyond this count are taken to be the cycle's own: with 2 now and 5 at the end,
    // Restore removes 3 from index 2. The cycle must therefore append its copies.
    const CQvRecordList* pCopies = run.GetChildListById(CProLibGeomQvRec::kCopyListId);
    m_nCopies = pCopies ? pCopies->GetCount() : 0;
}

CDesignCycleScope::~CDesignCycleScope()
{
    // Stands before the commit test because both outcomes need it.
    m_run.ResetResultsStillAwaiting();
    if (m_bCommitted)
        return;
    // The restore may run while the cancel passes through.
    const CCancelPauseScope paused;
    Restore();
}

void CDesignCycleScope::Restore()
{
    // The geometries get their old profiles back before the copies are removed, since until then
    // they may still refer to a copy.
    BOOL bChanged = FALSE;
    for (const SProfile& profile : m_profiles)
        if (profile.pGeometry->GetFieldRecord(CProLibGeomQvRec::fldProfil) != profile.pProfil) {
            profile.pGeometry->PutFieldRecord(profile.pProfil, QVP_VALIDATEAFTER, nullptr, CProLibGeomQvRec::fldProfil);
            bChanged = TRUE;
        }
    // No geometry links the copies the cycle added any more.
    if (CQvRecordList* pCopies = m_run.GetChildListById(CProLibGeomQvRec::kCopyListId);
        pCopies && pCopies->GetCount() > m_nCopies)
        pCopies->RemoveRangeAtIndex(m_nCopies, pCopies->GetCount() - m_nCopies);
    if (bChanged)
        m_run.RecalcEgenvekt();
    if (auto* pSteel = dynamic_cast<CStaalMatKBRec*>(m_run.GetMaterial()); pSteel && pSteel->IsFireMode())
        pSteel->ResetFire();
    m_run.ClearWorkingLists();
    // The inverted mask clears the result bits and keeps the other status bits.
    if (CQmtDocument* pDocument = m_run.GetDocument())
        pDocument->MaskCalcStatus(~CQmtDocument::kResultBits);
}
