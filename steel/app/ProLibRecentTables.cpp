/*
 * Moves a list of recent paths to and from one section of the user settings, one entry for each
 * slot.
 */
#include "steel/app/ProLibRecentTables.h"

#include "framework/settings/AppUserFile.h"

CProLibRecentTables::CProLibRecentTables(const char* pszSection, const char* pszEntry, UINT nFirstCommand, int nSize)
    : m_strSection(pszSection), m_strEntry(pszEntry), m_list(nFirstCommand, nSize)
{
}

CString CProLibRecentTables::EntryName(int n) const
{
    if (m_strEntry.Find('%') < 0)
        return m_strEntry;
    CString strName;
    // Entries count from 1: "SveisProfil%d" gives "SveisProfil1" for slot 0.
    strName.Format(m_strEntry, n + 1);
    return strName;
}

void CProLibRecentTables::Load()
{
    CAppUserFile settings;
    int nKept = 0;
    for (int n = 0; n < m_list.GetSize(); ++n) {
        CString strPath;
        settings.GetPrivateString(m_strSection, EntryName(n), "", strPath, kMaxPath);
        // nKept falls behind n at each rejected path: of three paths with the second gone, the
        // third moves to slot 1 and slot 2 is emptied below.
        if (!strPath.IsEmpty() && strPath.GetLength() < kMaxPath && CQvIniFile::FileExistsIn(strPath, nullptr))
            m_list[nKept++] = strPath;
    }
    for (int n = nKept; n < m_list.GetSize(); ++n)
        m_list[n].Empty();
}

void CProLibRecentTables::Save() const
{
    CAppUserFile settings;
    for (int n = 0; n < m_list.GetSize(); ++n)
        settings.WriteString(m_strSection, EntryName(n), m_list[n]);
}
