/*
 * Holds one calculation run as the document's root record and carries it from new document to
 * results. DoCalculation only decides whether a calculation may start; CalculateResults does the
 * work and leaves its verdict in the calculation status and outcome, which OnCalculationDone reads
 * to inform the user. The methods reach the run through GetRun and test it for null before using
 * it. Both saving and calculating empty the undo list.
 */
#include "programs/pelsto/app/QvStalanaDoc.h"

#include "framework/records/QvRecordList.h"
#include "framework/tree/TreeViewEx.h"
#include "framework/undo/QvUndoList.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "steel/tables/ProLibProfil.h"
#include "platform/core/MessageResponder.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StanalBerRec.h"
#include "programs/pelsto/frame/StalanaInputTree.h"
#include "programs/pelsto/report/StanalUtsDial.h"
#include "programs/pelsto/views/StanalBerDial.h"
#include "resources/pelsto_resourcesIds.h"
#include "steel/checks/StalWarnings.h"

#include <optional>

IMPLEMENT_DYNCREATE(CQvStalanaDoc, CQvStalBasisDoc)

CQvStalanaDoc::CQvStalanaDoc()
{
    // The run becomes the root record before OnInitNew is called, so it already belongs to the
    // document when its own set-up runs.
    auto* pRun = new CStalAnalyseQvRec;
    SetRootRecord(pRun);
    pRun->OnInitNew();
}

CStalAnalyseQvRec* CQvStalanaDoc::GetRun() const
{
    return CStalAnalyseQvRec::ToStalAnalyseRec(GetRootRecord());
}

BOOL CQvStalanaDoc::OnNewDocument()
{
    // The framework document's new document: the run is not a beam.
    if (!CQmtDocument::OnNewDocument())
        return FALSE;
    if (CStalAnalyseQvRec* pRun = GetRun())
        pRun->InitNewRun(0);
    // The application's title of the next run names the new run; without
    // one (nothing in this program sets one) the run keeps the framework's
    // name and number ("qvdok1").
    const CBjelkeApp* pApp = CBjelkeApp::GetBjelkeApp();
    if (const CString title = pApp ? pApp->GetModelTitle() : CString(); !title.IsEmpty())
        TakeRunTitle(title);
    // Cleared last, so that filling and naming the run do not leave the new document marked as
    // changed by the user.
    SetModifiedFlag(FALSE);
    // The document opens its own frame: the three panes with the tree.
    return OpenFrame();
}

BOOL CQvStalanaDoc::OnSaveDocument(const char* pszPathName)
{
    if (CQvUndoList* pUndo = GetUndoList())
        pUndo->Clear();
    return CQvStalBasisDoc::OnSaveDocument(pszPathName);
}

BOOL CQvStalanaDoc::DoCalculation()
{
    CStalAnalyseQvRec* pRun = GetRun();
    // The input is checked before the dialog opens, so a refused run never gets as far as the
    // choices.
    if (!pRun || !pRun->CheckInput(CStalAnalyseQvRec::checkAll))
        return FALSE;
    {
        // The locks are optional because there may be no undo list to lock. They live only in this
        // block, so they are released when the choices are accepted and also on the early return
        // when they are cancelled.
        std::optional<CQvUndoList::CItemLock> items;
        std::optional<CQvUndoList::CActionLock> actions;
        if (CQvUndoList* pUndo = GetUndoList()) {
            items.emplace(*pUndo);
            actions.emplace(*pUndo);
        }
        if (AskCalculationChoices() != IDOK)
            return FALSE;
    }
    // Nothing would be calculated: no sets and no web check.
    CQvRecordList* pSets = pRun->GetForceSets();
    CStanalBerRec* pChoices = pRun->GetCalculationChoices();
    // The web check counts only when it is both chosen and possible; the choice alone does not let
    // an otherwise empty run through.
    const bool bWebCheck =
        pChoices && pChoices->GetFieldInt(CStanalBerRec::fldKonsLast) && pChoices->IsKonsLastPossible();
    // One of the two is enough: a run without force sets still goes on when the web check applies.
    // A missing list counts as an empty one.
    if ((!pSets || pSets->GetCount() == 0) && !bWebCheck) {
        AfxMessageBox(IDS_STANAL_NO_FORCES, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    return TRUE;
}

int CQvStalanaDoc::AskCalculationChoices()
{
    CStanalBerDial dialog(this);
    return int(dialog.DoModal());
}

int CQvStalanaDoc::CalculateResults()
{
    // Emptied before the calculation is tried, so the undo steps are gone even when it fails.
    if (CQvUndoList* pUndo = GetUndoList())
        pUndo->Clear();
    CStalAnalyseQvRec* pRun = GetRun();
    CStanalBerRec* pChoices = pRun ? pRun->GetCalculationChoices() : nullptr;
    // A missing run or missing choices gives 0 and is then treated like a calculation that failed.
    const int nAnswer = pChoices ? pChoices->Calculate() : 0;
    if (nAnswer) {
        SetCalcStatus(GetCalcStatus() | kSectionResults);
    } else {
        // Only the results bit is masked out; the other bits of the status keep their values.
        SetCalcStatus(GetCalcStatus() & ~kSectionResults);
        SetCalcOutcome(calcFailed);
    }
    return nAnswer;
}

void CQvStalanaDoc::OnCalculationDone(int /*nResult*/)
{
    // The recorded outcome decides, not the result passed in, which is unused.
    if (GetCalcOutcome() == calcFailed)
        AfxMessageBox(IDS_STANAL_CALC_FAILED, MB_OK | MB_ICONSTOP);
}

BOOL CQvStalanaDoc::AreProfilesInOpenTables()
{
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    CStalAnalyseQvRec* pRun = GetRun();
    CQvRecordList* pCopies = pRun ? pRun->GetChildListById(CProLibGeomQvRec::kCopyListId) : nullptr;
    // Without an application or a list of copies the loop body is not entered and the answer is
    // TRUE. Records that are not a CProLibProfil are skipped, and the first profile not found in
    // the open tables settles the answer as FALSE.
    for (int i = 0; pApp && pCopies && i < pCopies->GetCount(); ++i)
        if (auto* pProfil = dynamic_cast<CProLibProfil*>(pCopies->GetAt(i)); pProfil && !pApp->IsProfilInOpenTables(pProfil))
            return FALSE;
    return TRUE;
}

void CQvStalanaDoc::ClearCalcResults()
{
    CQvStalBasisDoc::ClearCalcResults();
    SetCalcStatus(GetCalcStatus() & ~kSectionResults);
}

int CQvStalanaDoc::ReportCheckWarnings(UINT nWarningBit, int nIndex)
{
    return CStalWarnings::MessageId(nWarningBit, nIndex);
}

void CQvStalanaDoc::BuildInputTree(CView* pTreeView)
{
    if (auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView))
        CStalanaInputTree::Build(*pTree, *this);
}

void CQvStalanaDoc::OnPrintContents()
{
    CStanalUtsDial dialog(this, AfxGetMainWnd());
    dialog.DoModal();
}
