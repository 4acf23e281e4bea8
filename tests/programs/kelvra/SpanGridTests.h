#pragma once
// The main geometry's span and support grids of a steel beam program as
// the user works them beside the graphic editor, as tests that each
// program runs on its own fixture (the editor's: spans of 4000, 6000 and
// 2000 in a new steel run): a span split in the editor or by a node put
// into the node list shows its parts at once, each with its own section;
// a number typed as its cell shows it changes nothing; the span grid's
// columns are widened with the mouse, Tab keeps the current cell in view
// and Escape leaves the new line empty.

#include "beamviews/tables/KnuteOpplKBAlfaView.h"
#include "beamviews/tables/KnuteOpplKBSpreadControl.h"
#include "beamviews/tables/StavKBSpreadControl.h"
#include "framework/undo/QvUndoList.h"
#include "platform/grid/GridDefs.h"
#include "platform/grid/GridTest.h"
#include "statics/beam/spans/StatikkStavKB.h"
#include "statics/model/SectionChangedHint.h"
#include "tests/programs/kelvra/BeamEditorTests.h"
#include "tests/support/FormSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

template <class TProgram>
class SpanGridTest : public BeamEditorTest<TProgram> {
protected:
    using Cells = std::vector<std::vector<std::string>>;

    CKnuteOpplKBAlfaView* Form() const { return dynamic_cast<CKnuteOpplKBAlfaView*>(this->Frame()->GetAlfaView()); }
    CStavKBSpreadControl* SpanGrid() const { return Form() ? Form()->GetSpanGrid() : nullptr; }
    CKnuteOpplKBSpreadControl* SupportGrid() const { return Form() ? Form()->GetSupportGrid() : nullptr; }
    // Every cell of the grid as it shows it, the header row first.
    static Cells Shown(CSpreadControl* pGrid)
    {
        Cells cells;
        for (long nRow = 0; pGrid && nRow <= pGrid->GetRowCount(); ++nRow)
            cells.push_back(formsteps::Row(pGrid, nRow));
        return cells;
    }
    // Every cell of the grid as it shows the model when it reads it anew,
    // as a view opened again does.
    static Cells ShownAnew(CSpreadControl* pGrid)
    {
        pGrid->RefreshAll();
        return Shown(pGrid);
    }
    std::string SpanName(long nRow) const
    {
        return static_cast<const char*>(SpanGrid()->GetCellText(CStavKBSpreadControl::kNameColumn, nRow));
    }
    static bool IsEditCell(CSpreadControl* pGrid, long nCol, long nRow)
    {
        return pGrid->GetGrid()->Cells().GetType(nCol, nRow) == GRIDCELL_EDIT;
    }
    // Whether the cell is in sight: the grid shows its picture.
    static bool InSight(CSpreadControl* pGrid, long nCol, long nRow)
    {
        return !CGridTest::CellPicture(pGrid, nCol, nRow).argb.empty();
    }
    int UndoCount() const { return this->Document()->GetUndoList()->GetUndoCount(); }
};

TYPED_TEST_SUITE_P(SpanGridTest);

// Span 2 of IPE 330, the others of the standard IPE 300; span 2 split in
// its middle by "Fritt opplagt" or by a node put into the node list: the
// grids show at once what they show when read anew (both parts IPE 330,
// the lengths, the supports); after the undo, the span again.
TYPED_TEST_P(SpanGridTest, ASplitSpanShowsItsOwnSectionAtOnce)
{
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    CTGeomQvRec* pIpe330 = this->NewProfileGeometry("IPE 330");
    ASSERT_NE(pIpe330, nullptr);
    this->SteelSpan(1)->SetAvsnittGeometri(pIpe330, FALSE);
    this->Document()->UpdateAllViews(nullptr, kSectionChangedHint);
    CUiTest::ProcessEvents();
    ASSERT_NE(this->SpanGrid(), nullptr);
    ASSERT_EQ(this->SpanName(2), "IPE 330");
    for (const auto& way : this->SplitWays()) {
        SCOPED_TRACE(way.pszWay);
        way.split();
        CUiTest::ProcessEvents();
        ASSERT_EQ(this->Lengths(), (std::vector<float>{4000, 3000, 3000, 2000}));
        const typename TestFixture::Cells spans = TestFixture::Shown(this->SpanGrid());
        const typename TestFixture::Cells supports = TestFixture::Shown(this->SupportGrid());
        EXPECT_EQ(this->SpanName(1), "IPE 300");
        EXPECT_EQ(this->SpanName(2), "IPE 330");
        EXPECT_EQ(this->SpanName(3), "IPE 330");
        EXPECT_EQ(this->SpanName(4), "IPE 300");
        EXPECT_EQ(spans, TestFixture::ShownAnew(this->SpanGrid()));
        EXPECT_EQ(supports, TestFixture::ShownAnew(this->SupportGrid()));

        this->Choose('r', way.pszUndo);
        CUiTest::ProcessEvents();
        ASSERT_EQ(this->Lengths(), (std::vector<float>{4000, 6000, 2000}));
        const typename TestFixture::Cells undone = TestFixture::Shown(this->SpanGrid());
        EXPECT_EQ(this->SpanName(2), "IPE 330");
        EXPECT_EQ(undone, TestFixture::ShownAnew(this->SpanGrid()));
    }
}

// Every number cell of the two grids given the text it shows and Enter:
// no step to undo, the document unchanged, the results kept; in spans
// whose buckling length is 0, set, or a third of the span, and whose
// distance to the axis is 0 or under a millimetre.
TYPED_TEST_P(SpanGridTest, ANumberTypedAsItsCellShowsItChangesNothing)
{
    ASSERT_TRUE(this->GiveSpansProfile("IPE 300"));
    ASSERT_TRUE(this->SteelSpan(1)->PutFieldFloat(2500.0f, kTyped, nullptr, CStalStavQvElem::fldLtbLength));
    // Values the cells show rounded: a third of span 1 as its buckling
    // length ("1333"), a distance to the axis under a millimetre in span 3
    // ("0").
    this->SteelSpan(0)->SetFieldFloat(4000.0f / 3.0f, CStalStavQvElem::fldLtbLength);
    CQvRecordList* pStatics = this->SteelSpan(2)->GetChildListById(QVL_STATICS);
    ASSERT_NE(pStatics, nullptr);
    if (pStatics->GetCount() == 0)
        pStatics->AddTail();
    ASSERT_NE(dynamic_cast<CStatikkStavKB*>(pStatics->GetAt(0)), nullptr);
    pStatics->GetAt(0)->SetFieldFloat(0.4f, CStatikkStavKB::fldAxisDistance);
    this->Document()->UpdateAllViews(nullptr, kSectionChangedHint);
    CUiTest::ProcessEvents();
    const struct {
        const char* pszGrid;
        CSpreadControl* pGrid;
    } grids[] = {{"spans", this->SpanGrid()}, {"supports", this->SupportGrid()}};
    for (const auto& grid : grids) {
        ASSERT_NE(grid.pGrid, nullptr);
        const long nRows = grid.pGrid == this->SpanGrid() ? 3 : 4;
        for (long nCol = 1; nCol <= grid.pGrid->GetColCount(); ++nCol) {
            for (long nRow = 1; nRow <= nRows; ++nRow) {
                if (!TestFixture::IsEditCell(grid.pGrid, nCol, nRow))
                    continue;
                const std::string shown = static_cast<const char*>(grid.pGrid->GetCellText(nCol, nRow));
                SCOPED_TRACE(testing::Message() << grid.pszGrid << " column "
                                                << static_cast<const char*>(grid.pGrid->GetCellText(nCol, 0))
                                                << " row " << nRow << " \"" << shown << "\"");
                this->Document()->SetModifiedFlag(FALSE);
                this->Document()->SetCalcStatus(CQmtDocument::kStaticsResults);
                const int nUndo = this->UndoCount();
                formsteps::TypeIntoCell(grid.pGrid, nCol, nRow, shown.c_str());
                EXPECT_EQ(this->UndoCount(), nUndo);
                EXPECT_FALSE(this->Document()->IsModified());
                EXPECT_EQ(this->Document()->GetCalcStatus(), CQmtDocument::kStaticsResults);
                EXPECT_EQ(static_cast<const char*>(grid.pGrid->GetCellText(nCol, nRow)), shown);
            }
        }
    }
}

// The span grid shows all its columns, "Llt(mm)" the last, without
// scrolling. The right edge of the "Llt(mm)" header dragged widens the
// column, and so does that of the first; the widths stay when the grid
// reads the model again.
TYPED_TEST_P(SpanGridTest, TheSpanGridsColumnsAreWidenedWithTheMouse)
{
    CStavKBSpreadControl* pSpans = this->SpanGrid();
    ASSERT_NE(pSpans, nullptr);
    const long nLast = pSpans->GetColCount();
    ASSERT_EQ(static_cast<const char*>(pSpans->GetCellText(nLast, 0)), std::string("Llt(mm)"));
    int nPixels = 0;
    for (long nCol = 0; nCol <= nLast; ++nCol)
        nPixels += CGridTest::ColumnPixels(pSpans, nCol);
    RECT client{};
    pSpans->GetClientRect(&client);
    EXPECT_LE(nPixels, client.right - client.left);
    std::vector<int> widened(std::size_t(nLast + 1), 0);
    for (const long nCol : {nLast, 1L}) {
        SCOPED_TRACE(nCol);
        const int before = CGridTest::ColumnPixels(pSpans, nCol);
        CGridTest::DragColumnEdge(pSpans, nCol, 40);
        CUiTest::ProcessEvents();
        EXPECT_GE(CGridTest::ColumnPixels(pSpans, nCol), before + 30);
        widened[std::size_t(nCol)] = CGridTest::ColumnPixels(pSpans, nCol);
    }
    this->Document()->UpdateAllViews(nullptr, kSectionChangedHint);
    CUiTest::ProcessEvents();
    for (const long nCol : {nLast, 1L})
        EXPECT_EQ(CGridTest::ColumnPixels(pSpans, nCol), widened[std::size_t(nCol)]) << nCol;
}

// Where a span grid is narrower than its columns, or the form narrower
// than the grid (a small window), Tab steps through the row's editable
// cells (the cross-section type is shown, not typed) and then to the next
// row's first, keeping the current cell in sight, in the grid and in the
// form, after each Tab; Shift+Tab goes back the same way.
TYPED_TEST_P(SpanGridTest, TabKeepsTheCurrentCellInSight)
{
    CStavKBSpreadControl* pSpans = this->SpanGrid();
    ASSERT_NE(pSpans, nullptr);
    std::vector<std::pair<long, long>> stops;
    for (const long nRow : {2L, 3L})
        for (long nCol = 1; nCol <= pSpans->GetColCount(); ++nCol)
            if (!pSpans->GetGrid()->Cells().IsLocked(nCol, nRow))
                stops.emplace_back(nCol, nRow);
    ASSERT_EQ(stops.size(), std::size_t(2 * (pSpans->GetColCount() - 1)));
    const auto placeOf = [](CWnd* pWnd) {
        RECT rect{};
        pWnd->GetWindowRect(&rect);
        POINT topLeft{rect.left, rect.top};
        pWnd->GetParent()->ScreenToClient(&topLeft);
        return RECT{topLeft.x, topLeft.y, topLeft.x + rect.right - rect.left, topLeft.y + rect.bottom - rect.top};
    };
    const int narrow = CGridTest::ColumnPixels(pSpans, 0) + CGridTest::ColumnPixels(pSpans, 1) + 30;
    for (const bool bFormNarrow : {false, true}) {
        SCOPED_TRACE(bFormNarrow ? "a narrow form" : "a narrow grid");
        CWnd* pNarrowed = bFormNarrow ? static_cast<CWnd*>(this->Form()) : pSpans;
        const RECT place = placeOf(pNarrowed);
        const int width = bFormNarrow ? placeOf(pSpans).left + narrow : narrow;
        pNarrowed->MoveWindow(place.left, place.top, width, place.bottom - place.top);
        CUiTest::ProcessEvents();
        CGridTest::ClickCell(pSpans, stops.front().first, stops.front().second);
        CUiTest::ProcessEvents();
        const auto expectAt = [&](std::size_t i) {
            SCOPED_TRACE(testing::Message() << "column " << stops[i].first << " row " << stops[i].second);
            ASSERT_EQ(pSpans->GetActiveCol(), stops[i].first);
            ASSERT_EQ(pSpans->GetActiveRow(), stops[i].second);
            EXPECT_TRUE(TestFixture::InSight(pSpans, stops[i].first, stops[i].second));
            EXPECT_TRUE(CGridTest::CellSeenIn(pSpans, stops[i].first, stops[i].second, this->Form()));
        };
        for (std::size_t i = 1; i < stops.size(); ++i) {
            CUiTest::PressKey(pSpans, VK_TAB);
            CUiTest::ProcessEvents();
            expectAt(i);
        }
        for (std::size_t i = stops.size() - 1; i-- > 0;) {
            CUiTest::PressKey(pSpans, VK_TAB, FALSE, TRUE);
            CUiTest::ProcessEvents();
            expectAt(i);
        }
        pNarrowed->MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
        CUiTest::ProcessEvents();
    }
}

// A number typed into the new line's cells and Escape: no span comes, the
// new line stays empty, nothing to undo.
TYPED_TEST_P(SpanGridTest, EscapeLeavesTheNewLineEmpty)
{
    CStavKBSpreadControl* pSpans = this->SpanGrid();
    ASSERT_NE(pSpans, nullptr);
    const long nNew = pSpans->GetRowCount();
    ASSERT_EQ(nNew, 4);
    const std::vector<std::string> empty(std::size_t(pSpans->GetColCount()), "");
    ASSERT_EQ(formsteps::Row(pSpans, nNew), empty);
    const int nUndo = this->UndoCount();
    for (long nCol = 1; nCol <= pSpans->GetColCount(); ++nCol) {
        if (!TestFixture::IsEditCell(pSpans, nCol, nNew))
            continue;
        SCOPED_TRACE(nCol);
        CGridTest::ClickCell(pSpans, nCol, nNew);
        CUiTest::TypeToFocus("2500");
        CUiTest::PressFocusKey(VK_ESCAPE);
        CUiTest::ProcessEvents();
        EXPECT_EQ(this->Lengths(), (std::vector<float>{4000, 6000, 2000}));
        EXPECT_EQ(formsteps::Row(pSpans, nNew), empty);
        EXPECT_EQ(this->UndoCount(), nUndo);
        CGridTest::ClickCell(pSpans, 1, 1);
        CUiTest::ProcessEvents();
        EXPECT_EQ(formsteps::Row(pSpans, nNew), empty);
    }
}

REGISTER_TYPED_TEST_SUITE_P(SpanGridTest, ASplitSpanShowsItsOwnSectionAtOnce,
                            ANumberTypedAsItsCellShowsItChangesNothing, TheSpanGridsColumnsAreWidenedWithTheMouse,
                            TabKeepsTheCurrentCellInSight, EscapeLeavesTheNewLineEmpty);
