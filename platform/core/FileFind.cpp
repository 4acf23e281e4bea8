/*
 * Finds directory entries by a pattern in the last path component and steps through them. FindFile
 * does all the disk work at once: it splits the pattern, settles the absolute root and fills
 * m_entries with a sorted snapshot. FindNextFile then only moves m_nCurrent, and the getters
 * answer from the entry it points at through Current. A new FindFile or a Close drops the
 * snapshot.
 */
#include "platform/core/FileFind.h"

#include "platform/core/Environment.h"
#include "platform/core/PathUtil.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {
bool HasWildcards(const CString& name)
{
    return name.FindOneOf("*?") >= 0;
}

struct DirCloser {
    void operator()(DIR* p) const { ::closedir(p); }
};

CString Join(const CString& root, const CString& name)
{
    // The root folder already ends in its slash, so adding another would give "//name".
    return root == "/" ? root + name : root + "/" + name;
}

// The bytes of the UTF-8 character that starts at i.
std::size_t CharLength(std::string_view s, std::size_t i)
{
    std::size_t n = 1;
    while (i + n < s.size() && (BYTE(s[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}
} // namespace

bool CFileFind::MatchesPattern(std::string_view name, std::string_view pattern)
{
    // Without this, "*.*" would demand a dot and miss names such as "README".
    if (pattern == "*.*")
        pattern = "*";
    // Greedy with one back-track point: the last '*' seen takes one more
    // character whenever the rest fails. Linear in practice, never
    // exponential.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            // A whole UTF-8 character is skipped, so '?' covers a two-byte letter in one step.
            n += CharLength(name, n);
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++n;
            ++p;
        } else if (starP != std::string_view::npos) {
            // Matching "a.tar.gz" against "*.gz", the first dot fits but 't' is not 'g', so the
            // star takes over one more character and the rest is tried again, until it has
            // swallowed "a.tar".
            p = starP + 1;
            starN += CharLength(name, starN);
            n = starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing
    // at all.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

BOOL CFileFind::FindFile(const char* pszName)
{
    Close();
    const CString pattern = pszName && *pszName ? pszName : "*";
    const int slash = pattern.ReverseFind('/');
    const CString name = pattern.Mid(slash + 1);
    CString folder = pattern.Left(slash + 1);
    if (name.IsEmpty())
        return FALSE;

    if (folder.IsEmpty() || folder[0] != '/') {
        CString cwd;
        if (!AfxGetCurrentDirectory(cwd))
            return FALSE;
        folder = cwd + "/" + folder;
    }
    m_strRoot = folder;
    // Stops at one character so that "/" itself survives.
    while (m_strRoot.GetLength() > 1 && m_strRoot[m_strRoot.GetLength() - 1] == '/')
        m_strRoot = m_strRoot.Left(m_strRoot.GetLength() - 1);

    if (!HasWildcards(name)) {
        // A plain name needs no folder scan; AddEntry's stat decides whether it exists.
        AddEntry(name);
    } else {
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(m_strRoot));
        if (!dir)
            return FALSE;
        while (const dirent* pEntry = ::readdir(dir.get())) {
            if (MatchesPattern(pEntry->d_name, name.view()))
                AddEntry(pEntry->d_name);
        }
        // readdir promises no order, so the sort makes the walk repeatable.
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry& a, const Entry& b) { return a.strName.str() < b.strName.str(); });
    }
    if (m_entries.empty())
        m_strRoot.Empty();
    return !m_entries.empty();
}

bool CFileFind::AddEntry(const CString& name)
{
    const CString path = Join(m_strRoot, name);
    struct stat st {};
    // A link whose target is gone is still listed, as itself.
    if (::stat(path, &st) != 0 && ::lstat(path, &st) != 0)
        return false;
    // Size, time and kind are those of a link's target when it has one, and they stay as they were
    // at the time of the search.
    m_entries.push_back({name, S_ISDIR(st.st_mode), ULONGLONG(st.st_size), CTime(st.st_mtime)});
    return true;
}

BOOL CFileFind::FindNextFile()
{
    // Past the last match the position stays put, so the getters keep answering for that match.
    if (m_nCurrent + 1 >= int(m_entries.size()))
        return FALSE;
    ++m_nCurrent;
    // With three matches the calls answer TRUE, TRUE, FALSE, and each of them has moved to a valid
    // entry.
    return m_nCurrent + 1 < int(m_entries.size());
}

void CFileFind::Close()
{
    m_entries.clear();
    m_nCurrent = -1;
    m_strRoot.Empty();
}

const CFileFind::Entry* CFileFind::Current() const
{
    // The pointer goes into m_entries, so it holds only until the next FindFile or Close.
    return m_nCurrent >= 0 ? &m_entries[std::size_t(m_nCurrent)] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Entry* p = Current();
    return p ? p->strName : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* p = Current();
    if (!p)
        return {};
    return Join(m_strRoot, p->strName);
}

CString CFileFind::GetFileTitle() const
{
    return PathUtil::FileTitle(GetFileName());
}

BOOL CFileFind::IsDirectory() const
{
    const Entry* p = Current();
    return p && p->bDirectory;
}

BOOL CFileFind::IsDots() const
{
    const Entry* p = Current();
    return p && p->bDirectory && (p->strName == "." || p->strName == "..");
}

ULONGLONG CFileFind::GetLength() const
{
    const Entry* p = Current();
    return p ? p->nLength : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    const Entry* p = Current();
    if (!p)
        return FALSE;
    refTime = p->mtime;
    return TRUE;
}

BOOL AfxFileExistsWild(const char* pszPattern)
{
    // FindFile would take an empty pattern as "*", so it is refused here first.
    if (!pszPattern || !*pszPattern)
        return FALSE;
    CFileFind finder;
    return finder.FindFile(pszPattern);
}
