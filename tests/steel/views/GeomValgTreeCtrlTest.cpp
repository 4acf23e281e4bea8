// The profile-choice tree of a model's geometry: a right click opens the
// "Profilvalg" menu.
#include "platform/core/StringTable.h"
#include "platform/ui/UiTest.h"
#include "resources/prolib_resourcesIds.h"
#include "steel/views/GeomValgTreeCtrl.h"
#include "tests/support/TreeTestFrame.h"

#include <gtest/gtest.h>

#include <vector>

// Shows a tree with one item in a test frame, right-clicks the item and compares the captions of
// the menu that opens, separator included, with the expected Norwegian texts.
const CResourceModule& QvProLibResources();

namespace {

TEST(GeomValgTreeCtrlTest, RightClickOpensTheChoiceMenu)
{
    CResourceModuleScope strings{QvProLibResources()};
    CTreeTestFrame frame;
    CGeomValgTreeCtrl tree;
    frame.Open(tree, 300, 300);
    const HTREEITEM hItem = tree.InsertItem("HEA 200", 0, 0);
    RECT rect{};
    // TRUE limits the rectangle to the item's text, so its midpoint lies on the label.
    ASSERT_TRUE(tree.GetItemRect(hItem, &rect, TRUE));
    const POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};

    std::vector<CString> items;
    // Set before the click, because the callback reads the captions and sends Escape while the
    // menu is open.
    CUiTest::WhenMenuOpens([&] {
        items = CUiTest::OpenMenuTexts();
        CUiTest::PressMenuKey(VK_ESCAPE);
    });
    CUiTest::Focus(&tree);
    CUiTest::RightClickAt(&tree, at);
    EXPECT_EQ(items, (std::vector<CString>{"Nytt vilkårlig &Profil", "&Nytt profil i ", "&Endre dette profil",
                                           "Fjern dette profil", "&Åpne eksisterende profiler", "",
                                           "&Velg dette profil"}));
    frame.Close();
}

} // namespace
