#include "tools/rescomp/ResourceCode.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The script's name in a line comment: no line break, and no backslash that
// could splice the next line into the comment.
std::string CommentSafe(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\')
            c = '?';
    return out;
}

} // namespace

std::string CppStringLiteral(std::string_view bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '?': out += "\\?"; break; // no trigraph can form, whatever the dialect
        default:
            if (b >= 0x20 && b < 0x7F) {
                out += c;
            } else {
                out += '\\';
                out += char('0' + (b >> 6));
                out += char('0' + ((b >> 3) & 7));
                out += char('0' + (b & 7));
            }
        }
    }
    out += '"';
    return out;
}

namespace {

// The entries of one kind sorted by id (ids are unique per kind).
template <class T>
std::vector<const T*> SortedById(const std::vector<T>& entries)
{
    std::vector<const T*> sorted;
    sorted.reserve(entries.size());
    for (const T& e : entries)
        sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) { return a->id < b->id; });
    return sorted;
}

std::string U(unsigned value)
{
    return std::to_string(value) + "u";
}

// "array, std::size(array)" or "nullptr, 0" for an empty kind.
std::string ArrayAndCount(const std::string& array, bool empty)
{
    return empty ? std::string("nullptr, 0") : array + ", std::size(" + array + ")";
}

// Writes the arrays of one kind: an item array per resource (named
// prefix + id) and the table of the resources, sorted by id.
class KindWriter {
public:
    explicit KindWriter(std::string& out) : m_out(out) {}

    template <class T, class ItemsFn, class RowFn>
    void Write(const std::vector<T>& entries, const std::string& itemType, const std::string& tableType,
               const std::string& prefix, ItemsFn items, RowFn row)
    {
        const std::vector<const T*> sorted = SortedById(entries);
        if (sorted.empty())
            return;
        for (const T* e : sorted) {
            const std::vector<std::string> lines = items(*e);
            if (lines.empty())
                continue;
            m_out += "const " + itemType + " " + prefix + std::to_string(e->id) + "[] = {\n";
            for (const std::string& line : lines)
                m_out += "    " + line + ",\n";
            m_out += "};\n\n";
        }
        m_out += "const " + tableType + " " + prefix + "s[] = {\n";
        for (const T* e : sorted) {
            const bool empty = items(*e).empty();
            m_out += "    {" + row(*e, ArrayAndCount(prefix + std::to_string(e->id), empty)) + "},\n";
        }
        m_out += "};\n\n";
    }

private:
    std::string& m_out;
};

// The name of the initial state of a dialog's grid control.
std::string GridName(const ScriptDialog& d, std::size_t control)
{
    return "kGrid" + std::to_string(d.id) + "_" + std::to_string(control);
}

// One array of a grid's state, and its "array, count" for the state.
template <class T, class Fn>
std::string GridArray(std::string& out, const std::string& type, const std::string& name, const std::vector<T>& items,
                      Fn toCode)
{
    if (items.empty())
        return "nullptr, 0";
    out += "const " + type + " " + name + "[] = {";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + toCode(items[i]);
    out += "};\n";
    return name + ", " + std::to_string(items.size());
}

// The initial states of the grid controls of the dialogs.
void WriteGrids(std::string& out, const std::vector<ScriptDialog>& dialogs)
{
    for (const ScriptDialog& d : dialogs) {
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            if (!d.controls[i].hasGrid)
                continue;
            const ScriptGrid& g = d.controls[i].grid;
            const std::string name = GridName(d, i);
            const auto same = [](const std::string& s) { return s; };
            const std::string headers = GridArray(out, "char* const", name + "Headers", g.headers,
                                                  [](const std::string& s) { return CppStringLiteral(s); });
            const std::string widths = GridArray(out, "double", name + "Widths", g.widths, same);
            const std::string heights = GridArray(out, "double", name + "Heights", g.heights, same);
            const std::string types =
                GridArray(out, "int", name + "Types", g.cellTypes, [](int t) { return std::to_string(t); });
            out += "const QvGridResource " + name + "{" + std::to_string(g.cols) + ", " + headers + ", " + widths +
                   ", " + heights + ", " + types + "};\n\n";
        }
    }
}

std::string ByteArray(const std::string& bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += (i % 16 == 0) ? (i ? ",\n    " : "") : ", ";
        out += std::to_string(static_cast<unsigned char>(bytes[i]));
    }
    return out;
}

} // namespace

std::string GenerateModuleSource(const ResourceScript& script, const std::string& function,
                                 const std::string& idsHeader, const std::string& scriptName)
{
    std::string out = "// Generated by rescomp from " + CommentSafe(scriptName) + "; do not edit.\n";
    // A header name is not a string literal: no escapes (main checks it).
    out += "#include \"" + idsHeader + "\"\n\n";
    if (!script.cursors.empty())
        out += "#include \"platform/core/CursorResource.h\"\n\n";
    out += "#include <iterator>\n\n";

    std::string body;
    const std::vector<const ScriptString*> strings = SortedById(script.strings);
    if (!strings.empty()) {
        body += "const QvStringEntry kStrings[] = {\n";
        for (const ScriptString* s : strings)
            body += "    {" + std::to_string(s->id) + "u, " + CppStringLiteral(s->text) + "},\n";
        body += "};\n\n";
    }

    KindWriter writer(body);
    writer.Write(
        script.menus, "QvMenuItem", "QvMenuResource", "kMenu",
        [](const ScriptMenu& m) {
            std::vector<std::string> lines;
            for (const ScriptMenuItem& item : m.items)
                lines.push_back("{" + U(item.level) + ", " + U(item.flags) + ", " + U(item.id) + ", " +
                                CppStringLiteral(item.text) + "}");
            return lines;
        },
        [](const ScriptMenu& m, const std::string& items) { return U(m.id) + ", " + items; });
    writer.Write(
        script.accelTables, "QvAccel", "QvAccelResource", "kAccel",
        [](const ScriptAccelTable& t) {
            std::vector<std::string> lines;
            for (const ScriptAccel& a : t.accels)
                lines.push_back("{" + std::to_string(a.key) + ", " + std::to_string(a.flags) + ", " + U(a.command) + "}");
            return lines;
        },
        [](const ScriptAccelTable& t, const std::string& items) { return U(t.id) + ", " + items; });
    writer.Write(
        script.toolBars, "UINT", "QvToolBarResource", "kToolBar",
        [](const ScriptToolBar& t) {
            std::vector<std::string> lines;
            for (const unsigned button : t.buttons)
                lines.push_back(U(button));
            return lines;
        },
        [](const ScriptToolBar& t, const std::string& items) {
            return U(t.id) + ", " + U(t.cxButton) + ", " + U(t.cyButton) + ", " + items;
        });
    WriteGrids(body, script.dialogs);
    writer.Write(
        script.dialogs, "QvDialogControl", "QvDialogResource", "kDialog",
        [](const ScriptDialog& d) {
            std::vector<std::string> lines;
            for (std::size_t i = 0; i < d.controls.size(); ++i) {
                const ScriptControl& c = d.controls[i];
                lines.push_back("{" + std::to_string(c.kind) + ", " + std::to_string(c.id) + ", " + std::to_string(c.x) +
                                ", " + std::to_string(c.y) + ", " + std::to_string(c.cx) + ", " + std::to_string(c.cy) +
                                ", " + CppStringLiteral(c.text) + ", " + U(c.textId) + ", " + U(c.flags) + ", " +
                                (c.hasGrid ? "&" + GridName(d, i) : std::string("nullptr")) + "}");
            }
            return lines;
        },
        [](const ScriptDialog& d, const std::string& items) {
            return U(d.id) + ", " + std::to_string(d.x) + ", " + std::to_string(d.y) + ", " + std::to_string(d.cx) +
                   ", " + std::to_string(d.cy) + ", " + CppStringLiteral(d.caption) + ", " +
                   std::to_string(d.fontSize) + ", " + CppStringLiteral(d.fontFace) + ", " + items;
        });
    writer.Write(
        script.bitmaps, "unsigned char", "QvBitmapResource", "kBitmap",
        [](const ScriptBitmap& b) { return std::vector<std::string>{ByteArray(b.bytes)}; },
        [](const ScriptBitmap& b, const std::string& items) { return U(b.id) + ", " + items; });
    writer.Write(
        script.cursors, "unsigned char", "QvCursorResource", "kCursor",
        [](const ScriptCursor& c) { return std::vector<std::string>{ByteArray(c.bytes)}; },
        [](const ScriptCursor& c, const std::string& items) {
            return U(c.id) + ", " + items + ", " + std::to_string(c.xHotSpot) + ", " + std::to_string(c.yHotSpot);
        });

    if (!body.empty())
        out += "namespace {\n\n" + body + "} // namespace\n\n";

    // The string table first, as before; the other kinds only when a script
    // has any of them.
    std::string fields = CppStringLiteral(function) + ", " + ArrayAndCount("kStrings", strings.empty());
    const bool onlyStrings = script.menus.empty() && script.accelTables.empty() && script.toolBars.empty() &&
                             script.dialogs.empty() && script.bitmaps.empty();
    if (!onlyStrings) {
        fields += ",\n        " + ArrayAndCount("kMenus", script.menus.empty());
        fields += ",\n        " + ArrayAndCount("kAccels", script.accelTables.empty());
        fields += ",\n        " + ArrayAndCount("kToolBars", script.toolBars.empty());
        fields += ",\n        " + ArrayAndCount("kDialogs", script.dialogs.empty());
        fields += ",\n        " + ArrayAndCount("kBitmaps", script.bitmaps.empty());
    }
    out += "const CResourceModule& " + function + "()\n{\n";
    out += "    static const CResourceModule module{" + fields + "};\n    return module;\n}\n";
    if (!script.cursors.empty())
        out += "\nnamespace {\n\n// The cursors belong to the module from the program's start.\n"
               "const CCursorTable kCursorTable(" + function + "(), kCursors, std::size(kCursors));\n\n} // namespace\n";
    return out;
}

namespace {

constexpr std::string_view kSymbolPrefix = "constexpr UINT ";

} // namespace

std::string GenerateIdsHeader(const ResourceScript& script, const std::string& function,
                              const std::string& scriptName, const std::vector<std::string>& importedHeaders)
{
    std::string out = "#pragma once\n// Generated by rescomp from " + CommentSafe(scriptName) + "; do not edit.\n\n";
    out += "#include \"platform/core/ResourceModule.h\"\n";
    for (const std::string& header : importedHeaders)
        out += "#include \"" + header + "\"\n";
    out += "\n";
    std::vector<std::pair<unsigned, std::string>> byId;
    for (const auto& [symbol, id] : script.symbols)
        byId.emplace_back(id, symbol);
    std::sort(byId.begin(), byId.end());
    for (const auto& [id, symbol] : byId)
        out += std::string(kSymbolPrefix) + symbol + " = " + std::to_string(id) + ";\n";
    out += "\nconst CResourceModule& " + function + "();\n";
    return out;
}

ScriptSymbols ParseIdsHeader(std::string_view header)
{
    ScriptSymbols symbols;
    while (!header.empty()) {
        const std::size_t end = std::min(header.find('\n'), header.size());
        std::string_view line = header.substr(0, end);
        header.remove_prefix(std::min(end + 1, header.size()));
        if (line.substr(0, kSymbolPrefix.size()) != kSymbolPrefix)
            continue;
        line.remove_prefix(kSymbolPrefix.size());
        const std::size_t equals = line.find(" = ");
        if (equals == std::string_view::npos || !line.ends_with(";"))
            continue;
        const std::string_view name = line.substr(0, equals);
        const std::string_view digits = line.substr(equals + 3, line.size() - equals - 4);
        unsigned id = 0;
        const bool numeric = !digits.empty() && digits.size() <= 5 &&
                             std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!numeric || !IsCppIdentifier(name))
            continue;
        for (const char c : digits)
            id = id * 10 + unsigned(c - '0');
        symbols.emplace(std::string(name), id);
    }
    return symbols;
}

bool IsCppIdentifier(std::string_view name)
{
    const auto start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    return !name.empty() && start(name[0]) &&
           std::all_of(name.begin(), name.end(), [&](char c) { return start(c) || (c >= '0' && c <= '9'); });
}
