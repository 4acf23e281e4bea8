#pragma once
// CProLibRecentTables: a recent list of profile-table files kept in the
// program's user settings under a section of its own: the recent table
// ("SisteProfiler", entry "Profil", one entry, on no menu) and the recent
// own tables ("SisteSveisProfiler", entries "SveisProfil1" to
// "SveisProfil4", on the menu from command 26217). Paths read from the
// settings are taken only when they are not too long and name files that
// still exist; gaps close.

#include "platform/ui/RecentFileList.h"

class CProLibRecentTables {
public:
    // The longest path the settings may give.
    static constexpr int kMaxPath = 1024;

    // pszEntry: the entry name, with "%d" for numbered entries.
    CProLibRecentTables(const char* pszSection, const char* pszEntry, UINT nFirstCommand, int nSize);

    CRecentFileList& GetList() { return m_list; }
    // The most recent path; empty without one.
    CString GetFirst() const { return m_list.GetSize() > 0 ? m_list[0] : CString(); }
    void Add(const char* pszPath) { m_list.Add(pszPath); }
    void Remove(int nIndex) { m_list.Remove(nIndex); }

    void Load();
    void Save() const;

    // The entry name of slot n (from 0).
    CString EntryName(int n) const;

private:
    CString m_strSection;
    CString m_strEntry;
    CRecentFileList m_list;
};
