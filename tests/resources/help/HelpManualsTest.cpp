// The compiled manuals as the programs use them: every help id that the
// code of a program gives a view, a dialog or a message has its page in the
// program's manual or the family's; every keyword of each index, every page
// of each contents and every link and picture of every page resolves. The
// ids are read from the sources: the views' help contexts (their constants
// and the templates of the forms that take theirs from the template), the
// dialogs' templates and the string ids that message boxes show.
#include "platform/ui/help/HelpFileContents.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <initializer_list>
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

bool IsNameChar(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

// The resource names in a text that start with one of the prefixes.
std::vector<std::string> NamesIn(const std::string& text, std::initializer_list<const char*> prefixes)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((i > 0 && IsNameChar(text[i - 1])) || !IsNameChar(text[i]))
            continue;
        std::size_t end = i;
        while (end < text.size() && IsNameChar(text[end]))
            ++end;
        const std::string name = text.substr(i, end - i);
        for (const char* prefix : prefixes)
            if (name.rfind(prefix, 0) == 0)
                names.push_back(name);
        i = end;
    }
    return names;
}

// The arguments of every call of a function whose name ends in one of the
// endings ("Dialog(" matches CQvDialog( and CBjelkeDialog().
std::vector<std::string> CallArguments(const std::string& text, std::initializer_list<const char*> endings)
{
    std::vector<std::string> calls;
    for (const char* ending : endings) {
        const std::string wanted = std::string(ending) + "(";
        for (std::size_t pos = text.find(wanted); pos != std::string::npos; pos = text.find(wanted, pos + 1)) {
            // A whole name: "Report(" is no part of "ReportException(".
            if (std::string(ending) == "Report" && pos > 0 && IsNameChar(text[pos - 1]))
                continue;
            calls.push_back(Arguments(text, pos + wanted.size() - 1));
        }
    }
    return calls;
}

// The help ids one source file gives.
std::vector<IdInCode> IdsInFile(const std::string& text, const std::string& file)
{
    const auto& ids = ResourceIds();
    std::vector<IdInCode> found;
    const auto add = [&](const std::string& name, bool bDialog) {
        const auto known = ids.find(name);
        if (known == ids.end())
            return;
        found.push_back({bDialog ? "hid-" + Hex(0x20000 + known->second) : "msg-" + std::to_string(known->second),
                         file + " " + name});
    };
    // Help context constants: "kHelpContext = 0x20005;".
    const std::regex context(R"(k?Help(?:Context)?(?:Id)?\w*\s*=\s*(0x[0-9a-fA-F]+|\d+)\s*;)");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Help") != std::string::npos && line.find('=') != std::string::npos) {
            std::smatch match;
            if (std::regex_search(line, match, context))
                if (const unsigned n = unsigned(std::stoul(match[1], nullptr, 0)); n > 0x20000)
                    found.push_back({"hid-" + Hex(n), file});
        }
        // The checks that give the message of their box by returning it.
        if (const std::size_t pos = line.find("return IDS_"); pos != std::string::npos)
            for (const std::string& name : NamesIn(line.substr(pos + 7), {"IDS_CHECK_", "IDS_SOLVER_"}))
                add(name, false);
    }
    // The tables of messages of the member checks and of the model checks.
    if (file == "steel/checks/StalWarnings.cpp" || file == "statics/planar/PlanarModelCheck.cpp")
        for (const std::string& name : NamesIn(text, {"IDS_"}))
            add(name, false);
    for (const std::string& args : CallArguments(text, {"CQmtAlfaFormView", "CStanalResultView", "Dialog", "Dial",
                                                       "Dlg", "Page", "Sheet"}))
        for (const std::string& name : NamesIn(args, {"IDD_", "AFX_IDD_"}))
            add(name, true);
    for (const std::string& args : CallArguments(text, {"MessageBox", "ShowResourceMessage", "ShowFormattedMessage",
                                                       "AskOnceForAll", "StartFailed", "ReportException", "Report"}))
        for (const std::string& name : NamesIn(args, {"IDS_", "IDP_", "AFX_IDS_", "AFX_IDP_"}))
            add(name, false);
    return found;
}

// The help ids the sources of the folders give; each file is read once.
std::vector<IdInCode> IdsInCode(const std::vector<std::string>& folders)
{
    static std::map<std::string, std::vector<IdInCode>> byFile;
    std::vector<IdInCode> found;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            const std::string file = fs::relative(entry.path(), QV_SOURCE_DIR).string();
            auto it = byFile.find(file);
            if (it == byFile.end())
                it = byFile.emplace(file, IdsInFile(ReadFile(entry.path()), file)).first;
            found.insert(found.end(), it->second.begin(), it->second.end());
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
