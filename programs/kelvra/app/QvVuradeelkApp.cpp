/*
 * Sets up the steel application base as this program. The constructor passes on the program type,
 * sets the format version and registers the resource modules; InitInstance then prepares the
 * profile tables. Overrides name the document, frame and tree classes for the base to use.
 * AddDocTemplates may add a template for result graphics, which ExitInstance closes and drops
 * before the base shuts down. The program kind, steel or statics, is chosen in OnFileNewModel or
 * by the steel command.
 */
#include "programs/kelvra/app/QvVuradeelkApp.h"

#include "framework/help/QvHelpTopics.h"

#include "beamviews/dialogs/BeamDialogs.h"
#include "beamviews/envelopes/BeamEnvelopes.h"
#include "beamviews/figures/BeamFigures.h"
#include "beamviews/lists/BeamLists.h"
#include "beamviews/results/BeamResults.h"
#include "beamviews/segments/BeamSegments.h"
#include "beamviews/tables/BeamTables.h"
#include "drawing/print/QvPrintView.h"
#include "framework/app/LoadMainFrame.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "statics/app/BjelkeDocTemplate.h"
#include "platform/core/RuntimeClass.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowDefs.h"
#include "programs/kelvra/app/QvVuradeelkDoc.h"
#include "programs/kelvra/app/StalModelDlg.h"
#include "programs/kelvra/frame/MainFrame.h"
#include "programs/kelvra/frame/QvStaalBjelkeTreeCView.h"
#include "programs/kelvra/frame/VuraDeelk3WaySplitter.h"
#include "programs/kelvra/model/KelvraClipboard.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "steel/geometryviews/ProfilGeomKBGrafView.h"
#include "steel/geometryviews/StalGeometriKBView.h"
#include "resources/kelvra_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/BeamProgram.h"
#include "steel/app/HiddenInfoDlg.h"

// The constructor takes the address of each of these functions, so a new module needs a
// declaration, here or in a header, as well as a place in that list.
const CResourceModule& QvKelvraResources();
const CResourceModule& QvKelvraModelResources();
const CResourceModule& QvKelvraViewsResources();
const CResourceModule& QvKelvraFormsResources();
const CResourceModule& QvKelvraResultsResources();
const CResourceModule& QvKelvraResultViewsResources();
const CResourceModule& QvSteelgeomResources();
const CResourceModule& QvSteelgeomViewsResources();
const CResourceModule& QvBeamViewsResources();
const CResourceModule& QvBeamCombinationsResources();
const CResourceModule& QvBeamPropertiesResources();
const CResourceModule& QvBeamLoadsResources();
const CResourceModule& QvBeamEditorResources();
const CResourceModule& QvBeamLoadFigureResources();
const CResourceModule& QvBeamGraphicsResources();

IMPLEMENT_DYNAMIC(CQvVuradeelkApp, CQvStalWinApp)

BEGIN_MESSAGE_MAP(CQvVuradeelkApp, CQvStalWinApp)
    ON_COMMAND(ID_KELVRA_PROGRAM_STEEL, OnProgramSteel)
    ON_UPDATE_COMMAND_UI(ID_KELVRA_PROGRAM_STEEL, OnUpdateProgramSteel)
END_MESSAGE_MAP()

namespace {

// The main window's style: overlapped, with the document in its title.
constexpr DWORD kMainFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;

// The selections of the model dialog.
enum : int { selectStatics = 0, selectSteel = 1 };

} // namespace

// Delegates, so that both constructors share one setup and differ only in the program type.
CQvVuradeelkApp::CQvVuradeelkApp() : CQvVuradeelkApp(kProgramType) {}

CQvVuradeelkApp::CQvVuradeelkApp(int nProgramType) : CQvStalWinApp(nProgramType, kNormId, kFlags)
{
    m_nFormatVersion = kFormatVersion;
    m_bTablesHidden = TRUE;
    QvHelpTopics::SetProgramName("kelvra"); // its manual: kelvra.qch
    // The program's own resources first: its ids come before the views'.
    for (const CResourceModule* pModule :
         {&QvKelvraResources(), &QvKelvraModelResources(), &QvKelvraViewsResources(), &QvKelvraFormsResources(),
          &QvKelvraResultsResources(), &QvKelvraResultViewsResources(), &QvSteelgeomResources(),
          &QvSteelgeomViewsResources(), &QvBeamViewsResources(), &QvBeamDialogsResources(),
          &QvBeamFiguresResources(), &QvBeamListsResources(), &QvBeamCombinationsResources(),
          &QvBeamTablesResources(), &QvBeamPropertiesResources(), &QvBeamSegmentsResources(),
          &QvBeamResultsResources(), &QvBeamEnvelopesResources(), &QvBeamLoadsResources(),
          &QvBeamEditorResources(), &QvBeamLoadFigureResources(), &QvBeamGraphicsResources()})
        AddResources(*pModule);
    // GetSteelFormat looks the formats up by these slot numbers. The index is not checked here, so
    // m_steelFormats must have at least formatCount entries.
    for (int nSlot = 0; nSlot < CKelvraClipboard::formatCount; ++nSlot)
        m_steelFormats[std::size_t(nSlot)] = CKelvraClipboard::Format(CKelvraClipboard::EFormat(nSlot));
}

// Defined here, where the document template's class is known in full, as a unique_ptr needs in
// order to delete its object.
CQvVuradeelkApp::~CQvVuradeelkApp() = default;

void CQvVuradeelkApp::AddResources(const CResourceModule& module)
{
    // The scope object is stored in the application so that it outlives this call; as a local it
    // would end at once.
    m_resources.push_back(std::make_unique<CResourceModuleScope>(module));
}

CQvVuradeelkApp* CQvVuradeelkApp::Get()
{
    return dynamic_cast<CQvVuradeelkApp*>(AfxGetApp());
}

UINT CQvVuradeelkApp::GetSteelFormat(int nSlot) const
{
    // A slot outside the table, such as -1, gives 0 instead of a read beyond the array.
    return nSlot >= 0 && nSlot < int(m_steelFormats.size()) ? m_steelFormats[std::size_t(nSlot)] : 0;
}

BOOL CQvVuradeelkApp::IsOwnProgramType(int nProgramType) const
{
    return nProgramType == kDunmarProgramType || CQvStalWinApp::IsOwnProgramType(nProgramType);
}

CString CQvVuradeelkApp::GetFileDialogFilter(BOOL bOwnExtension)
{
    if (bOwnExtension)
        return CQvStalWinApp::GetFileDialogFilter(TRUE);
    CString text, extension;
    GetFilterText(text, TRUE);
    GetFileExtension(extension, TRUE);
    // A filter is made of pairs of description and pattern, divided by bars. A text "Beams" with
    // the extension ".abc" puts "Beams|*.abc|" in front of the base's list, so this pair becomes
    // the first choice.
    return text + "|*" + extension + "|" + CQvStalWinApp::GetFileDialogFilter(FALSE);
}

const CRuntimeClass* CQvVuradeelkApp::GetDocumentClass()
{
    return RUNTIME_CLASS(CQvVuradeelkDoc);
}

const CRuntimeClass* CQvVuradeelkApp::GetChildFrameClass()
{
    return RUNTIME_CLASS(CVuraDeelk3WaySplitter);
}

const CRuntimeClass* CQvVuradeelkApp::GetTreeViewClass()
{
    return RUNTIME_CLASS(CQvStaalBjelkeTreeCView);
}

BOOL CQvVuradeelkApp::CreateMainFrame()
{
    return LoadMainFrame<CMainFrame>(m_pMainWnd, kMainFrameId, kMainFrameStyle);
}

BOOL CQvVuradeelkApp::AddDocTemplates()
{
    if (!CQvStalWinApp::AddDocTemplates())
        return FALSE;
    // The result graphics belong to the result views, found by name.
    const CRuntimeClass* pFrame = CRuntimeClass::FromName("CStalKBResultGrafFrame");
    const CRuntimeClass* pView = CRuntimeClass::FromName("CStalKBResultGrafView");
    // FromName gives null for a class that is not registered. Unless both are found the template
    // stays empty and the function still succeeds, which is why ExitInstance tests the pointer.
    if (pFrame && pView)
        m_pResultTemplate =
            std::make_unique<CBjelkeDocTemplate>(GetBeamProgram(), kResultGraphicTemplateId, GetDocumentClass(), pFrame,
                                                 pView);
    return TRUE;
}

void CQvVuradeelkApp::GetModelTitle(EProgramKind kind, CString& rTitle)
{
    if (kind == EProgramKind::steel)
        rTitle = AfxLoadString(IDS_KELVRA_MODEL_TITLE_STEEL);
    else
        CQvStalWinApp::GetModelTitle(kind, rTitle);
}

void CQvVuradeelkApp::OnFileNewModel(int nAsk)
{
    EProgramKind kind = GetProgramKind();
    if (nAsk) {
        // The dialog has two choices, so a kind other than steel opens on statics, and OK turns it
        // into one of the two. Cancel returns before the kind or the title is changed.
        CStalModelDlg dialog(kind == EProgramKind::steel ? selectSteel : selectStatics, m_pMainWnd);
        if (dialog.DoModal() != IDOK)
            return;
        kind = dialog.GetSelectedModel() == selectSteel ? EProgramKind::steel : EProgramKind::statics;
        SetModelTitle(dialog.GetTitle());
    }
    // The kind is set before the base makes the new model. The base gets 0 because the question,
    // if wanted, has been asked above.
    SetProgramKind(kind);
    CQvStalWinApp::OnFileNewModel(0);
}

void CQvVuradeelkApp::OnMainWindowReady()
{
    // With no recent table the name is empty and nothing is opened.
    const CString lastTable = GetRecentTables().GetFirst();
    if (!lastTable.IsEmpty())
        OpenProfilTable(lastTable);
}

void CQvVuradeelkApp::ShowHiddenInfo()
{
    CHiddenInfoDlg dialog(m_pMainWnd);
    dialog.DoModal();
}

void CQvVuradeelkApp::OnProgramSteel()
{
    StartProgramKind(EProgramKind::steel);
}

void CQvVuradeelkApp::OnUpdateProgramSteel(CCmdUI* pCmdUI)
{
    // The command is enabled by the type the application was constructed with, while its radio
    // mark follows the active document.
    pCmdUI->Enable(GetProgramType() == kProgramType);
    auto* pDocument = dynamic_cast<CQmtDocument*>(GetActiveDocument());
    // No document, a document of another class or a root record of another type all end in null,
    // which leaves the mark off.
    CStatBjelkQvRec* pRun = pDocument ? CStatBjelkQvRec::ToStatBjelkRec(pDocument->GetRootRecord()) : nullptr;
    pCmdUI->SetRadio(pRun && pRun->GetProgramKind() == EProgramKind::steel);
}

BOOL CQvVuradeelkApp::InitInstance()
{
    // The main window makes its hidden print view, and a steel geometry its
    // form and graphic, by these classes' names: the references keep the
    // classes in the program.
    RUNTIME_CLASS(CQvPrintView);
    RUNTIME_CLASS(CStalGeometriKBView);
    RUNTIME_CLASS(CProfilGeomKBGrafView);
    if (!CQvStalWinApp::InitInstance())
        return FALSE;
    // The profiles are seen to only when the standard table is in place. Failure here does not
    // stop the program: the tables are hidden and the result is TRUE either way.
    if (EnsureStandardTable())
        EnsureProfilesInTables(nullptr);
    HideProfilTables(TRUE);
    return TRUE;
}

int CQvVuradeelkApp::ExitInstance()
{
    if (m_pResultTemplate) {
        // The loop runs over a copy, because closing a document takes it out of the template's own
        // list.
        const std::vector<CQvDocument*> documents = m_pResultTemplate->GetDocuments();
        for (CQvDocument* pDocument : documents)
            pDocument->OnCloseDocument();
    }
    // The template goes after its documents are closed and before the base ends the application.
    m_pResultTemplate.reset();
    return CQvStalWinApp::ExitInstance();
}
