#include "programs/kelvra/model/VuraDeeBerRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/kelvra/model/DesignCycleScope.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/kelvramodel_resourcesIds.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/BeamProgram.h"

IMPLEMENT_SERIAL(CVuraDeeBerRec, CStaBjeBerRec, VERSIONABLE_SCHEMA | 510)

void CVuraDeeBerRec::DoFieldExchange(CQvDataExchange* pDX)
{
    using R = CVuraDeeBerRec;
    CStaBjeBerRec::DoFieldExchange(pDX);
    const BOOL bDunmar = FieldRegistrationProgram().HasVerticalLayouts();
    ExchangeBool(pDX, &R::m_bSteel, bDunmar ? fldDunmarSteel : fldSteel, QVF_DEFAULT, 0, FALSE);
    ExchangeInt(pDX, &R::m_nMethod, bDunmar ? fldDunmarMethod : fldMethod, QVF_DEFAULT, 0, "%i",
                CStaalBjelkeQvRec::methodElastic, 0, 0, 0, 0);
    ExchangeBool(pDX, &R::m_bIncrease, bDunmar ? fldDunmarIncrease : fldIncrease, QVF_DEFAULT, 0, FALSE);
}

DWORD CVuraDeeBerRec::GetRunFlags(int nUnused)
{
    m_bFailureTold = FALSE;
    CStaalBjelkeQvRec* pRun = ToStaalBjelkeQvRec(GetRootRecord());
    if (!pRun)
        return CStaBjeBerRec::GetRunFlags(nUnused);
    if (pRun->Program().GetSolver() == CBeamProgram::solverPlanar)
        return GetPlanarRunFlags(nUnused, *pRun);
    CQmtDocument* pDocument = GetDocument();
    const DWORD dwBefore = pDocument ? pDocument->GetCalcStatus() : 0;
    const BOOL bCheckable = pRun->HasBruddKombinasjon() || pRun->HasFireCombination();
    const BOOL bCheck = m_bSteel && bCheckable;
    const BOOL bStatics = CalculatesStatics();
    // A warning of the checks shows once in the whole calculation, however
    // many passes it takes.
    if (pDocument && pDocument->AreWarningsOn())
        pDocument->ClearShownWarnings();

    pRun->SetCheckMethod(m_nMethod, m_bIncrease);
    CDesignCycleScope cycle(*pRun);
    DWORD dwFlags = 0;
    for (BOOL bRepeat = TRUE, bFirst = TRUE; bRepeat; bFirst = FALSE) {
        pRun->SetCheckMode(bCheck, GetFieldInt(fldSecondOrder), GetFieldInt(fldPlanes));
        {
            // A member that takes a larger profile during the pass changes
            // the self-weight only for the next pass: the loads the pass
            // works on stay as they are.
            const CBeamRunLink::CSelfWeightSuspension suspended(pRun);
            const CBeamRunLink::CRepeatedPass repeated(*pRun, !bFirst);
            dwFlags = CStaBjeBerRec::GetRunFlags(nUnused);
        }
        if (bStatics && !(dwFlags & CQmtDocument::kStaticsResults)) {
            // A refused check of the growing cycle stopped the statics.
            m_bFailureTold = pRun->WasCheckRefused();
            return 0;
        }
        bRepeat = bCheck && bStatics && pRun->TakeProfileChanged();
        if (bRepeat) {
            CStaalBjelkeQvRec::HonourCancel();
            pRun->RecalcEgenvekt();
        }
    }
    cycle.Commit();

    // The checks of earlier statics stand only while those statics do.
    const DWORD dwEarlierChecks = bStatics ? 0 : dwBefore & CQmtDocument::kDesignResults;
    if (!bCheck)
        return bCheckable ? dwFlags | dwEarlierChecks : dwFlags;
    if (!(dwFlags & CQmtDocument::kStaticsResults)) {
        if (!GetFieldInt(fldDisplacements))
            pRun->MessageBox(IDS_STATICS_NOT_CALCULATED, MB_OK | MB_ICONERROR);
        return dwFlags;
    }
    // Without new statics no member was checked in this calculation.
    if (!bStatics)
        return dwFlags | dwEarlierChecks;
    // A check refused outside the growing cycle was told with its
    // combination and span: the statics stand, without checks.
    if (pRun->WasCheckRefused())
        return dwFlags;
    if (!pRun->CollectMemberResults()) {
        pRun->MessageBox(IDS_ULTIMATE_CHECKS_FAILED, MB_OK | MB_ICONERROR);
        return dwFlags;
    }
    return dwFlags | CQmtDocument::kDesignResults;
}

DWORD CVuraDeeBerRec::GetPlanarRunFlags(int nUnused, CStaalBjelkeQvRec& run)
{
    CQmtDocument* pDocument = GetDocument();
    const DWORD dwBefore = pDocument ? pDocument->GetCalcStatus() : 0;
    const BOOL bCheckable = run.HasBruddKombinasjon() || run.HasFireCombination();
    const BOOL bStatics = CalculatesStatics();
    if (pDocument && pDocument->AreWarningsOn())
        pDocument->ClearShownWarnings();
    // The checks of earlier statics stand only while those statics do.
    const DWORD dwEarlierChecks = bStatics ? 0 : dwBefore & CQmtDocument::kDesignResults;

    run.SetCheckMode(FALSE, FALSE, 0);
    CDesignCycleScope cycle(run);
    for (bool bFirst = true;; bFirst = false) {
        DWORD dwFlags = 0;
        {
            const CBeamRunLink::CRepeatedPass repeated(run, !bFirst);
            dwFlags = CStaBjeBerRec::GetRunFlags(nUnused);
        }
        if (bStatics && !(dwFlags & CQmtDocument::kStaticsResults))
            return 0;
        // The statics have no mesh: the spans take the checks the program
        // asks for.
        if (bStatics)
            run.PassBucklingSettings(nullptr);
        if (!m_bSteel || !bCheckable) {
            cycle.Commit();
            return bCheckable ? dwFlags | dwEarlierChecks : dwFlags;
        }
        if (!(dwFlags & CQmtDocument::kStaticsResults)) {
            if (!CalculatesDisplacements())
                run.MessageBox(IDS_STATICS_NOT_CALCULATED, MB_OK | MB_ICONERROR);
            cycle.Commit();
            return dwFlags;
        }
        if (!run.FillCapacitiesFromCombinations()) {
            run.MessageBox(IDS_ULTIMATE_FORCES_FAILED, MB_OK | MB_ICONERROR);
            return 0;
        }
        BOOL bChanged = FALSE;
        if (!run.CheckMembersForCombinations(nullptr, FALSE, m_nMethod, m_bIncrease, bChanged)) {
            // A check refused for class 4 in fire was told with its
            // combination and span: outside the growing cycle the statics
            // of the pass stand, on the profiles they were made with,
            // without checks; in it the calculation fails.
            if (run.WasCheckRefused() && !m_bIncrease) {
                cycle.Commit();
                return dwFlags;
            }
            m_bFailureTold = run.WasCheckRefused();
            if (!m_bFailureTold)
                run.MessageBox(IDS_ULTIMATE_CHECKS_FAILED, MB_OK | MB_ICONERROR);
            return 0;
        }
        if (!bChanged) {
            run.CollectMemberResults();
            cycle.Commit();
            return dwFlags | CQmtDocument::kDesignResults;
        }
        CStaalBjelkeQvRec::HonourCancel();
    }
}
