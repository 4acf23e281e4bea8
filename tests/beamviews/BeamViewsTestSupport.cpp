/*
 * Runs the beam program inside a test and drives it through its menus and toolbar. The fixture
 * starts the application in a scratch directory, opens a new document through the menu, and closes
 * everything again without a question about saving. Frame finds the active window, and Tree and
 * Document are reached through it, so the helpers work on whichever beam window is active. Test
 * data goes straight into the document's record lists and must be built in order: spans, then load
 * cases, then combinations, because each step refers to the records already there.
 */
#include "tests/beamviews/BeamViewsTestSupport.h"

#include "drawing/print/QvPrintView.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Menu.h"
#include "resources/test_beamviews_resourcesIds.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/GenMatQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/TGeomQvRec.h"
#include "beamviews/dialogs/BeamDialogs.h"
#include "beamviews/envelopes/BeamEnvelopes.h"
#include "beamviews/envelopes/MinMaxFigure.h"
#include "beamviews/graphics/TKombKBSnittGrafFrame.h"
#include "drawing/graphics/QvDrawView.h"
#include "beamviews/figures/BeamFigures.h"
#include "beamviews/lists/BeamLists.h"
#include "beamviews/results/BeamResults.h"
#include "beamviews/segments/BeamSegments.h"
#include "beamviews/tables/BeamTables.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "tests/support/MenuStates.h"
#include "tests/support/TreeItemTexts.h"

#include <cstdlib>
#include <filesystem>

// The application's constructor passes these to its resource members, together with the modules
// whose headers are included above.
const CResourceModule& QvBeamViewsResources();
const CResourceModule& QvTestBeamViewsResources();
const CResourceModule& QvBeamCombinationsResources();
const CResourceModule& QvBeamPropertiesResources();

IMPLEMENT_DYNCREATE(CBeamViewsMainFrame, CBjelkeMainFrame)

int CBeamViewsMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    // The toolbar is a child of this window, so the base class has to finish first. Returning -1
    // makes the creation of the window fail.
    if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
        !m_wndToolBar.LoadToolBar(IDR_BEAMVIEWS_TEST_MAIN))
        return -1;
    return 0;
}

// A null document class means the program's ordinary CBjelkeDocument; a test passes its own class
// to have File, New create that instead.
CBeamViewsTestApp::CBeamViewsTestApp(std::string startDirectory, const CRuntimeClass* pDocumentClass)
    : CBjelkeApp(17, 1, 0), m_startDirectory(std::move(startDirectory)),
      m_pDocumentClass(pDocumentClass ? pDocumentClass : RUNTIME_CLASS(CBjelkeDocument)),
      m_viewResources(QvBeamViewsResources()),
      m_testResources(QvTestBeamViewsResources()), m_dialogResources(QvBeamDialogsResources()),
      m_figureResources(QvBeamFiguresResources()), m_listResources(QvBeamListsResources()),
      m_combinationResources(QvBeamCombinationsResources()),
      m_tableResources(QvBeamTablesResources()), m_propertyResources(QvBeamPropertiesResources()),
      m_segmentResources(QvBeamSegmentsResources()), m_resultResources(QvBeamResultsResources()),
      m_envelopeResources(QvBeamEnvelopesResources())
{
    // The main window makes its hidden print view by this class's name (File,
    // Print): the reference keeps the class in the program.
    RUNTIME_CLASS(CQvPrintView);
}

// Documents close while the main window and template are still there. ExitInstance runs if either
// exists, so a start that stopped halfway is ended too, while an application that was never
// started is left alone.
CBeamViewsTestApp::~CBeamViewsTestApp()
{
    CloseAllDocuments(FALSE);
    if (m_pMainWnd || GetMainTemplate())
        ExitInstance();
}

UINT CBeamViewsTestApp::GetMainTemplateId()
{
    return IDR_BEAMVIEWS_TEST_DOC;
}

BOOL CBeamViewsTestApp::CreateMainFrame()
{
    auto* pMain = new CBeamViewsMainFrame;
    // Set before LoadFrame, so the main window is already known while the frame is being created,
    // and the destructor also sees it when loading fails.
    m_pMainWnd = pMain;
    return pMain->LoadFrame(IDR_BEAMVIEWS_TEST_MAIN, WS_OVERLAPPEDWINDOW);
}

BOOL CBeamViewsTestApp::QueryStartDirectory(CString& rDir)
{
    rDir = m_startDirectory.c_str();
    return TRUE;
}

// DocumentClass is virtual and is asked here rather than in a constructor, so a derived fixture's
// choice takes effect. An ASSERT that fails inside Choose leaves only Choose, hence the separate
// checks for the window and the document.
void BeamViewsFixture::SetUp()
{
    app.emplace(dir.path(), DocumentClass());
    ASSERT_TRUE(app->InitInstance());
    Choose('f', "&Ny\tCtrl+N");
    ASSERT_TRUE(Frame());
    ASSERT_TRUE(Document());
}

void BeamViewsFixture::TearDown()
{
    // An unmodified document closes without asking to be saved. The test on app covers a set-up
    // that failed before the application was made.
    if (CBjelkeDocument* pDocument = app ? Document() : nullptr)
        pDocument->SetModifiedFlag(FALSE);
    // Destroying the application closes its documents; the events still waiting are handled
    // afterwards.
    app.reset();
    CUiTest::ProcessEvents();
}

// Opens a menu by its mnemonic letter and clicks the item by its full text, with ampersand and
// shortcut, as in "&Ny\tCtrl+N". A failed ASSERT returns from this helper only, so callers that
// depend on the result check it themselves.
void BeamViewsFixture::Choose(char chMenu, const char* pszItem)
{
    ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(app->Main(), chMenu).IsEmpty()) << chMenu;
    ASSERT_TRUE(CUiTest::ClickMenuItem(pszItem).bDelivered) << pszItem;
    CUiTest::ProcessEvents();
}

std::vector<std::string> BeamViewsFixture::MenuStates(char chMenu)
{
    // The leading colons are needed: without them the name would find this member function, not
    // the free one.
    return ::MenuStates(app->Main(), chMenu);
}

// Gives the position of the button with this command, or -1 when the toolbar has none.
int BeamViewsFixture::ToolButtonIndex(UINT nID) const
{
    for (int i = 0; i < app->Main()->GetToolBar().GetCount(); ++i)
        if (CUiTest::GetToolButton(&app->Main()->GetToolBar(), i).nID == nID)
            return i;
    return -1;
}

void BeamViewsFixture::ClickToolButton(UINT nID)
{
    const int nIndex = ToolButtonIndex(nID);
    ASSERT_GE(nIndex, 0) << nID;
    CUiTest::ClickToolButton(&app->Main()->GetToolBar(), nIndex);
    CUiTest::ProcessEvents();
}

// Lists the title ids in the order of the view's figures. Figures of other kinds are skipped, and
// a graphics frame that is absent or of another kind gives an empty list. A beam window must be
// active.
std::vector<UINT> BeamViewsFixture::DiagramTitles() const
{
    auto* pFrame = dynamic_cast<CTKombKBSnittGrafFrame*>(Frame()->GetGraphicsFrame());
    CQvDrawView* pView = pFrame ? pFrame->GetDrawView() : nullptr;
    std::vector<UINT> titles;
    for (int i = 0; pView && i < pView->GetFigureCount(); ++i)
        if (auto* pFigure = dynamic_cast<CMinMaxFigure*>(pView->GetFigure(i)))
            titles.push_back(pFigure->GetTitleId());
    return titles;
}

void BeamViewsFixture::Screenshot(const char* pszName)
{
    app->Main()->ShowWindow(SW_SHOWMAXIMIZED);
    // The new size has to be handled and the window painted before the picture is taken.
    CUiTest::ProcessEvents();
    app->Main()->UpdateWindow();
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), (std::string(QV_TEST_OUTPUT_DIR "/") + pszName).c_str()));
    const char* pszHold = std::getenv("QV_SCREEN_HOLD_MS");
    // The condition is never met, so the wait lasts its full time and the window can be looked at.
    // A variable that is unset, zero, negative or not a number gives no wait.
    if (const int nHold = pszHold ? std::atoi(pszHold) : 0; nHold > 0)
        CUiTest::WaitFor([] { return false; }, nHold);
}

// Null when no child window is active or the active one is of another kind; Tree and Document then
// return null as well.
CStatBjelk3WaySplitter* BeamViewsFixture::Frame() const
{
    return dynamic_cast<CStatBjelk3WaySplitter*>(app->Main()->MDIGetActive());
}

CStatBjelkeTreeControlView* BeamViewsFixture::Tree() const
{
    return Frame() ? dynamic_cast<CStatBjelkeTreeControlView*>(Frame()->GetTreeView()) : nullptr;
}

CBjelkeDocument* BeamViewsFixture::Document() const
{
    return Frame() ? dynamic_cast<CBjelkeDocument*>(Frame()->GetDocument()) : nullptr;
}

// Empty when nothing is selected. The tree itself must exist, as it is not checked here.
std::string BeamViewsFixture::SelectedText() const
{
    const CTreeItemRef item = Tree()->GetSelectedItem();
    return item.IsNull() ? std::string() : std::string(static_cast<const char*>(item.GetText()));
}

std::vector<std::string> BeamViewsFixture::TreeTexts() const
{
    return TreeItemTexts(Tree()->GetRootItem());
}

// Appends one span per length, so a second call adds to the first. A cross-section is put in
// beforehand if the document has none, and an existing one is left as it is.
void BeamViewsFixture::Spans(std::initializer_list<float> lengths)
{
    CStatBjelkQvRec* pRun = Document()->GetRun();
    CQvRecordList* pGeometries = pRun->List(QVL_GEOMETRIES);
    if (pGeometries->GetCount() == 0) {
        CQvRecord* pGeometry = pGeometries->GetRecordAt(pGeometries->AddTail());
        pGeometry->SetFieldFloat(10000.0f, CTGeomQvRec::fldArea);
    }
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    for (const float length : lengths) {
        CQvRecord* pSpan = pMembers->GetRecordAt(pMembers->AddTail());
        // Stored with the validation and user-entry flags, unlike the plain SetFieldFloat used for
        // the area, so the length is handled as an entry by the user.
        pSpan->PutFieldFloat(length, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY, nullptr,
                             CStavQvElem::fldLength);
    }
}

// Adds a case with one uniform load q on each span present at the time of the call: three spans
// give three loads, and none gives an empty case. Call Spans first.
void BeamViewsFixture::LoadCase(const char* pszName, float q)
{
    CStatBjelkQvRec* pRun = Document()->GetRun();
    CQvRecordList* pCases = pRun->List(QVL_LOADCASES);
    auto* pCase = dynamic_cast<CLastKBRec*>(pCases->GetRecordAt(pCases->AddTail()));
    pCase->SetFieldString(pszName, CLastQvRec::fldName);
    CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
    CQvRecordList* pMembers = pRun->List(QVL_MEMBERS);
    for (int i = 0; i < pMembers->GetCount(); ++i) {
        CQvRecord* pLoad =
            pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindUniform)));
        pLoad->SetFieldRecord(pMembers->GetAt(i), CEnkLastQvRec::fldMember);
        pLoad->SetFieldFloat(q, CEnkLastQvRec::fldValue);
        pLoad->SetFieldInt(2, CEnkLastQvRec::fldDirection); // downwards
    }
}

// Adds a combination with one entry for each load case already in the document, all with the same
// largest factor: two cases and 1.5 give two entries of 1.5. Cases added later are not included.
// The returned record stays in the document's list, so the caller must not delete it.
CKombQvRec* BeamViewsFixture::Combination(const char* pszName, int nType, float factor)
{
    CStatBjelkQvRec* pRun = Document()->GetRun();
    CQvRecordList* pCombinations = pRun->List(QVL_COMBINATIONS);
    auto* pCombination = dynamic_cast<CKombQvRec*>(pCombinations->GetRecordAt(pCombinations->AddTail()));
    pCombination->SetFieldInt(nType, CKombQvRec::fldType);
    pCombination->SetFieldString(pszName, CKombQvRec::fldName);
    CQvRecordList* pEntries = pCombination->GetChildListById(QVL_ENTRIES);
    CQvRecordList* pCases = pRun->List(QVL_LOADCASES);
    for (int i = 0; i < pCases->GetCount(); ++i) {
        CQvRecord* pEntry = pEntries->GetRecordAt(pEntries->AddTail());
        pEntry->SetFieldRecord(pCases->GetAt(i), CEnkKombQvRec::fldLoadCase);
        pEntry->SetFieldFloat(factor, CEnkKombQvRec::fldMaxFactor);
    }
    return pCombination;
}

std::string Text(UINT nStringId)
{
    // The characters are copied into the result before the temporary loaded string ends with this
    // statement.
    return static_cast<const char*>(AfxLoadString(nStringId));
}
