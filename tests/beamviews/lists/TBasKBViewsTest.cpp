// The navigation of the member forms and of the beam's tables: which of
// the bar's buttons a form offers where it stands, as tables.
#include "tests/beamviews/lists/BeamListsTestSupport.h"

#include "beamviews/lists/SoyleGeomListInfo.h"
#include "beamviews/lists/TBasKBListAlfaView.h"
#include "beamviews/lists/TBasKBSnittAlfaView.h"
#include "framework/grid/SpreadControl.h"
#include "framework/records/QvRecordList.h"
#include "resources/beamlists_resourcesIds.h"
#include "statics/beam/run/StatBjelkQvRec.h"
#include "statics/model/StatikkIds.h"

namespace {

// Checks which of six navigation buttons a form enables, using two small form classes built on
// existing dialog templates, one for a single member and one for a table. The tests bring the
// run's records to the wanted number, show the form through ShowForm and compare the bar's states
// with a list of cases. The member form is told its member by index, while the table is moved by
// pressing Next.
constexpr int kTestHelpContext = 0x20099;

// A member form of the tests on the geometry form's template.
class CTestMemberView : public CTBasKBSnittAlfaView {
    DECLARE_DYNCREATE(CTestMemberView)
public:
    static constexpr SKBForm kForm{.nTemplate = IDD_GENGEOM, .nHelpTextId = 0, .nHelpContextId = kTestHelpContext};
    CTestMemberView() : CTBasKBSnittAlfaView(kForm) {}
    void SwitchOverviewOff() { m_nNoOverview = 1; }
};
IMPLEMENT_DYNCREATE(CTestMemberView, CTBasKBSnittAlfaView)

// A table of the tests: the column geometries by name.
class CTestTableView : public CTBasKBListAlfaView {
    DECLARE_DYNCREATE(CTestTableView)
public:
    static constexpr SKBGridColumn kColumns[] = {{IDS_SOYLGEOM_NAME, 0, CSoyleGeomListInfo::colName, 30.0, false}};
    static constexpr SKBForm kForm{.nTemplate = IDD_SOYLGEOM_LIST,
                                   .nHelpTextId = 0,
                                   .nHelpContextId = kTestHelpContext,
                                   .columns = kColumns};
    CTestTableView() : CTBasKBListAlfaView(kForm) {}
    // The info object is a member of the view, so the pointer handed out is valid as long as the
    // view lives.
    CQvSpreadInfo* GetSpreadInfo() override { return &m_info; }

private:
    CSoyleGeomListInfo m_info;
};
IMPLEMENT_DYNCREATE(CTestTableView, CTBasKBListAlfaView)

using States = std::array<bool, 6>;

class TBasKBViewsTest : public BeamListsFixture {
protected:
    template <class TView>
    TView* ShowForm()
    {
        // The frame gets only the runtime class, so a form shown this way needs the DYNCREATE
        // macros and a default constructor. Pending events are processed before the form is looked
        // up.
        Frame()->ReplaceAlfaView(RUNTIME_CLASS(TView), TRUE);
        CUiTest::ProcessEvents();
        return FormAs<TView>();
    }
};

TEST_F(TBasKBViewsTest, AMemberFormPagesBetweenTheMembers)
{
    struct SCase {
        int nMembers;
        int nShown; // -1: none bound
        bool bOverviewOff;
        States states; // previous, overview, new, edit, delete, next
    };
    // Previous needs a member before the one shown and next one after it: of three, index 1 has
    // both and index 2 only previous. Index 3 is past the end, so even the overview is off.
    const SCase cases[] = {
        {3, 0, false, {false, true, false, false, false, true}},
        {3, 1, false, {true, true, false, false, false, true}},
        {3, 2, false, {true, true, false, false, false, false}},
        {1, 0, false, {false, true, false, false, false, false}},
        {3, 1, true, {true, false, false, false, false, true}},
        {3, 3, false, {false, false, false, false, false, false}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nMembers << " members, member " << c.nShown);
        CQvRecordList* pMembers = Document()->GetRun()->List(QVL_MEMBERS);
        // The cases share one document, so the list is grown or cut to fit: going from three
        // members to one removes two from the end.
        while (pMembers->GetCount() < c.nMembers)
            Spans({3000.0f});
        while (pMembers->GetCount() > c.nMembers)
            pMembers->RemoveAtIndex(pMembers->GetCount() - 1);
        auto* pForm = ShowForm<CTestMemberView>();
        ASSERT_TRUE(pForm);
        pForm->SetMemberByIndex(Document()->GetRun(), c.nShown);
        if (c.bOverviewOff)
            pForm->SwitchOverviewOff();
        EXPECT_EQ(NavStates(), c.states);
    }
}

TEST_F(TBasKBViewsTest, ATableFollowsItsGridRow)
{
    const States none{};
    ShowForm<CTestTableView>();
    EXPECT_EQ(NavStates(), none) << "an empty table";
    for (int i = 0; i < 3; ++i)
        Choose('r', "Ny &søyle");
    ShowForm<CTestTableView>();
    struct SCase {
        int nNextPresses;
        States states; // previous, overview, new, edit, delete, next
    };
    // The presses add up, as the form stays open between cases: the active row goes 1, 2, 3, and
    // the last press leaves it at 3.
    const SCase cases[] = {
        {0, {false, false, false, true, false, true}},
        {1, {true, false, false, true, false, true}},
        {1, {true, false, false, true, false, false}},
        {1, {true, false, false, true, false, false}}, // the last row stays
    };
    for (const SCase& c : cases) {
        for (int i = 0; i < c.nNextPresses; ++i)
            ClickNav(navNext);
        SCOPED_TRACE(Grid()->GetActiveRow());
        EXPECT_EQ(NavStates(), c.states);
    }
    // One step back from row 3 gives row 2, so the press beyond the end was not counted.
    ClickNav(navPrevious);
    EXPECT_EQ(Grid()->GetActiveRow(), 2);
}

} // namespace
