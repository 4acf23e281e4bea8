// The cross-section geometries as the user works them: the list from the
// menu "Data", "Ny" on its navigation bar, and the form of one geometry,
// which puts the focus into the name of a geometry not yet named.
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/lists/GenGeomListInfo.h"
#include "beamviews/lists/GenGeomListView.h"
#include "beamviews/lists/GenGeomView.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "framework/undo/QvUndoActionScope.h"
#include "framework/undo/QvUndoList.h"
#include "platform/ui/Edit.h"
#include "resources/framework_resourcesIds.h"
#include "platform/ui/ScriptedDialogResponder.h"
#include "platform/ui/UiTest.h"
#include "resources/beamlists_resourcesIds.h"
#include "statics/beam/geometry/TverrGeomKBList.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/TGeomQvRec.h"

#include <filesystem>

namespace {

// The characters of a UTF-8 text (the edit counts characters).
int Characters(const char* pszText)
{
    int n = 0;
    for (const char* p = pszText; *p; ++p)
        n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

class GenGeomListViewTest : public BeamListsFixture {
protected:
    CTverrGeomKBList* Geometries() const
    {
        return dynamic_cast<CTverrGeomKBList*>(Document()->GetRun()->List(QVL_GEOMETRIES));
    }
    void ShowList()
    {
        Choose('d', "&Tverrsnittsgeometri");
        ASSERT_TRUE(FormAs<CGenGeomListView>());
    }
    // Whether the name field has the focus with all its text selected.
    bool NameFocusedAndSelected() const
    {
        auto* pEdit = dynamic_cast<CEdit*>(Form()->GetDlgItem(IDC_GENGEOM_NAME));
        if (!pEdit || Focused() != pEdit)
            return false;
        int nStart = -1;
        int nEnd = -1;
        pEdit->GetSel(nStart, nEnd);
        return nStart == 0 && nEnd == Characters(pEdit->GetWindowText()) && nEnd > 0;
    }
};

TEST_F(GenGeomListViewTest, TheListShowsEveryGeometryWithItsType)
{
    Spans({4000.0f});
    ShowList();
    EXPECT_EQ(Headers(), (std::vector<std::string>{Text(IDS_GEOMETRY_NAME), "Ttype"}));
    EXPECT_DOUBLE_EQ(Grid()->GetColWidth(1), 30.0);
    EXPECT_DOUBLE_EQ(Grid()->GetColWidth(2), 12.0);
    EXPECT_EQ(Cell(1, 1), Text(IDS_GEOMETRY_NAME));
    EXPECT_EQ(Cell(2, 1), "Generell");
    EXPECT_EQ(Form()->GetHelpId(), 0x20015);
}

TEST_F(GenGeomListViewTest, NewShowsTheFormWithTheNameSelectedUntilTheGeometryIsNamed)
{
    Spans({4000.0f});
    ShowList();
    ClickNav(navNew);
    ASSERT_EQ(Geometries()->GetCount(), 2);
    ASSERT_TRUE(FormAs<CGenGeomView>());
    EXPECT_EQ(Tree()->GetSelectedChangeView(), Geometries()->GetAt(1)->GetChangeView(0, TRUE));
    EXPECT_EQ(Form()->GetHelpId(), 0x20014);
    EXPECT_TRUE(NameFocusedAndSelected());
    EXPECT_EQ(Document()->GetUndoList()->GetUndoName(), UINT(IDS_ACTION_INSERT));

    // The user names it; shown again, the form leaves the focus alone.
    CUiTest::TypeToFocus("HEB 200");
    Form()->ReclaimFocus();
    CUiTest::ProcessEvents();
    ASSERT_EQ(std::string(Geometries()->GetAt(1)->GetFieldString(CTGeomQvRec::fldName)), "HEB 200");
    // The form beside the help window, as a picture.
    std::filesystem::create_directories(QV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(CUiTest::SaveScreenshot(app->Main(), QV_TEST_OUTPUT_DIR "/beamviews_geometry_form.png"));
    ClickNav(navOverview);
    ASSERT_TRUE(FormAs<CGenGeomListView>());
    Tree()->SelectSourceItem(Geometries()->GetAt(1), 0);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(FormAs<CGenGeomView>());
    EXPECT_EQ(Shown(IDC_GENGEOM_NAME), "HEB 200");
    EXPECT_FALSE(NameFocusedAndSelected());
    // The first one was never named.
    Tree()->SelectSourceItem(Geometries()->GetAt(0), 0);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(NameFocusedAndSelected());
}

// The kind of a new geometry: the plain statics and the steel programs
// settle it, the others ask; a cancelled choice adds nothing, through
// "Ny" and through the list binding's row insert alike.
TEST_F(GenGeomListViewTest, ANewGeometrysKindFollowsTheProgramKind)
{
    struct SCase {
        int nProgramKind;
        int nKind; // -1: the user is asked (and cancels)
    };
    const SCase cases[] = {{0, 0}, {2, 3}, {4, CTverrGeomKBList::kSteelNewKind}, {1, -1}, {3, -1}};
    const std::string undo = "Angre " + Text(IDS_ACTION_INSERT) + "\tCtrl+Z";
    Spans({4000.0f});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nProgramKind);
        Document()->GetRun()->SetProgramKind(EProgramKind(c.nProgramKind));
        CScriptedDialogResponder dialogs;
        dialogs.Script(IDCANCEL);
        EXPECT_EQ(Geometries()->NewGeometryKind(), c.nKind);
        for (int nWay = 0; nWay < 2; ++nWay) {
            SCOPED_TRACE(nWay == 0 ? "Ny" : "the list binding's row insert");
            ShowList();
            dialogs.Script(IDCANCEL);
            const int nBefore = Geometries()->GetCount();
            if (nWay == 0) {
                ClickNav(navNew);
            } else {
                // The read-only list offers no row insert of its own; a
                // grid or paste that inserts goes through its binding.
                auto* pInfo = dynamic_cast<CGenGeomListInfo*>(FormAs<CGenGeomListView>()->GetSpreadInfo());
                CQvUndoActionScope action(Document(), IDS_ACTION_INSERT);
                pInfo->InsertRow(CGenGeomListInfo::colName, nBefore, 0, nullptr);
                action.Commit();
            }
            EXPECT_EQ(Geometries()->GetNewGeomType(), -1);
            EXPECT_EQ(Geometries()->GetCount(), nBefore + (c.nKind < 0 ? 0 : 1));
            if (Geometries()->GetCount() > nBefore)
                Choose('r', undo.c_str());
        }
        // The dialog was asked each time the program leaves the kind open.
        EXPECT_EQ(dialogs.GetDialogs().size(), c.nKind < 0 ? 3U : 0U);
    }
}

} // namespace
