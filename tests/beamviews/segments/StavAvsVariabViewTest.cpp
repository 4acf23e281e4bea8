// The segment table of a span as the user works it: shown by the span's
// node, a hinged segment entered in it, segments that became too short
// joined in the edit's undo step, and a cross-section name that is empty
// or unknown changing nothing.
#include "tests/beamviews/segments/SegmentsTestSupport.h"

#include "beamviews/segments/StavAvsSpreadControl.h"
#include "beamviews/segments/StavAvsVariabView.h"
#include "framework/records/QvFieldFlags.h"
#include "platform/grid/GridTest.h"
#include "resources/beamsegments_resourcesIds.h"

namespace {

using G = CStavAvsSpreadControl;

class StavAvsVariabViewTest : public SegmentsFixture {
protected:
    // The span's node clicked in the tree.
    void ShowSpan(int nSpan)
    {
        ClickNode(("Feltnummer: " + std::to_string(nSpan + 1)).c_str());
        ASSERT_TRUE(View());
        ASSERT_TRUE(SegmentGrid());
    }
    CStavAvsVariabView* View() const { return FormAs<CStavAvsVariabView>(); }
    CStavAvsSpreadControl* SegmentGrid() const { return View() ? View()->GetSegmentGrid() : nullptr; }
    // The text typed into the cell and stored with Enter.
    void TypeInto(long nCol, long nRow, const std::string& text)
    {
        CGridTest::ClickCell(SegmentGrid(), nCol, nRow);
        for (const char ch : text)
            CGridTest::TypeChar(SegmentGrid(), ch);
        CUiTest::PressKey(SegmentGrid(), VK_RETURN);
        CUiTest::ProcessEvents();
    }
    // The item of a choice column chosen from its list, the cell then left.
    void ChooseIn(long nCol, long nRow, int nItem)
    {
        CGridTest::ClickCell(SegmentGrid(), nCol, nRow);
        CUiTest::PressKey(SegmentGrid(), VK_F4);
        CGridTest::ChooseEditorItem(SegmentGrid(), nItem);
        CUiTest::PressKey(SegmentGrid(), nCol > 1 ? VK_LEFT : VK_RIGHT);
        CUiTest::ProcessEvents();
    }
    std::vector<std::string> Items(long nCol) const
    {
        std::vector<std::string> items;
        SegmentGrid()->SetCol(nCol);
        SegmentGrid()->SetRow(1);
        for (short i = 0; i < SegmentGrid()->GetItemCount(); ++i) {
            SegmentGrid()->SetItemReadIndex(i);
            items.emplace_back(static_cast<const char*>(SegmentGrid()->GetItemText()));
        }
        return items;
    }
};

TEST_F(StavAvsVariabViewTest, ASpansNodeShowsItsSegments)
{
    Spans({4000.0f, 5000.0f});
    TwoGeometries();
    Divide(1, {3000.0f});
    Segment(1, 1)->SetGeometry(dynamic_cast<CTGeomQvRec*>(List(QVL_GEOMETRIES)->GetAt(1)));
    Segment(1, 0)->SetFieldInt(1, Seg::fldHinge);
    ShowSpan(1);
    EXPECT_EQ(RowOf(SegmentGrid(), 0), (std::vector<std::string>{"x1 (mm)", "x2 (mm)", "id G", "Ledd", "HLedd"}));
    EXPECT_EQ(RowOf(SegmentGrid(), 1), (std::vector<std::string>{"0", "3000", "T1", "Ja", "Nei"}));
    EXPECT_EQ(RowOf(SegmentGrid(), 2), (std::vector<std::string>{"3000", "5000", "T2", "Nei", "Nei"}));
    EXPECT_EQ(Shown(IDC_STAVAVS_SPAN), "2");
    EXPECT_EQ(Shown(IDC_STAVAVS_LENGTH), "5000");
    EXPECT_EQ(Items(G::colGeometry), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(Items(G::colHinge), (std::vector<std::string>{"Nei", "Ja"}));
    EXPECT_EQ(Form()->GetHelpId(), 0x200eb);
    for (long nCol = G::colStart; nCol <= G::kColumnCount; ++nCol)
        EXPECT_TRUE(CGridTest::HeaderFits(SegmentGrid(), nCol)) << nCol;
    EXPECT_TRUE(CUiTest::TextsThatDoNotFit(View()).empty());

    // A renamed cross-section is offered and shown by its new name at once.
    List(QVL_GEOMETRIES)->GetAt(1)->PutFieldString("HE200A", QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, 0);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Items(G::colGeometry), (std::vector<std::string>{"T1", "HE200A"}));
    EXPECT_EQ(CellOf(SegmentGrid(), G::colGeometry, 2), "HE200A");

    // The first span's node shows the first span.
    ShowSpan(0);
    EXPECT_EQ(Shown(IDC_STAVAVS_SPAN), "1");
    EXPECT_EQ(RowOf(SegmentGrid(), 1), (std::vector<std::string>{"0", "4000", "T1", "Nei", "Nei"}));
    EXPECT_EQ(SegmentGrid()->GetDataRowCount(), 2); // with the new line
}

// On the third span of a beam: a segment from 3000 mm typed into the new
// line with "T2", and a hinge at the end of the first.
TEST_F(StavAvsVariabViewTest, AHingedSegmentIsEnteredThroughTheForm)
{
    Spans({4000.0f, 4000.0f, 5000.0f});
    TwoGeometries();
    ShowSpan(2);
    const int nUndo = Undo()->GetUndoCount();
    TypeInto(G::colStart, 2, "3000");
    ASSERT_EQ(Segments(2)->GetCount(), 2);
    ChooseIn(G::colGeometry, 2, 1);
    ChooseIn(G::colHinge, 1, 1);
    EXPECT_EQ(Boundaries(2), (std::vector<float>{0.0f, 3000.0f, 5000.0f}));
    EXPECT_EQ(GeometryName(2, 0), "T1");
    EXPECT_EQ(GeometryName(2, 1), "T2");
    EXPECT_EQ(GeometryName(2, 1, Seg::fldEndGeometry), "T2");
    EXPECT_EQ(Segment(2, 0)->GetFieldInt(Seg::fldHinge), 1);
    EXPECT_EQ(Segment(2, 1)->GetFieldInt(Seg::fldHinge), 0);
    EXPECT_EQ(RowOf(SegmentGrid(), 1), (std::vector<std::string>{"0", "3000", "T1", "Ja", "Nei"}));
    EXPECT_EQ(RowOf(SegmentGrid(), 2), (std::vector<std::string>{"3000", "5000", "T2", "Nei", "Nei"}));
    EXPECT_EQ(Undo()->GetUndoCount(), nUndo + 3);
    // The other spans keep one segment each.
    EXPECT_EQ(Segments(0)->GetCount(), 1);
    EXPECT_EQ(Segments(1)->GetCount(), 1);
}

// A start or end typed into the table; a segment left shorter than 90 mm
// goes into its neighbour, in the same undo step as the edit.
TEST_F(StavAvsVariabViewTest, SegmentsThatBecomeTooShortAreJoined)
{
    Spans({6000.0f});
    Divide(0, {2000.0f, 4000.0f});
    ShowSpan(0);
    struct SCase {
        long nRow;
        long nCol;
        const char* pszValue;
        std::vector<float> boundaries;
    };
    const SCase cases[] = {
        {1, G::colEnd, "3950", {0, 3950, 6000}},       // the middle one goes, the last starts earlier
        {2, G::colEnd, "5950", {0, 2000, 6000}},       // the last one goes, the middle reaches the end
        {2, G::colStart, "50", {0, 4000, 6000}},       // the first one goes, the middle starts at 0
        {3, G::colStart, "2050", {0, 2050, 6000}},     // the middle one goes, the first reaches on
        {3, G::colStart, "6000", {0, 2000, 6000}},     // the last one, now empty, goes
        {3, G::colStart, "1000", {0, 1000, 6000}},     // the middle one, now reversed, goes
        {2, G::colEnd, "4050", {0, 2000, 4050, 6000}}, // nothing too short
        {1, G::colEnd, "100", {0, 100, 4000, 6000}},   // 100 mm stays
        {3, G::colEnd, "5000", {0, 2000, 4000, 6000}}, // the last one must end at the span's end
    };
    const std::vector<float> before{0, 2000, 4000, 6000};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.nRow << ", column " << c.nCol << " := " << c.pszValue);
        TypeInto(c.nCol, c.nRow, c.pszValue);
        EXPECT_EQ(Boundaries(0), c.boundaries);
        // The table shows them, and the new line after them.
        EXPECT_EQ(SegmentGrid()->GetDataRowCount(), int(c.boundaries.size()));
        for (std::size_t i = 0; i + 1 < c.boundaries.size(); ++i) {
            EXPECT_EQ(CellOf(SegmentGrid(), G::colStart, long(i) + 1), std::to_string(int(c.boundaries[i])));
            EXPECT_EQ(CellOf(SegmentGrid(), G::colEnd, long(i) + 1), std::to_string(int(c.boundaries[i + 1])));
        }
        if (c.boundaries == before) {
            EXPECT_EQ(Undo()->GetUndoCount(), 0);
            continue;
        }
        EXPECT_EQ(Undo()->GetUndoCount(), 1);
        Undo()->Undo();
        CUiTest::ProcessEvents();
        EXPECT_EQ(Boundaries(0), before);
        EXPECT_EQ(CellOf(SegmentGrid(), G::colEnd, 2), "4000");
        Undo()->Clear();
    }
}

// A name that is empty or names no cross-section leaves the segment's
// geometry; an exact name sets both of its geometries.
TEST_F(StavAvsVariabViewTest, AnEmptyOrUnknownNameChangesNothing)
{
    Spans({4000.0f});
    TwoGeometries();
    ShowSpan(0);
    CStavAvsVariabInfo& info = View()->GetSegmentInfo();
    struct SCase {
        const char* pszName;
        const char* pszAfter;
    };
    const SCase cases[] = {{"", "T1"}, {"T9", "T1"}, {"t2", "T1"}, {"T2 ", "T1"}, {"T2", "T2"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_TRUE(info.PutGeometryByName(c.pszName, QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY,
                                           nullptr, CStavAvsVariabInfo::colGeometry, 0));
        EXPECT_EQ(GeometryName(0, 0), c.pszAfter);
        EXPECT_EQ(GeometryName(0, 0, Seg::fldEndGeometry), c.pszAfter);
    }
    // No segment at the row: nothing to put into.
    EXPECT_FALSE(info.PutGeometryByName("T1", 0, nullptr, CStavAvsVariabInfo::colGeometry, 5));
    EXPECT_EQ(GeometryName(0, 0), "T2");
}

} // namespace
