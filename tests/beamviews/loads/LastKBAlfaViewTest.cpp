// The load-case form as the user works it: a new case takes its name first;
// the cells of a load open by its type, those of the new row only when a
// span is given; the computed self-weight is only shown; span numbers
// follow an inserted span; a whole load case with a load of every kind is
// entered with the mouse and the keys.
#include "tests/beamviews/loads/LoadsTestSupport.h"

#include "beamviews/figures/HovedLastTegneInfo.h"
#include "drawing/help/HelpDockingWnd.h"
#include "framework/binding/QvMessages.h"
#include "framework/forms/ListOrItemView.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/Edit.h"
#include "resources/statics_resourcesIds.h"
#include "statics/beam/loads/LasterKBList.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class LastKBAlfaViewTest : public LoadsFixture {
protected:
    long CellType(long nCol, long nRow) const
    {
        Grid()->SetCol(nCol);
        Grid()->SetRow(nRow);
        return Grid()->GetCellType();
    }
};

TEST_F(LastKBAlfaViewTest, ANewCaseShowsItsTableAndTakesItsNameFirst)
{
    Spans({4000.0f, 5000.0f});
    Choose('r', "&Nytt lasttilfelle");
    ASSERT_TRUE(View());
    ASSERT_TRUE(Grid());
    EXPECT_EQ(Form()->GetHelpId(), 0x200d0);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"Felt", "Ltype", "Retn", "x1 (mm)", "q1/P/M", "x2 (mm)", "q2(kN/m)"}));
    EXPECT_DOUBLE_EQ(Grid()->GetColWidth(gKind), 9.4);
    EXPECT_DOUBLE_EQ(Grid()->GetColWidth(gDirection), 4.27);
    // The name still is the default one: the focus waits in its field with
    // the text selected.
    auto* pName = dynamic_cast<CEdit*>(View()->GetDlgItem(IDC_LASTKB_NAME));
    ASSERT_TRUE(pName);
    EXPECT_EQ(Focused(), pName);
    int nStart = -1, nEnd = -1;
    pName->GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, 0);
    const std::string name = static_cast<const char*>(pName->GetWindowText());
    EXPECT_EQ(nEnd, std::count_if(name.begin(), name.end(), [](char ch) { return (ch & 0xc0) != 0x80; }));
    CUiTest::TypeText(pName, "Snø");
    CGridTest::ClickCell(Grid(), gSpan, 1);
    CUiTest::ProcessEvents();
    EXPECT_EQ(std::string(Case(0)->GetFieldString(CLastQvRec::fldName)), "Snø");
    // The overview shows the list of the load cases.
    ClickNav(navOverview);
    EXPECT_EQ(SelectedText(), "Lasttilfelle");
}

// Typed into each cell of a load of each type: what the type has no use
// for stays as it was.
TEST_F(LastKBAlfaViewTest, TheCellsOfALoadOpenByItsType)
{
    struct SCase {
        int nKind;
        bool bX1, bQ1, bX2, bQ2, bDirection; // open
    };
    const SCase cases[] = {
        {L::kindUniform, false, true, false, false, true},   {L::kindPoint, true, true, false, false, true},
        {L::kindMoment, true, true, false, false, true},     {L::kindTrapezoid, true, true, true, true, true},
        {L::kindNormalForce, true, true, false, false, false},
    };
    Spans({4000.0f});
    NewCase("Nyttelast");
    for (const SCase& c : cases)
        AddLoad(c.nKind, 1, 1.0f);
    ASSERT_TRUE(Grid());
    constexpr int kItemY = 2; // X, Z, Y
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const SCase& c = cases[std::size_t(i)];
        SCOPED_TRACE(c.nKind);
        const long nRow = i + 1;
        const int nOldDirection = Load(i)->GetFieldInt(L::fldDirection);
        TypeInCell(gX1, nRow, "7");
        TypeInCell(gQ1, nRow, "8");
        TypeInCell(gX2, nRow, "9");
        TypeInCell(gQ2, nRow, "6");
        ChooseInCell(gDirection, nRow, kItemY);
        L* pLoad = Load(i);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldPosition), c.bX1 ? 7.0f : 0.0f);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldValue), c.bQ1 ? 8.0f : 1.0f);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldExtent), c.bX2 ? 9.0f : 0.0f);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldValue2), c.bQ2 ? 6.0f : 0.0f);
        EXPECT_EQ(pLoad->GetFieldInt(L::fldDirection), c.bDirection ? 3 : nOldDirection);
    }
}

// In the new row only the span opens; a span past the last one is
// refused and the cell shows the load's span again.
TEST_F(LastKBAlfaViewTest, TheNewRowOpensByItsSpan)
{
    Spans({4000.0f, 5000.0f});
    Choose('r', "&Nytt lasttilfelle");
    ASSERT_TRUE(Grid());
    TypeInCell(gQ1, 1, "5");
    ChooseInCell(gKind, 1, 1);
    EXPECT_EQ(Loads()->GetCount(), 0);

    TypeInCell(gSpan, 1, "2");
    ASSERT_EQ(Loads()->GetCount(), 1);
    EXPECT_EQ(SpanOf(Load(0)), 2);
    TypeInCell(gQ1, 1, "5");
    TypeInCell(gX1, 1, "100");
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldValue), 5.0f);
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldPosition), 0.0f); // a uniform load
    EXPECT_EQ(Row(1), (std::vector<std::string>{"2", "Jevn last", "Z", "0", "5,0", "0", "0,0"}));

    // A span past the last one is refused: the load stays where it was.
    TypeInCell(gSpan, 1, "9");
    EXPECT_EQ(Cell(gSpan, 1), "2");
    EXPECT_EQ(SpanOf(Load(0)), 2);
}

// A new case's grid, and the new row of a case, begin in "Felt": the span
// typed first makes a load on that span, whatever cell the user was in.
TEST_F(LastKBAlfaViewTest, ANewRowBeginsInItsSpan)
{
    Spans({4000.0f, 5000.0f});
    NewCase("Egenlast");
    TypeInCell(gSpan, 1, "1");
    TypeInCell(gQ1, 1, "5");
    ASSERT_EQ(Loads(0)->GetCount(), 1);
    EXPECT_EQ(Grid()->GetActiveCol(), gSpan) << "Enter in q1 went down to the new row";
    EXPECT_EQ(Grid()->GetActiveRow(), 2);

    const int nCase = NewCase("Nyttelast");
    ASSERT_TRUE(Grid());
    CUiTest::Focus(Grid());
    EXPECT_EQ(Grid()->GetActiveCol(), gSpan);
    CGridTest::TypeChar(Grid(), '2');
    CUiTest::PressKey(Grid(), VK_RIGHT);
    CUiTest::ProcessEvents();
    ASSERT_EQ(Loads(nCase)->GetCount(), 1);
    EXPECT_EQ(SpanOf(Load(0, nCase)), 2);
    // The load's intensity is typed next, and in the first case too.
    TypeInCell(gQ1, 1, "7");
    EXPECT_EQ(Load(0, nCase)->GetFieldFloat(L::fldValue), 7.0f);
    ShowCase("Egenlast");
    TypeInCell(gQ1, 1, "6");
    EXPECT_EQ(Load(0, 0)->GetFieldFloat(L::fldValue), 6.0f);
}

// The cells a load's type has no use for are locked and look it before the
// user comes to them; what is typed there goes nowhere.
TEST_F(LastKBAlfaViewTest, TheCellsALoadLocksLookLocked)
{
    Spans({4000.0f});
    NewCase("Nyttelast");
    AddLoad(L::kindUniform, 1, 5.0f);
    AddLoad(L::kindTrapezoid, 1, 2.0f);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(Grid());
    const auto locked = [&](long nCol, long nRow) {
        Grid()->SetCol(nCol);
        Grid()->SetRow(nRow);
        return Grid()->GetLocked() != FALSE && Grid()->GetBackColor() == GetSysColor(COLOR_BTNFACE);
    };
    // The uniform load, the trapezoidal one, the new row.
    const std::vector<bool> expected = {false, false, false, true, false, true, true,
                                        false, false, false, false, false, false, false,
                                        false, true, true, true, true, true, true};
    std::vector<bool> shown;
    for (long nRow = 1; nRow <= 3; ++nRow)
        for (long nCol = gSpan; nCol <= gQ2; ++nCol)
            shown.push_back(locked(nCol, nRow));
    EXPECT_EQ(shown, expected);
    TypeInCell(gX2, 1, "45.5");
    EXPECT_EQ(Cell(gX2, 1), "0");
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldExtent), 0.0f);
}

// Tab goes on from cell to cell of a load passing over the cells its type
// locks, for each kind, and on to the next row's span; in a uniform load's
// row the digits typed after Tab from its direction are its intensity.
TEST_F(LastKBAlfaViewTest, TabPassesOverTheCellsALoadLocks)
{
    const struct {
        int nKind;
        std::vector<long> cols;
    } kCases[] = {
        {L::kindUniform, {gKind, gDirection, gQ1}},
        {L::kindPoint, {gKind, gDirection, gX1, gQ1}},
        {L::kindMoment, {gKind, gDirection, gX1, gQ1}},
        {L::kindTrapezoid, {gKind, gDirection, gX1, gQ1, gX2, gQ2}},
        {L::kindNormalForce, {gKind, gX1, gQ1}},
    };
    Spans({4000.0f});
    NewCase("Nyttelast");
    for (const auto& c : kCases)
        AddLoad(c.nKind, 1, 1.0f);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(Grid());
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].nKind);
        const long nRow = long(i) + 1;
        CGridTest::ClickCell(Grid(), gSpan, nRow);
        std::vector<long> visited;
        for (int n = 0; n < 10; ++n) {
            CUiTest::PressKey(Grid(), VK_TAB);
            if (Grid()->GetActiveRow() != nRow)
                break;
            visited.push_back(Grid()->GetActiveCol());
        }
        EXPECT_EQ(visited, kCases[i].cols);
        EXPECT_EQ(std::pair(Grid()->GetActiveCol(), Grid()->GetActiveRow()), std::pair(long(gSpan), nRow + 1));
    }

    CGridTest::ClickCell(Grid(), gDirection, 1);
    CUiTest::PressKey(Grid(), VK_TAB);
    for (const char ch : std::string("7,5"))
        CGridTest::TypeChar(Grid(), ch);
    CUiTest::PressKey(Grid(), VK_TAB);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldValue), 7.5f);
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldPosition), 0.0f);
}

// A value stored with Enter is undone by the first Ctrl+Z; an emptied
// number is refused as a cell that needs a number (neither as a value out
// of limits nor as a text that does not convert), and the cell shows the
// stored value again.
TEST_F(LastKBAlfaViewTest, CtrlZUndoesAndAnEmptiedNumberIsRefused)
{
    Spans({4000.0f});
    NewCase("Nyttelast");
    AddLoad(L::kindPoint, 1, 5.0f);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(Grid());
    TypeInCell(gQ1, 1, "8");
    ASSERT_EQ(Load(0)->GetFieldFloat(L::fldValue), 8.0f);
    CUiTest::PressKey(Grid(), 'Z', TRUE);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Load(0)->GetFieldFloat(L::fldValue), 5.0f);
    EXPECT_EQ(Cell(gQ1, 1), "5,0");

    responder.ClearRecords();
    CGridTest::ClickCell(Grid(), gX1, 1);
    CUiTest::PressKey(Grid(), VK_DELETE);
    CUiTest::PressKey(Grid(), VK_RETURN);
    CUiTest::ProcessEvents();
    ASSERT_EQ(responder.GetTexts().size(), 1u);
    const std::string told = static_cast<const char*>(responder.GetTexts().front());
    EXPECT_EQ(told, "Feltet kan ikke være tomt. Skriv inn et tall.");
    EXPECT_EQ(Cell(gX1, 1), "0");
}

// Escape in a type cell's open list closes the list and leaves the type as
// it was; no list is left open for the next case's grid.
TEST_F(LastKBAlfaViewTest, EscapeClosesTheListOfACell)
{
    Spans({4000.0f});
    NewCase("Egenlast");
    AddLoad(L::kindPoint, 1, 5.0f);
    NewCase("Nyttelast");
    AddLoad(L::kindPoint, 1, 2.0f, 1);
    ShowCase("Egenlast");
    CGridTest::ClickCell(Grid(), gKind, 1);
    CUiTest::PressKey(Grid(), VK_F4);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(CGridTest::HasEditor(Grid()));
    CUiTest::PressFocusKey(VK_DOWN);
    CUiTest::PressFocusKey(VK_ESCAPE);
    EXPECT_FALSE(CGridTest::HasEditor(Grid()));
    EXPECT_EQ(Cell(gKind, 1), "Punktlast");
    EXPECT_EQ(Load(0)->GetKind(), L::kindPoint);
    ShowCase("Nyttelast");
    EXPECT_FALSE(CGridTest::HasEditor(Grid()));
}

// The computed self-weight is shown read-only, its types as plain texts;
// an ordinary case is edited again with lists in its type cells.
TEST_F(LastKBAlfaViewTest, TheSelfWeightIsOnlyShown)
{
    Spans({4000.0f});
    const int nOrdinary = NewCase("Nyttelast");
    AddLoad(L::kindUniform, 1, 5.0f, nOrdinary);
    ASSERT_TRUE(Run()->GetLoadCaseList()->AddSelfWeight());
    CUiTest::ProcessEvents();
    const std::string selfWeight = Text(IDS_SELF_WEIGHT_NAME);
    struct SStep {
        std::string caseName;
        bool bReadOnly;
        long nTypeCell;
    };
    const SStep steps[] = {{selfWeight, true, GRIDCELL_STATIC},
                           {"Nyttelast", false, GRIDCELL_COMBO},
                           {selfWeight, true, GRIDCELL_STATIC}};
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.caseName);
        ShowCase(s.caseName.c_str());
        EXPECT_EQ(Grid()->IsReadOnly() != FALSE, s.bReadOnly);
        EXPECT_EQ(CellType(gKind, 1), s.nTypeCell);
        EXPECT_EQ(Cell(gKind, 1), "Jevn last");
        const int nCase = s.caseName == selfWeight ? 1 - nOrdinary : nOrdinary;
        const float q1 = Load(0, nCase)->GetFieldFloat(L::fldValue);
        TypeInCell(gQ1, 1, "3");
        EXPECT_EQ(Load(0, nCase)->GetFieldFloat(L::fldValue), s.bReadOnly ? q1 : 3.0f);
    }
}

// A span put in front renumbers the span column on screen; a load chosen
// in the graphic selects its row.
TEST_F(LastKBAlfaViewTest, SpanNumbersFollowAnInsertedSpan)
{
    Spans({4000.0f, 5000.0f});
    NewCase("Nyttelast");
    AddLoad(L::kindUniform, 1, 5.0f);
    AddLoad(L::kindPoint, 2, 5.0f);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(Grid());
    EXPECT_EQ(Cell(gSpan, 1), "1");
    EXPECT_EQ(Cell(gSpan, 2), "2");
    List(QVL_MEMBERS)->InsertBeforeIndex(0);
    CUiTest::ProcessEvents();
    EXPECT_EQ(Cell(gSpan, 1), "2");
    EXPECT_EQ(Cell(gSpan, 2), "3");

    EXPECT_EQ(View()->SendMessage(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(Load(1)), 0), 1);
    EXPECT_EQ(Grid()->GetActiveRow(), 2);
    EXPECT_EQ(View()->SendMessage(QVM_SELECTRECORD, 0, 0), 1);
    EXPECT_EQ(View()->SendMessage(QVM_SELECTRECORD, reinterpret_cast<WPARAM>(List(QVL_MEMBERS)->GetAt(0)), 0), 0);
}

// A load case with a load of every kind, entered with the mouse and the
// keys alone.
TEST_F(LastKBAlfaViewTest, ALoadCaseWithEveryKindOfLoadIsEnteredInTheForm)
{
    struct SEntry {
        const char* pszSpan;
        int nKindItem;
        const char* pszX1;
        const char* pszQ1;
        const char* pszX2;
        const char* pszQ2;
        // The load made.
        int nKind, nSpan, nDirection;
        float x1, q1, x2, q2;
    };
    const SEntry entries[] = {
        {"1", 0, "", "5", "", "", L::kindUniform, 1, 2, 0, 5, 0, 0},
        {"2", 1, "1000", "10", "", "", L::kindPoint, 2, 2, 1000, 10, 0, 0},
        {"3", 2, "1500", "4", "", "", L::kindMoment, 3, 3, 1500, 4, 0, 0},
        {"1", 3, "500", "2", "2000", "6", L::kindTrapezoid, 1, 2, 500, 2, 2000, 6},
        {"2", 4, "2500", "50", "", "", L::kindNormalForce, 2, 1, 2500, 50, 0, 0},
    };
    Spans({4000.0f, 5000.0f, 3000.0f});
    Choose('r', "&Nytt lasttilfelle");
    ASSERT_TRUE(Grid());
    CUiTest::TypeText(View()->GetDlgItem(IDC_LASTKB_NAME), "Nyttelast");
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const SEntry& e = entries[i];
        const long nRow = long(i) + 1;
        TypeInCell(gSpan, nRow, e.pszSpan);
        ChooseInCell(gKind, nRow, e.nKindItem);
        for (const auto& [nCol, pszText] :
             {std::pair{gX1, e.pszX1}, std::pair{gQ1, e.pszQ1}, std::pair{gX2, e.pszX2}, std::pair{gQ2, e.pszQ2}})
            if (*pszText)
                TypeInCell(nCol, nRow, pszText);
    }
    EXPECT_EQ(std::string(Case(0)->GetFieldString(CLastQvRec::fldName)), "Nyttelast");
    ASSERT_EQ(Loads()->GetCount(), int(std::size(entries)));
    for (int i = 0; i < int(std::size(entries)); ++i) {
        const SEntry& e = entries[std::size_t(i)];
        SCOPED_TRACE(i);
        L* pLoad = Load(i);
        EXPECT_EQ(pLoad->GetKind(), e.nKind);
        EXPECT_EQ(SpanOf(pLoad), e.nSpan);
        EXPECT_EQ(pLoad->GetFieldInt(L::fldDirection), e.nDirection);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldPosition), e.x1);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldValue), e.q1);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldExtent), e.x2);
        EXPECT_EQ(pLoad->GetFieldFloat(L::fldValue2), e.q2);
    }
    EXPECT_EQ(Run()->GetLoadCaseList()->GetAt(0)->GetChildListById(QVL_SINGLELOADS)->GetCount(), 5);
    EXPECT_EQ(Cell(gKind, 5), "Normalkraft");
    EXPECT_EQ(Cell(gDirection, 5), "X");

    // The help window explains the column the user is in with the loads'
    // sketch.
    CGridTest::ClickCell(Grid(), gKind, 4);
    CUiTest::ProcessEvents();
    CHelpDockingWnd& help = app->Main()->GetHelpDockingWnd();
    EXPECT_TRUE(dynamic_cast<CHovedLastTegneInfo*>(help.GetInfo()));
    EXPECT_EQ(std::string(help.GetSplitter().GetPane(1, 0)->GetWindowText()), Text(IDS_LOAD_KIND));
}

} // namespace
