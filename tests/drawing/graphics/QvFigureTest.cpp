// Figures: the link to the records of their binding (changes, undo and
// selection both ways), the selection rules, the search for the next
// object, the hit of overlapping objects and the growth of the world.

#include "tests/drawing/graphics/GraphicsTestSupport.h"
#include "tests/framework/binding/BindingTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "platform/core/ScriptedResponder.h"
#include "resources/framework_resourcesIds.h"

#include <algorithm>

namespace {

using FigureTest = DrawViewFixture;

// A grid bound to the same items as the figure.
class CGridBinding {
public:
    // Writes go through this binding and its messages come back to grid. Both destinations are
    // built on the address of grid, which is declared before info so that it is destroyed after
    // it.
    explicit CGridBinding(CTestDocument& doc)
    {
        info.SetRootSource(doc.Root());
        info.SetMainSource(&doc.Items());
        info.SetColumn(0, F_FLOAT);
        info.SetColumnDestination(0, new CQvSpreadDestination(&grid, 0));
        info.SetDestination(new CQvWndDestination(&grid));
    }
    bool Saw(UINT message) const
    {
        // Searches everything recorded so far, so a test that asks about a later step must clear
        // grid.messages first.
        const std::vector<UINT> numbers = grid.Numbers();
        return std::find(numbers.begin(), numbers.end(), message) != numbers.end();
    }
    CRecordingWnd grid;
    CQvSpreadInfo info;
};

TEST_F(FigureTest, AChangeOfTheRecordMovesItsObjectAndUndoMovesItBack)
{
    Undo()->BeginAction(IDS_ACTION_WRITE_DATA);
    // Written as a grid writes it: through its binding.
    CGridBinding grid(doc);
    // Has to happen inside the open action, or the single Undo below would not take it back.
    ASSERT_TRUE(grid.info.PutCellFloat(500.0f, 0, nullptr, 0, 1));
    Undo()->EndAction();
    auto* pBox = static_cast<CRectDrawObject*>(pFigure->Box(1));
    EXPECT_FLOAT_EQ(pBox->GetRect().p1.x, 500.0f);
    Undo()->Undo();
    // Box(1) is fetched again instead of reusing pBox, so the check does not depend on the same
    // object surviving the undo.
    EXPECT_FLOAT_EQ(static_cast<CRectDrawObject*>(pFigure->Box(1))->GetRect().p1.x, 300.0f);
}

TEST_F(FigureTest, SelectionGoesToTheGridsAndComesBackWithoutAnEcho)
{
    // Bound before the click, since a grid that joins later could not record the message.
    CGridBinding grid(doc);
    Click(Centre(1));
    EXPECT_TRUE(grid.Saw(QVM_SELECTION));
    // The grid selects a record: the figure selects its object, telling no grid.
    grid.grid.messages.clear();
    pFigure->SelectRecord(Item(2));
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(2));
    EXPECT_EQ(pFigure->GetSelectionCount(), 1);
    EXPECT_FALSE(pFigure->Box(2)->IsActivating());
    EXPECT_FALSE(grid.Saw(QVM_SELECTION));
    // A record no object shows clears the selection, again without telling.
    CTestItem stranger;
    pFigure->SelectRecord(&stranger);
    EXPECT_EQ(pFigure->GetSelectionCount(), 0);
    EXPECT_FALSE(grid.Saw(QVM_SELECTION));
}

// A selectable object of another kind.
class COtherDrawObject : public CQvDrawObject {
public:
    COtherDrawObject() : CQvDrawObject(kSelectable, 0) {}
    // Returns the box class, so the object differs from a box in its own C++ type and not in this
    // answer.
    const CRuntimeClass* GetCloneClass() const override { return RUNTIME_CLASS(CRectDrawObject); }
};

TEST_F(FigureTest, ObjectsOfAnotherKindAreNotAddedToTheSelection)
{
    auto* pGroup = new CQvFigureObject;
    auto* pOther = new COtherDrawObject;
    pOther->SetBounds(RECT{300, 250, 320, 270});
    pGroup->AddDrawObject(pOther);
    pFigure->AddFigureObject(pGroup);
    pFigure->Select(pFigure->Box(0), FALSE, FALSE);
    // Has to exist before the refused Select, whose message box it answers and records.
    CScriptedResponder boxes;
    pFigure->Select(pOther, TRUE, TRUE);
    ASSERT_EQ(boxes.GetCount(), 1);
    EXPECT_EQ(boxes.GetTexts().front(), AfxLoadString(IDS_MIXED_SELECTION));
    EXPECT_EQ(pFigure->GetSelectionCount(), 1);
    EXPECT_EQ(pFigure->GetCurrentDrawObject(), pFigure->Box(0));
}

TEST(FigureWithoutViewTest, AnObjectThatGoesLeavesTheSelection)
{
    // Without a view the object used to stay selected after its deletion.
    CQvFigure figure;
    auto* pGroup = new CQvFigureObject;
    pGroup->AddDrawObject(new CRectDrawObject(CQvRect(0, 0, 10, 10), 0));
    pGroup->AddDrawObject(new CRectDrawObject(CQvRect(20, 0, 30, 10), 1));
    figure.AddFigureObject(pGroup);
    figure.Select(pGroup->FindDrawObject(0), FALSE, FALSE);
    figure.Select(pGroup->FindDrawObject(1), TRUE, FALSE);
    ASSERT_EQ(figure.GetSelectionCount(), 2);
    pGroup->RemoveDrawObject(0);
    EXPECT_EQ(figure.GetSelectionCount(), 1);
    // FindDrawObject counts by position: with the first object gone, the one constructed with 1
    // has moved to 0, and it is still selected.
    EXPECT_EQ(figure.GetSelected(0), pGroup->FindDrawObject(0));
    pGroup->RemoveAllDrawObjects();
    EXPECT_EQ(figure.GetSelectionCount(), 0);
    EXPECT_EQ(figure.GetCurrentDrawObject(), nullptr);
}

TEST(FigureObjectTest, InsertAtTheEndAppendsAndNextSelectableStopsWithoutWrap)
{
    CQvFigure figure;
    auto* pGroup = new CQvFigureObject;
    figure.AddFigureObject(pGroup);
    auto* pFirst = new CRectDrawObject;
    auto* pUnselectable = new CQvDrawObject(0, 0);
    auto* pLast = new CRectDrawObject;
    pGroup->AddDrawObject(pFirst);
    pGroup->AddDrawObject(pUnselectable);
    // Index 2 equals the number of objects already in the group, the position just past the last.
    pGroup->InsertDrawObject(2, pLast);
    EXPECT_EQ(pGroup->IndexOf(pLast), 2);
    EXPECT_EQ(figure.FindNextSelectable(nullptr, nullptr, FALSE), pFirst);
    // pUnselectable lies between the two but has flags 0, so the search passes over it in both
    // directions.
    EXPECT_EQ(figure.FindNextSelectable(pFirst, nullptr, FALSE), pLast);
    EXPECT_EQ(figure.FindNextSelectable(pLast, nullptr, FALSE), nullptr);
    EXPECT_EQ(figure.FindPreviousSelectable(pLast, nullptr, FALSE), pFirst);
    // No Select came before this, yet the figure names its first object as the current one; null
    // is left for a figure without objects.
    EXPECT_EQ(figure.GetCurrentDrawObject(), pFirst);
}

TEST(FigureHitTest, OverlappingObjectsGiveTheNearestCentreThenTheFirst)
{
    CQvFigure figure;
    auto* pGroup = new CQvFigureObject;
    figure.AddFigureObject(pGroup);
    auto* pWide = new CQvDrawObject(CQvDrawObject::kSelectable, 0);
    auto* pSmall = new CQvDrawObject(CQvDrawObject::kSelectable, 0);
    auto* pTwin = new CQvDrawObject(CQvDrawObject::kSelectable, 0);
    pWide->SetBounds(RECT{0, 0, 200, 100});
    pSmall->SetBounds(RECT{150, 40, 170, 60});
    pTwin->SetBounds(RECT{150, 40, 170, 60});
    pGroup->AddDrawObject(pWide);
    pGroup->AddDrawObject(pSmall);
    pGroup->AddDrawObject(pTwin);
    // The point is inside all three. The centre of pWide is (100, 50), 60 away; pSmall and pTwin
    // are both centred on (160, 50) at distance 0, and the tie goes to pSmall, added first.
    EXPECT_EQ(figure.HitTest(POINT{160, 50}), pSmall);
    // x 20 is left of the small objects, which start at 150, so only pWide is hit; x 300 is right
    // of all three.
    EXPECT_EQ(figure.HitTest(POINT{20, 50}), pWide);
    EXPECT_EQ(figure.HitTest(POINT{300, 50}), nullptr);
}

TEST_F(FigureTest, WhatIsDrawnBeyondTheWorldGrowsItAndTheViewKeepsItsCorner)
{
    // Lies inside the present world, so the width stays at 1000.
    pFigure->ExtendWorldRect(0, 500, 0, 500, TRUE);
    EXPECT_FLOAT_EQ(pFigure->GetWorldExtent().cx, 1000.0f);
    pFigure->ExtendWorldRect(0, 2000, 0, 0, TRUE);
    // The world grows past what was asked for: 2000 gives 2200, a tenth more. The figure's view
    // extent and the view's own world size must follow without a further call.
    EXPECT_FLOAT_EQ(pFigure->GetWorldExtent().cx, 2200.0f);
    EXPECT_FLOAT_EQ(pFigure->GetViewExtent().cx, 2200.0f);
    EXPECT_FLOAT_EQ(pView->GetWorldSize().cx, 2200.0f);
    EXPECT_EQ(pView->GetDeviceScrollPosition().x, 0);
}

} // namespace
