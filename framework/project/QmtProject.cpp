#include "framework/project/QmtProject.h"

IMPLEMENT_DYNAMIC(CQmtProject, CQvProject)

CQmtProject::CQmtProject(const char* pszPath)
{
    CQmtProject::SetProjectPath(pszPath);
}

CQmtProject::~CQmtProject() = default;

void CQmtProject::SetProjectPath(const char* pszPath)
{
    m_pSettings.reset();
    // A settings file without a path would fall back to the user's
    // standard settings, which a project must never overwrite.
    if (pszPath && *pszPath)
        m_pSettings = std::make_unique<CProjectIniFile>(pszPath);
    CQvProject::SetProjectPath(pszPath);
}

BOOL CQmtProject::InitSettingsFile()
{
    if (!m_pSettings)
        return FALSE;
    BOOL ok = m_pSettings->SetTitle(GetProjectTitle());
    ok &= m_pSettings->WriteDefaults();
    ok &= m_pSettings->Flush();
    return ok;
}
