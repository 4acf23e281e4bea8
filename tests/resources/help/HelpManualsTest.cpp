// The compiled manuals as the programs use them: every help id that the
// code of a program gives a view, a dialog or a message has its page in the
// program's manual or the family's; every keyword of each index, every page
// of each contents and every link and picture of every page resolves. The
// ids are read from the sources: the views' help contexts (their constants
// and the templates of the forms that take theirs from the template), the
// dialogs' templates and the string ids that message boxes show.
#include "platform/ui/help/HelpFileContents.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Manual(const std::string& name)
{
    return std::string(QV_HELP_DIR) + "/" + name + ".qch";
}

// Every "constexpr UINT NAME = number;" of the generated resource ids and of
// the window layer's own ids.
const std::map<std::string, unsigned>& ResourceIds()
{
    static const std::map<std::string, unsigned> ids = [] {
        std::map<std::string, unsigned> found;
        const std::regex define(R"(constexpr\s+UINT\s+(\w+)\s*=\s*(0x[0-9A-Fa-f]+|\d+))");
        std::vector<fs::path> files{fs::path(QV_SOURCE_DIR) / "platform/ui/WindowDefs.h"};
        for (const auto& entry : fs::directory_iterator(fs::path(QV_GENERATED_DIR) / "resources"))
            if (entry.path().extension() == ".h")
                files.push_back(entry.path());
        for (const fs::path& file : files) {
            const std::string text = ReadFile(file);
            for (std::sregex_iterator it(text.begin(), text.end(), define), end; it != end; ++it)
                found.emplace((*it)[1], unsigned(std::stoul((*it)[2], nullptr, 0)));
        }
        return found;
    }();
    return ids;
}

struct IdInCode {
    std::string id;    // "hid-20005", "msg-27152"
    std::string where; // the source file and the name
};

std::string Hex(unsigned n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", n);
    return text;
}

// The text inside the parentheses that open at position pos.
std::string Arguments(const std::string& text, std::size_t pos)
{
    int depth = 0;
    for (std::size_t i = pos; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return text.substr(pos, i - pos + 1);
    }
    return {};
}

// The help ids the sources of the folders give.
std::vector<IdInCode> IdsInCode(const std::vector<std::string>& folders)
{
    const std::regex context(R"(k?Help(?:Context)?(?:Id)?\w*\s*=\s*(0x[0-9a-fA-F]+|\d+)\s*;)");
    const std::regex formTemplate(R"((?:CQmtAlfaFormView|CStanalResultView)\()");
    const std::regex dialogCall(R"((?:Dialog|Dial|Dlg|Page|Sheet)\()");
    const std::regex messageCall(
        R"((?:MessageBox|ShowResourceMessage|ShowFormattedMessage|AskOnceForAll|StartFailed|ReportException|\bReport)\()");
    // The checks that give the message of their box by returning it.
    const std::regex checkMessage(R"(return\s+(IDS_(?:CHECK|SOLVER)_\w+)\s*;)");
    // The tables of messages of the member checks and of the model checks.
    const std::set<std::string> messageTables{"steel/checks/StalWarnings.cpp", "statics/planar/PlanarModelCheck.cpp"};
    const std::regex dialogId(R"(\b((?:AFX_)?IDD_\w+))");
    const std::regex stringId(R"(\b((?:AFX_)?ID[SP]_\w+))");
    const auto& ids = ResourceIds();
    std::vector<IdInCode> found;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            const std::string text = ReadFile(entry.path());
            const std::string file = fs::relative(entry.path(), QV_SOURCE_DIR).string();
            for (std::sregex_iterator it(text.begin(), text.end(), context), end; it != end; ++it)
                if (const unsigned n = unsigned(std::stoul((*it)[1], nullptr, 0)); n > 0x20000)
                    found.push_back({"hid-" + Hex(n), file});
            for (std::sregex_iterator it(text.begin(), text.end(), checkMessage), end; it != end; ++it)
                if (const auto known = ids.find((*it)[1]); known != ids.end())
                    found.push_back({"msg-" + std::to_string(known->second), file + " " + std::string((*it)[1])});
            if (messageTables.count(file))
                for (std::sregex_iterator it(text.begin(), text.end(), stringId), end; it != end; ++it)
                    if (const auto known = ids.find((*it)[1]); known != ids.end())
                        found.push_back({"msg-" + std::to_string(known->second), file + " " + std::string((*it)[1])});
            const auto addIds = [&](const std::regex& call, const std::regex& token, const char* prefix, bool bDialog) {
                for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
                    const std::string args = Arguments(text, std::size_t(it->position() + it->length() - 1));
                    for (std::sregex_iterator t(args.begin(), args.end(), token); t != end; ++t) {
                        const auto known = ids.find((*t)[1]);
                        if (known == ids.end())
                            continue;
                        const std::string id = bDialog ? prefix + Hex(0x20000 + known->second)
                                                       : prefix + std::to_string(known->second);
                        found.push_back({id, file + " " + std::string((*t)[1])});
                    }
                }
            };
            addIds(formTemplate, dialogId, "hid-", true);
            addIds(dialogCall, dialogId, "hid-", true);
            addIds(messageCall, stringId, "msg-", false);
        }
    }
    return found;
}

struct ProgramCase {
    const char* name;
    std::vector<std::string> folders;
};

const ProgramCase kPrograms[] = {
    {"kelvra", {"platform", "framework", "drawing", "statics", "steel", "beamviews", "programs/kelvra"}},
    {"dunmar", {"platform", "framework", "drawing", "statics", "steel", "beamviews", "programs/kelvra",
                "programs/dunmar"}},
    // Pelsto has no geometry views of the beam programs.
    {"pelsto", {"platform", "framework", "drawing", "steel/app", "steel/checks", "steel/dialogs", "steel/geometry",
                "steel/itemviews", "steel/member", "steel/profiles", "steel/sketches", "steel/tables", "steel/views",
                "programs/pelsto"}},
};

TEST(HelpManualsTest, EveryHelpIdOfAProgramsCodeHasItsPage)
{
    for (const ProgramCase& program : kPrograms) {
        const CHelpFileContents manuals({Manual(program.name).c_str(), Manual("vanto").c_str()});
        const CString own = manuals.NamespaceOf(Manual(program.name).c_str());
        const CString family = manuals.NamespaceOf(Manual("vanto").c_str());
        ASSERT_FALSE(own.IsEmpty()) << program.name;
        ASSERT_FALSE(family.IsEmpty());
        std::vector<IdInCode> ids = IdsInCode(program.folders);
        ids.push_back({"hid-0", "the start page"});
        ids.push_back({"hid-kom-i-gang", "the instructions"});
        ASSERT_GT(ids.size(), 40u) << program.name;
        std::set<std::string> missing;
        if (std::getenv("QV_PRINT_HELP_IDS"))
            for (const IdInCode& id : ids)
                std::printf("%s %s %s\n", program.name, id.id.c_str(), id.where.c_str());
        for (const IdInCode& id : ids) {
            std::vector<CString> pages = manuals.PagesOfId(own, id.id.c_str());
            if (pages.empty())
                pages = manuals.PagesOfId(family, id.id.c_str());
            if (pages.empty() || manuals.FileData(pages.front()).empty())
                missing.insert(id.id + " (" + id.where + ")");
        }
        EXPECT_TRUE(missing.empty()) << program.name << " has no page for " << missing.size()
                                     << " ids:\n" << testing::PrintToString(missing);
    }
}

// The links of a page: every href and src.
std::vector<std::string> LinksOf(const std::string& page)
{
    const std::regex link(R"(\b(?:href|src)\s*=\s*"([^"]*)\")", std::regex::icase);
    std::vector<std::string> links;
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it)
        links.push_back((*it)[1]);
    return links;
}

// A link resolved against the address of its page ("qthelp://ns/doc/a/b.html").
std::string Resolve(const std::string& base, const std::string& link)
{
    if (link.rfind("qthelp://", 0) == 0)
        return link;
    std::string folder = base.substr(0, base.rfind('/'));
    std::string rest = link;
    while (rest.rfind("../", 0) == 0) {
        folder = folder.substr(0, folder.rfind('/'));
        rest = rest.substr(3);
    }
    while (rest.rfind("./", 0) == 0)
        rest = rest.substr(2);
    return folder + "/" + rest;
}

TEST(HelpManualsTest, EveryLinkPictureIndexKeywordAndContentsPageResolves)
{
    std::vector<CString> files;
    for (const char* name : {"vanto", "kelvra", "dunmar", "pelsto"})
        files.push_back(Manual(name).c_str());
    const CHelpFileContents manuals(files);
    ASSERT_EQ(manuals.Namespaces().size(), 4u);
    std::set<std::string> broken;
    for (const CString& nameSpace : manuals.Namespaces()) {
        const std::vector<CString> pages = manuals.Files(nameSpace);
        EXPECT_FALSE(pages.empty()) << nameSpace;
        for (const CString& url : pages) {
            const std::string address = static_cast<const char*>(url);
            if (address.size() < 5 || address.substr(address.size() - 5) != ".html")
                continue;
            const std::string page = manuals.FileData(url);
            for (const std::string& link : LinksOf(page)) {
                if (link.empty() || link[0] == '#' || link.rfind("http://", 0) == 0 ||
                    link.rfind("https://", 0) == 0 || link.rfind("mailto:", 0) == 0)
                    continue;
                const std::size_t hash = link.find('#');
                const std::string target = Resolve(address, link.substr(0, hash));
                const std::string data = manuals.FileData(target.c_str());
                if (data.empty()) {
                    broken.insert(address + " -> " + link);
                    continue;
                }
                if (hash != std::string::npos) {
                    const std::string anchor = link.substr(hash + 1);
                    if (data.find("id=\"" + anchor + "\"") == std::string::npos &&
                        data.find("name=\"" + anchor + "\"") == std::string::npos)
                        broken.insert(address + " -> " + link + " (no such anchor)");
                }
            }
        }
        for (const CString& keyword : manuals.IndexKeywords(nameSpace)) {
            const std::vector<CString> targets = manuals.PagesOfKeyword(nameSpace, keyword);
            if (targets.empty() || manuals.FileData(targets.front()).empty())
                broken.insert(std::string("keyword ") + static_cast<const char*>(keyword));
        }
        const std::vector<CString> contents = manuals.ContentsPages(nameSpace);
        EXPECT_FALSE(contents.empty()) << nameSpace;
        for (const CString& page : contents) {
            std::string address = static_cast<const char*>(page);
            address = address.substr(0, address.find('#'));
            if (manuals.FileData(address.c_str()).empty())
                broken.insert("contents " + address);
        }
    }
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken:\n" << testing::PrintToString(broken);
}

} // namespace
