// The menus of every program's resource scripts: each key a menu item shows
// ("&Ny\tCtrl+N") has an accelerator that fires the item's command in the
// window that shows the menu, and no two items of one menu share a
// mnemonic (the letter after '&').
#include "platform/core/ResourceModule.h"
#include "platform/core/String.h"
#include "platform/core/VirtualKeys.h"
#include "resources/framework_resourcesIds.h"
#include "resources/pelsto_resourcesIds.h"
#include "resources/pelstoframe_resourcesIds.h"
#include "resources/prolib_resourcesIds.h"
#include "resources/qvdemo_resourcesIds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// The resource sets of each program, as it loads them.
struct Program {
    const char* name;
    std::vector<const CResourceModule*> modules;
};

std::vector<Program> Programs()
{
    return {
        {"Pelsto", {&QvFrameworkResources(), &QvProLibResources(), &QvPelstoFrameResources(), &QvPelstoResources()}},
        {"qvdemo", {&QvFrameworkResources(), &QvDemoResources()}},
    };
}

struct Key {
    WORD key = 0;
    WORD flags = 0;
};

// "Ctrl+Shift+N", "Alt+Del", "Ctrl+Opp": the key a menu shows.
std::optional<Key> ParseKey(const std::string& text)
{
    static const std::map<std::string, WORD> modifiers = {
        {"Ctrl", QV_ACCEL_CONTROL}, {"Shift", QV_ACCEL_SHIFT}, {"Alt", QV_ACCEL_ALT}};
    static const std::map<std::string, UINT> names = {
        {"Del", VK_DELETE}, {"Ins", VK_INSERT}, {"Opp", VK_UP}, {"Ned", VK_DOWN}, {"Venstre", VK_LEFT},
        {"Høyre", VK_RIGHT}, {"F1", VK_F1}, {"F2", VK_F2}, {"F5", VK_F5}};
    Key key;
    std::string rest = text;
    for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        const auto it = modifiers.find(rest.substr(0, plus));
        if (it == modifiers.end())
            return std::nullopt;
        key.flags |= it->second;
        rest = rest.substr(plus + 1);
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        key.key = WORD(std::toupper(static_cast<unsigned char>(rest[0])));
        return key;
    }
    const auto it = names.find(rest);
    if (it == names.end())
        return std::nullopt;
    key.key = WORD(it->second);
    return key;
}

std::span<const QvAccel> Accels(const QvAccelResource& table)
{
    return {table.accels, table.nAccels};
}

// The tables that translate the keys of a menu's window: the one of the
// menu's id; a context menu (no table of its own) is shown in a window of
// the program, so any of the program's tables.
std::vector<const QvAccelResource*> TablesFor(const Program& program, UINT nMenuId)
{
    std::vector<const QvAccelResource*> all;
    for (const CResourceModule* pModule : program.modules)
        for (const QvAccelResource& table : std::span(pModule->m_accels, pModule->m_nAccels)) {
            if (table.id == nMenuId)
                return {&table};
            all.push_back(&table);
        }
    return all;
}

bool Fires(const std::vector<const QvAccelResource*>& tables, const Key& key, UINT nCommand)
{
    for (const QvAccelResource* pTable : tables)
        for (const QvAccel& accel : Accels(*pTable))
            if (accel.key == key.key && accel.flags == key.flags)
                return accel.command == nCommand;
    return false;
}

template <class Visit>
void ForEachMenu(Visit visit)
{
    for (const Program& program : Programs())
        for (const CResourceModule* pModule : program.modules)
            for (const QvMenuResource& menu : std::span(pModule->m_menus, pModule->m_nMenus))
                visit(program, *pModule, menu);
}

TEST(MenuResourcesTest, EveryKeyAMenuShowsFiresTheItemsCommand)
{
    int nKeys = 0;
    ForEachMenu([&](const Program& program, const CResourceModule& module, const QvMenuResource& menu) {
        const std::vector<const QvAccelResource*> tables = TablesFor(program, menu.id);
        for (const QvMenuItem& item : std::span(menu.items, menu.nItems)) {
            const std::string text = item.text ? item.text : "";
            const std::size_t tab = text.find('\t');
            if (tab == std::string::npos)
                continue;
            SCOPED_TRACE(std::string(program.name) + " / " + module.m_name + " / menu " + std::to_string(menu.id) +
                         ": " + text);
            const std::optional<Key> key = ParseKey(text.substr(tab + 1));
            ASSERT_TRUE(key.has_value()) << "a key the test cannot read";
            EXPECT_TRUE(Fires(tables, *key, item.id)) << "no accelerator fires command " << item.id;
            ++nKeys;
        }
    });
    EXPECT_GT(nKeys, 20);
}

// The mnemonic of an item text, lower case; 0 for none ("&&" is a plain '&').
std::string Mnemonic(const char* pszText)
{
    const std::string text = pszText ? pszText : "";
    for (std::size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // One letter, which may be two bytes long in UTF-8 ("&Åpne").
        const std::size_t length = (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0xC0 ? 2 : 1;
        CString letter(text.substr(i + 1, length));
        letter.MakeLower();
        return letter.str();
    }
    return std::string();
}

TEST(MenuResourcesTest, NoTwoItemsOfOneMenuShareAMnemonic)
{
    int nMenus = 0;
    ForEachMenu([&](const Program& program, const CResourceModule& module, const QvMenuResource& menu) {
        // The mnemonics taken at each level that is open: the menu bar, a
        // pop-up, a pop-up inside it.
        std::vector<std::map<std::string, std::string>> levels;
        for (const QvMenuItem& item : std::span(menu.items, menu.nItems)) {
            levels.resize(item.level + 1); // a deeper pop-up starts afresh
            const std::string mnemonic = Mnemonic(item.text);
            if (mnemonic.empty())
                continue;
            auto [it, bNew] = levels[item.level].emplace(mnemonic, item.text);
            EXPECT_TRUE(bNew) << program.name << " / " << module.m_name << " / menu " << menu.id << ": \""
                              << item.text << "\" and \"" << it->second << "\" share '" << mnemonic << "'";
        }
        ++nMenus;
    });
    EXPECT_GT(nMenus, 8);
}

} // namespace
