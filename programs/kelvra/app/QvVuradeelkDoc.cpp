/*
 * Ties one steel run to its file, its dialogs and its branch of the result tree. A sibling file
 * goes through three stages: CanOpenProgramFile admits it by type and version, SetPathName gives
 * it the new type and name and sets m_bConvertedUnsaved, and the first successful OnSaveDocument
 * clears that flag. The calculation dialog and the profile check ask GetSteelRun first and treat a
 * missing run like a statics run. BuildResultTree and DeleteResultTree share m_pUtilisationView,
 * which is null while no utilisation view is held.
 */
#include "programs/kelvra/app/QvVuradeelkDoc.h"

#include "framework/app/QvAppInfo.h"
#include "framework/dialogs/QvDialog.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/QvIniFile.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeViewEx.h"
#include "framework/undo/QvUndoList.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/Exception.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/RuntimeClass.h"
#include "platform/core/StringTable.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDefs.h"
#include "programs/kelvra/app/QvVuradeelkApp.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/views/VuraDeUtsDial.h"
#include "programs/kelvra/views/VuraDeeBerDial.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/app/QvProLibWinApp.h"
#include "steel/tables/ProLibProfil.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CQvVuradeelkDoc, CQvStalBasisDoc)

namespace {

// The images of "Utnyttelser" and of its combinations.
constexpr int kUtilisationImage = 76;
constexpr int kCombinationsImage = 37;
constexpr int kCombinationImage = 77;
// The view kind of the combinations' checks.
constexpr int kCombinationChecksKind = 2;
constexpr int kResultItemFlags = 2;

// The program type of the running application.
int AppProgramType()
{
    return CQvAppInfo::Get().GetProgramType();
}

// Whether this program reads the sibling program's documents as its own.
BOOL ConvertsSibling()
{
    // FALSE when the application was constructed with another program type. The document then
    // handles type, path and opening without any conversion.
    return AppProgramType() == CQvVuradeelkApp::kProgramType;
}

// The path with this program's extension: a final extension of the
// sibling's (in any case) is replaced, any other kept and the extension
// appended, so that the sibling's file is never the one written.
CString ConvertedPath(const CString& path)
{
    CString siblingExtension;
    CString ownExtension;
    MakeProgramExtension(siblingExtension, kDunmarProgramType);
    MakeProgramExtension(ownExtension, CQvVuradeelkApp::kProgramType);
    // The dot counts only after the last separator of either style: in "dir.v1/beam" the dot is at
    // 3 and the slash at 6, so nothing is cut. A path without a dot gives -1, which cannot exceed
    // nSlash.
    const int nSlash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    const int nDot = path.ReverseFind('.');
    if (nDot > nSlash && path.Mid(nDot).CompareNoCase(siblingExtension) == 0)
        return path.Left(nDot) + ownExtension;
    // A foreign extension stays in the name: "hall.txt" becomes "hall.txt.qvh".
    return path + ownExtension;
}

} // namespace

CQvVuradeelkDoc::CQvVuradeelkDoc()
{
    auto* pRun = new CStaalBjelkeQvRec;
    SetRootRecord(pRun);
    pRun->OnInitNew();
}

CQvVuradeelkDoc::~CQvVuradeelkDoc() = default;

CStaalBjelkeQvRec* CQvVuradeelkDoc::GetSteelRun() const
{
    return ToStaalBjelkeQvRec(GetRootRecord());
}

// New documents and files.

BOOL CQvVuradeelkDoc::OnNewDocument()
{
    // The title chosen in the model dialog, which the beam's document
    // replaces by the kind's title.
    CBjelkeApp* pApp = CBjelkeApp::GetBjelkeApp();
    // Must be a copy taken before the base call; read afterwards, the application's title would
    // already be the kind's.
    const CString chosen = pApp ? pApp->GetModelTitle() : CString();
    if (!CQvStalBasisDoc::OnNewDocument())
        return FALSE;
    if (pApp && !chosen.IsEmpty() && chosen != GetModelTitle()) {
        pApp->SetModelTitle(chosen);
        TakeRunTitle(chosen);
        // Taking over the title is part of making the document. Without this reset an untouched
        // new document would ask to be saved when closed.
        SetModifiedFlag(FALSE);
    }
    return TRUE;
}

int CQvVuradeelkDoc::GetProgramMatch()
{
    // The version plays no part here: a sibling document too new to be read still gets
    // matchSibling, and CanOpenProgramFile is what turns it away.
    if (ConvertsSibling() && GetProgramType() == kDunmarProgramType)
        return matchSibling;
    return CQvStalBasisDoc::GetProgramMatch();
}

BOOL CQvVuradeelkDoc::CanOpenProgramFile()
{
    if (GetProgramType() == AppProgramType())
        return TRUE;
    // The limit itself is refused: a sibling document of version 615 opens, one of 616 does not.
    // For this program's own type no version is tested here.
    return ConvertsSibling() && GetProgramType() == kDunmarProgramType
           && GetFileVersion() < kFirstRefusedSiblingVersion;
}

void CQvVuradeelkDoc::SetPathName(const char* pszPathName, BOOL bAddToMRU)
{
    // The type held by the document decides. After a conversion it is this program's, so a later
    // call with a new path goes straight to the base and the name is not converted again.
    if (!ConvertsSibling() || GetProgramType() == CQvVuradeelkApp::kProgramType) {
        CQvStalBasisDoc::SetPathName(pszPathName, bAddToMRU);
        return;
    }
    // The sibling's document becomes this program's, under a name of its
    // own; the recent files take it once it is saved.
    m_strConvertedFrom = pszPathName ? pszPathName : "";
    m_bConvertedUnsaved = TRUE;
    SetProgramType(CQvVuradeelkApp::kProgramType);
    CQvStalBasisDoc::SetPathName(ConvertedPath(m_strConvertedFrom), FALSE);
}

BOOL CQvVuradeelkDoc::OnSaveDocument(const char* pszPathName)
{
    const CString path = pszPathName ? pszPathName : "";
    // The name may come from ConvertedPath rather than from the user, so a file already there can
    // be an unrelated one. An answer other than Yes returns before anything is written and leaves
    // the flag set, so the next attempt asks again.
    if (m_bConvertedUnsaved && CQvIniFile::FileExistsIn(path, nullptr)) {
        CString question;
        AfxFormatString1(question, AFX_IDS_FILE_EXISTS, path);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION, AFX_IDS_FILE_EXISTS) != IDYES)
            return FALSE;
    }
    if (!CQvStalBasisDoc::OnSaveDocument(pszPathName))
        return FALSE;
    // What was saved is no step to undo.
    if (CQvUndoList* pUndo = GetUndoList())
        pUndo->Clear();
    // Reached only after the base has saved, so a failed save keeps the document marked as
    // unsaved. The call below makes up for the FALSE that SetPathName passed for the recent files.
    if (m_bConvertedUnsaved) {
        m_bConvertedUnsaved = FALSE;
        CQvAppInfo::Get().AddToRecentFileList(path);
    }
    return TRUE;
}

void CQvVuradeelkDoc::ReportSaveLoadException(const char* pszPathName, const CException* pException, BOOL bSaving,
                                              UINT nDefaultId)
{
    const int nType = GetProgramType();
    // True only while loading, for a type that the application counts among its own but that
    // differs from its main type, and only if CanOpenProgramFile refuses it, as with a sibling
    // document of version 616.
    const BOOL bSiblingsFile = !bSaving && nType != AppProgramType() && CQvAppInfo::Get().IsOwnProgramType(nType)
                               && !CanOpenProgramFile();
    // By convention a CUserException means that the user has already been told, so it goes to the
    // base instead of raising the sibling message.
    if (!bSiblingsFile || (pException && pException->IsKindOf(RUNTIME_CLASS(CUserException)))) {
        CQvStalBasisDoc::ReportSaveLoadException(pszPathName, pException, bSaving, nDefaultId);
        return;
    }
    CString module;
    GetModuleDisplayName(module);
    CString text = AfxLoadString(IDS_KELVRA_SIBLING_FILE);
    text.Replace("%s", module);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION, IDS_KELVRA_SIBLING_FILE);
}

// The calculation.

int CQvVuradeelkDoc::RunCalculationDialog()
{
    CStaalBjelkeQvRec* pRun = GetSteelRun();
    if (!pRun || pRun->GetProgramKind() == EProgramKind::statics)
        return CQvStalBasisDoc::RunCalculationDialog();
    CVuraDeeBerDial dialog;
    dialog.SetRunRecord(pRun);
    return int(dialog.DoModal());
}

void CQvVuradeelkDoc::OnPrintContents()
{
    // The beam's choices, and in a steel run the member checks of each
    // ultimate or fire combination.
    CVuraDeUtsDial dialog(GetSteelRun(), AfxGetMainWnd());
    dialog.DoModal();
}

// The profiles.

BOOL CQvVuradeelkDoc::AreProfilesInOpenTables()
{
    // FALSE means that a profile was found missing. A missing run, application or profile list
    // gives TRUE, as does an empty list, so TRUE alone does not prove that profiles were compared.
    CStaalBjelkeQvRec* pRun = GetSteelRun();
    if (!pRun || pRun->GetProgramKind() == EProgramKind::statics)
        return TRUE;
    CQvProLibWinApp* pApp = CQvProLibWinApp::GetProLibApp();
    CQvRecordList* pProfiles = pRun->GetProfilList();
    if (!pApp || !pProfiles)
        return TRUE;
    for (int n = 0; n < pProfiles->GetCount(); ++n) {
        // Records of another class are passed over, and the first profile outside the open tables
        // ends the search.
        auto* pProfil = dynamic_cast<CProLibProfil*>(pProfiles->GetAt(n));
        if (pProfil && !pApp->IsProfilInOpenTables(pProfil))
            return FALSE;
    }
    return TRUE;
}

// The object tree.

DWORD CQvVuradeelkDoc::BuildResultTree(CView* pTreeView, DWORD dwPrevious)
{
    const DWORD dwStatus = CQvStalBasisDoc::BuildResultTree(pTreeView, dwPrevious);
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    CStaalBjelkeQvRec* pRun = GetSteelRun();
    // The base has built its part by now, and its status is returned unchanged on each path.
    // Without the kDesignResults bit the tree stays as the base left it.
    if (dwStatus == 0 || !(dwStatus & kDesignResults) || !pTree || !pRun)
        return dwStatus;
    const CTreeItemRef model = pTree->FindChangeViewItem(GetTreeRoot());
    if (model.IsNull())
        return dwStatus;
    // Has to be read before the next statement fills the member. It is TRUE when no view was held
    // and FALSE when one from an earlier build still is; InsertListItem receives it below.
    const BOOL bBuild = m_pUtilisationView == nullptr;
    m_pUtilisationView = ChangeViewOf(pRun, CStaalBjelkeQvRec::viewChecks, GetTreeRoot());
    const CTreeItemRef utilisation =
        pTree->InsertViewItem(AfxLoadString(IDS_KELVRA_UTILISATION), kUtilisationImage, kUtilisationImage + 1,
                              m_pUtilisationView, model.GetHandle());
    CQvRecordList* pCombinations = pRun->List(QVL_COMBINATIONS);
    if (utilisation.IsNull() || !pCombinations)
        return dwStatus;
    const SListItem single{IDS_TREE_SINGLE_COMBINATIONS, kCombinationsImage, pCombinations, kCombinationChecksKind,
                           CKombQvRec::fldName, kCombinationImage, kCombinationChecksKind, kResultItemFlags};
    // The combinations' change view is asked for under m_pUtilisationView, so that deleting that
    // one view in DeleteResultTree takes this one along.
    const CTreeItemRef item =
        InsertListItem(*pTree, single, ChangeViewOf(pCombinations, kCombinationChecksKind, m_pUtilisationView),
                       utilisation.GetHandle(), pRun, bBuild);
    if (!item.IsNull())
        pTree->GetTreeCtrl().SetItemState(item.GetHandle(), 1);
    return dwStatus;
}

void CQvVuradeelkDoc::DeleteResultTree(CView* pTreeView)
{
    auto* pTree = dynamic_cast<CTreeViewEx*>(pTreeView);
    if (pTree && m_pUtilisationView) {
        const CTreeItemRef item = pTree->FindChangeViewItem(m_pUtilisationView);
        if (!item.IsNull())
            pTree->GetTreeCtrl().DeleteItem(item.GetHandle());
        // The item is removed from the given tree only, while the change view may still have nodes
        // elsewhere. Deleting it before the count reaches 0 would leave those nodes with a
        // dangling pointer.
        if (m_pUtilisationView->GetTreeNodeCount() == 0) {
            // Its descendants go with it, and it leaves its parent.
            delete m_pUtilisationView;
            // Null makes the next BuildResultTree start a new build and keeps GetUtilisationView
            // from handing out a deleted view.
            m_pUtilisationView = nullptr;
        }
    }
    CQvStalBasisDoc::DeleteResultTree(pTreeView);
}
