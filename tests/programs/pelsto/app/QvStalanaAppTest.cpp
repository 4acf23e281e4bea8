// The start of the cross-section program: its values and clipboard
// formats, its settings key, the standard profile table found beside the
// program or asked for (the question, then the warning), and a start-up
// step that fails named to the user. A new run is named by the
// application's title of the next run; a damaged run is refused; the
// menu's print-contents command opens the dialog of the printout's
// contents.
#include "drawing/pagesetup/SideOppsettSheet.h"
#include "platform/core/AppProfile.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBoxResponder.h"
#include "platform/ui/View.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "programs/pelsto/app/QvStalanaApp.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/views/StanalColours.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "framework/records/QvRecordList.h"
#include "programs/pelsto/app/QvStalanaDoc.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/tables/ProLibGeomQvRec.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilCopies.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "tests/support/CopyWithBytesAfterEnd.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ScratchFolderApp.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The program with its program and start folders in a scratch folder; a
// start-up step can be made to fail.
class CPelstoTestApp : public CScratchFolderApp<CQvStalanaApp> {
public:
    using CQvStalanaApp::OnFileNew;
    explicit CPelstoTestApp(std::string folder) : CScratchFolderApp(std::move(folder)) {}
    ~CPelstoTestApp() override { CloseAllDocuments(FALSE); }

    BOOL CreateMainFrame() override { return !bFailMainFrame && CQvStalanaApp::CreateMainFrame(); }
    BOOL bFailMainFrame = FALSE;
};

class QvStalanaAppTest : public testing::Test {
protected:
    void TearDown() override { m_app.CloseWindows(); }
    void PutStandardTable() { std::filesystem::copy_file(QV_STANDARD_TABLE, m_dir / "stalprofiler.spr"); }
    // The program started with its table, then File New.
    CQvStalanaDoc* StartWithNewRun()
    {
        PutStandardTable();
        if (!m_app.InitInstance())
            return nullptr;
        m_app.OnFileNew();
        CUiTest::ProcessEvents();
        return ActiveRun();
    }
    CQvStalanaDoc* ActiveRun() const
    {
        auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_app.m_pMainWnd);
        return pMain ? dynamic_cast<CQvStalanaDoc*>(pMain->GetActiveDocument()) : nullptr;
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& request : m_boxes.GetRequests())
            texts.push_back(request.text.c_str());
        return texts;
    }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CPelstoTestApp m_app{m_dir.path()};
};

TEST_F(QvStalanaAppTest, TheProgramsValuesAndItsFormatsInOrder)
{
    CString extension;
    m_app.GetFileExtension(extension, TRUE);
    EXPECT_EQ(extension, ".qva");
    EXPECT_EQ(m_app.GetColourCount(), 16);
    EXPECT_EQ(m_app.GetFirstColourNameId(), IDS_STANAL_COLOUR_0);
    EXPECT_EQ(m_app.GetFormatVersion(), 622);
    for (int nSlot = 0; nSlot < CStanalClipboard::formatCount; ++nSlot)
        EXPECT_EQ(m_app.GetStanalFormat(nSlot), CStanalClipboard::Format(nSlot)) << nSlot;
}

TEST_F(QvStalanaAppTest, TheStandardTableBesideTheProgramOpensHidden)
{
    PutStandardTable();
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_EQ(CAppProfile::GetRegistryKey(), "Software\\XRB\\VANTO\\Kestin\\Pelsto_32");
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
    ASSERT_EQ(m_app.GetProfilDocs().size(), 1U);
    EXPECT_TRUE(m_app.AreTablesHidden());
    EXPECT_TRUE(m_app.m_pMainWnd);
}

TEST_F(QvStalanaAppTest, WithoutATableTheUserIsAskedAndThenWarned)
{
    m_boxes.Script({IDNO});
    ASSERT_TRUE(m_app.InitInstance());
    EXPECT_EQ(Shown(), (std::vector<std::string>{AfxLoadString(IDS_PROLIB_NO_TABLE_QUESTION).c_str(),
                                                 AfxLoadString(IDS_PROLIB_NO_TABLE_WARNING).c_str()}));
    EXPECT_TRUE(m_app.GetProfilDocs().empty());
}

TEST_F(QvStalanaAppTest, AFailedStepIsNamedBeforeTheProgramEnds)
{
    m_app.bFailMainFrame = TRUE;
    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(Shown(), (std::vector<std::string>{AfxLoadString(IDS_STANAL_START_MAINFRAME).c_str()}));
}

// The profile sketches draw with the program's colours of the same meaning
// (its table numbers them otherwise than the steel programs'), the user's
// changed colours included; the hole of a tube keeps the sketch's white.
TEST_F(QvStalanaAppTest, TheProfileSketchesTakeTheProgramsColoursOfTheSameMeaning)
{
    m_app.LoadGraphicColours();
    EXPECT_EQ(CStlProfil::SketchColour(CStlProfil::colourDimensionPen), RGB(0, 0, 0));
    EXPECT_EQ(CStlProfil::SketchColour(CStlProfil::colourDimensionText), RGB(0, 0, 0));

    std::vector<COLORREF>& colours = m_app.GetColours();
    ASSERT_EQ(colours.size(), std::size_t(CStanalColours::colCount));
    for (std::size_t n = 0; n < colours.size(); ++n)
        colours[n] = RGB(int(n) + 1, 7, 9);
    const struct {
        int nSketch;
        COLORREF expected;
    } cases[] = {
        {CStlProfil::colourDimensionPen, colours[CStanalColours::colDimensionLines]},
        {CStlProfil::colourDimensionText, colours[CStanalColours::colDimensionText]},
        {CStlProfil::colourMarkerPen, colours[CStanalColours::colAxisLines]},
        {CStlProfil::colourMarkerText, colours[CStanalColours::colAxisText]},
        {CStlProfil::colourOutlinePen, colours[CStanalColours::colOutline]},
        {CStlProfil::colourSectionFill, colours[CStanalColours::colSteel]},
        {CStlProfil::colourSideViewFill, colours[CStanalColours::colShadow]},
        {CStlProfil::colourTubeHole, RGB(255, 255, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStlProfil::SketchColour(c.nSketch), c.expected) << c.nSketch;
}

// A run's copy of a profile finds the profile of the open table it was
// taken from, which tells the checks how the profile was made (rolled or
// welded) and which profile comes next.
TEST_F(QvStalanaAppTest, ARunsProfilCopyFindsItsProfilInTheOpenTables)
{
    PutStandardTable();
    ASSERT_TRUE(m_app.InitInstance());
    m_app.OnFileNew();
    ASSERT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 1U);
    auto* pDocument = dynamic_cast<CQvStalanaDoc*>(m_app.GetMainTemplate()->GetDocuments().front());
    ASSERT_NE(pDocument, nullptr);
    CProLibProfil* pLibrary = m_app.GetProfilDocs().front()->GetTableRoot()->GetFirstProfilOfGroup(1);
    ASSERT_NE(pLibrary, nullptr);

    CQvRecordList* pCopies = pDocument->GetRun()->GetChildListById(CProLibGeomQvRec::kCopyListId);
    CProLibProfil* pCopy = CProLibProfilCopies::FindOrAddProfilCopy(pCopies, pLibrary);
    ASSERT_TRUE(pCopy && pCopy->IsModelCopy());
    EXPECT_EQ(pCopy->FindLibraryProfil(), pLibrary);
    EXPECT_EQ(pCopy->GetLibraryTable(FALSE), pLibrary->GetLibraryTable());
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
}

// The application's title of the next run becomes the new document's
// title text and title, and its printed document heading while the project
// settings give none. Without one (nothing in the program sets one) the
// run is named by the template and its number, and its window shows the
// name, with a mark while the run has changes.
TEST_F(QvStalanaAppTest, ANewRunTakesTheTitleOfTheNextRun)
{
    CQvStalanaDoc* pDoc = StartWithNewRun();
    ASSERT_TRUE(pDoc);
    EXPECT_EQ(m_app.GetModelTitle(), "");
    EXPECT_EQ(pDoc->GetTitle(), "qvdok1");
    EXPECT_EQ(pDoc->GetModelTitle(), "");
    EXPECT_EQ(pDoc->GetRun()->GetFieldString(CKjoringRecord::F_DOCUMENTHEADING), "");
    EXPECT_FALSE(pDoc->IsModified());
    CWnd* pFrame = dynamic_cast<CMDIFrameWnd&>(*m_app.m_pMainWnd).MDIGetActive();
    ASSERT_TRUE(pFrame);
    EXPECT_EQ(pFrame->GetWindowText(), "qvdok1 - Materialdata");
    pDoc->SetModifiedFlag(TRUE);
    EXPECT_EQ(pFrame->GetWindowText(), "qvdok1 * - Materialdata");
    pDoc->SetModifiedFlag(FALSE);
    EXPECT_EQ(pFrame->GetWindowText(), "qvdok1 - Materialdata");

    m_app.SetModelTitle("Søyle i akse B");
    m_app.OnFileNew();
    CUiTest::ProcessEvents();
    CQvStalanaDoc* pNamed = ActiveRun();
    ASSERT_TRUE(pNamed && pNamed != pDoc);
    EXPECT_EQ(pNamed->GetTitle(), "Søyle i akse B");
    EXPECT_EQ(pNamed->GetModelTitle(), "Søyle i akse B");
    EXPECT_EQ(pNamed->GetRun()->GetFieldString(CKjoringRecord::F_DOCUMENTHEADING), "Søyle i akse B");
}

// A damaged run is refused as a file of an invalid format, and no document
// is left: a run whose choices, printout and material are gone, and a
// whole run with 5000 bytes after its end. The whole run still opens.
TEST_F(QvStalanaAppTest, ADamagedRunIsRefusedAndTheWholeOneOpens)
{
    CQvStalanaDoc* pDoc = StartWithNewRun();
    ASSERT_TRUE(pDoc);
    const std::filesystem::path whole = m_dir / "whole.qva";
    ASSERT_TRUE(pDoc->DoSave(whole.c_str()));
    for (const int nListId : {CStalAnalyseQvRec::listCalculation, CStalAnalyseQvRec::listPrintout,
                              CStalAnalyseQvRec::listMaterial})
        pDoc->GetRun()->GetChildListById(nListId)->RemoveAll();
    const std::filesystem::path empty = m_dir / "empty.qva";
    ASSERT_TRUE(pDoc->OnSaveDocument(empty.c_str()));
    pDoc->SetModifiedFlag(FALSE);
    pDoc->OnCloseDocument();
    CUiTest::ProcessEvents();
    const std::string invalid = std::string(AfxLoadString(IDS_ARCHIVE_ERROR)) + "\n"
                                + std::string(AfxLoadString(IDS_ARCHIVE_CAUSE_BAD_INDEX));
    for (const std::filesystem::path& damaged : {empty, CopyWithBytesAfterEnd(whole, 5000)}) {
        SCOPED_TRACE(damaged.filename());
        m_boxes.ClearRecords();
        EXPECT_EQ(m_app.OpenDocumentFile(damaged.c_str()), nullptr);
        EXPECT_EQ(Shown(), std::vector<std::string>{invalid});
        EXPECT_EQ(m_app.GetMainTemplate()->GetDocuments().size(), 0U);
    }
    EXPECT_NE(m_app.OpenDocumentFile(whole.c_str()), nullptr);
}

// "Innhold utskrift..." in the menu "Fil" opens the dialog of the
// printout's contents for the run.
TEST_F(QvStalanaAppTest, ThePrintContentsCommandOpensTheContentsDialog)
{
    ASSERT_TRUE(StartWithNewRun());
    ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(m_app.m_pMainWnd, 'F').IsEmpty());
    CUiTest::ClickMenuItem("&Innhold utskrift...");
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_dialogs.GetDialogs(), std::vector<UINT>{IDD_STANAL_UTSKRIFT});
}

// "Utskriftsformat..." in the menu "Fil" opens the page set-up sheet over
// the run.
TEST_F(QvStalanaAppTest, ThePageSetupCommandOpensThePageSetupSheet)
{
    ASSERT_TRUE(StartWithNewRun());
    bool bSheet = false;
    m_dialogs.Script([&bSheet](CDialog& dialog) {
        bSheet = dynamic_cast<CSideOppsettSheet*>(&dialog) != nullptr;
        return IDCANCEL;
    });
    ASSERT_FALSE(CUiTest::PressMenuBarMnemonic(m_app.m_pMainWnd, 'F').IsEmpty());
    CUiTest::ClickMenuItem("U&tskriftsformat...");
    CUiTest::ProcessEvents();
    EXPECT_TRUE(bSheet);
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
}

// The keys the menus show, pressed in the run's window: Ctrl+S saves the
// changed run (asking for a name first), Ctrl+N makes a new one, Ctrl+O
// asks for a file to open, starting in the folder last used.
TEST_F(QvStalanaAppTest, TheKeysTheMenusShowRunTheirCommands)
{
    CQvStalanaDoc* pDoc = StartWithNewRun();
    ASSERT_TRUE(pDoc);
    pDoc->SetModifiedFlag(TRUE);
    const std::filesystem::path folder = m_dir / "prosjekt";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "tverrsnitt.qva").string();
    m_dialogs.Script([&path](CDialog& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
        return IDOK;
    });
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_app.m_pMainWnd);
    ASSERT_TRUE(pMain && pMain->MDIGetActive());
    CWnd* pView = pMain->MDIGetActive()->GetActiveView();
    ASSERT_TRUE(pView);
    CUiTest::Focus(pView);
    CUiTest::PressKey(pView, 'S', TRUE);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(pDoc->IsModified());

    CUiTest::PressKey(pView, 'N', TRUE);
    CUiTest::ProcessEvents();
    EXPECT_NE(ActiveRun(), pDoc);
    EXPECT_EQ(ActiveRun() ? ActiveRun()->GetTitle() : CString(), "qvdok2");

    CString shownFolder;
    m_dialogs.Script([&shownFolder](CDialog& dialog) {
        shownFolder = dynamic_cast<CFileDialog&>(dialog).GetInitialDir();
        return IDCANCEL;
    });
    CUiTest::PressKey(m_app.m_pMainWnd, 'O', TRUE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(m_dialogs.GetPendingSteps(), 0);
    EXPECT_EQ(std::filesystem::path(shownFolder.str()) / "", folder / "");
    EXPECT_EQ(m_boxes.GetCount(), 0) << (m_boxes.GetCount() ? m_boxes.GetLast().text.c_str() : "");
}

// Closing a changed run that has no file asks in Norwegian with the run's
// name, and the letters of the buttons answer: N closes without saving.
TEST_F(QvStalanaAppTest, ClosingAChangedNewRunAsksByItsNameAndTheLettersAnswer)
{
    CQvStalanaDoc* pDoc = StartWithNewRun();
    ASSERT_TRUE(pDoc);
    pDoc->SetModifiedFlag(TRUE);
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_app.m_pMainWnd);
    ASSERT_TRUE(pMain && pMain->MDIGetActive());
    CMessageBoxResponder realBoxes;
    CMessageResponderScope scope(realBoxes);
    CUiTest::AnswerNextMessageBoxByKey('n');
    CUiTest::CloseWindow(pMain->MDIGetActive());
    CUiTest::ProcessEvents();
    EXPECT_TRUE(CUiTest::LastMessageBox().bSeen);
    EXPECT_EQ(CUiTest::LastMessageBox().text, "Vil du lagre endringene i qvdok1?");
    EXPECT_EQ(CUiTest::LastMessageBox().buttons, (std::vector<CString>{"Avbryt", "Ja", "Nei"}));
    EXPECT_EQ(ActiveRun(), nullptr) << "N closes the run";
    EXPECT_FALSE(std::filesystem::exists(m_dir / "qvdok1.qva"));
}
