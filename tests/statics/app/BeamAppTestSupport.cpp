/*
 * Runs the beam application inside a test, with windows that can be inspected, and fills its
 * documents with beams. CBeamTestApp gives the base application the test's document, frame and
 * tree classes; the tree then builds itself from the document and follows the calculation status,
 * while the main frame records commands that found no handler. CBeamBuilder writes to the
 * document's run and depends on order: spans come before load cases and load cases before
 * combinations, because each step makes records for what the lists hold at that moment.
 */
#include "tests/statics/app/BeamAppTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/StringTable.h"
#include "platform/ui/MDIChildWnd.h"
#include "resources/test_beamapp_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/beam/geometry/TGeomKBRec.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/results/ResultLists.h"
#include "tests/support/TreeItemTexts.h"

// Document, frame and view classes are handed out as runtime classes and created from them, which
// takes this macro and a default constructor.
IMPLEMENT_DYNCREATE(CBeamTestPaneView, CView)
IMPLEMENT_DYNCREATE(CBeamTestFrame, C3WaySplitterFrame)
IMPLEMENT_DYNCREATE(CBeamTestTreeView, CTreeViewEx)
IMPLEMENT_DYNCREATE(CBeamTestMainFrame, CBjelkeMainFrame)
IMPLEMENT_DYNCREATE(CBeamTestDocument, CBjelkeDocument)

int CBeamTestDocument::RunCalculationDialog()
{
    // Both locks are read before the base runs its dialog, so they show the state its caller set
    // up. A value still at -1 means that no dialog was run.
    nItemLockSeen = GetUndoList()->GetItemLock();
    nActionLockSeen = GetUndoList()->GetActionLock();
    // nDialogAnswer counts only after the base returned IDOK; any other result of the base becomes
    // IDCANCEL.
    return CBjelkeDocument::RunCalculationDialog() == IDOK ? nDialogAnswer : IDCANCEL;
}

const CResourceModule& QvTestBeamAppResources();

void CBeamTestTreeView::OnInitialUpdate()
{
    CTreeViewEx::OnInitialUpdate();
    CBjelkeDocument* pDocument = GetBeamDocument();
    // A tree that already has items is left alone, so a repeated initial update does not add the
    // branches twice.
    if (!pDocument || !GetRootItem().IsNull())
        return;
    pDocument->BuildInputTree(this);
    pDocument->BuildResultTree(this, 0);
}

// The old result branch is deleted on each status message, before any new one is built. Two
// messages with a nonzero wParam in a row therefore leave one branch, and a zero leaves the input
// alone. The base still receives the message.
LRESULT CBeamTestTreeView::OnQvMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == QVM_CALCSTATUS)
        if (CBjelkeDocument* pDocument = GetBeamDocument()) {
            pDocument->DeleteResultTree(this);
            if (wParam != 0)
                pDocument->BuildResultTree(this, 0);
        }
    return CTreeViewEx::OnQvMessage(message, wParam, lParam);
}

std::vector<std::string> CBeamTestTreeView::ItemTexts() const
{
    return TreeItemTexts(GetRootItem());
}

// The base routes the command first, and what it handles is not recorded. Other notification
// codes, such as command UI updates, are ignored too. The id is stored before onCommand runs, so
// the callback already finds it in commands, and the result stays FALSE.
BOOL CBeamTestMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const BOOL bHandled = CBjelkeMainFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (!bHandled && nCode == CN_COMMAND) {
        commands.push_back(nID);
        if (onCommand)
            onCommand(nID);
    }
    return bHandled;
}

CBeamTestApp::CBeamTestApp(std::string startDirectory)
    : CBjelkeApp(17, 1, 0), m_startDirectory(std::move(startDirectory)), m_testResources(QvTestBeamAppResources())
{
}

// The body runs before the members are destroyed, so m_testResources still exists during
// ExitInstance. An application that was never started has neither window nor template and skips
// the call.
CBeamTestApp::~CBeamTestApp()
{
    // A test that started the program ends it as the program would.
    if (m_pMainWnd || GetMainTemplate())
        ExitInstance();
}

UINT CBeamTestApp::GetMainTemplateId()
{
    return IDR_BEAM_TEST_DOC;
}

// Clearing bCreateFrame lets a test play a start that fails for lack of a window. The pointer is
// stored before LoadFrame, so Main() already works for code that runs while the window is being
// created.
BOOL CBeamTestApp::CreateMainFrame()
{
    if (!bCreateFrame)
        return FALSE;
    auto* pMain = new CBeamTestMainFrame;
    m_pMainWnd = pMain;
    return pMain->LoadFrame(IDR_BEAM_TEST_MAIN, WS_OVERLAPPEDWINDOW);
}

BOOL CBeamTestApp::QueryStartDirectory(CString& rDir)
{
    rDir = m_startDirectory.c_str();
    return TRUE;
}

// Needs a started application, because the template is used without a check; DocumentCount can be
// asked earlier and then gives 0. An index past the end throws from at() instead of giving null.
CBjelkeDocument* CBeamTestApp::Document(std::size_t n) const
{
    return dynamic_cast<CBjelkeDocument*>(GetMainTemplate()->GetDocuments().at(n));
}

std::size_t CBeamTestApp::DocumentCount() const
{
    return GetMainTemplate() ? GetMainTemplate()->GetDocuments().size() : 0;
}

// Needs the main window. The first child frame showing the document decides; null means that no
// such frame exists or that its tree pane is of another class.
CBeamTestTreeView* CBeamTestApp::TreeOf(CBjelkeDocument* pDocument) const
{
    for (CMDIChildWnd* pChild : Main()->GetMDIChildren())
        if (auto* pFrame = dynamic_cast<CBeamTestFrame*>(pChild); pFrame && pFrame->GetDocument() == pDocument)
            return dynamic_cast<CBeamTestTreeView*>(pFrame->GetTreeView());
    return nullptr;
}

// Writes through a grid binding instead of the record's setter, so the name takes the path of
// typed text, with validation before and after. Column 0 is bound to the field, and nRow counts
// from 0, which is why callers pass the count less one.
void CBeamBuilder::Name(CQvRecordList* pList, int nRow, int nFieldId, const char* pszName)
{
    CQvSpreadInfo cell;
    cell.SetRootSource(m_document.GetRun());
    cell.SetMainSource(pList);
    cell.SetColumn(0, nFieldId);
    cell.PutCellString(pszName, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr, 0, nRow);
}

CBeamBuilder& CBeamBuilder::Spans(std::initializer_list<float> lengths)
{
    CStatBjelkQvRec* pRun = m_document.GetRun();
    CGenMatQvRec* pMaterial = pRun->GetMaterial();
    pMaterial->SetFieldFloat(210000.0f, CGenMatQvRec::fldModulus);
    pMaterial->SetFieldFloat(7850.0f, CGenMatQvRec::fldWeight);
    CQvRecordList* pGeometries = pRun->List(QVL_GEOMETRIES);
    // A geometry is added only to an empty list, while spans are appended on each call:
    // Spans({4000}) followed by Spans({5000}) gives two members and one geometry.
    if (pGeometries->GetCount() == 0) {
        CQvRecord* pGeometry = pGeometries->GetRecordAt(pGeometries->AddTail());
        pGeometry->SetFieldFloat(10000.0f, CTGeomQvRec::fldArea);
    }
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    for (const float length : lengths) {
        CQvRecord* pSpan = pMembers->GetRecordAt(pMembers->AddTail());
        pSpan->PutFieldFloat(length, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                             CStavQvElem::fldLength);
    }
    return *this;
}

// Each member present now gets one load of size q. After Spans({4000, 5000}) the case holds two
// loads; a span added later has none in it.
CLastKBRec* CBeamBuilder::LoadCase(const char* pszName, float q)
{
    CStatBjelkQvRec* pRun = m_document.GetRun();
    CQvRecordList* pCases = pRun->List(QVL_LOADCASES);
    auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    Name(pCases, pCases->GetCount() - 1, CLastQvRec::fldName, pszName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    for (CQvRecord* pSpan : RecordsOf(pRun->List(QVL_MEMBERS))) {
        // The load is created with its kind and handed to AddTail, since the kind has to be chosen
        // before the fields are set.
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pSpan, CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection); // downwards
    }
    return pCase;
}

CKombQvRec* CBeamBuilder::Combination(const char* pszName, int nType, float factor)
{
    CStatBjelkQvRec* pRun = m_document.GetRun();
    CQvRecordList* pCombinations = pRun->List(QVL_COMBINATIONS);
    auto* pCombination = dynamic_cast<CKombQvRec*>(pCombinations->GetRecordAt(pCombinations->AddTail()));
    // Set directly, without the user-entry flags that CStaticsDocument::AddCombination passes for
    // the same field.
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    Name(pCombinations, pCombinations->GetCount() - 1, CKombQvRec::fldName, pszName);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    for (CQvRecord* pCase : RecordsOf(pRun->List(QVL_LOADCASES))) {
        CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
        pEntry->SetFieldRecord(pCase, CEnkKombQvRec::fldLoadCase);
        pEntry->SetFieldFloat(factor, CEnkKombQvRec::fldMaxFactor);
    }
    return pCombination;
}

// The texts are copied before the responder is cleared, so a second call with no message box in
// between returns an empty vector.
std::vector<std::string> BeamAppFixture::TakeMessages()
{
    std::vector<std::string> texts;
    for (const CString& text : responder.GetTexts())
        texts.emplace_back(static_cast<const char*>(text));
    responder.ClearRecords();
    return texts;
}

std::string Text(UINT nStringId)
{
    // The pointer belongs to a temporary string that lives until the return expression is
    // complete, by which time std::string has made its copy.
    return static_cast<const char*>(AfxLoadString(nStringId));
}
