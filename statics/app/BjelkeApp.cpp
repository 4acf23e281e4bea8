/*
 * Starts, serves and ends a continuous-beam application. The constructor registers the clipboard
 * formats; InitInstance then takes the framework, the templates, the main frame and the family
 * settings in that order and stops with a message at the first that fails. Frames and views are
 * looked up by class name at run time, so a graphic template whose classes are not linked stays
 * null. The chosen program kind is kept here and read back by each new document, so it must be set
 * before the document is made. ExitInstance closes the documents before it frees their templates.
 */
#include "statics/app/BjelkeApp.h"
#include "statics/app/BjelkeDocTemplate.h"

#include "drawing/pagesetup/SideOppsettSheet.h"
#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/tree/TreeViewEx.h"
#include "platform/core/MessageResponder.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"
#include "resources/beamapp_resourcesIds.h"
#include "resources/framework_resourcesIds.h"
#include "statics/beam/clipboard/BeamClipboard.h"
#include "statics/beam/common/BeamRunLink.h"

#include <vector>

IMPLEMENT_DYNAMIC(CBjelkeApp, CQmtWinApp)

BEGIN_MESSAGE_MAP(CBjelkeApp, CQmtWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNewCommand)
    ON_COMMAND(ID_PROGRAM_STATICS, OnProgramStatics)
    ON_UPDATE_COMMAND_UI(ID_PROGRAM_STATICS, OnUpdateProgramStatics)
END_MESSAGE_MAP()

const std::array<const char*, CBjelkeApp::kClipboardFormatCount> CBjelkeApp::kClipboardFormatNames = {
    "QMTW VezuRiduz Materialdata",
    "QMTW VezuRiduz Hovedgeometri",
    "QMTW VezuRiduz Alle Tverrsnittsgeometrier",
    "QMTW VezuRiduz En Tverrsnittsgeometri",
    "QMTW VezuRiduz Alle Søylegeometrier",
    "QMTW VezuRiduz En Søylegeometri",
    "QMTW VezuRiduz Alle Lasttilfeller",
    "QMTW VezuRiduz Et Lasttilfelle",
    "QMTW VezuRiduz Alle Kombinasjoner",
    "QMTW VezuRiduz En Kombinasjon",
};

// In this byte order 0x0000FF is red and 0xFF0000 blue; the entry at kHighlightColour (23) is
// 0x0000FF, so the highlight's default is red.
const std::array<COLORREF, CBjelkeApp::kColourCount> CBjelkeApp::kDefaultColours = {
    0xC0C0C0, 0xC0C0C0, 0x000000, 0x000000, 0x808080, 0x808080, 0x0000FF, 0x000000, 0x000000,
    0x808080, 0xC0C0C0, 0x800080, 0x800080, 0x800080, 0x800080, 0x004080, 0x004080, 0xFF0000,
    0x0000FF, 0x8080FF, 0x0000FF, 0xFF0000, 0x004080, 0x0000FF, 0x80FFFF, 0x80FFFF,
};

CBjelkeApp::CBjelkeApp(int nProgramType, int nNormId, int nFlags, BOOL bBeamModel)
    : CQmtWinApp(nProgramType, nNormId, nFlags)
{
    if (bBeamModel) {
        m_staticsResources.emplace(QvStaticsResources());
        m_beamResources.emplace(QvBeamAppResources());
    }
    m_nColourCount = kColourCount;
    m_nFirstColourNameId = IDS_COLOUR_GRID_LINES;
    // Programs exchange beam data by these names, so a changed text cuts the exchange with
    // programs that register the former one.
    for (int nSlot = 0; nSlot < kClipboardFormatCount; ++nSlot)
        m_clipboardFormats[std::size_t(nSlot)] = RegisterClipboardFormat(kClipboardFormatNames[std::size_t(nSlot)]);
}

CBjelkeApp::~CBjelkeApp() = default;

CBjelkeApp* CBjelkeApp::GetBjelkeApp()
{
    return dynamic_cast<CBjelkeApp*>(AfxGetApp());
}

UINT CBjelkeApp::GetClipboardFormat(int nSlot) const
{
    // The main geometry under the name of the program's layout.
    if (nSlot == cfMainGeometry)
        return CBeamClipboard::Format(CBeamClipboard::MainGeometry(GetBeamProgram()));
    // Slots outside 0 to 9 give 0; the check keeps the array access in range.
    return nSlot >= 0 && nSlot < kClipboardFormatCount ? m_clipboardFormats[std::size_t(nSlot)] : 0;
}

COLORREF CBjelkeApp::GetColor(int nIndex)
{
    // An index outside 0 to 25 gives 0, which is also the value of black, so a caller cannot tell
    // the two apart by the result.
    return nIndex >= 0 && nIndex < kColourCount ? kDefaultColours[std::size_t(nIndex)] : 0;
}

COLORREF CBjelkeApp::GetHighlightColour()
{
    return GraphicColour(kHighlightColour, GetColor(kHighlightColour));
}

void CBjelkeApp::ShowPageSetup(CQvDocument& document)
{
    // A document of another class than CQmtDocument gets no sheet and no message.
    if (auto* pDocument = dynamic_cast<CQmtDocument*>(&document))
        CSideOppsettSheet::Run(*pDocument);
}

const CRuntimeClass* CBjelkeApp::GetChildFrameClass()
{
    // The frame belongs to the beam's views, which this layer does not link.
    return CRuntimeClass::FromName("CStatBjelk3WaySplitter");
}

const CRuntimeClass* CBjelkeApp::GetTreeViewClass()
{
    // The beam's own tree belongs to its views too; a program without them
    // gets the framework's tree.
    const CRuntimeClass* pClass = CRuntimeClass::FromName("CStatBjelkeTreeControlView");
    // A class found by name must also derive from CTreeViewEx, because the document's tree
    // building casts its views to that class and builds nothing for others.
    return pClass && pClass->IsDerivedFrom(RUNTIME_CLASS(CTreeViewEx)) ? pClass : RUNTIME_CLASS(CTreeViewEx);
}

std::unique_ptr<CQvMultiDocTemplate> CBjelkeApp::MakeGraphicTemplate(UINT nId, const char* pszFrame,
                                                                     const char* pszView)
{
    const CRuntimeClass* pFrame = CRuntimeClass::FromName(pszFrame);
    const CRuntimeClass* pView = CRuntimeClass::FromName(pszView);
    // Both classes are needed: if only the frame or only the view is found, there is no template.
    // The document class is not checked here, as AddDocTemplates has done so before it calls.
    if (!pFrame || !pView)
        return nullptr;
    return std::make_unique<CBjelkeDocTemplate>(GetBeamProgram(), nId, GetDocumentClass(), pFrame, pView);
}

BOOL CBjelkeApp::AddDocTemplates()
{
    // A program that leaves GetDocumentClass at its default of null ends its start-up here, and
    // InitInstance reports the template step.
    const CRuntimeClass* pDocument = GetDocumentClass();
    if (!pDocument)
        return FALSE;
    // The frame and view classes of the beam's views are looked up by name:
    // a program that links them gets their templates.
    m_pMainTemplate = std::make_unique<CBjelkeDocTemplate>(GetBeamProgram(), GetMainTemplateId(), pDocument,
                                                           GetChildFrameClass(), GetTreeViewClass());
    // Any of these three may come back null without failing the start-up, so their getters can
    // return null and callers must check.
    m_pSupportTemplate = MakeGraphicTemplate(kSupportTemplateId, "CKnuteOpplKBGrafFrame", "CKnuteOpplKBGrafView");
    m_pSegmentTemplate = MakeGraphicTemplate(kSegmentTemplateId, "CStavAvsVariabFrame", "CStavAvsVariabGrafView");
    m_pCombinationTemplate =
        MakeGraphicTemplate(kCombinationTemplateId, "CTKombKBSnittGrafFrame", "CTKombKBSnittGrafView");
    return TRUE;
}

void CBjelkeApp::GetModelTitle(EProgramKind kind, CString& rTitle)
{
    // For another kind the caller's string stays as passed in; StartProgramKind passes an empty
    // one, so the model title becomes empty unless a derived program answers.
    if (kind != EProgramKind::statics)
        return;
    rTitle = AfxLoadString(IDS_MODEL_TITLE_STATICS);
}

void CBjelkeApp::OnFileNewModel(int)
{
    OnFileNew();
}

void CBjelkeApp::StartProgramKind(EProgramKind kind)
{
    CString title;
    GetModelTitle(kind, title);
    // Kind and title are stored before the new document is made, because
    // CBjelkeDocument::OnNewDocument asks the application for the kind.
    m_programKind = kind;
    m_strModelTitle = title;
    OnFileNewModel(0);
}

void CBjelkeApp::OnFileNewCommand()
{
    OnFileNewModel(GetNewDocumentKind());
}

void CBjelkeApp::OnProgramStatics()
{
    StartProgramKind(EProgramKind::statics);
}

void CBjelkeApp::OnUpdateProgramStatics(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    auto* pDocument = dynamic_cast<CQmtDocument*>(GetActiveDocument());
    // Without an active document, or with one whose root has no run link, pRun is null and the
    // radio mark is taken off while the command stays enabled.
    CBeamRunLink* pRun = pDocument ? CBeamRunLink::Of(pDocument->GetRootRecord()) : nullptr;
    pCmdUI->SetRadio(pRun && pRun->GetProgramKind() == EProgramKind::statics);
}

BOOL CBjelkeApp::StartFailed(UINT nStepMessage)
{
    AfxMessageBox(nStepMessage, MB_OK | MB_ICONERROR);
    return FALSE;
}

BOOL CBjelkeApp::InitInstance()
{
    // OLE control containment, OLE and the 3-D look have no counterpart
    // here: the grid is our own and every dialog is drawn alike.
    CString key = "Software\\";
    key += AfxLoadString(IDS_BEAM_REGISTRY_KEY);
    // This failure has its own message and ends the program before any of the steps reported
    // through StartFailed.
    if (!InitProfile(key)) {
        AfxMessageBox(IDS_NO_RECENT_FILE_LIST);
        return FALSE;
    }
    // A step that fails is named to the user before the program ends.
    if (!CQmtWinApp::InitInstance())
        return StartFailed(IDS_BEAM_START_FRAMEWORK);
    if (!AddDocTemplates())
        return StartFailed(IDS_BEAM_START_TEMPLATES);
    if (!CreateMainFrame())
        return StartFailed(IDS_BEAM_START_MAINFRAME);
    if (!LoadFamilySettings())
        return StartFailed(IDS_BEAM_START_FAMILY);
    // The shell's file types are the desktop's business.
    OnMainWindowReady();
    OpenStartDocument();
    // The window is shown after the start document has been opened, and with the show state given
    // to the program at launch.
    if (m_pMainWnd) {
        m_pMainWnd->DragAcceptFiles(TRUE);
        m_pMainWnd->ShowWindow(m_nCmdShow);
        m_pMainWnd->UpdateWindow();
    }
    return TRUE;
}

int CBjelkeApp::ExitInstance()
{
    // The base's exit code is kept and returned after the clean-up below.
    const int nResult = CQmtWinApp::ExitInstance();
    // Documents whose windows are gone close (and delete themselves) before
    // their templates go.
    for (CQvMultiDocTemplate* pTemplate :
         {m_pMainTemplate.get(), m_pSupportTemplate.get(), m_pSegmentTemplate.get(), m_pCombinationTemplate.get()}) {
        if (!pTemplate)
            continue;
        // The list is copied because each document deletes itself as it closes, which may change
        // the template's own list during the loop.
        const std::vector<CQvDocument*> documents = pTemplate->GetDocuments();
        for (CQvDocument* pDocument : documents)
            pDocument->OnCloseDocument();
    }
    // Every document of these templates has been told to close by now, so no template is freed
    // ahead of that; the order is the reverse of their creation.
    m_pCombinationTemplate.reset();
    m_pSegmentTemplate.reset();
    m_pSupportTemplate.reset();
    m_pMainTemplate.reset();
    return nResult;
}
