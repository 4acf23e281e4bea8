// rescomp <script.vres> <out.cpp> <out.h> <function> [<out.d>] [--import <ids.h>]...
// Compiles a resource script into C++. A faulty script fails the build with
// "file:line: message" and leaves no output behind. The optional depfile
// names the files that the script's bitmaps and cursors were read from. Each imported
// header is the generated header of a script this one builds on: the script
// may use its symbols, and the new header includes it (as
// "resources/<name>", where every generated header lives).
#include "tools/rescomp/ResourceCode.h"
#include "tools/rescomp/ResourceScript.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A resource script is a hand-written text file and a bitmap or a cursor a
// small image; anything larger is a mistake.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// The file's bytes; the reason alone in the exception.
std::string ReadBounded(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        throw std::runtime_error("not a file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        throw std::runtime_error(ec.message());
    if (size > kMaxFileBytes)
        throw std::runtime_error("larger than 16 MiB");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw std::runtime_error("read error");
    return text;
}

std::string ReadScript(const fs::path& path)
{
    try {
        return ReadBounded(path);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": cannot read: " + e.what());
    }
}

// A make rule "target: deps"; blanks in names escaped as make wants them.
std::string DepfileRule(const fs::path& target, const std::vector<fs::path>& deps)
{
    const auto escape = [](const std::string& name) {
        std::string out;
        for (const char c : name) {
            if (c == ' ' || c == '#')
                out += '\\';
            if (c == '$')
                out += '$';
            out += c;
        }
        return out;
    };
    std::string rule = escape(target.generic_string()) + ":";
    for (const fs::path& dep : deps)
        rule += " \\\n  " + escape(dep.generic_string());
    return rule + "\n";
}

// Writes beside the target and renames, so a failed run never leaves a
// half-written file that the build would take as up to date.
void WriteFile(const fs::path& path, const std::string& text)
{
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw std::runtime_error(path.string() + ": cannot write");
        }
    }
    fs::rename(temp, path);
}

bool IsSafeHeaderName(const std::string& name)
{
    return name.find_first_of("\"\\\n\r") == std::string::npos;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::vector<fs::path> imports;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--import" && i + 1 < argc)
            imports.emplace_back(argv[++i]);
        else
            args.emplace_back(argv[i]);
    }
    if (args.size() != 4 && args.size() != 5) {
        std::cerr << "usage: rescomp <script.vres> <out.cpp> <out.h> <function> [<out.d>] [--import <ids.h>]...\n";
        return 2;
    }
    const fs::path scriptPath = args[0];
    const fs::path cppPath = args[1];
    const fs::path headerPath = args[2];
    const std::string& function = args[3];
    try {
        if (!IsCppIdentifier(function))
            throw std::runtime_error("rescomp: '" + function + "' is not a function name");
        const std::string include = fs::relative(headerPath, cppPath.parent_path()).generic_string();
        if (include.empty() || !IsSafeHeaderName(include))
            throw std::runtime_error("rescomp: cannot include " + headerPath.string());

        ScriptSymbols imported;
        std::vector<std::string> importedIncludes;
        for (const fs::path& path : imports) {
            const std::string importInclude = "resources/" + path.filename().generic_string();
            if (!IsSafeHeaderName(importInclude))
                throw std::runtime_error("rescomp: cannot include " + path.string());
            importedIncludes.push_back(importInclude);
            imported.merge(ParseIdsHeader(ReadScript(path)));
        }

        std::vector<fs::path> deps{scriptPath};
        deps.insert(deps.end(), imports.begin(), imports.end());
        const ScriptFileLoader loader = [&](const std::string& relative) {
            const fs::path path = scriptPath.parent_path() / relative;
            deps.push_back(path);
            return ReadBounded(path);
        };
        const ResourceScript script =
            ParseResourceScript(ReadScript(scriptPath), scriptPath.string(), loader, imported);
        const std::string name = scriptPath.filename().string();
        WriteFile(headerPath, GenerateIdsHeader(script, function, name, importedIncludes));
        WriteFile(cppPath, GenerateModuleSource(script, function, include, name));
        if (args.size() == 5)
            WriteFile(args[4], DepfileRule(cppPath, deps));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
