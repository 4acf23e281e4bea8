/*
 * Stores a tree of named keys as nested folders, with each key's string values in one text file
 * inside its folder. Opening walks the path name by name and leaves the folder found in m_folder,
 * which the value methods then extend with the file name. Nothing is cached: a query reads and
 * parses the file afresh, and a change parses, edits and formats it again inside one
 * FileBytes::Update call. A key must therefore be opened before its values or subkeys are used;
 * until then those methods fail or return nothing.
 */
#include "platform/core/RegKey.h"

#include "platform/core/ConfigRoot.h"
#include "platform/core/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

// No subkey can take this folder name, because EscapeKeyName turns '#' into "%23".
constexpr const char* kValuesFile = "#values";
// A key's values file is small; anything larger is damage, not data.
constexpr std::size_t kMaxValuesFileBytes = 16u << 20;
// Deepest key path accepted.
constexpr int kMaxKeyDepth = 64;

// Folder name of a key name: bytes that a folder name cannot hold, or that
// would clash with the values file or "." and "..", as %XX.
std::string EscapeKeyName(std::string_view name)
{
    // Escaping '%' itself keeps the result reversible. A dot is escaped only at the front, which
    // is enough to keep "." and ".." apart from real entries: ".." becomes "%2E." and "a/b"
    // becomes "a%2Fb".
    std::string out;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || c == '/' || c == '%' || c == '#' || (c == '.' && out.empty())) {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Answers -1 for anything but a hex digit, which UnescapeKeyName uses to recognise a '%' that
// starts no escape.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string UnescapeKeyName(std::string_view folder)
{
    // Reverses EscapeKeyName; a '%' without two hex digits after it is copied as it stands.
    std::string out;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        // The bound makes sure that both digits exist before they are read, so "%2" at the end of
        // a name stays literal.
        const int hi = folder[i] == '%' && i + 2 < folder.size() ? HexDigit(folder[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(folder[i + 2]) : -1;
        if (folder[i] == '%' && lo >= 0) {
            // For "%2F", hi is 2 and lo is 15, giving 47, which is '/'. The loop's own increment
            // then steps past the last digit.
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += folder[i];
        }
    }
    return out;
}

bool IsDirectory(const std::string& path)
{
    // lstat does not follow links, so a symbolic link to a folder does not count as a key.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder of a subkey: an existing folder whose key name matches without
// regard to case, else the escaped name itself.
std::string FindSubKeyFolder(const std::string& parent, std::string_view name)
{
    // The exact spelling is tried first: it saves the directory scan and wins when two folders
    // differ only in case. The parent must end with '/', since names are appended directly.
    const std::string exact = EscapeKeyName(name);
    if (IsDirectory(parent + exact))
        return exact;
    std::string found;
    if (DIR* dir = ::opendir(parent.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string folder = entry->d_name;
            if (folder == "." || folder == ".." || folder == kValuesFile)
                continue;
            if (CString(UnescapeKeyName(folder)).CompareNoCase(std::string(name).c_str()) == 0
                && IsDirectory(parent + folder)) {
                found = folder;
                break;
            }
        }
        ::closedir(dir);
    }
    // The name returned may not exist yet, so callers have to check or create the folder
    // themselves.
    return found.empty() ? exact : found;
}

// Values file lines: name=value, with \\ \n \r and (in names) \= escaped.
void AppendEscaped(std::string& out, std::string_view text, bool isName)
{
    // A value may keep its '=' because the parser splits at the first unescaped one only: name
    // "a=b" with value "c=d" is written as a\=b=c=d.
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '=':
            out += isName ? "\\=" : "=";
            break;
        default: out += c; break;
        }
    }
}

// Splits one line into name and value; false for a malformed line.
bool ParseValueLine(std::string_view line, std::string& name, std::string& value)
{
    name.clear();
    value.clear();
    // Characters go to the name until the first unescaped '=' redirects them to the value.
    std::string* target = &name;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            // A backslash with nothing after it makes the whole line malformed, as does an unknown
            // escape.
            if (++i == line.size())
                return false;
            switch (line[i]) {
            case '\\': *target += '\\'; break;
            case 'n': *target += '\n'; break;
            case 'r': *target += '\r'; break;
            case '=': *target += '='; break;
            default: return false;
            }
        } else if (c == '=' && target == &name) {
            target = &value;
        } else {
            *target += c;
        }
    }
    // Still pointing at the name means that the line had no '='. An empty name or an oversized
    // value is refused here too, matching what SetStringValue accepts.
    return target == &value && !name.empty() && value.size() <= CRegKey::kMaxValueBytes;
}

} // namespace

BOOL CRegKey::Open(const char* pszPath)
{
    return OpenOrCreate(pszPath, false);
}

BOOL CRegKey::Create(const char* pszPath)
{
    return OpenOrCreate(pszPath, true);
}

BOOL CRegKey::OpenOrCreate(const char* pszPath, bool bCreate)
{
    // The root is used as a prefix as it stands, so it has to end with '/'.
    const CString root = ConfigRoot::RegistryDirectory();
    if (root.IsEmpty() || !pszPath)
        return FALSE;
    std::string folder = root.str();
    CString path;
    int depth = 0;
    std::string_view rest(pszPath);
    while (!rest.empty()) {
        const std::size_t sep = rest.find_first_of("\\/");
        const std::string_view name = rest.substr(0, sep);
        rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
        // Leading, trailing and doubled separators give empty names, which are skipped: "\A\\B\"
        // opens A\B.
        if (name.empty())
            continue;
        if (++depth > kMaxKeyDepth)
            return FALSE;
        folder += FindSubKeyFolder(folder, name) + "/";
        if (!IsDirectory(folder)) {
            // EEXIST is accepted because another program may create the folder between the check
            // and mkdir; the second check then makes sure that it is a folder and not a file.
            // Parents already created stay when a later step fails.
            if (!bCreate || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) || !IsDirectory(folder))
                return FALSE;
        }
        if (!path.IsEmpty())
            path += "\\";
        // The path keeps the caller's spelling, while the folder keeps the spelling found on disk.
        path += CString(name);
    }
    // A path without any name would stand for the root itself, which is not a key.
    if (depth == 0)
        return FALSE;
    // The members change only after the whole path has succeeded, so a failed call leaves a
    // previously opened key open.
    m_folder = std::move(folder);
    m_path = path;
    return TRUE;
}

void CRegKey::Close()
{
    // An empty folder is what IsOpen takes as closed.
    m_folder.clear();
    m_path.Empty();
}

void CRegKey::ParseValues(std::string_view bytes, Values& values)
{
    values.clear();
    std::string name, value;
    while (!bytes.empty()) {
        // A last line without a line end is still parsed.
        const std::size_t eol = bytes.find('\n');
        const std::string_view line = bytes.substr(0, eol);
        bytes = eol == std::string_view::npos ? std::string_view() : bytes.substr(eol + 1);
        if (!ParseValueLine(line, name, value))
            continue; // a damaged line is skipped, the rest still counts
        // Names are compared as text: a name kept in Windows-1252 by an
        // older writer is the same value as that name in UTF-8.
        CString decodedName = CString::FromTextFileBytes(name);
        CString text = CString::FromTextFileBytes(value);
        // When a name occurs twice, the later value wins but the first spelling and position stay:
        // "Path=a" followed by "PATH=b" yields Path with b.
        auto it = std::find_if(values.begin(), values.end(),
                               [&](const auto& v) { return v.first.CompareNoCase(decodedName) == 0; });
        if (it == values.end())
            values.emplace_back(std::move(decodedName), std::move(text));
        else
            it->second = std::move(text);
    }
}

std::string CRegKey::FormatValues(const Values& values)
{
    std::string bytes;
    for (const auto& [name, value] : values) {
        AppendEscaped(bytes, name.str(), true);
        bytes += '=';
        AppendEscaped(bytes, value.str(), false);
        bytes += '\n';
    }
    return bytes;
}

bool CRegKey::LoadValues(Values& values) const
{
    values.clear();
    std::string bytes;
    switch (FileBytes::Read((m_folder + kValuesFile).c_str(), bytes, kMaxValuesFileBytes)) {
    case FileBytes::ReadResult::ok:
        ParseValues(bytes, values);
        return true;
    // A key that never had a value has no file, which counts as an empty set and not as an error.
    case FileBytes::ReadResult::missing:
        return true;
    default:
        return false;
    }
}

bool CRegKey::UpdateValues(const std::function<bool(Values& values)>& edit) const
{
    // The bytes are rewritten only when the edit reports a change. Lines that ParseValues skipped
    // are not in the new text.
    return FileBytes::Update((m_folder + kValuesFile).c_str(), kMaxValuesFileBytes, [&](std::string& bytes) {
        Values values;
        ParseValues(bytes, values);
        if (!edit(values))
            return false;
        bytes = FormatValues(values);
        return true;
    });
}

BOOL CRegKey::QueryStringValue(const char* pszName, CString& rValue, std::size_t nMaxBytes) const
{
    Values values;
    if (!IsOpen() || !pszName || !LoadValues(values))
        return FALSE;
    for (const auto& [name, value] : values) {
        if (name.CompareNoCase(pszName) == 0) {
            // A value of exactly nMaxBytes still passes. On every failure rValue keeps its old
            // content.
            if (std::size_t(value.GetLength()) > nMaxBytes)
                return FALSE;
            rValue = value;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CRegKey::SetStringValue(const char* pszName, const char* pszValue)
{
    const CString value(pszValue);
    // An empty name or an oversized value would be dropped by ParseValueLine at the next read, so
    // both are refused before writing.
    if (!IsOpen() || !pszName || !*pszName || std::size_t(value.GetLength()) > kMaxValueBytes)
        return FALSE;
    return UpdateValues([&](Values& values) {
        auto it = std::find_if(values.begin(), values.end(),
                               [&](const auto& v) { return v.first.CompareNoCase(pszName) == 0; });
        // An existing value keeps its place and the spelling of its name; a new one goes to the
        // end, which gives GetValueNames its order.
        if (it == values.end())
            values.emplace_back(CString(pszName), value);
        else
            it->second = value;
        return true;
    });
}

BOOL CRegKey::DeleteValue(const char* pszName)
{
    if (!IsOpen() || !pszName)
        return FALSE;
    return UpdateValues([&](Values& values) {
        // Erasing nothing answers false, so the bytes are not formatted again.
        return std::erase_if(values, [&](const auto& v) { return v.first.CompareNoCase(pszName) == 0; }) != 0;
    });
}

BOOL CRegKey::DeleteSubKey(const char* pszName)
{
    // An empty name would resolve to this key's own folder and delete the key itself.
    if (!IsOpen() || !pszName || !*pszName)
        return FALSE;
    // The name is one key name and not a path: a '/' in it is escaped instead of leading further
    // down.
    const std::string folder = m_folder + FindSubKeyFolder(m_folder, pszName);
    std::error_code error;
    // remove_all reports no error for a missing folder, so deleting a subkey that does not exist
    // succeeds.
    std::filesystem::remove_all(folder, error);
    return !error;
}

std::vector<CString> CRegKey::GetValueNames() const
{
    std::vector<CString> names;
    Values values;
    // A closed key, a failed read and a key without values all give an empty list.
    if (IsOpen() && LoadValues(values))
        for (const auto& v : values)
            names.push_back(v.first);
    return names;
}
