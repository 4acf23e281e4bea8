// The pictures of the profile-table tree: every node shows the image of
// its kind and shape from the tree's bitmap, its selected image while it
// is selected, with the mask colour transparent.
#include "tests/steel/ProLibTestSupport.h"

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/TreeViewEx.h"
#include "platform/ui/UiTest.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/app/QvStalProfilDoc.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "steel/tables/StalProfilKoder.h"
#include "steel/views/ProLibProfil3WaySplitter.h"
#include "steel/views/QvStalProfilTreeCView.h"
#include "tests/support/TreeItemImage.h"

namespace {

class QvStalProfilTreeCViewTest : public ProLibWindowTest {
protected:
    // The image the item shows, as the tree's bitmap holds it.
    static testing::AssertionResult ShowsImage(CQvStalProfilDoc* pDocument, const CTreeItemRef& item, int nIndex)
    {
        return ShowsBitmapImage(&TreeOf(pDocument)->GetTreeCtrl(), item.GetHandle(), IDB_PROLIB_TREE, nIndex,
                                CQvStalProfilTreeCView::kImageWidth);
    }
};

TEST_F(QvStalProfilTreeCViewTest, NodesShowTheImagesOfTheirKindAndShape)
{
    CQvStalProfilDoc* pDocument = OpenStandardTable();
    ASSERT_NE(pDocument, nullptr);
    CTreeCtrl& tree = TreeOf(pDocument)->GetTreeCtrl();
    // The item shows its selected image while it is selected, else its
    // image.
    auto shown = [&](const CTreeItemRef& item) {
        int nImage = -1;
        int nSelected = -1;
        tree.GetItemImage(item.GetHandle(), nImage, nSelected);
        return ShowsImage(pDocument, item, tree.GetSelectedItem() == item.GetHandle() ? nSelected : nImage);
    };
    const CTreeItemRef group = Item(pDocument, "Profiler med I-tverrsnitt");
    const CTreeItemRef table = Item(pDocument, "HEA-profiler");
    ASSERT_FALSE(group.IsNull());
    ASSERT_FALSE(table.IsNull());
    const CTreeItemRef profile = table.GetChild();
    ASSERT_FALSE(profile.IsNull());
    struct Case {
        const CTreeItemRef* pItem;
        int nSelected; // the change view's image: group 9g + 5, table 9g + 8,
                       // profile 9g + 11
    };
    const Case cases[] = {{&group, 5}, {&table, 8}, {&profile, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSelected);
        int nImage = -1;
        int nSelected = -1;
        ASSERT_TRUE(tree.GetItemImage(c.pItem->GetHandle(), nImage, nSelected));
        EXPECT_EQ(nSelected, c.nSelected);
        EXPECT_TRUE(nImage == c.nSelected - 1 || nImage == c.nSelected - 2);
        EXPECT_TRUE(shown(*c.pItem));
    }
    // A click on the table, then on its profile: each shows its selected
    // image while it is selected, and the table its image again after.
    Click(pDocument, "HEA-profiler");
    ASSERT_EQ(tree.GetSelectedItem(), table.GetHandle());
    EXPECT_TRUE(ShowsImage(pDocument, table, 8));
    tree.SelectItem(profile.GetHandle());
    EXPECT_TRUE(ShowsImage(pDocument, profile, 11));
    EXPECT_TRUE(shown(table));
    EXPECT_FALSE(ShowsImage(pDocument, table, 8));
    CUiTest::SaveScreenshot(FrameOf(pDocument), QV_TEST_OUTPUT_DIR "/profile-table-tree.png");
}

TEST_F(QvStalProfilTreeCViewTest, ItemsShowWhetherTheirNodeHasData)
{
    using K = CStalProfilKoder;
    CQvStalProfilDoc* pStandard = OpenStandardTable();
    CQvStalProfilDoc* pOwn = NewTable();
    ASSERT_TRUE(pStandard && pOwn);
    auto imageOf = [](CQvStalProfilDoc* pDocument, const CTreeItemRef& item) {
        int nImage = -1;
        int nSelected = -1;
        TreeOf(pDocument)->GetTreeCtrl().GetItemImage(item.GetHandle(), nImage, nSelected);
        return std::make_pair(nImage, nSelected);
    };
    auto image = [&](CQvStalProfilDoc* pDocument, const char* pszText) {
        return imageOf(pDocument, Item(pDocument, pszText));
    };
    // With data: the image two before the selected one.
    EXPECT_EQ(image(pStandard, "Stålprofiler etter Norsk Standard"), std::make_pair(0, 2));
    EXPECT_EQ(image(pStandard, "Profiler med I-tverrsnitt"), std::make_pair(3, 5));
    EXPECT_EQ(image(pStandard, "HEA-profiler"), std::make_pair(6, 8));
    EXPECT_EQ(image(pStandard, "HEA 100"), std::make_pair(9, 11));

    // A profile of the user's own table without sizes yet: the image
    // before the selected one, up to the root.
    CProLibProfilTabell* pTable = pOwn->GetStalRoot()->CreateTable(K::groupI, K::kOwnTableKind, 1);
    ASSERT_NE(pTable, nullptr);
    CQvRecord* pEmpty = pTable->GetRecordAt(pTable->AddTail());
    ASSERT_NE(pEmpty, nullptr);
    CUiTest::ProcessEvents();
    EXPECT_EQ(imageOf(pOwn, TreeOf(pOwn)->FindChangeViewItem(pEmpty->GetChangeView(0, TRUE))), std::make_pair(10, 11));
    EXPECT_EQ(image(pOwn, pTable->GetHolder()->GetFieldString(CProLibProfilTabellHolder::fldName)),
              std::make_pair(7, 8));
    EXPECT_EQ(image(pOwn, "Oppsveiste stålprofiler"), std::make_pair(1, 2));
}

TEST_F(QvStalProfilTreeCViewTest, BitmapHoldsEveryImageTheTreeUses)
{
    // Three images (with data, without, selected) per node kind of each of
    // the eight groups, the root's and an unknown table's profiles.
    for (int nIndex = 0; nIndex <= 77; ++nIndex) {
        SCOPED_TRACE(nIndex);
        const CUiTest::Picture picture =
            CUiTest::BitmapPicture(IDB_PROLIB_TREE, nIndex, CQvStalProfilTreeCView::kImageWidth);
        EXPECT_EQ(picture.cx, 16);
        EXPECT_EQ(picture.cy, 16);
    }
}

} // namespace
