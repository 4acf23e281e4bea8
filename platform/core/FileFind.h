#pragma once
// CFileFind: the files whose names match a pattern, in the class library's
// protocol: FindFile starts, each FindNextFile steps to the next match and
// answers whether more follow, so the last match still answers FALSE:
//
//     BOOL bMore = finder.FindFile("/data/*.qvh");
//     while (bMore) {
//         bMore = finder.FindNextFile();
//         ... finder.GetFilePath() ...
//     }
//
// Paths are native. '*' and '?' may stand in the last component only and
// match case-sensitively; '?' stands for one character, "*.*" for any name.
// Matches come in byte order of their names; "." and ".." match as on the
// original system (IsDots tells them).

#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <string_view>
#include <vector>

using ULONGLONG = std::uint64_t;

class CFileFind {
public:
    // FALSE when nothing matches; the default pattern is "*" (every name
    // in the current directory).
    BOOL FindFile(const char* pszName = nullptr);
    BOOL FindNextFile();
    void Close();

    // Answers of the current match (empty, 0 or FALSE before the first
    // FindNextFile).
    CString GetFileName() const;
    // The root and the name.
    CString GetFilePath() const;
    // The name without its extension.
    CString GetFileTitle() const;
    // The absolute folder of the matches, without a trailing '/' (except
    // the root folder itself).
    CString GetRoot() const { return m_strRoot; }
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& refTime) const;

    static bool MatchesPattern(std::string_view name, std::string_view pattern);

private:
    struct Entry {
        CString strName;
        bool bDirectory = false;
        ULONGLONG nLength = 0;
        CTime mtime;
    };

    const Entry* Current() const;
    // Adds the entry for name in the root folder; false when it is gone.
    bool AddEntry(const CString& name);

    std::vector<Entry> m_entries;
    int m_nCurrent = -1;
    CString m_strRoot;
};

// TRUE when at least one file matches the pattern.
BOOL AfxFileExistsWild(const char* pszPattern);
