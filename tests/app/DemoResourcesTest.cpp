// The demo's resources as the program has them, its own and the
// framework's: every menu can be worked by its mnemonics, and every text of
// every dialog fits its place at the platform's font.
#include "platform/core/Resources.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTest.h"
#include "resources/framework_resourcesIds.h"
#include "resources/qvdemo_resourcesIds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const CResourceModule* const kModules[] = {&QvFrameworkResources(), &QvDemoResources()};

// The key of a menu text's mnemonic ("La&gre" gives "g", "&Åpne" gives
// "å"); empty for none. "&&" shows an ampersand.
std::string Mnemonic(const char* pszText)
{
    const std::string text(pszText ? pszText : "");
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        std::size_t length = 1;
        for (unsigned char lead = static_cast<unsigned char>(text[i + 1]); lead >= 0xC0 && (lead & 0x40); lead <<= 1)
            ++length;
        std::string key = text.substr(i + 1, length);
        static const std::map<std::string, std::string> kUpper{{"Æ", "æ"}, {"Ø", "ø"}, {"Å", "å"}};
        if (const auto it = kUpper.find(key); it != kUpper.end())
            key = it->second;
        else if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
            key[0] = char(key[0] - 'A' + 'a');
        return key;
    }
    return std::string();
}

TEST(DemoResourcesTest, MnemonicsAreFound)
{
    const std::pair<const char*, const char*> cases[] = {
        {"&Fil", "f"}, {"La&gre\tCtrl+S", "g"}, {"&Åpne...", "å"}, {"Siste fil", ""}, {"A && B", ""}, {"&&x&Y", "y"},
    };
    for (const auto& [pszText, pszKey] : cases)
        EXPECT_EQ(Mnemonic(pszText), pszKey) << pszText;
}

// Alt and a letter must open one menu of the bar, and a letter in an open
// menu must choose one item: two of them with one mnemonic make the key
// alternate between them.
TEST(DemoResourcesTest, NoTwoItemsOfAMenuShareAMnemonic)
{
    int nMenus = 0;
    for (const CResourceModule* pModule : kModules) {
        for (std::size_t m = 0; m < pModule->m_nMenus; ++m) {
            const QvMenuResource& menu = pModule->m_menus[m];
            ++nMenus;
            // The items seen so far in the open pop-up of each level.
            std::vector<std::map<std::string, std::string>> levels(1);
            for (std::size_t i = 0; i < menu.nItems; ++i) {
                const QvMenuItem& item = menu.items[i];
                levels.resize(item.level + 1);
                const std::string key = Mnemonic(item.text);
                if (!key.empty()) {
                    const auto [it, added] = levels[item.level].emplace(key, item.text);
                    EXPECT_TRUE(added) << pModule->m_name << " menu " << menu.id << ": \"" << it->second
                                       << "\" and \"" << item.text << "\" share Alt+" << key;
                }
                if (item.flags & QV_MENU_POPUP)
                    levels.emplace_back();
            }
        }
    }
    EXPECT_GE(nMenus, 2);
}

// Every item of the demo's menus can be chosen by a letter (the recent
// files' place holder is replaced by the files), and every menu bar ends
// with the help menu (a context menu, one pop-up alone, is no bar).
TEST(DemoResourcesTest, EveryMenuItemHasAMnemonicAndEveryBarAHelpMenu)
{
    const CResourceModule& demo = QvDemoResources();
    ASSERT_GE(demo.m_nMenus, std::size_t(3));
    for (std::size_t m = 0; m < demo.m_nMenus; ++m) {
        const QvMenuResource& menu = demo.m_menus[m];
        std::string lastTop;
        int nTops = 0;
        for (std::size_t i = 0; i < menu.nItems; ++i) {
            const QvMenuItem& item = menu.items[i];
            if (item.level == 0) {
                lastTop = item.text ? item.text : "";
                ++nTops;
            }
            if ((item.flags & QV_MENU_SEPARATOR) || item.id == ID_FILE_MRU_FILE1)
                continue;
            EXPECT_FALSE(Mnemonic(item.text).empty()) << "menu " << menu.id << ": \"" << item.text << "\"";
        }
        if (nTops > 1) {
            EXPECT_EQ(lastTop, "&Hjelp") << "menu " << menu.id;
        }
    }
}

// Every text that a dialog template brings fits its rectangle at the
// font the dialog has on this platform.
TEST(DemoResourcesTest, EveryDialogTextFitsAtThePlatformsFont)
{
    CResourceModuleScope framework(QvFrameworkResources());
    CResourceModuleScope demo(QvDemoResources());
    int nDialogs = 0;
    for (const CResourceModule* pModule : kModules) {
        for (std::size_t d = 0; d < pModule->m_nDialogs; ++d) {
            const UINT nID = pModule->m_dialogs[d].id;
            SCOPED_TRACE(testing::Message() << pModule->m_name << " dialog " << nID);
            CDialog dialog(nID);
            ASSERT_TRUE(dialog.Create(nID));
            ++nDialogs;
            EXPECT_EQ(CUiTest::TextsThatDoNotFit(&dialog), (std::vector<std::pair<int, CString>>{}));
            dialog.DestroyWindow();
        }
    }
    EXPECT_GE(nDialogs, 4);
    CUiTest::ProcessEvents();
}

} // namespace
