// The object tree on real tree windows: a list node's items follow its
// list, passive group items are passed over by the keys, a label edit is
// one undo step and leaves an item that shows a number as it is, records
// travel between documents through a named
// clipboard format, a drag into its own document is refused, a block that
// does not read changes nothing, and items are found by their text.
#include "framework/binding/QvSpreadInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecord.h"
#include "framework/records/QvRecordList.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/QvRecordClipboard.h"
#include "framework/tree/TreeViewEx.h"
#include "framework/undo/QvUndoList.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/ole/OleDataSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The same ids serve the field exchange, the clipboard binding's column and the column an entry's
// tree item shows.
enum : int { F_ENTRY_NAME = 0, F_ENTRY_NUMBER = 1 };

// Copying, pasting and the formats accepted by a list's view share this one id, so a block copied
// from one document is recognised by the other.
const UINT g_nEntriesFormat = RegisterClipboardFormat("QMTW Prøve poster");

// A record with a name and a number. Its tree item can show either field, so the tests can compare
// a label that may be edited with one that may not.
class CTreeEntry : public CQvRecord {
    DECLARE_DYNCREATE(CTreeEntry)
public:
    void DoFieldExchange(CQvDataExchange* pDX) override
    {
        ExchangeString(pDX, &CTreeEntry::m_name, F_ENTRY_NAME, QVF_DEFAULT, 0, "navn");
        ExchangeInt(pDX, &CTreeEntry::m_nNumber, F_ENTRY_NUMBER, QVF_DEFAULT, 0, "%i", 0, 0, 0, 0, 0);
    }
    CQmtTreeNode* CreateTreeNode(void*) override { return new CQmtListItemNode; }
    // The list asks this before it lets the entry go. The cut test sets bKeep on "c" and expects
    // the cut to leave it in place.
    BOOL CanRemoveFromList(int, DWORD, CObject*) override { return !bKeep; }
    CString m_name;
    int m_nNumber = 0;
    BOOL bKeep = FALSE; // its list may not let it go
};
IMPLEMENT_DYNCREATE(CTreeEntry, CQvRecord)

// A list of entries that copies and pastes all its records; as a group
// heading it has no view of its own.
class CTreeEntryList : public CQvRecordList {
public:
    // Turns the list into a group heading through HasOwnView. Open sets it on the group before the
    // tree's items are made.
    BOOL passive = FALSE;
    CQmtTreeNode* CreateTreeNode(void*) override { return new CQmtListNode; }
    BOOL IsCopyable() override { return TRUE; }
    BOOL HasOwnView(CQvChangeView*) override { return !passive; }
    // release() hands the data source to the caller, who then owns it; the drag test puts it
    // straight into a unique_ptr.
    COleDataSource* CopyToClipboard() override { return CQvRecordClipboard::CopyRows(Binding(), g_nEntriesFormat).release(); }
    void PasteFromClipboard(COleDataObject* pDataObject) override
    {
        CQvRecordClipboard::PasteRows(Binding(), pDataObject, g_nEntriesFormat);
    }

private:
    // Sets up the binding at each use instead of in a constructor, because the list is built
    // before CTreeRoot adds it as a sublist and gives it a root. The name is the sole column, so
    // the number is not part of what the binding copies.
    CQvSpreadInfo& Binding()
    {
        m_info.SetRootSource(GetRootRecord());
        m_info.SetMainSource(this);
        m_info.SetColumn(0, F_ENTRY_NAME);
        return m_info;
    }
    CQvSpreadInfo m_info;
};

class CTreeRoot : public CQvRecord {
    DECLARE_DYNCREATE(CTreeRoot)
public:
    CTreeRoot()
    {
        AddSubList(&entries);
        AddSubList(&group);
    }
    void DoFieldExchange(CQvDataExchange*) override {}
    // Makes the same record type whichever list asks, which is what lets the tests cast the
    // records of both lists to CTreeEntry.
    CQvRecord* CreateChildRecord(CQvRecordList*, int, int) override { return new CTreeEntry; }
    CTreeEntryList entries;
    CTreeEntryList group;
};
IMPLEMENT_DYNCREATE(CTreeRoot, CQvRecord)

class CTreeDocument : public CQmtDocument {
public:
    CTreeDocument() { SetRootRecord(new CTreeRoot); }
    // The cast holds because the constructor sets a CTreeRoot as the root record.
    CTreeRoot* Root() const { return static_cast<CTreeRoot*>(GetRootRecord()); }
};

// Appends one entry per name. The name and number are set after AddTail, since values set earlier
// would be overwritten by the defaults. The number is the count after adding, thus one more than
// the row: for {"a", "b"}, "b" has row 1 and number 2.
void AddEntries(CTreeEntryList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        auto* pEntry = new CTreeEntry;
        list.AddTail(pEntry); // the fields take their defaults here
        pEntry->m_name = name;
        pEntry->m_nNumber = list.GetCount();
    }
}

// A document with its tree view in a frame: the list "Poster" with its
// entries, then the passive group "Gruppe" with its own.
struct STreeWindow {
    CTreeDocument doc;
    CFrameWnd* pFrame = nullptr;
    // Kept beside pFrame so that Close can ask whether the window still exists without touching a
    // frame object that may be gone.
    HWND hFrame = nullptr;
    CTreeViewEx* pView = nullptr;

    // The entries' items show the field nShown.
    void Open(std::initializer_list<const char*> entries, std::initializer_list<const char*> grouped,
              int nShown = F_ENTRY_NAME)
    {
        // Must be set before FillList, which reads it when it chooses the column the items show.
        m_nShown = nShown;
        AddEntries(doc.Root()->entries, entries);
        AddEntries(doc.Root()->group, grouped);
        doc.Root()->group.passive = TRUE;
        auto* pTreeRoot = new CQvChangeView; // owns the document's change views
        pTreeRoot->SetOwnsDescendants(TRUE);
        // FillList inserts the lists' views under this root, so it has to be in place before the
        // first list is filled.
        doc.SetTreeRoot(pTreeRoot);
        CCreateContext context;
        // The view learns its document from the context passed to Create.
        context.m_pCurrentDoc = &doc;
        pFrame = new CFrameWnd;
        // ASSERT_TRUE leaves the function by a plain return, so it can be used only where the
        // return type is void, as in Open and Click.
        ASSERT_TRUE(pFrame->Create("Tre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 400}, nullptr, 0));
        hFrame = pFrame->GetSafeHwnd();
        pView = new CTreeViewEx;
        ASSERT_TRUE(pView->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 280, 380}, pFrame, 1, &context));
        FillList(doc.Root()->entries, "Poster");
        FillList(doc.Root()->group, "Gruppe");
        CUiTest::ProcessEvents();
    }
    // Puts one list into the tree. The view gets its format and its place under the root view
    // first, then an item is made for it. The item's node must know its list and column before
    // FillChildren makes the items of the records.
    void FillList(CTreeEntryList& list, const char* pszText)
    {
        CQvChangeView* pListView = list.GetChangeView(0);
        pListView->AddClipboardFormat(g_nEntriesFormat);
        doc.GetTreeRoot()->InsertChild(pListView);
        const CTreeItemRef item = pView->InsertViewItem(pszText, 0, 1, pListView);
        // The cast relies on CTreeEntryList::CreateTreeNode making a CQmtListNode for the list's
        // item.
        auto* pNode = static_cast<CQmtListNode*>(item.GetNode());
        pNode->SetListSource(doc.Root(), &list);
        pNode->SetListColumn(m_nShown, 0);
        // The label flag is given for the children here, and the label test checks the difference:
        // an entry's label can be edited, the list's own cannot.
        pNode->FillChildren(1, TRUE, 0, CQvChangeView::nodeLabelEditable | CQvChangeView::nodeTellViews);
        // Items under a closed parent have no rectangle, and Click would fail on them.
        pView->GetTreeCtrl().Expand(item.GetHandle(), TVE_EXPAND);
    }
    void Close()
    {
        // A test may leave a window unopened, with hFrame still null, or its frame may already be
        // destroyed; DestroyWindow is called only if the handle still leads to a window. No delete
        // follows, since a CFrameWnd deletes itself with its window.
        if (CWnd::FromHandle(hFrame))
            pFrame->DestroyWindow();
        CUiTest::ProcessEvents();
    }
    CTreeCtrl& Tree() { return pView->GetTreeCtrl(); }
    // Gives the first match in the whole tree, so a text used twice leads to the upper item.
    // "Poster" and "Gruppe" are therefore not used as entry names.
    CTreeItemRef Item(const char* pszText) { return pView->FindItemByText(pszText); }
    std::vector<CString> Children(const char* pszParent)
    {
        std::vector<CString> texts;
        for (CTreeItemRef at = Item(pszParent).GetChild(); !at.IsNull(); at = at.GetNextSibling())
            texts.push_back(at.GetText());
        return texts;
    }
    // Reads the row numbers the nodes hold, not the items' positions, so a node that was not
    // renumbered after a removal shows up.
    std::vector<int> Rows(const char* pszParent)
    {
        std::vector<int> rows;
        for (CTreeItemRef at = Item(pszParent).GetChild(); !at.IsNull(); at = at.GetNextSibling())
            rows.push_back(at.GetNode()->GetRow());
        return rows;
    }
    void Click(const char* pszText)
    {
        RECT rect;
        // TRUE asks for the rectangle of the text alone, so its middle lies on the label and not
        // on the button or the empty part of the row.
        ASSERT_TRUE(Tree().GetItemRect(Item(pszText).GetHandle(), &rect, TRUE)) << pszText;
        CUiTest::ClickAt(&Tree(), POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        CUiTest::ProcessEvents();
    }
    CString Selected() { return pView->GetSelectedItem().GetText(); }
    int m_nShown = F_ENTRY_NAME;
};

// Holds two windows for the tests that move records between documents. TearDown closes both while
// their documents still exist, as the members are destroyed after it.
class ObjectTreeTest : public testing::Test {
protected:
    void TearDown() override
    {
        a.Close();
        b.Close();
    }
    STreeWindow a;
    STreeWindow b;
};

TEST_F(ObjectTreeTest, AListNodeShowsItsRecordsInOrderAndRenumbersWhenRowsGo)
{
    a.Open({"a", "b", "c", "d", "e"}, {});
    EXPECT_EQ(a.Children("Poster"), (std::vector<CString>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(a.Rows("Poster"), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(a.doc.Root()->entries.GetChangeView(0)->GetFirstChild(), a.doc.Root()->entries.GetAt(0)->GetChangeView(0, TRUE));
    a.Click("b");
    ASSERT_EQ(a.Selected(), CString("b"));

    // Removes "b" and "c" (two from index 1) directly in the list, without going through the tree.
    // The items must follow by themselves: "d" moves from row 3 to 1 and "e" from 4 to 2.
    a.doc.Root()->entries.RemoveRangeAtIndex(1, 2);
    CUiTest::ProcessEvents();
    EXPECT_EQ(a.Children("Poster"), (std::vector<CString>{"a", "d", "e"}));
    EXPECT_EQ(a.Rows("Poster"), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(a.Selected(), CString("Poster")) << "the list's item takes the selection of a removed item";
}

TEST_F(ObjectTreeTest, TheKeysPassOverAPassiveGroupItem)
{
    a.Open({"a", "b"}, {"g1", "g2"});
    a.Click("b");
    CUiTest::PressKey(&a.Tree(), VK_DOWN);
    CUiTest::WaitFor([&] { return a.Selected() == "g1"; });
    EXPECT_EQ(a.Selected(), CString("g1")) << "down from b goes past the heading to its first item";
    CUiTest::PressKey(&a.Tree(), VK_UP);
    // Up from "g1" meets the heading, and the selection goes on to the heading's previous sibling
    // "Poster", not to "b", although "b" is the row shown just above. The waits allow for a
    // selection that is passed on after the key has been handled.
    CUiTest::WaitFor([&] { return a.Selected() == "Poster"; });
    EXPECT_EQ(a.Selected(), CString("Poster")) << "up from g1 goes past the heading to the item before it";
    a.Click("Gruppe");
    CUiTest::WaitFor([&] { return a.Selected() == "g1"; });
    EXPECT_EQ(a.Selected(), CString("g1")) << "a click on the heading selects its first item";
}

TEST_F(ObjectTreeTest, WithSingleExpandAUsersJumpKeepsTheOldListOpenAndTheTreesOwnSelectionClosesIt)
{
    a.Open({"a", "b"}, {"g1", "g2"});
    a.pView->SetTreeStyle(TVS_SINGLEEXPAND, TRUE);
    a.Click("a");
    a.Click("g2");
    EXPECT_EQ(a.Selected(), CString("g2"));
    EXPECT_TRUE(a.Tree().IsExpanded(a.Item("Poster").GetHandle())) << "a click into another list leaves this one open";
    // Takes the selection back into "Poster" while both lists are open, so that the next click
    // starts from the same state as the first jump.
    a.Click("a");
    a.Click("Gruppe"); // the heading passes the selection on to its first item
    CUiTest::WaitFor([&] { return a.Selected() == "g1"; });
    EXPECT_EQ(a.Selected(), CString("g1"));
    EXPECT_FALSE(a.Tree().IsExpanded(a.Item("Poster").GetHandle())) << "the tree's own move closes the old list";
    EXPECT_TRUE(a.Tree().IsExpanded(a.Item("Gruppe").GetHandle()));
}

TEST_F(ObjectTreeTest, ClosingTheGroupOfTheSelectedItemMovesTheSelectionAboveIt)
{
    a.Open({"a", "b"}, {"g1", "g2"});
    a.Click("g2");
    ASSERT_EQ(a.Selected(), CString("g2"));
    // With the group closed the heading cannot pass the selection down to "g1" as it does after a
    // click. The last check makes sure that moving the selection did not open the group again.
    a.Tree().Expand(a.Item("Gruppe").GetHandle(), TVE_COLLAPSE);
    CUiTest::WaitFor([&] { return a.Selected() == "Poster"; });
    EXPECT_EQ(a.Selected(), CString("Poster")) << "the heading passes the selection on upwards";
    EXPECT_FALSE(a.Tree().IsExpanded(a.Item("Gruppe").GetHandle()));
}

TEST_F(ObjectTreeTest, AHeldArrowKeyKeepsMovingTheSelection)
{
    a.Open({"a", "b", "c", "d", "e"}, {});
    a.Click("a");
    // One press and three repeats make four moves, from "a" to "e"; below, one press and two
    // repeats make three, from "e" back to "b".
    CUiTest::HoldKey(&a.Tree(), VK_DOWN, 3);
    EXPECT_EQ(a.Selected(), CString("e")) << "the press and each of its three repeats move one item";
    CUiTest::HoldKey(&a.Tree(), VK_UP, 2);
    EXPECT_EQ(a.Selected(), CString("b"));
}

TEST_F(ObjectTreeTest, KeysSentToTheViewMoveTheTreeAndAKeyItLeavesEndsThere)
{
    a.Open({"a", "b"}, {});
    a.Click("a");
    // Sent to the view, not to the tree control, so the view has to hand the key on.
    a.pView->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(a.Selected(), CString("b"));
    // A key that the view and the tree passed back and forth would not come to an end; the VK_UP
    // after it shows that the view still answers.
    CUiTest::PressKey(a.pView, VK_F5); // the tree does not take it
    CUiTest::PressKey(a.pView, VK_UP);
    EXPECT_EQ(a.Selected(), CString("a"));
}

TEST_F(ObjectTreeTest, ALabelEditWritesTheNameAsOneUndoStep)
{
    a.Open({"a", "b"}, {});
    auto* pEntry = static_cast<CTreeEntry*>(a.doc.Root()->entries.GetAt(1));
    a.Click("b");
    ASSERT_TRUE(a.Tree().EditLabel(a.Item("b").GetHandle()));
    CUiTest::TypeText(&a.Tree(), "bjelke");
    CUiTest::PressKey(&a.Tree(), VK_RETURN);
    CUiTest::ProcessEvents();
    EXPECT_EQ(pEntry->m_name, CString("bjelke"));
    EXPECT_FALSE(a.Item("bjelke").IsNull()) << "the item shows the record's new name";
    CQvUndoList* pUndo = a.doc.GetUndoList();
    ASSERT_EQ(pUndo->GetUndoCount(), 1);
    // Undo must bring back the old name and leave the count at 0; a count still above 0 would mean
    // that the edit was split into several steps.
    pUndo->Undo();
    EXPECT_EQ(pEntry->m_name, CString("b"));
    EXPECT_EQ(pUndo->GetUndoCount(), 0) << "one edit, one undo step";
    EXPECT_FALSE(a.Tree().EditLabel(a.Item("Poster").GetHandle())) << "the list's own label is not editable";
}

// An item that shows a number (as a span's item shows its number) keeps
// it: a label typed over it is not written into the number, and nothing
// is done that could be undone.
TEST_F(ObjectTreeTest, ALabelTypedOverAnItemThatShowsANumberChangesNothing)
{
    a.Open({"a", "b"}, {}, F_ENTRY_NUMBER);
    auto* pEntry = static_cast<CTreeEntry*>(a.doc.Root()->entries.GetAt(1));
    // Finds the second entry's item afresh at each call, by position, since its text is the thing
    // under test.
    const auto second = [this] { return a.Item("Poster").GetChild().GetNextSibling(); };
    ASSERT_FALSE(second().IsNull());
    const CString shown = second().GetText();
    a.Click(shown);
    // The tree may refuse to open the edit or may open it and drop the text; the test accepts both
    // and checks the result below.
    if (a.Tree().EditLabel(second().GetHandle())) {
        CUiTest::TypeText(&a.Tree(), "Feltnummer: 2");
        CUiTest::PressKey(&a.Tree(), VK_RETURN);
        CUiTest::ProcessEvents();
    }
    // The node itself refuses the text too, as any other way to commit it.
    CQmtTreeNode* pNode = second().GetNode();
    ASSERT_NE(pNode, nullptr);
    EXPECT_FALSE(pNode->ValidateLabel("Feltnummer: 2"));
    pNode->SetLabelText("Feltnummer: 2");
    EXPECT_EQ(pEntry->m_nNumber, 2);
    EXPECT_EQ(pEntry->m_name, CString("b"));
    EXPECT_EQ(second().GetText(), shown);
    // The typed text ends in the number the entry already has, 2, so the number alone would not
    // reveal a write; an undo step would.
    EXPECT_EQ(a.doc.GetUndoList()->GetUndoCount(), 0);
}

TEST_F(ObjectTreeTest, RecordsTravelBetweenDocumentsThroughTheirNamedFormat)
{
    a.Open({"a", "b"}, {});
    b.Open({"x"}, {});
    // Copying from the list's item takes both records. The paste is given from the entry "x" and
    // replaces the content of its list, so "x" is gone afterwards and the single undo step has to
    // bring it back.
    a.Click("Poster");
    a.pView->OnEditCopy();
    COleDataObject clip;
    ASSERT_TRUE(clip.AttachClipboard());
    EXPECT_TRUE(clip.IsDataAvailable(g_nEntriesFormat));
    b.Click("x");
    b.pView->OnEditPaste();
    CUiTest::ProcessEvents();
    EXPECT_EQ(b.Children("Poster"), (std::vector<CString>{"a", "b"}));
    ASSERT_EQ(b.doc.GetUndoList()->GetUndoCount(), 1);
    b.doc.GetUndoList()->Undo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(b.Children("Poster"), (std::vector<CString>{"x"})) << "the paste is one undo step";
}

TEST_F(ObjectTreeTest, ACutRecordLeavesItsListAsOneUndoStepUnlessTheListKeepsIt)
{
    a.Open({"a", "b", "c"}, {});
    static_cast<CTreeEntry*>(a.doc.Root()->entries.GetAt(2))->bKeep = TRUE;
    a.Click("b");
    a.pView->OnEditCut();
    CUiTest::ProcessEvents();
    EXPECT_EQ(a.Children("Poster"), (std::vector<CString>{"a", "c"}));
    EXPECT_EQ(a.doc.GetUndoList()->GetUndoCount(), 1);
    a.Click("c");
    a.pView->OnEditCut();
    CUiTest::ProcessEvents();
    EXPECT_EQ(a.Children("Poster"), (std::vector<CString>{"a", "c"}));
    // This undo also checks the refused cut of "c": had it left a step of its own, that step would
    // be undone here and "b" would still be missing.
    a.doc.GetUndoList()->Undo();
    CUiTest::ProcessEvents();
    EXPECT_EQ(a.Children("Poster"), (std::vector<CString>{"a", "b", "c"}));
}

TEST_F(ObjectTreeTest, ADragIsDroppedOnlyIntoAnotherDocumentAndWithTheCopyEffect)
{
    a.Open({"a"}, {});
    b.Open({"x"}, {});
    std::unique_ptr<COleDataSource> pData(a.doc.Root()->entries.CopyToClipboard());
    {
        // While a drag from a's tree runs.
        CTreeViewEx::CDragScope dragging(&a.doc);
        EXPECT_FALSE(CUiTest::DropData(&a.Tree(), *pData, POINT{20, 10}).bEnterAccepted);
        // FALSE withholds the copy effect, and b's list must stay as it was; the same drop with
        // the effect allowed then replaces "x" with "a".
        EXPECT_FALSE(CUiTest::DropData(&b.Tree(), *pData, POINT{20, 10}, FALSE).bDropAccepted);
        EXPECT_EQ(b.Children("Poster"), (std::vector<CString>{"x"}));
        EXPECT_TRUE(CUiTest::DropData(&b.Tree(), *pData, POINT{20, 10}).bDropAccepted);
    }
    EXPECT_EQ(b.Children("Poster"), (std::vector<CString>{"a"}));
    EXPECT_EQ(CTreeViewEx::GetDragSourceDocument(), nullptr);
}

TEST_F(ObjectTreeTest, ABlockThatDoesNotReadChangesNothingAndSaysSo)
{
    a.Open({"a", "b"}, {});
    std::vector<BYTE> garbage = {2, 0, 0, 0, 0xFF, 0xFF}; // two rows promised, garbage after
    std::vector<BYTE> oversized(CQvRecordClipboard::kMaxBlockBytes + 1, 0);
    oversized[0] = 1; // one row promised, in a block over the largest read
    for (const std::vector<BYTE>* pBytes : {&garbage, &oversized}) {
        SCOPED_TRACE(pBytes->size());
        // A new responder for each block, so that its texts hold the messages of this round alone
        // and exactly one is expected.
        CScriptedResponder responder;
        COleDataSource bad;
        bad.CacheGlobalData(g_nEntriesFormat, *pBytes);
        bad.SetClipboard();
        a.Click("a");
        a.pView->OnEditPaste();
        CUiTest::ProcessEvents();
        EXPECT_EQ(a.Children("Poster"), (std::vector<CString>{"a", "b"}));
        EXPECT_EQ(responder.GetTexts(), (std::vector<CString>{"Dette gikk til @&* @@£$!"}));
        EXPECT_EQ(a.doc.GetUndoList()->GetUndoCount(), 0);
    }
}

TEST_F(ObjectTreeTest, AFullInsertMakesANodeUnlessItCarriesItsItemData)
{
    a.Open({"a"}, {});
    CQvChangeView* pView = a.doc.Root()->entries.GetAt(0)->GetChangeView(0, TRUE);
    TVINSERTSTRUCT insert;
    insert.pszText = "ny";
    const CTreeItemRef made = a.pView->InsertViewItemStruct(insert, pView);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(made.GetChangeView(), pView);
    EXPECT_EQ(made.GetNode()->GetItem(), made.GetHandle()) << "the node knows its item";
    auto* pOwn = new CQmtTreeNode; // the tree deletes it with its item
    insert.pszText = "egen";
    // TVIF_PARAM tells the tree that lParam already carries a node, so it takes over pOwn instead
    // of making one. The text is used as well, although the mask does not name it.
    insert.mask = TVIF_PARAM;
    insert.lParam = reinterpret_cast<DWORD_PTR>(pOwn);
    const CTreeItemRef carried = a.pView->InsertViewItemStruct(insert, pView);
    EXPECT_EQ(carried.GetNode(), pOwn);
    EXPECT_EQ(carried.GetText(), CString("egen"));
}

TEST_F(ObjectTreeTest, TheSearchByTextFindsTheFirstExactMatchDepthFirst)
{
    a.Open({"g1", "b", "g1"}, {"g1", "B"});
    const CTreeItemRef found = a.pView->FindItemByText("g1");
    EXPECT_EQ(found.GetParent().GetText(), CString("Poster"));
    // "g1" stands in rows 0 and 2 of "Poster" and once in "Gruppe"; row 0 shows that the first one
    // was found. The last check starts at "Gruppe" and so reaches that group's own "g1".
    EXPECT_EQ(found.GetNode()->GetRow(), 0);
    EXPECT_EQ(a.pView->FindItemByText("B").GetParent().GetText(), CString("Gruppe")) << "case counts";
    EXPECT_TRUE(a.pView->FindItemByText("G1").IsNull());
    EXPECT_EQ(a.Item("Gruppe").FindByText("g1").GetParent().GetText(), CString("Gruppe")) << "from an item on";
}

} // namespace
