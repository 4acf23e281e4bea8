// The steel application and its profile tables: the standard table opened
// when no table is (or the question and the warning when it is missing),
// the check of a model's profiles against the open tables, a new welded
// profile in the user's own table, and the recent tables at the end.
#include "framework/settings/AppUserFile.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/commdlg/FileDialog.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvProLibProfilDoc.h"
#include "steel/app/QvProfilMDTemplate.h"
#include "steel/app/QvStalBasisDoc.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/app/QvStalWinApp.h"
#include "steel/profiles/StlProfil.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "tests/steel/ProLibTestSupport.h"
#include "tests/steel/StalTestApp.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A model whose profiles are in the open tables once a table of the given
// file name is open.
class CNeedsTableDoc : public CQvStalBasisDoc {
    DECLARE_DYNCREATE(CNeedsTableDoc)
public:
    static inline CString s_needed;
    BOOL AreProfilesInOpenTables() override
    {
        auto* pApp = CQvProLibWinApp::GetProLibApp();
        for (CQvProLibProfilDoc* pTable : pApp->GetProfilDocs())
            if (std::filesystem::path(pTable->GetPathName().c_str()).filename() == s_needed.c_str())
                return TRUE;
        return FALSE;
    }
};
IMPLEMENT_DYNCREATE(CNeedsTableDoc, CQvStalBasisDoc)

class QvStalWinAppTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_app.InitInstance()); }
    void TearDown() override { m_app.CloseWindows(); }
    std::string PutStandardTable(const char* pszName = "stalprofiler.spr")
    {
        const std::string path = m_dir / pszName;
        std::filesystem::copy_file(QV_STANDARD_TABLE, path);
        return path;
    }
    void AnswerOpen(const std::string& path)
    {
        m_dialogs.Script([path](CDialog& dialog) {
            dynamic_cast<CFileDialog&>(dialog).SetFileName(path.c_str());
            return IDOK;
        });
    }
    size_t TableCount() const { return m_app.GetProfilDocs().size(); }

    TempConfigRoot m_root;
    ScratchDir m_dir;
    CScriptedResponder m_boxes;
    CScriptedDialogResponder m_dialogs;
    CStalTestApp<CNeedsTableDoc> m_app{m_dir.path()};
};

// The profile sketches draw with the steel table's entries of their number,
// the user's changed colours included.
TEST_F(QvStalWinAppTest, TheProfileSketchesTakeTheEntriesOfTheirNumber)
{
    std::vector<COLORREF>& colours = m_app.GetColours();
    ASSERT_EQ(colours.size(), std::size_t(CQvStalWinApp::kSteelColourCount));
    for (std::size_t n = 0; n < colours.size(); ++n)
        colours[n] = RGB(int(n) + 1, 7, 9);
    for (int nSketch : {CStlProfil::colourDimensionPen, CStlProfil::colourDimensionText, CStlProfil::colourMarkerPen,
                        CStlProfil::colourMarkerText, CStlProfil::colourTubeHole, CStlProfil::colourSectionFill,
                        CStlProfil::colourSideViewFill, CStlProfil::colourOutlinePen})
        EXPECT_EQ(CStlProfil::SketchColour(nSketch), colours[std::size_t(nSketch)]) << nSketch;
}

TEST_F(QvStalWinAppTest, StandardTableIsOpenedFromTheProgramFolderOnce)
{
    const std::string path = PutStandardTable();
    EXPECT_TRUE(m_app.EnsureStandardTable());
    ASSERT_EQ(TableCount(), 1U);
    EXPECT_EQ(m_app.GetProfilDocs().front()->GetPathName(), CString(path));
    EXPECT_TRUE(m_app.EnsureStandardTable());
    EXPECT_EQ(TableCount(), 1U) << "an open table is used";
    EXPECT_EQ(m_boxes.GetCount(), 0);
}

TEST_F(QvStalWinAppTest, MissingStandardTableAsksForOneAndWarnsWithoutIt)
{
    // No: the warning, and no table.
    m_boxes.Script({IDNO, IDOK});
    EXPECT_FALSE(m_app.EnsureStandardTable());
    ASSERT_EQ(m_boxes.GetCount(), 2);
    EXPECT_EQ(m_boxes.GetRequests()[0].text, AfxLoadString(IDS_PROLIB_NO_TABLE_QUESTION));
    EXPECT_EQ(m_boxes.GetRequests()[1].text, AfxLoadString(IDS_PROLIB_NO_TABLE_WARNING));
    EXPECT_EQ(TableCount(), 0U);

    // Yes: the table the user finds elsewhere opens, without the warning.
    m_boxes.ClearRecords();
    std::filesystem::create_directory(m_dir / "andre");
    const std::string elsewhere = PutStandardTable("andre/tabell.spr");
    m_boxes.Script({IDYES});
    AnswerOpen(elsewhere);
    EXPECT_TRUE(m_app.EnsureStandardTable());
    EXPECT_EQ(m_boxes.GetCount(), 1);
    ASSERT_EQ(TableCount(), 1U);
    EXPECT_EQ(m_app.GetProfilDocs().front()->GetPathName(), CString(elsewhere));
}

// The profiles of a model not in the open tables: the own table
// "Oppsve1.spr" is opened first; when that does not do, the question and
// the warning.
TEST_F(QvStalWinAppTest, ProfilesOfAModelAreLookedForInTheOwnTable)
{
    PutStandardTable("Oppsve1.spr");
    CNeedsTableDoc::s_needed = "Oppsve1.spr";
    EXPECT_TRUE(m_app.EnsureProfilesInTables(nullptr)) << "no model: nothing to check";
    m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(m_app.GetModelTemplate()->GetDocuments().size(), 1U);
    CDocument* pModel = m_app.GetModelTemplate()->GetDocuments().front();

    EXPECT_TRUE(m_app.EnsureProfilesInTables(pModel));
    EXPECT_EQ(TableCount(), 1U);
    EXPECT_EQ(m_boxes.GetCount(), 0);

    CNeedsTableDoc::s_needed = "finnes-ikke.spr";
    m_boxes.Script({IDNO, IDOK});
    EXPECT_FALSE(m_app.EnsureProfilesInTables(pModel));
    ASSERT_EQ(m_boxes.GetCount(), 2);
    EXPECT_EQ(m_boxes.GetRequests()[0].text, AfxLoadString(IDS_PROLIB_PROFILES_QUESTION));
    EXPECT_EQ(m_boxes.GetRequests()[1].text, AfxLoadString(IDS_PROLIB_PROFILES_WARNING));
}

// A new welded profile without an own table: a new table is made for it,
// of the kind the user picks; at the end the tables enter the recent lists.
TEST_F(QvStalWinAppTest, NewWeldedProfilGoesToANewOwnTable)
{
    const std::string standard = PutStandardTable();
    ASSERT_TRUE(m_app.EnsureStandardTable());
    m_dialogs.Script(IDOK); // the new-table dialog: symmetric I profiles
    CProLibProfil* pProfil = m_app.NewWeldedProfil();
    ASSERT_NE(pProfil, nullptr);
    ASSERT_EQ(TableCount(), 2U);
    CQvProLibProfilDoc* pOwn = m_app.GetProfilDocs().back();
    EXPECT_TRUE(pOwn->GetTableRoot()->IsWeldedTable());
    EXPECT_EQ(pOwn->GetTableRoot()->FindTable(-1)->GetProfil(0), pProfil);

    // Saved, then the end: each table in its list.
    const std::string own = m_dir / "egne.spr";
    ASSERT_TRUE(pOwn->OnSaveDocument(own.c_str()));
    pOwn->SetPathName(own.c_str(), FALSE);
    m_app.CloseAllDocuments(FALSE);
    EXPECT_EQ(TableCount(), 0U);
    EXPECT_EQ(m_app.GetRecentOwnTables().GetFirst(), CString(own));
    EXPECT_EQ(m_app.GetRecentTables().GetFirst(), CString(standard));
}

// "Ny profiltabell" makes an own table; "Profiltabeller" hides and shows
// the tables' frames; no new table while they are hidden.
TEST_F(QvStalWinAppTest, TablesAreMadeHiddenAndShownByTheCommands)
{
    m_app.OnCmdMsg(ID_PROLIB_NEW_TABLE_DOC, CN_COMMAND, nullptr, nullptr);
    CUiTest::ProcessEvents();
    ASSERT_EQ(TableCount(), 1U);
    CQvProLibProfilDoc* pTable = m_app.GetProfilDocs().front();
    EXPECT_TRUE(pTable->GetTableRoot()->IsWeldedTable());
    CFrameWnd* pFrame = pTable->GetViews().front()->GetParentFrame();
    EXPECT_TRUE(pFrame->IsWindowVisible());

    m_app.OnCmdMsg(ID_PROLIB_SHOW_TABLES, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(m_app.AreTablesHidden());
    EXPECT_FALSE(pFrame->IsWindowVisible());
    EXPECT_NE(static_cast<CFrameWnd*>(m_app.m_pMainWnd)->GetMenu(), pFrame->GetMenu())
        << "the main window does not show a hidden table's menu";
    EXPECT_FALSE(IsCommandEnabled(&m_app, ID_PROLIB_NEW_TABLE_DOC));

    m_app.OnCmdMsg(ID_PROLIB_SHOW_TABLES, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(m_app.AreTablesHidden());
    EXPECT_TRUE(pFrame->IsWindowVisible());
}

} // namespace
