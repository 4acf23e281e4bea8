// rescomp <script.vres> <out.cpp> <out.h> <function>
// Compiles a resource script into C++. A faulty script fails the build with
// "file:line: message" and leaves no output behind.
#include "tools/rescomp/ResourceCode.h"
#include "tools/rescomp/ResourceScript.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A resource script is a hand-written text file; anything larger is a mistake.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

std::string ReadScript(const fs::path& path)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        throw std::runtime_error(path.string() + ": cannot read: " + ec.message());
    if (size > kMaxScriptBytes)
        throw std::runtime_error(path.string() + ": script larger than 16 MiB");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw std::runtime_error(path.string() + ": cannot read");
    return text;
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
    if (argc != 5) {
        std::cerr << "usage: rescomp <script.vres> <out.cpp> <out.h> <function>\n";
        return 2;
    }
    const fs::path scriptPath = argv[1];
    const fs::path cppPath = argv[2];
    const fs::path headerPath = argv[3];
    const std::string function = argv[4];
    try {
        if (!IsCppIdentifier(function))
            throw std::runtime_error("rescomp: '" + function + "' is not a function name");
        const std::string include = fs::relative(headerPath, cppPath.parent_path()).generic_string();
        if (include.empty() || !IsSafeHeaderName(include))
            throw std::runtime_error("rescomp: cannot include " + headerPath.string());

        const ResourceScript script = ParseResourceScript(ReadScript(scriptPath), scriptPath.string());
        const std::string name = scriptPath.filename().string();
        WriteFile(headerPath, GenerateIdsHeader(script, function, name));
        WriteFile(cppPath, GenerateModuleSource(script, function, include, name));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
