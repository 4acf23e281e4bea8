// A dialog's tree whose items show record fields: a check box bound to a
// bool field and a text bound to a string field follow their records, and
// the user's check and label edit reach the records when the form stores.
#include "../RecordTestSupport.h"

#include "framework/binding/QvMessages.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/TreeCtrlEx.h"
#include "platform/core/VirtualKeys.h"
#include "platform/ui/UiTest.h"
#include "tests/support/TreeTestFrame.h"

#include <gtest/gtest.h>

namespace {

// Binds three tree items to cells of a record grid (a bool, a string and an int column) and drives
// the tree with messages, typed keys and clicks. SetUp fills the records, maps the columns, opens
// the window and binds the items, in that order. Values go from record to item on QVM_REFRESH, or
// at once when another grid object writes the same cell, and from item to record on QVM_STORE.
enum : int { C_BOOL = 0, C_NAME = 1, C_INT = 2 };

class TreeCtrlExTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"første", "andre"}) {
            auto* pItem = new CTestItem;
            m_doc.Items().AddTail(pItem);
            pItem->m_name = name;
        }
        m_info.SetRootSource(m_doc.Root());
        m_info.SetMainSource(&m_doc.Items());
        m_info.SetColumn(C_BOOL, F_BOOL);
        m_info.SetColumn(C_NAME, F_NAME);
        m_info.SetColumn(C_INT, F_INT);
        m_frame.Open(m_tree, 300, 300);
        // A fatal failure inside Open returns from Open alone, so SetUp has to ask for it before
        // it puts items in a tree without a window.
        if (HasFatalFailure())
            return;
        // The last argument is the row: the check and the int item show record 0, the name item
        // record 1 ("andre").
        m_check = Bind("valgt", C_BOOL, 0);
        m_name = Bind("", C_NAME, 1);
        m_int = Bind("tall", C_INT, 0);
        // Starts cleared, so that a set box after the refresh must come from the record.
        m_tree.SetCheck(m_check, FALSE);
        CUiTest::ProcessEvents();
        CUiTest::Focus(&m_tree);
    }
    void TearDown() override { m_frame.Close(); }
    HTREEITEM Bind(const char* pszText, int nColumn, int nRow)
    {
        HTREEITEM hItem = m_tree.InsertItem(pszText, 0, 0);
        auto* pNode = new CQmtTreeNode;
        m_tree.SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pNode));
        // The node needs its item and tree before it is bound; Node() finds it again through the
        // item data.
        pNode->SetItem(hItem, &m_tree);
        pNode->BindToCell(&m_info, nColumn, nRow);
        return hItem;
    }
    CQmtTreeNode* Node(HTREEITEM hItem) { return reinterpret_cast<CQmtTreeNode*>(m_tree.GetItemData(hItem)); }
    CTestItem* Item(int nIndex) { return static_cast<CTestItem*>(m_doc.Items().GetAt(nIndex)); }

    // m_tree is declared after the document and the grid its nodes are bound to, so it is
    // destroyed before them.
    CTestDocument m_doc;
    CQvSpreadInfo m_info;
    CTreeTestFrame m_frame;
    CTreeCtrlEx m_tree;
    HTREEITEM m_check = nullptr;
    HTREEITEM m_name = nullptr;
    HTREEITEM m_int = nullptr;
};

TEST_F(TreeCtrlExTest, TheFormsRefreshShowsTheBoundValuesAndItsStoreWritesTheUsersChanges)
{
    Item(0)->m_bool = TRUE;
    const int nInt = Item(0)->m_int;
    m_tree.SendMessage(QVM_REFRESH);
    EXPECT_TRUE(m_tree.GetCheck(m_check));
    EXPECT_EQ(m_tree.GetItemText(m_name), CString("andre"));
    EXPECT_EQ(m_tree.GetItemText(m_int), CString("tall")) << "an int cell is shown neither as text nor as check";
    EXPECT_FALSE(Node(m_int)->Refresh());

    m_tree.SelectItem(m_name);
    ASSERT_TRUE(m_tree.EditLabel(m_name));
    CUiTest::TypeText(&m_tree, "bjelke");
    CUiTest::PressKey(&m_tree, VK_RETURN);
    CUiTest::ProcessEvents();
    RECT rect;
    ASSERT_TRUE(m_tree.GetItemRect(m_check, &rect, FALSE));
    // With FALSE the rectangle spans the whole row and not just the label, so the box lies near
    // its left edge.
    CUiTest::ClickAt(&m_tree, POINT{rect.left + 8, (rect.top + rect.bottom) / 2}); // on the check box
    CUiTest::ProcessEvents();
    ASSERT_FALSE(m_tree.GetCheck(m_check)) << "the user clears the check box";
    EXPECT_TRUE(Item(0)->m_bool) << "nothing is written before the store";
    EXPECT_EQ(Item(1)->m_name, CString("andre"));

    EXPECT_EQ(m_tree.GetItemText(m_name), CString("bjelke"));
    m_tree.SendMessage(QVM_STORE);
    EXPECT_FALSE(Item(0)->m_bool);
    EXPECT_EQ(Item(1)->m_name, CString("bjelke"));
    EXPECT_FALSE(Node(m_int)->Store());
    EXPECT_EQ(Item(0)->m_int, nInt) << "an int cell is not written";
}

TEST_F(TreeCtrlExTest, AChangeOfTheBoundCellFromElsewhereShowsAtOnceAndOnlyOnItsOwnItem)
{
    CQvSpreadInfo other;
    other.SetRootSource(m_doc.Root());
    other.SetMainSource(&m_doc.Items());
    // Column 0 is the name here but the bool in m_info. The write to column 0, row 0 below
    // therefore has the same numbers as m_check's cell, yet must leave its label alone.
    other.SetColumn(0, F_NAME);
    other.PutCellString("søyle", QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, 0, 1);
    EXPECT_EQ(m_tree.GetItemText(m_name), CString("søyle"));
    other.PutCellString("stag", QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER, nullptr, 0, 0);
    EXPECT_EQ(m_tree.GetItemText(m_name), CString("søyle")) << "another record's name is not this item's";
    EXPECT_EQ(m_tree.GetItemText(m_check), CString("valgt"));
}

} // namespace
