// The tree control driven as a user drives it: clicks, keys, label edits
// and drops, with a tree whose handlers record and refuse.
#include "platform/core/VirtualKeys.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/RedrawScope.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/UiTestWindowPicture.h"
#include "platform/ui/tree/TreeCtrl.h"
#include "tests/support/TreeTestFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A tree whose handlers write what they are told into log and answer from public fields, so a test
// sets a field, acts as the user, and then reads the order of the calls. With the fields as they
// start, label edits are allowed and kept, and drags are turned down.
class CRecordingTree : public CTreeCtrl {
public:
    HTREEITEM refused = nullptr;     // selecting it is refused
    BOOL refuseEdit = FALSE;
    BOOL keepEditedText = TRUE;
    DROPEFFECT dragAnswer = DROPEFFECT_NONE;
    UINT singleExpandAnswer = TVNRET_DEFAULT;
    std::vector<CString> log;
    // Holds item data instead of handles, because a handle means nothing once its item is deleted.
    std::vector<DWORD_PTR> deleted;
    int drops = 0;

    // TRUE refuses the change. The entry is written before the answer, so a refused attempt shows
    // as "changing" with no "changed" after it.
    BOOL OnSelChanging(HTREEITEM hOld, HTREEITEM hNew) override
    {
        log.push_back("changing " + GetItemText(hNew));
        return hNew == refused;
    }
    void OnSelChanged(HTREEITEM, HTREEITEM hNew) override { log.push_back("changed " + GetItemText(hNew)); }
    // TRUE refuses the edit, the opposite sense of OnEndLabelEdit, where TRUE keeps the new text.
    BOOL OnBeginLabelEdit(HTREEITEM) override { return refuseEdit; }
    BOOL OnEndLabelEdit(HTREEITEM, const CString* pText) override
    {
        // A null pText means the edit was cancelled; an empty label would still come as a string.
        log.push_back(pText ? "edited " + *pText : CString("edit cancelled"));
        return keepEditedText;
    }
    void OnDeleteItem(HTREEITEM, DWORD_PTR dwData) override { deleted.push_back(dwData); }
    void OnItemDoubleClick(HTREEITEM hItem) override { log.push_back("double " + GetItemText(hItem)); }
    UINT OnSingleExpand(HTREEITEM, HTREEITEM) override { return singleExpandAnswer; }
    void OnTreeKeyDown(UINT nVirtKey) override
    {
        CString text;
        text.Format("key %u", nVirtKey);
        log.push_back(text);
    }
    DROPEFFECT OnDragEnter(COleDataObject*, DWORD, POINT) override { return dragAnswer; }
    DROPEFFECT OnDragOver(COleDataObject*, DWORD, POINT) override { return dragAnswer; }
    BOOL OnDrop(COleDataObject* pData, DROPEFFECT effect, POINT) override
    {
        // Counts every drop that reaches the tree, including those the next line turns down for an
        // effect other than copy.
        ++drops;
        return effect == DROPEFFECT_COPY;
    }
};

class TreeCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.Open(m_tree, 400, 400);
        // A failed assertion inside Open returns only from Open, so SetUp has to check for it
        // before it puts items into a tree without a window.
        if (HasFatalFailure())
            return;
        // The items go in out of order on purpose. A and C are appended, B is placed after A, and
        // "Først" goes in front, which gives Først, A, B, C.
        m_root = m_tree.InsertItem("Rot", 0, 1);
        m_a = m_tree.InsertItem("A", 0, 1, m_root);
        m_c = m_tree.InsertItem("C", 0, 1, m_root);
        m_b = m_tree.InsertItem("B", 0, 1, m_root, m_a);
        m_first = m_tree.InsertItem("Først", 0, 1, m_root, TVI_FIRST);
        m_tree.Expand(m_root, TVE_EXPAND);
        // These numbers identify A and B in the deleted list.
        m_tree.SetItemData(m_a, 11);
        m_tree.SetItemData(m_b, 12);
        CUiTest::ProcessEvents();
        CUiTest::Focus(&m_tree);
    }
    // The window is closed here while both the frame and the tree object still exist; m_tree would
    // otherwise be destroyed first, being declared after m_frame.
    void TearDown() override { m_frame.Close(); }

    std::vector<CString> Children(HTREEITEM hParent) const
    {
        // Walks the direct children only, first to last; an item without children gives an empty
        // list.
        std::vector<CString> texts;
        for (HTREEITEM h = m_tree.GetChildItem(hParent); h; h = m_tree.GetNextSiblingItem(h))
            texts.push_back(m_tree.GetItemText(h));
        return texts;
    }
    void Click(HTREEITEM hItem) { CTreeTestFrame::ClickLabel(m_tree, hItem); }

    CTreeTestFrame m_frame;
    CRecordingTree m_tree;
    HTREEITEM m_root = nullptr, m_a = nullptr, m_b = nullptr, m_c = nullptr, m_first = nullptr;
};

TEST_F(TreeCtrlTest, ItemsStandWhereTheyWereInsertedAndLinkToTheirNeighbours)
{
    EXPECT_EQ(Children(m_root), (std::vector<CString>{"Først", "A", "B", "C"}));
    // The root and its four children.
    EXPECT_EQ(m_tree.GetCount(), 5);
    EXPECT_EQ(m_tree.GetRootItem(), m_root);
    EXPECT_EQ(m_tree.GetParentItem(m_b), m_root);
    EXPECT_EQ(m_tree.GetPrevSiblingItem(m_b), m_a);
    EXPECT_EQ(m_tree.GetNextSiblingItem(m_c), nullptr);
    EXPECT_EQ(m_tree.GetPrevSiblingItem(m_first), nullptr);
    EXPECT_EQ(m_tree.GetItemData(m_b), DWORD_PTR(12));
    m_tree.SetCheck(m_c);
    EXPECT_TRUE(m_tree.GetCheck(m_c));
    EXPECT_EQ(m_tree.GetItemState(m_a), 0);
}

// The walk from sibling to sibling stays right when items come or go
// before, between and after the ones it passed, at the top level too.
TEST_F(TreeCtrlTest, TheSiblingWalkFollowsItemsInsertedAndDeletedAnywhere)
{
    EXPECT_EQ(Children(m_root), (std::vector<CString>{"Først", "A", "B", "C"}));
    const HTREEITEM hZero = m_tree.InsertItem("Null", 0, 1, m_root, TVI_FIRST);
    m_tree.InsertItem("A2", 0, 1, m_root, m_a);
    EXPECT_EQ(Children(m_root), (std::vector<CString>{"Null", "Først", "A", "A2", "B", "C"}));
    // The handle of "A2" wasn't kept, so the item is reached from both sides: before B and after A
    // must be the same one.
    EXPECT_EQ(m_tree.GetPrevSiblingItem(m_b), m_tree.GetNextSiblingItem(m_a));
    m_tree.DeleteItem(m_first);
    m_tree.DeleteItem(hZero);
    EXPECT_EQ(Children(m_root), (std::vector<CString>{"A", "A2", "B", "C"}));
    EXPECT_EQ(m_tree.GetPrevSiblingItem(m_a), nullptr);
    EXPECT_EQ(m_tree.GetNextSiblingItem(m_b), m_c);
    // With TVI_ROOT as parent and TVI_FIRST as place, the item becomes a second top-level item in
    // front of "Rot".
    const HTREEITEM hOther = m_tree.InsertItem("Annen", 0, 1, TVI_ROOT, TVI_FIRST);
    EXPECT_EQ(m_tree.GetNextSiblingItem(hOther), m_root);
    EXPECT_EQ(m_tree.GetPrevSiblingItem(m_root), hOther);
    EXPECT_EQ(m_tree.GetNextSiblingItem(m_root), nullptr);
}

TEST_F(TreeCtrlTest, DeletingASubtreeTellsEveryItemChildrenFirst)
{
    HTREEITEM hChild = m_tree.InsertItem("A1", 0, 1, m_a);
    m_tree.SetItemData(hChild, 21);
    m_tree.DeleteItem(m_a);
    // The child's 21 comes before its parent's 11, so a handler that frees data sees the children
    // while their parent is still to come.
    EXPECT_EQ(m_tree.deleted, (std::vector<DWORD_PTR>{21, 11}));
    EXPECT_EQ(Children(m_root), (std::vector<CString>{"Først", "B", "C"}));
}

TEST_F(TreeCtrlTest, AClickSelectsUnlessTheTreeRefusesAndTheKeysMoveTheSelection)
{
    Click(m_a);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_a);
    m_tree.refused = m_b;
    Click(m_b);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_a);
    m_tree.log.clear();
    CUiTest::PressKey(&m_tree, VK_DOWN);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_a) << "the key's move to B is refused as the click was";
    // 40 is VK_DOWN. The key handler runs first, then the tree asks about B; no "changed" follows
    // because B is refused.
    EXPECT_EQ(m_tree.log, (std::vector<CString>{"key 40", "changing B"}));
    m_tree.refused = nullptr;
    CUiTest::PressKey(&m_tree, VK_DOWN);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_b);
    CUiTest::PressKey(&m_tree, VK_UP);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_a);
}

TEST_F(TreeCtrlTest, ADoubleClickSelectsTheItemAndThenTellsTheTree)
{
    m_tree.log.clear();
    CTreeTestFrame::ClickLabel(m_tree, m_b, TRUE);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_b);
    ASSERT_FALSE(m_tree.log.empty());
    EXPECT_EQ(m_tree.log.back(), "double B");
    // The entry must come once and last: a double click consists of two presses, and neither may
    // report it early or twice.
    EXPECT_EQ(std::count(m_tree.log.begin(), m_tree.log.end(), CString("double B")), 1);
}

TEST_F(TreeCtrlTest, DeletingTheSelectedItemMovesTheSelectionWithoutAskingTheGoneItem)
{
    m_tree.SelectItem(m_b);
    m_tree.log.clear();
    m_tree.DeleteItem(m_b);
    ASSERT_NE(m_tree.GetSelectedItem(), nullptr);
    // The single entry is a "changed", so no "changing" was sent for this forced move. Which item
    // takes over the selection is left open; the check compares only the first eight characters,
    // "changed " with its space.
    ASSERT_EQ(m_tree.log.size(), 1U);
    EXPECT_EQ(m_tree.log[0].Left(8), CString("changed "));
}

TEST_F(TreeCtrlTest, ALabelEditEndsWithItsTextOrItsCancelAndMayBeRefused)
{
    m_tree.SelectItem(m_a);
    ASSERT_TRUE(m_tree.EditLabel(m_a));
    // The result is "Ny" and not "ANy", so typing replaces the old label when the edit opens.
    CUiTest::TypeText(&m_tree, "Ny");
    CUiTest::PressKey(&m_tree, VK_RETURN);
    EXPECT_EQ(m_tree.GetItemText(m_a), CString("Ny"));
    ASSERT_TRUE(m_tree.EditLabel(m_a));
    CUiTest::TypeText(&m_tree, "Bort");
    CUiTest::PressKey(&m_tree, VK_ESCAPE);
    // Escape reaches OnEndLabelEdit with a null text, and the label keeps the "Ny" of the first
    // edit.
    EXPECT_EQ(m_tree.GetItemText(m_a), CString("Ny"));
    m_tree.keepEditedText = FALSE;
    ASSERT_TRUE(m_tree.EditLabel(m_a));
    CUiTest::TypeText(&m_tree, "Avvist");
    CUiTest::PressKey(&m_tree, VK_RETURN);
    // The handler saw "Avvist" but answered FALSE, so the text was reported and then dropped.
    EXPECT_EQ(m_tree.GetItemText(m_a), CString("Ny"));
    EXPECT_EQ(m_tree.log.back(), CString("edited Avvist"));
    EXPECT_NE(std::find(m_tree.log.begin(), m_tree.log.end(), CString("edit cancelled")), m_tree.log.end());
    m_tree.refuseEdit = TRUE;
    EXPECT_FALSE(m_tree.EditLabel(m_a));
}

TEST_F(TreeCtrlTest, ALabelEditOpensRightAfterAClickOnTheItemsCheckBox)
{
    m_tree.SetCheck(m_a, FALSE);
    m_tree.SelectItem(m_a);
    CUiTest::ProcessEvents();
    RECT rect;
    // FALSE asks for the whole row, not the label alone; the check box lies to the left of the
    // label, outside the label's rectangle.
    ASSERT_TRUE(m_tree.GetItemRect(m_a, &rect, FALSE));
    const POINT box{rect.left + 8, (rect.top + rect.bottom) / 2};
    UINT flags = 0;
    // Makes sure the point 8 pixels in really is on the box, since a click on the label would let
    // the test pass without trying what it is for.
    ASSERT_EQ(m_tree.HitTest(box, &flags), m_a);
    ASSERT_EQ(flags, TVHT_ONITEMSTATEICON);
    CUiTest::ClickAt(&m_tree, box);
    CUiTest::ProcessEvents();
    EXPECT_TRUE(m_tree.GetCheck(m_a)) << "the click ticks the box";
    ASSERT_TRUE(m_tree.EditLabel(m_a));
    CUiTest::TypeText(&m_tree, "Merket");
    CUiTest::PressKey(&m_tree, VK_RETURN);
    EXPECT_EQ(m_tree.GetItemText(m_a), CString("Merket"));
}

TEST_F(TreeCtrlTest, WithSingleExpandASelectionOpensTheNewItemAndClosesTheOldBranchAsTheTreeAnswers)
{
    // By default A closes and B opens. TVNRET_SKIPOLD leaves A open, TVNRET_SKIPNEW leaves B
    // closed, and without the style the selection changes no branch, so A stays open and B closed.
    const struct {
        DWORD dwStyle;
        UINT nAnswer;
        BOOL bOldOpen;
        BOOL bNewOpen;
    } cases[] = {
        {TVS_SINGLEEXPAND, TVNRET_DEFAULT, FALSE, TRUE},
        {TVS_SINGLEEXPAND, TVNRET_SKIPOLD, TRUE, TRUE},
        {TVS_SINGLEEXPAND, TVNRET_SKIPNEW, FALSE, FALSE},
        {0, TVNRET_DEFAULT, TRUE, FALSE},
    };
    // Both items need a child, as an item without one has nothing to expand.
    const HTREEITEM hA1 = m_tree.InsertItem("A1", 0, 1, m_a);
    m_tree.InsertItem("B1", 0, 1, m_b);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dwStyle << " " << c.nAnswer);
        m_tree.SetTreeStyle(TVS_SINGLEEXPAND, c.dwStyle != 0);
        // Puts the same start in place for each case, whatever the last one left: B closed, A
        // open, and then the selection inside A.
        m_tree.SelectItem(m_first);
        m_tree.Expand(m_b, TVE_COLLAPSE);
        m_tree.Expand(m_a, TVE_EXPAND);
        Click(hA1);
        CUiTest::ProcessEvents();
        // Set just before the click under test and put back after it, so the clicks and selections
        // that prepare a case run with the default answer.
        m_tree.singleExpandAnswer = c.nAnswer;
        Click(m_b);
        CUiTest::ProcessEvents();
        m_tree.singleExpandAnswer = TVNRET_DEFAULT;
        ASSERT_EQ(m_tree.GetSelectedItem(), m_b);
        EXPECT_EQ(m_tree.IsExpanded(m_a), c.bOldOpen) << "the old item's branch";
        EXPECT_EQ(m_tree.IsExpanded(m_b), c.bNewOpen) << "the new item";
        EXPECT_TRUE(m_tree.IsExpanded(m_root)) << "the branch both share stays open";
    }
}

TEST_F(TreeCtrlTest, ACollapseThatHidesTheSelectedItemSelectsTheCollapsedItem)
{
    const HTREEITEM hA1 = m_tree.InsertItem("A1", 0, 1, m_a);
    m_tree.Expand(m_a, TVE_EXPAND);
    m_tree.SelectItem(hA1);
    // B has no part in the selected item's path, so the selection must stay on A1.
    m_tree.Expand(m_b, TVE_COLLAPSE); // another branch: nothing moves
    EXPECT_EQ(m_tree.GetSelectedItem(), hA1);
    m_tree.log.clear();
    m_tree.Expand(m_root, TVE_COLLAPSE);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_root);
    EXPECT_EQ(m_tree.log, (std::vector<CString>{"changing Rot", "changed Rot"})) << "asked as any selection change";
    m_tree.Expand(m_root, TVE_EXPAND);
    m_tree.SelectItem(hA1);
    // The collapse of A wants to move the selection to A itself, which the tree now refuses.
    m_tree.refused = m_a;
    m_tree.Expand(m_a, TVE_COLLAPSE);
    EXPECT_EQ(m_tree.GetSelectedItem(), hA1) << "a refused move leaves the selection";
}

TEST_F(TreeCtrlTest, TreeStylesTakeEffectWhenSetOrCleared)
{
    RECT decorated;
    // TRUE asks for the label's rectangle. Its left edge, taken with both styles on, is what the
    // later positions are measured against.
    ASSERT_TRUE(m_tree.GetItemRect(m_root, &decorated, TRUE));
    m_tree.SetTreeStyle(TVS_LINESATROOT, FALSE);
    m_tree.SetTreeStyle(TVS_EDITLABELS, FALSE);
    CUiTest::ProcessEvents();
    RECT plain;
    ASSERT_TRUE(m_tree.GetItemRect(m_root, &plain, TRUE));
    EXPECT_LT(plain.left, decorated.left) << "no expand button before the root item";
    EXPECT_FALSE(m_tree.GetStyle() & (TVS_LINESATROOT | TVS_EDITLABELS));
    // Without TVS_EDITLABELS the edit is turned down before any handler matters; refuseEdit is
    // still FALSE here.
    EXPECT_FALSE(m_tree.EditLabel(m_a));
    // Both styles go back in one call, and the label must return to exactly its old left edge.
    m_tree.SetTreeStyle(TVS_LINESATROOT | TVS_EDITLABELS, TRUE);
    CUiTest::ProcessEvents();
    ASSERT_TRUE(m_tree.GetItemRect(m_root, &plain, TRUE));
    EXPECT_EQ(plain.left, decorated.left);
    m_tree.SelectItem(m_a);
    EXPECT_TRUE(m_tree.EditLabel(m_a));
}

TEST_F(TreeCtrlTest, HitTestNamesTheItemAndItsPart)
{
    RECT rect;
    ASSERT_TRUE(m_tree.GetItemRect(m_c, &rect, TRUE));
    UINT flags = 0;
    // Two pixels inside the label's left edge, at half the row's height.
    EXPECT_EQ(m_tree.HitTest(POINT{rect.left + 2, (rect.top + rect.bottom) / 2}, &flags), m_c);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    // The tree is 400 high and its five rows end well above 350, so this point meets no item.
    EXPECT_EQ(m_tree.HitTest(POINT{5, 350}, &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
}

// A label longer than the tree is wide is not cut: it reaches past the
// tree's right edge, and the tree scrolls sideways to it.
TEST_F(TreeCtrlTest, ALongLabelIsNotCut)
{
    // Enough wide letters to pass the right edge of a tree opened 400 wide. The other labels must
    // not widen with it, which the check on C shows.
    const HTREEITEM hLong = m_tree.InsertItem(std::string(120, 'K').c_str(), 0, 1, m_root);
    CUiTest::ProcessEvents();
    RECT client{};
    m_tree.GetClientRect(&client);
    RECT rect{};
    ASSERT_TRUE(m_tree.GetItemRect(hLong, &rect, TRUE));
    EXPECT_GT(rect.right, client.right);
    ASSERT_TRUE(m_tree.GetItemRect(m_c, &rect, TRUE));
    EXPECT_LT(rect.right, client.right) << "a short label stays as it is";
}

TEST_F(TreeCtrlTest, ADropIsTakenOnlyAsTheTreeAnswersAndWithItsEffect)
{
    COleDataSource data;
    data.CacheGlobalData(RegisterClipboardFormat("QMTW Prøve post"), {1, 2, 3});
    // RegisterDropTarget hasn't been called yet, so the drag is turned down on entering and OnDrop
    // isn't reached.
    EXPECT_FALSE(CUiTest::DropData(&m_tree, data, POINT{10, 10}).bEnterAccepted);
    EXPECT_EQ(m_tree.drops, 0);
    m_tree.RegisterDropTarget();
    m_tree.dragAnswer = DROPEFFECT_COPY;
    const CUiTest::DropSeen seen = CUiTest::DropData(&m_tree, data, POINT{10, 10});
    EXPECT_TRUE(seen.bEnterAccepted);
    EXPECT_TRUE(seen.bDropAccepted);
    // With FALSE the drop still reaches OnDrop, hence the count of 2 below, but with an effect
    // other than copy, so the tree answers FALSE.
    EXPECT_FALSE(CUiTest::DropData(&m_tree, data, POINT{10, 10}, FALSE).bDropAccepted);
    EXPECT_EQ(m_tree.drops, 2);
}

// The window that owns the tree hears of its double clicks and answers
// whether the tree's opening or closing of the branch is suppressed; the
// tree's own double-click handler follows either way.
class CDoubleClickOwner : public CFrameWnd {
public:
    LRESULT answer = 0;
    // Copies of the headers, because the pointer handed to the handler is good only during the
    // notification.
    std::vector<NMHDR> seen;

protected:
    void OnTreeDoubleClick(NMHDR* pHeader, LRESULT* pResult)
    {
        seen.push_back(*pHeader);
        *pResult = answer;
    }
    DECLARE_MESSAGE_MAP()
};
// The 100 must equal the id the tree's window has in the test frame; with another id the owner's
// handler wouldn't be called.
BEGIN_MESSAGE_MAP(CDoubleClickOwner, CFrameWnd)
    ON_NOTIFY(NM_DBLCLK, 100, OnTreeDoubleClick)
END_MESSAGE_MAP()

TEST_F(TreeCtrlTest, ADoubleClickTellsTheOwnerWhichMaySuppressTheBranchOpeningOrClosing)
{
    // Must be made with new for that reason, and pOwner must not be used after DestroyWindow at
    // the end.
    auto* pOwner = new CDoubleClickOwner; // deletes itself with its window
    ASSERT_TRUE(pOwner->Create("Eier", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
    // From here on the tree's notifications go to this window instead of its parent frame.
    m_tree.SetOwner(pOwner);
    RECT rect;
    ASSERT_TRUE(m_tree.GetItemRect(m_root, &rect, TRUE));
    const POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};

    // A nonzero answer suppresses the tree's own handling. The root is open, so without it the
    // double click would close the branch.
    pOwner->answer = 1;
    CUiTest::ClickAt(&m_tree, at, TRUE);
    ASSERT_EQ(pOwner->seen.size(), 1U);
    EXPECT_EQ(pOwner->seen[0].code, NM_DBLCLK);
    EXPECT_EQ(pOwner->seen[0].idFrom, 100U);
    EXPECT_EQ(pOwner->seen[0].hwndFrom, m_tree.GetSafeHwnd());
    EXPECT_EQ(m_tree.GetSelectedItem(), m_root);
    EXPECT_TRUE(m_tree.IsExpanded(m_root)) << "suppressed: the branch stays open";
    ASSERT_FALSE(m_tree.log.empty());
    EXPECT_EQ(m_tree.log.back(), "double Rot") << "the tree's handler comes after the owner's answer";

    // Not suppressed: the tree opens the branch of the item.
    pOwner->answer = 0;
    // A needs a child before a double click can open it.
    m_tree.InsertItem("A1", 0, 1, m_a);
    ASSERT_FALSE(m_tree.IsExpanded(m_a));
    ASSERT_TRUE(m_tree.GetItemRect(m_a, &rect, TRUE));
    CUiTest::ClickAt(&m_tree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, TRUE);
    EXPECT_EQ(pOwner->seen.size(), 2U);
    EXPECT_EQ(m_tree.GetSelectedItem(), m_a);
    EXPECT_TRUE(m_tree.IsExpanded(m_a)) << "the tree's own handling opens the branch";
    EXPECT_EQ(m_tree.log.back(), "double A");
    // The owner is taken off the tree first, since destroying its window also deletes the object
    // the tree refers to.
    m_tree.SetOwner(nullptr);
    pOwner->DestroyWindow();
}

// What the screen shows of the tree after its items changed as a document
// changes them: the window around the tree waits to be repainted, and a pane
// beside the tree (a form's help pane) is repainted at once, before the
// tree's own repaint came; or the tree's redraw is held meanwhile. Each
// change is painted in full, as a fresh painting of the tree shows it, with
// no row of the old tree left on the screen.
TEST_F(TreeCtrlTest, EveryChangeOfTheItemsIsPaintedInFull)
{
    struct Case {
        const char* name;
        std::function<void(CRecordingTree&, HTREEITEM hRoot)> change;
    };
    // Each change is given the root of a freshly built tree and finds its items from there, as the
    // fixture's own handles are gone by then.
    const std::vector<Case> cases = {
        {"a branch at the end deleted",
         [](CRecordingTree& tree, HTREEITEM hRoot) {
             for (HTREEITEM h = tree.GetChildItem(hRoot); h;) {
                 // The next sibling is fetched before the deletion, because afterwards h can't be
                 // asked for it.
                 const HTREEITEM hNext = tree.GetNextSiblingItem(h);
                 // "Resultat" has eight letters, so this picks "Resultater" and
                 // "Resultatkontroll", the last two branches.
                 if (tree.GetItemText(h).Left(8) == CString("Resultat"))
                     tree.DeleteItem(h);
                 h = hNext;
             }
         }},
        {"a branch added at the end",
         [](CRecordingTree& tree, HTREEITEM hRoot) {
             const HTREEITEM hNew = tree.InsertItem("Ny gren", 0, 1, hRoot);
             tree.InsertItem("Nytt blad", 0, 1, hNew);
             tree.Expand(hNew, TVE_EXPAND);
         }},
        {"an item in the middle deleted", [](CRecordingTree& tree, HTREEITEM hRoot) { tree.DeleteItem(tree.GetChildItem(hRoot)); }},
        {"a label renamed", [](CRecordingTree& tree, HTREEITEM hRoot) { tree.SetItemText(tree.GetChildItem(hRoot), "Omdøpt"); }},
    };
    // Leaves the strip from 300 to 400 free for the pane beside the tree.
    m_tree.MoveWindow(0, 0, 300, 380);
    // A local window, so it is destroyed at the end of the test, before TearDown closes the frame
    // it is a child of.
    CWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{300, 0, 400, 380}, m_frame.Frame(), 101));
    enum class While { OtherWindowPainted, TreeRedrawHeld };
    for (const While how : {While::OtherWindowPainted, While::TreeRedrawHeld})
        for (const Case& test : cases) {
            const CString name = CString(test.name) + (how == While::OtherWindowPainted ? ", another window painted at once" : ", the tree's redraw held");
            SCOPED_TRACE(name.c_str());
            // TVI_ROOT empties the whole tree. From the first round on, m_root, m_a and the other
            // handles of the fixture are stale and must not be used here.
            m_tree.DeleteItem(TVI_ROOT);
            const HTREEITEM hRoot = m_tree.InsertItem("Modell", 0, 1);
            for (const char* text : {"Materialdata", "Geometri", "Laster", "Resultater", "Resultatkontroll"}) {
                const HTREEITEM hItem = m_tree.InsertItem(text, 0, 1, hRoot);
                m_tree.InsertItem("Del", 0, 1, hItem);
                m_tree.Expand(hItem, TVE_EXPAND);
            }
            m_tree.Expand(hRoot, TVE_EXPAND);
            m_tree.SelectItem(hRoot);
            CUiTest::ProcessEvents();
            // Two empty pictures would compare equal, so the picture must have a width before the
            // comparisons mean anything.
            ASSERT_GT(QvShownWindowPicture(&m_tree).cx, 0);
            // The first picture is what stands on the screen, the second a fresh painting of the
            // tree. They must agree before the change, or a difference afterwards would prove
            // nothing.
            ASSERT_EQ(QvShownWindowPicture(&m_tree).argb, QvWindowPicture(&m_tree).argb) << "the tree before the change";

            if (how == While::OtherWindowPainted) {
                // The order matters: the frame is waiting for its repaint when the items change,
                // and UpdateWindow then paints the pane at once, ahead of the tree. The tree's own
                // repaint comes only with the ProcessEvents after the branch.
                m_frame.Frame()->Invalidate();
                test.change(m_tree, hRoot);
                pane.Invalidate();
                pane.UpdateWindow();
            } else {
                // Holds the redraw until the closing brace. Events are handled once inside the
                // scope, where the tree may not paint, and once after it, where it must make up
                // for all that changed.
                const CRedrawScope redrawOff(&m_tree);
                test.change(m_tree, hRoot);
                CUiTest::ProcessEvents();
            }
            CUiTest::ProcessEvents();
            EXPECT_EQ(QvShownWindowPicture(&m_tree).argb, QvWindowPicture(&m_tree).argb);
        }
}

TEST(OleDataObjectTest, ABlockIsReadOnlyUpToTheSizeAskedFor)
{
    const UINT nFormat = RegisterClipboardFormat("QMTW Prøve liste");
    COleDataSource source;
    source.CacheGlobalData(nFormat, std::vector<BYTE>(100, 7));
    COleDataObject object;
    object.AttachSource(source);
    std::vector<BYTE> bytes;
    EXPECT_TRUE(object.IsDataAvailable(nFormat));
    EXPECT_FALSE(object.IsDataAvailable(RegisterClipboardFormat("QMTW Prøve annet")));
    // The last argument is the largest size the caller accepts. A block of 100 bytes against 99 is
    // refused whole, not cut, and bytes stays empty; 100 is just enough.
    EXPECT_FALSE(object.GetData(nFormat, bytes, 99));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(object.GetData(nFormat, bytes, 100));
    EXPECT_EQ(bytes.size(), 100U);
}

} // namespace
