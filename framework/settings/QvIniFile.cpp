/*
 * Stores settings by section and key, sending each operation to an INI file, an open registry key
 * or the program profile. Single-value reads go through ReadRaw, which gives the text or the
 * default; the typed readers then cut or convert that text. Typed writes format their value and go
 * through WriteString. The registry flag, the key and the file path are the shared state, and
 * GetMode works out the store anew on each call, so changing any of them redirects the next
 * operation. ReadLines and WriteLines handle an INI file in one pass instead of key by key.
 */
#include "framework/settings/QvIniFile.h"

#include "framework/settings/SettingsText.h"
#include "platform/core/AppProfile.h"
#include "platform/core/ConfigRoot.h"
#include "platform/core/FileBytes.h"
#include "platform/core/IniDocument.h"
#include "platform/core/PathUtil.h"
#include "platform/core/PrivateProfile.h"

#include <algorithm>
#include <functional>
#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CQvIniFile, CObject)

namespace {

constexpr const char* kCountKey = "Count";
constexpr const char* kLineStem = "Line";

// An empty directory leaves the bare name, which is relative to the current directory. "C:\Data"
// and "A.INI" give "C:\Data/A.INI"; with "C:\Data\" no second separator is added.
CString JoinPath(const char* pszDir, const char* pszName)
{
    CString path(pszDir);
    if (!path.IsEmpty() && !PathUtil::IsSeparator(path[path.GetLength() - 1]))
        path += '/';
    return path + pszName;
}

// A value as kept: cut at a zero byte (a damaged file may hold one).
CString UpToZero(const CString& value)
{
    return CString(value.c_str());
}

using Getter = std::function<CString(const char* pszKey, const char* pszDefault)>;

// The default travels as text through the same conversion as a stored value. A missing key
// therefore gives the default, while a present "abc" gives 0, "12abc" gives 12 and "5000000000" is
// clamped to 2147483647.
LONG ReadIntWith(const Getter& get, const char* pszKey, LONG nDefault)
{
    CString text;
    text.Format("%ld", long(nDefault));
    return SettingsText::ClampToLong(SettingsText::ScanInteger(get(pszKey, text).LeftChars(33).view()));
}

// The lines of a text: a CR, or CR LF, ends a line; the last piece counts.
std::vector<CString> SplitLines(const CString& text)
{
    // Starting with one empty line means the result is never empty: "" gives one line, and
    // "a\r\nb\r\n" gives "a", "b" and "". A lone LF stays inside its line.
    std::vector<CString> lines(1);
    for (int i = 0; i < text.GetLength() && int(lines.size()) <= CQvIniFile::kMaxLines; ++i) {
        if (text[i] != '\r') {
            lines.back() += text[i];
            continue;
        }
        if (i + 1 < text.GetLength() && text[i + 1] == '\n')
            ++i;
        lines.emplace_back();
    }
    // The loop stops once a line beyond the limit has been opened; that surplus line is dropped
    // here.
    if (int(lines.size()) > CQvIniFile::kMaxLines)
        lines.resize(std::size_t(CQvIniFile::kMaxLines));
    return lines;
}

// An INI file read once for a batch of reads; false when it is missing or
// cannot be read.
bool LoadIni(const CString& path, CIniDocument& ini)
{
    std::string bytes;
    if (FileBytes::Read(path, bytes, PrivateProfile::kMaxFileBytes) != FileBytes::ReadResult::ok)
        return false;
    ini.Parse(bytes);
    return true;
}

} // namespace

// Null and "" differ: null leaves the store without a path, while "" counts as a path, so
// LocateFile would keep it.
void CQvIniFile::SetFilePath(const char* pszPath)
{
    if (pszPath)
        m_filePath = CString(pszPath);
    else
        m_filePath.reset();
}

// The pointer refers to text held by the store, so it must not be used after the next SetFilePath.
const char* CQvIniFile::GetFilePath() const
{
    return m_filePath ? m_filePath->c_str() : nullptr;
}

CString CQvIniFile::NativeFilePath() const
{
    return m_filePath ? PathUtil::ToNative(*m_filePath) : CString();
}

// The flag decides before the key does: with the flag off, even an open key is ignored. With the
// flag on, a key that is not open means the program profile.
CQvIniFile::Mode CQvIniFile::GetMode() const
{
    if (!m_bRegistry)
        return Mode::file;
    return m_key.IsOpen() ? Mode::key : Mode::profile;
}

BOOL CQvIniFile::FileExistsIn(const char* pszFileName, const char* pszDir)
{
    if (!pszFileName || !*pszFileName)
        return FALSE;
    struct stat st {};
    const CString path = PathUtil::ToNative(JoinPath(pszDir, pszFileName));
    // A directory that bears the file's name does not count as the file.
    return ::stat(path, &st) == 0 && !S_ISDIR(st.st_mode);
}

// Tries the first directory, then the second. After that it takes the Windows directory if asked
// to, and otherwise the current directory.
BOOL CQvIniFile::LocateFile(const char* pszFileName, const char* pszFirstDir, const char* pszSecondDir,
                            BOOL bUseWindowsDir)
{
    if (GetFilePath())
        return TRUE;
    if (!pszFileName)
        return FALSE;
    CString dir;
    if (pszFirstDir && FileExistsIn(pszFileName, pszFirstDir)) {
        dir = pszFirstDir;
    } else if (pszSecondDir && FileExistsIn(pszFileName, pszSecondDir)) {
        dir = pszSecondDir;
    } else if (bUseWindowsDir) {
        // The Windows directory is taken without checking that the file is there, so TRUE does not
        // promise an existing file.
        dir = ConfigRoot::WindowsDirectory();
        if (dir.IsEmpty())
            return FALSE;
    } else if (!FileExistsIn(pszFileName, nullptr)) {
        // Found nowhere: the path points into the first directory given, so a later write has a
        // definite target. When the file is in the current directory this branch is skipped and
        // dir stays empty.
        dir = pszFirstDir ? pszFirstDir : pszSecondDir;
    }
    SetFilePath(JoinPath(dir, pszFileName));
    return TRUE;
}

// Works on a local key and changes the members only after success, so a failed call leaves the
// earlier mode and key in force.
BOOL CQvIniFile::OpenRegistryKey(const char* pszKeyPath, BOOL bOpenFirst)
{
    if (!pszKeyPath || !*pszKeyPath)
        return FALSE;
    CRegKey key;
    // With bOpenFirst a failed Open still falls through to Create; without it Create is called
    // directly.
    if (!(bOpenFirst && key.Open(pszKeyPath)) && !key.Create(pszKeyPath))
        return FALSE;
    m_key = key;
    m_strKeyPath = pszKeyPath;
    m_bRegistry = TRUE;
    return TRUE;
}

// The flag must be cleared along with the key; otherwise GetMode would answer profile instead of
// file. The file path is left as it was.
void CQvIniFile::CloseRegistryKey()
{
    m_key.Close();
    m_strKeyPath.Empty();
    m_bRegistry = FALSE;
}

// Key path "Software\XRB" and section "VANTO" give "Software\XRB\VANTO".
CString CQvIniFile::SectionKeyPath(const char* pszSection) const
{
    return m_strKeyPath + "\\" + pszSection;
}

CString CQvIniFile::ReadRaw(const char* pszSection, const char* pszKey, const char* pszDefault)
{
    if (!pszSection || !pszKey)
        return CString(pszDefault);
    CString value;
    switch (GetMode()) {
    case Mode::file:
        // The length is tested before the cut at a zero byte, so an overlong value gives the
        // default even when a zero byte comes early in it.
        if (!m_filePath
            || !PrivateProfile::GetString(pszSection, pszKey, nullptr, value, NativeFilePath())
            || value.GetLength() > kMaxValueBytes)
            return CString(pszDefault);
        return UpToZero(value);
    case Mode::key:
        ReadRegistryString(pszSection, pszKey, pszDefault, value);
        return value;
    case Mode::profile:
        return UpToZero(CAppProfile::GetProfileString(pszSection, pszKey, pszDefault));
    }
    return CString(pszDefault);
}

int CQvIniFile::ReadString(const char* pszSection, const char* pszKey, const char* pszDefault, CString& rValue)
{
    rValue = ReadRaw(pszSection, pszKey, pszDefault);
    return rValue.GetLength();
}

int CQvIniFile::GetPrivateString(const char* pszSection, const char* pszKey, const char* pszDefault,
                                 CString& rValue, int n)
{
    // The cut applies to the default as well, and a negative n counts as 0.
    rValue = ReadRaw(pszSection, pszKey, pszDefault).LeftChars(std::max(n, 0));
    return rValue.GetLength();
}

// n leaves out the terminator: with n = 3 up to 4 bytes are written. A null buffer or negative n
// returns 0 and leaves the buffer untouched.
int CQvIniFile::GetPrivateString(const char* pszSection, const char* pszKey, const char* pszDefault,
                                 char* pBuffer, int n)
{
    if (!pBuffer || n < 0)
        return 0;
    const CString value = ReadRaw(pszSection, pszKey, pszDefault).Left(n);
    // The extra byte copied is the terminator.
    std::copy_n(value.c_str(), value.GetLength() + 1, pBuffer);
    return value.GetLength();
}

// Opens the subkey rather than creating it, so reading a missing section gives the default and
// leaves no empty subkey behind.
int CQvIniFile::ReadRegistryString(const char* pszSection, const char* pszKey, const char* pszDefault,
                                   CString& rValue)
{
    CRegKey sub;
    if (GetMode() != Mode::key || !pszSection || !pszKey || !sub.Open(SectionKeyPath(pszSection))
        || !sub.QueryStringValue(pszKey, rValue, kMaxValueBytes))
        rValue = pszDefault;
    else
        rValue = UpToZero(rValue);
    return rValue.GetLength();
}

BOOL CQvIniFile::WriteString(const char* pszSection, const char* pszKey, const char* pszValue)
{
    if (!pszValue)
        return DeleteValue(pszSection, pszKey);
    // This is the same limit that ReadRaw applies to files and ReadRegistryString to keys; a
    // longer value would be stored but read back as the default.
    if (!pszSection || !pszKey || CString(pszValue).GetLength() > kMaxValueBytes)
        return FALSE;
    switch (GetMode()) {
    case Mode::file:
        return m_filePath && PrivateProfile::WriteString(pszSection, pszKey, pszValue, NativeFilePath());
    case Mode::key:
        return WriteRegistryString(pszSection, pszKey, pszValue);
    case Mode::profile:
        return CAppProfile::WriteProfileString(pszSection, pszKey, pszValue);
    }
    return FALSE;
}

// Create makes the section's subkey if needed, even when the value is then deleted. Since an empty
// value is deleted, a later read gives the caller's default, not "".
BOOL CQvIniFile::WriteRegistryString(const char* pszSection, const char* pszKey, const char* pszValue)
{
    CRegKey sub;
    if (GetMode() != Mode::key || !pszSection || !pszKey || !sub.Create(SectionKeyPath(pszSection)))
        return FALSE;
    if (!pszValue || !*pszValue)
        return sub.DeleteValue(pszKey);
    return sub.SetStringValue(pszKey, pszValue);
}

LONG CQvIniFile::ReadInt(const char* pszSection, const char* pszKey, LONG nDefault)
{
    return ReadIntWith([&](const char* key, const char* def) { return ReadRaw(pszSection, key, def); }, pszKey,
                       nDefault);
}

BOOL CQvIniFile::WriteInt(const char* pszSection, const char* pszKey, LONG nValue)
{
    CString text;
    text.Format("%ld", long(nValue));
    return WriteString(pszSection, pszKey, text);
}

// The default is formatted with six decimals and parsed again, so a default of 0.1234567 comes
// back as 0.123457.
double CQvIniFile::ReadDouble(const char* pszSection, const char* pszKey, double dDefault)
{
    CString text;
    text.Format("%lf", dDefault);
    CString value;
    GetPrivateString(pszSection, pszKey, text, value, 50);
    return SettingsText::ScanDouble(value.view());
}

// Six decimals are kept: 0.0000001 is stored as "0.000000" and reads as 0.
BOOL CQvIniFile::WriteDouble(const char* pszSection, const char* pszKey, double dValue)
{
    CString text;
    text.Format("%lf", dValue);
    return WriteString(pszSection, pszKey, text);
}

BOOL CQvIniFile::DeleteValue(const char* pszSection, const char* pszKey)
{
    if (!pszSection || !pszKey)
        return FALSE;
    switch (GetMode()) {
    case Mode::file:
        return m_filePath && PrivateProfile::WriteString(pszSection, pszKey, nullptr, NativeFilePath());
    case Mode::key: {
        CRegKey sub;
        // A section without a subkey holds no value to delete, so that counts as success.
        return !sub.Open(SectionKeyPath(pszSection)) || sub.DeleteValue(pszKey);
    }
    case Mode::profile:
        return CAppProfile::WriteProfileString(pszSection, pszKey, nullptr);
    }
    return FALSE;
}

BOOL CQvIniFile::Flush()
{
    switch (GetMode()) {
    case Mode::file:
        // Three nulls name no entry; in the Windows profile calls this form asks for the cached
        // file to be flushed.
        return m_filePath && PrivateProfile::WriteString(nullptr, nullptr, nullptr, NativeFilePath());
    case Mode::key:
        return m_key.Flush();
    case Mode::profile:
        return CAppProfile::Flush();
    }
    return FALSE;
}

// Reads "Count" first and then that many numbered lines. The getter hides the mode: a file is
// answered from the document parsed once, the other modes through ReadRaw.
void CQvIniFile::ReadLines(const char* pszSection, const char* pszDefault, CString& rText)
{
    rText.Empty();
    // An INI file is parsed once for all its lines.
    CIniDocument ini;
    const bool fileMode = GetMode() == Mode::file;
    // When the file cannot be loaded each lookup gives its default, so the count becomes 0 and the
    // caller gets pszDefault.
    const bool loaded = fileMode && m_filePath && pszSection && LoadIni(NativeFilePath(), ini);
    const Getter get = [&](const char* pszKey, const char* def) {
        if (!fileMode)
            return ReadRaw(pszSection, pszKey, def);
        CString value;
        if (loaded && ini.GetValue(pszSection, pszKey, value) && value.GetLength() <= kMaxValueBytes)
            return UpToZero(value);
        return CString(def);
    };
    // Bounds the loop whatever number is stored; a missing, zero or negative count selects the
    // default text.
    const LONG count = std::min<LONG>(ReadIntWith(get, kCountKey, 0), kMaxLines);
    if (count <= 0) {
        rText = pszDefault;
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            rText += "\r\n";
        // A missing line reads as empty but keeps its place: with Count 3 and no "Line2" the text
        // is "a\r\n\r\nc".
        rText += get(MakeNumberedKey(kLineStem, i), nullptr);
        if (rText.GetLength() >= kMaxLinesBytes) {
            rText = rText.Left(kMaxLinesBytes);
            break;
        }
    }
}

// Writes the lines, deletes those left from a longer earlier text, and stores the count last.
// Going from 5 lines to 3 deletes "Line4" and "Line5". A null or empty text is stored as one empty
// line, with Count 1.
BOOL CQvIniFile::WriteLines(const char* pszSection, const char* pszText)
{
    if (!pszSection)
        return FALSE;
    const std::vector<CString> lines = SplitLines(CString(pszText).Left(kMaxLinesBytes));
    const int newCount = int(lines.size());

    if (GetMode() != Mode::file) {
        // The old count must be read before it is overwritten, as it tells which surplus lines to
        // delete.
        const LONG oldCount = std::min<LONG>(ReadInt(pszSection, kCountKey, 0), kMaxLines);
        BOOL ok = TRUE;
        // &= does not short-circuit, so after a failed line the remaining ones are still written.
        for (int i = 0; i < newCount; ++i)
            ok &= WriteString(pszSection, MakeNumberedKey(kLineStem, i), lines[std::size_t(i)]);
        for (int i = newCount; i < oldCount; ++i)
            ok &= DeleteValue(pszSection, MakeNumberedKey(kLineStem, i));
        // A plain & is used so that the count is written even when a line failed; the result is
        // then FALSE.
        return ok & WriteInt(pszSection, kCountKey, newCount);
    }

    // An INI file gets all its edits in one atomic rewrite, under its lock.
    if (!m_filePath)
        return FALSE;
    // The old count is read from the same bytes that are edited, so the surplus deleted matches
    // the file's content at the time of the rewrite.
    return FileBytes::Update(NativeFilePath(), PrivateProfile::kMaxFileBytes, [&](std::string& bytes) {
        CIniDocument ini;
        ini.Parse(bytes);
        const Getter get = [&](const char* pszKey, const char* def) {
            CString value;
            return ini.GetValue(pszSection, pszKey, value) ? UpToZero(value) : CString(def);
        };
        const LONG oldCount = std::min<LONG>(ReadIntWith(get, kCountKey, 0), kMaxLines);
        for (int i = 0; i < newCount; ++i)
            ini.SetValue(pszSection, MakeNumberedKey(kLineStem, i), lines[std::size_t(i)]);
        for (int i = newCount; i < oldCount; ++i)
            ini.DeleteKey(pszSection, MakeNumberedKey(kLineStem, i));
        CString count;
        count.Format("%d", newCount);
        ini.SetValue(pszSection, kCountKey, count);
        bytes = ini.ToBytes();
        return true;
    });
}

// Strips at most one quote from each end, each on its own: "\"abc" gives "abc" too. A lone quote
// gives "", as the length is tested again after the first cut. A default in quotes loses them as
// well.
int CQvIniFile::ReadQuotedString(const char* pszSection, const char* pszKey, const char* pszDefault,
                                 CString& rValue)
{
    ReadString(pszSection, pszKey, pszDefault, rValue);
    if (rValue.GetLength() > 0 && rValue[0] == '"')
        rValue = rValue.Mid(1);
    if (rValue.GetLength() > 0 && rValue[rValue.GetLength() - 1] == '"')
        rValue = rValue.Left(rValue.GetLength() - 1);
    return rValue.GetLength();
}

// A null value is stored as two quotes instead of deleting the key, and an empty one survives in
// key mode for the same reason. The quotes count towards kMaxValueBytes, leaving 65533 bytes for
// the text.
BOOL CQvIniFile::WriteQuotedString(const char* pszSection, const char* pszKey, const char* pszValue)
{
    return WriteString(pszSection, pszKey, "\"" + CString(pszValue) + "\"");
}

CString CQvIniFile::MakeNumberedKey(const char* pszStem, int n, BOOL bFromZero)
{
    CString key;
    // "Line" with n = 0 gives "Line1", or "Line0" with bFromZero. The sum is 64-bit, so the
    // largest int does not overflow.
    key.Format("%s%lld", pszStem ? pszStem : "", static_cast<long long>(n) + (bFromZero ? 0 : 1));
    return key;
}
