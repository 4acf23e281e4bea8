/*
 * Keeps the choices of a beam calculation as record fields and carries the calculation out.
 * DoFieldExchange ties the members to field numbers, and the numbering depends on the program.
 * GetRunFlags takes the input check, the statics and the displacements in that order, because each
 * step needs what the one before it left. The bits it gathers are the same ones CStaBjeReport
 * tests to decide which results it can print.
 */
#include "statics/beam/settings/StaBjeBerRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/undo/QvUndoList.h"
#include "resources/beamapp_resourcesIds.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_SERIAL(CStaBjeBerRec, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CStaBjeBerRec::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CStaBjeBerRec;
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    ExchangeBool(pDX, &R::m_bStatics, fldStatics, QVF_DEFAULT, 0, TRUE);
    // With vertical layouts, field 1 is the displacements instead of second order. The return
    // leaves second order, imperfection and planes unregistered, so they stay at their initial
    // values.
    if (FieldRegistrationProgram().HasVerticalLayouts()) {
        ExchangeBool(pDX, &R::m_bDisplacements, fldDunmarDisplacements, QVF_DEFAULT, 0, TRUE);
        return;
    }
    ExchangeBool(pDX, &R::m_bSecondOrder, fldSecondOrder, QVF_DEFAULT, 0, FALSE);
    ExchangeBool(pDX, &R::m_bDisplacements, fldDisplacements, QVF_DEFAULT, 0, TRUE);
    ExchangeBool(pDX, &R::m_bImperfection, fldImperfection, QVF_DEFAULT, 0, FALSE);
    ExchangeInt(pDX, &R::m_nPlanes, fldPlanes, QVF_DEFAULT, 0, "%i", planesVertical, 0, 0, 0, 0);
}

BOOL CStaBjeBerRec::IsFieldInFile(int nFieldId)
{
    // The program test belongs to the condition because field number 1 means displacements where
    // there are vertical layouts; without it that field would be taken for second order.
    if ((nFieldId == fldSecondOrder || nFieldId == fldImperfection || nFieldId == fldPlanes)
        && !ProgramOfRun(*this).HasVerticalLayouts()
        && IsSiblingDocument())
        return FALSE;
    return CQvRecord::IsFieldInFile(nFieldId);
}

DWORD CStaBjeBerRec::GetRunFlags(int)
{
    CBeamRunLink* pRun = CBeamRunLink::Of(GetRootRecord());
    if (!pRun)
        return 0;
    const BOOL bUltimate = pRun->HasBruddKombinasjon();
    const BOOL bServiceability = pRun->HasBrukKombinasjon();
    if (pRun->CheckInput(CBeamRunLink::checkAllShow, 0) != 1)
        return 0;
    CQmtDocument* pDocument = GetDocument();
    // The calculation replaces results from here: a step kept to undo would
    // give older input the results calculated now. Input the check refuses
    // leaves every step, so that what it refuses can be undone.
    if (CQvUndoList* pUndo = pDocument ? pDocument->GetUndoList() : nullptr)
        pUndo->Clear();
    // The status from before this run tells which earlier results can still be kept when a part is
    // not chosen.
    const DWORD dwStatus = pDocument ? pDocument->GetCalcStatus() : 0;

    DWORD dwFlags = 0;
    if (m_bStatics) {
        // A failed run answers 0, so no bit of the earlier results is kept either.
        if (!pRun->RunCalculation(m_bSecondOrder, m_bImperfection, m_nPlanes == planesBoth))
            return 0;
        // A design cycle's later passes do not tell these again.
        const bool bFirstPass = !pRun->IsRepeatedPass();
        if (!bUltimate && bFirstPass)
            pRun->Record().MessageBox(IDS_NO_ULTIMATE_COMBINATIONS, MB_OK | MB_ICONWARNING);
        // A vertical-only run leaves the loads of the horizontal plane out.
        if (bFirstPass && pRun->HorizontalLoadsLeftOut())
            pRun->Record().MessageBox(IDS_HORIZONTAL_LOADS_LEFT_OUT, MB_OK | MB_ICONWARNING);
        dwFlags = CQmtDocument::kStaticsResults;
        if (m_nPlanes == planesBoth)
            dwFlags |= CQmtDocument::kHorizontalPlane;
        if (m_bSecondOrder)
            dwFlags |= CQmtDocument::kSecondOrder;
    } else if (dwStatus & CQmtDocument::kStaticsResults) {
        dwFlags = CQmtDocument::kStaticsResults;
    }

    // Displacements of earlier statics do not outlive new statics.
    if (!m_bDisplacements)
        return m_bStatics ? dwFlags : dwFlags | (dwStatus & CQmtDocument::kDisplacementResults);
    // The statics bits are still returned here, so a run without serviceability combinations keeps
    // its forces and lacks only the displacements.
    if (!bServiceability) {
        pRun->Record().MessageBox(IDS_NO_SERVICEABILITY_COMBINATIONS, MB_OK | MB_ICONERROR);
        return dwFlags;
    }
    // Reached when the statics are neither chosen now nor present from an earlier run.
    if (!(dwFlags & CQmtDocument::kStaticsResults)) {
        pRun->Record().MessageBox(IDS_STATICS_NOT_CALCULATED, MB_OK | MB_ICONERROR);
        return dwFlags;
    }
    return pRun->CollectSpanDisplacements() ? dwFlags | CQmtDocument::kDisplacementResults : dwFlags;
}
